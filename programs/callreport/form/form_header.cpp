// TORVA7's header of its forms drawn again after an accessory or a keycon
// switch changed it: the bottom bar of the screen (the edit screens' bars
// 1 and 7, the day screens' bar of the calendar and tickler pop-ups), the
// keycon switch and the printer icon of a stored report or day. The
// calendar and tickler pop-ups have no accessory icons in their header.
#include "framework/forms/popups.h"
#include "framework/frame/codes.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "programs/callreport/form/call_report_form.h"

namespace {

constexpr int16_t BAR_FIRST_SCREEN = 1;
constexpr int16_t BAR_SECOND_SCREEN = 7;
constexpr int16_t BAR_DAY_SCREENS = 54;

bool day_program() { return program_number == PROGRAM_CALENDAR || program_number == PROGRAM_TICKLER; }

int16_t bar_of_screen() {
  if (is_first_call_report_screen()) return BAR_FIRST_SCREEN;
  if (is_call_report_screen()) return BAR_SECOND_SCREEN;
  return BAR_DAY_SCREENS;
}

void draw_printer_icon_of_review() {
  if (is_review_screen()) draw_printer_icon(printer_icon_state, 485, 58);
}

}  // namespace

void callreport_redraw_form_header(int16_t layout, int16_t part) {
  printer_icon_state = printer_state == PRINTER_NONE ? ICON_PRINTER_OFF : ICON_NORMAL;
  hide_mouse();
  if (part == 0 && layout == KEYCONS_HIDDEN) {
    paint_fill(7, 11, 290, 629, 340);
    paint_fill(7, day_program() ? 96 : 11, 45, day_program() ? 195 : 165, 73);
    paint_fill(7, 485, 45, 584, 73);
    draw_printer_icon_of_review();
    draw_help_keycon(ICON_NORMAL, 535, 45);
    draw_keycon(10, 585, 305);
  } else if (part == 0) {
    paint_fill(7, 11, 290, 629, 340);
    show_command_bar(bar_of_screen());
    draw_keycon(5, 535, 45);
    draw_printer_icon_of_review();
  }
  if (!day_program()) {
    for (int16_t icon = 1; icon <= 3; ++icon)
      if (part == 0 || part == icon) draw_accessory_icon(icon);
  }
  show_mouse();
}
