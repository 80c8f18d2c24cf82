// TORVA8's header of its forms drawn again after an accessory or a keycon
// switch changed it: the bottom bar of the screen (the day form's, the
// personal information screen's, or the day screens' of the calendar and
// tickler pop-ups), the keycon switch and the printer icon of a stored day.
// The personal information screen and the calendar and tickler pop-ups
// have no accessory icons in their header.
#include "framework/forms/popups.h"
#include "framework/frame/codes.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "platform/timer.h"
#include "programs/expense/expense_build.h"

namespace {

constexpr int16_t BAR_DAY_FORM = 60;
constexpr int16_t BAR_PERSONAL_INFO = 22;
constexpr int16_t BAR_DAY_SCREENS = 54;

bool day_program() { return program_number == PROGRAM_CALENDAR || program_number == PROGRAM_TICKLER; }
bool info_screen() { return screen_code == SCREEN_EXPENSE_INFO; }

void draw_printer_icon_of_review() {
  if (is_review_screen()) draw_printer_icon(printer_icon_state, 485, 58);
}

int16_t bar_of_screen() {
  if (program_number == PROGRAM_EXPENSE) return BAR_DAY_FORM;
  if (info_screen()) return BAR_PERSONAL_INFO;
  return BAR_DAY_SCREENS;
}

}  // namespace

void expense_redraw_form_header(int16_t layout, int16_t part) {
  printer_icon_state = printer_state == PRINTER_NONE ? ICON_PRINTER_OFF : ICON_NORMAL;
  hide_mouse();
  if (part == 0 && layout == KEYCONS_HIDDEN) {
    draw_keycon(10, 535, 45);
    paint_fill(7, 11, 290, 629, 340);
    if (info_screen())
      paint_fill(7, 535, 45, 584, 73);   // the keycon only: the title plate reaches x 517
    else if (day_program())
      paint_fill(7, 96, 45, 195, 73);
    else
      paint_fill(7, 11, 45, 165, 73);
    draw_printer_icon_of_review();
    draw_help_keycon(ICON_NORMAL, 535, 45);
    draw_keycon(10, 585, 305);
  } else if (part == 0) {
    paint_fill(7, 11, 290, 629, 340);
    show_command_bar(bar_of_screen());
    tmr_delay_ticks(4);
    draw_keycon(5, 535, 45);
    draw_printer_icon_of_review();
  }
  if (!day_program() && !info_screen()) {
    for (int16_t icon = 1; icon <= 3; ++icon)
      if (part == 0 || part == icon) draw_accessory_icon(icon);
  }
  show_mouse();
}
