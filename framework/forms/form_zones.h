// Mouse zones of the forms: the prompts shown while the pointer rests on a
// header icon, a day-screen line or a bar key, and the picks made by clicks
// on the day screens (line picks and the event-transfer marking).
#pragma once
#include <cstdint>

// Header-icon prompts; returns the new hover code (0 = no box shown). The
// entry point calls the build record's routine (shared_hover_editor_icons
// unless the program has its own).
int16_t hover_editor_icons(int16_t x, int16_t y, int16_t hover);

// A right click on the header while a field is edited: the build record's
// routine.
void click_editor_icons(int16_t x, int16_t y);

// The accessory icon of the header under the pointer (1 tickler, 2
// calendar, 3 phone dialer), at its place on the current screen in the
// layout of keycon_display (accessory_icon_place); 0 none.
int16_t accessory_icon_under(int16_t x, int16_t y);

// Day-screen prompts (screen codes 711, 712, 811, 812); the new hover code.
int16_t hover_day_screens(int16_t x, int16_t y, int16_t hover);

// A click on a day screen: 9998 handled (the editor returns at once), 9999
// nothing hit, otherwise the new running count of chosen receiving lines.
int16_t click_day_lines(int16_t x, int16_t y, int16_t cursor_x, int16_t cursor_y, int16_t count);

// Starts the marking of lines for an event transfer.
void start_event_pick(int16_t cursor_x, int16_t cursor_y);

// Drops a pick in which no line was marked; returns -1.
int16_t end_event_pick(int16_t cursor_x, int16_t cursor_y);

// ---- The planner's phase screens (screen codes 911..952) ----

// The prompt of the phase-screen field under the pointer (mouse help on):
// a frame box at (245, 145) filled by the Prospect, Qualify or status
// painter; returns the new hover code (400, 420, 440, 460 or 480 while a
// field prompt is shown, 0 when none). Called by the field editor while no
// other prompt is open; it erases its own box when the pointer leaves.
int16_t hover_phase_fields(int16_t x, int16_t y, int16_t hover);

// A left click on a phase screen. Returns -1 when the click lies outside the
// screen's click area (the editor goes on with its other zones); otherwise it
// waits for the button's release and returns the picked field (1..15), or 0
// when the click ends input without a field (Qualify to Closing: picked_field
// keeps its value). On a Prospect click that hits no field it returns -1.
int16_t click_phase_fields(int16_t x, int16_t y);
