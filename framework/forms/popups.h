// The desk-accessory pop-ups opened from a form's header, and the routines
// that draw and redraw the header's accessory icons.
#pragma once
#include <cstdint>

// Defined with the accessories they open.
void tickler_popup();
void calendar_popup();
void phone_popup();

// The picture of accessory icon 1 tickler, 2 calendar, 3 dialer in its
// normal state.
void draw_accessory_icon_picture(int16_t icon, int16_t x, int16_t y);

// The place of accessory icon 1..3 on the current screen. The forms' places
// (keycons shown / hidden): tickler (25, 45) / (158, 305), calendar
// (75, 45) / (300, 305), dialer (125, 45) / (442, 305); on the calendar and
// tickler day screens, while the keycons are shown, the other accessory
// stands at (105, 45) and the dialer at (155, 45).
void accessory_icon_place(int16_t icon, int16_t* x, int16_t* y);
// Icon 1..3 at its place in its normal state, as keycon or picture by its
// icon_keycon_flags word.
void draw_accessory_icon(int16_t icon);

// The calendar or tickler day screen drawn again from the page in memory,
// after an accessory opened over it could not keep the screen. Defined with
// the day screens.
void redraw_day_screen();

// Draws accessory `which` (1 tickler, 2 calendar, 3 dialer) in its normal
// state after an opening was refused.
void draw_accessory_icons(int16_t which);

// The header routines of the running program's build (build record):
// layout: the current keycon_display (9 hidden); part 0 the whole header,
// 1..3 only that accessory's icon.
void redraw_form_header(int16_t layout, int16_t part);

// Draws header icon 1..4 in its other form (picture or keycon) and returns
// the new icon_keycon_flags word; any other `shown` is returned unchanged.
int16_t toggle_header_icon(int16_t shown, int16_t icon);
