// The field input of the calendar and activity tickler programs: their
// builds of the header routines and of the field editor's icon zones. The
// two programs are twins: each shows the other accessory's icon at
// (105, 45) and the phone dialer's at (155, 45) (keycons hidden: the bottom
// row), opens them only on its own screens, and ignores the hot key of
// itself. A DayProgramIcons names what differs.
#pragma once
#include <cstdint>

struct EditorCall;

struct DayProgramIcons {
  int16_t own_program;      // 8 tickler, 7 calendar
  int16_t other_program;    // the pop-up of the other accessory while it runs
  int16_t other_icon;       // icon number (icon_keycon_flags): 2 calendar, 1 tickler
  int16_t other_hidden_x;   // its place with keycons hidden (y 305)
  int16_t other_keycon;     // its keycon code
  int16_t other_prompt;     // its mouse-help prompt
  int16_t other_box_x;      // the prompt box's x, keycons shown / hidden
  int16_t other_box_hidden_x;
};

// A left click on the accessory icons (ZONE_MISSED when none is hit).
int16_t click_day_program_icons(EditorCall* call, int16_t x, int16_t y, const DayProgramIcons* icons);
// A right click on the header: an icon switched between picture and keycon.
void right_click_day_program_icons(int16_t x, int16_t y, const DayProgramIcons* icons);
// The header-icon prompts; the new hover code.
int16_t hover_day_program_icons(int16_t x, int16_t y, int16_t hover, const DayProgramIcons* icons);
void redraw_day_program_header(int16_t layout, int16_t part, const DayProgramIcons* icons);
int16_t toggle_day_program_icon(int16_t shown, int16_t icon, const DayProgramIcons* icons);
