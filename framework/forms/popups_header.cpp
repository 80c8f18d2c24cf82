// The form header's accessory icons: their redraw after an accessory or a
// keycon switch changed the screen, the switch of one icon between its
// picture and its keycon (the key cap of its hot key), and the icon drawn
// again after an opening was refused.
//
// Places: see accessory_icon_place; the day screens' event-transfer button
// at (15, 45).
#include "framework/forms/popups.h"

#include "framework/frame/codes.h"
#include "framework/frame/program_build.h"
#include "framework/frame/run_state.h"
#include "framework/menus/command_bar.h"
#include "framework/frame/mouse_driver.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "platform/timer.h"

namespace {

// Indexed directly by icon number 1..3; entry 0 is a filler.
constexpr int16_t SHOWN_X[4] = {0, 25, 75, 125};
constexpr int16_t HIDDEN_X[4] = {0, 158, 300, 442};
// Entry 4 is the event-transfer button, which has a keycon but no entry in the place tables above.
constexpr int16_t KEYCON_OF[5] = {0, 25, 20, 15, 30};
constexpr int16_t DAY_OTHER_X = 105;    // a day screen's other accessory, keycons shown
constexpr int16_t DAY_DIALER_X = 155;

bool prospect_screen() { return is_phase_screen() && phase_of_screen() == 0; }

}  // namespace

// The icon must be 1..3, as the tables are read without a check. Only the shown layout differs on
// day screens, where icons 1 and 2 both go to x 105.
void accessory_icon_place(int16_t icon, int16_t* x, int16_t* y) {
  const int16_t hidden = keycon_display == KEYCONS_HIDDEN;
  *x = hidden ? HIDDEN_X[icon] : SHOWN_X[icon];
  *y = hidden ? 305 : 45;
  if (!hidden && is_day_screen()) *x = icon == 3 ? DAY_DIALER_X : DAY_OTHER_X;
}

// Does not hide the mouse pointer itself; the callers here do so around it.
void draw_accessory_icon(int16_t icon) {
  int16_t x, y;
  accessory_icon_place(icon, &x, &y);
  if (icon_keycon_flags[icon] == 1)
    draw_keycon(KEYCON_OF[icon], x, y);
  else
    draw_accessory_icon_picture(icon, x, y);
}

void draw_accessory_icon_picture(int16_t icon, int16_t x, int16_t y) {
  if (icon == 1)
    draw_tickler_icon(ICON_NORMAL, x, y);
  else if (icon == 2)
    draw_calendar_icon(ICON_NORMAL, x, y);
  else
    draw_dialer_icon(ICON_NORMAL, x, y);
}

// The message comes first and appears even when `which` is out of range; only the drawing is
// skipped then.
void draw_accessory_icons(int16_t which) {
  show_db_error(250);
  if (which < 1 || which > 3) return;
  hide_mouse();
  draw_accessory_icon(which);
  show_mouse();
}

// The accessory places follow keycon_display, not `layout`, so keycon_display must already hold
// the new layout. Parts 1..3 clear nothing and redraw one icon.
void shared_redraw_form_header(int16_t layout, int16_t part) {
  printer_icon_state = printer_state == PRINTER_NONE ? ICON_PRINTER_OFF : ICON_NORMAL;
  const int16_t day_program = program_number == PROGRAM_CALENDAR || program_number == PROGRAM_TICKLER;
  hide_mouse();
  if (part == 0 && layout == KEYCONS_HIDDEN) {
    paint_fill(7, 11, 290, 629, 339);
    // The day programs' fill starts at x 96 to spare the transfer button, whose zone ends at 95,
    // and still covers the accessories at 105 and 155. The forms' fill covers all three icons,
    // from 25 to 165.
    if (day_program)
      paint_fill(7, 96, 45, 195, 73);
    else
      paint_fill(7, 11, 45, 165, 73);
    paint_fill(7, 465, 45, 584, 73);
    if (is_review_screen()) draw_printer_icon(printer_icon_state, 485, 58);
    draw_help_keycon(ICON_NORMAL, 535, 45);
    draw_keycon(10, 585, 305);
  } else if (part == 0) {
    // The hidden layout keeps its accessory icons in this band, so it is cleared before the
    // command bar is drawn.
    paint_fill(7, 11, 290, 629, 339);
    if (day_program)
      show_command_bar(54);
    else if (program_number == PROGRAM_PLANNER && !prospect_screen())
      show_command_bar(11);
    else
      show_command_bar(shown_bar_id);
    if (is_review_screen()) draw_printer_icon(printer_icon_state, 485, 58);
    draw_keycon(5, 535, 45);
  }
  if (!day_program) {
    for (int16_t icon = 1; icon <= 3; ++icon)
      if (part == 0 || part == icon) draw_accessory_icon(icon);
  }
  show_mouse();
}

// A word of 0 draws the keycon and returns 1; 1 draws the picture and returns 0. icon_keycon_flags
// is not changed here.
int16_t shared_toggle_header_icon(int16_t shown, int16_t icon) {
  if ((shown != 0 && shown != 1) || icon < 1 || icon > 4) return shown;
  hide_mouse();
  int16_t x = 15, y = 45;
  // Icon 4 keeps the preset (15, 45), since the place tables end at 3.
  if (icon <= 3) accessory_icon_place(icon, &x, &y);
  if (shown == 0) {
    draw_keycon(KEYCON_OF[icon], x, y);
  } else if (icon == 4) {
    draw_utility_button(400, 15, 45);
  } else {
    draw_accessory_icon_picture(icon, x, y);
  }
  tmr_delay_ticks(6);
  show_mouse();
  return static_cast<int16_t>(1 - shown);
}
