// The shared build of the mouse-help dispatcher. What the box covers is kept
// on display page 1 at the box's own columns in rows 0 to 56 (one strip per
// column range, not a stack); the frame is drawn and the code goes to every
// family painter whose range holds it, the painters being those of the
// running program's build record. A code no family takes (the frame-only
// code among them) leaves the text area blank.
#include "framework/frame/mouse_driver.h"
#include "framework/frame/program_build.h"
#include "framework/frame/run_state.h"
#include "help/mouse_help.h"
#include "platform/display.h"

namespace {

int in(int16_t code, int lo, int hi) { return code >= lo && code <= hi; }

}  // namespace

void shared_show_mouse_help(int16_t code, int16_t x, int16_t y) { dispatch_mouse_help(code, x, y, true); }

void dispatch_mouse_help(int16_t code, int16_t x, int16_t y, bool planner_families) {
  gfx_set_line_style(0xFFFF);
  hide_mouse();
  if (code == MH_ERASE) {
    gfx_copy_block(1, x, 0, x + 150, 56, 0, x, y);
    show_mouse();
    return;
  }
  hover_box_x = x;
  hover_box_y = y;
  gfx_copy_block(0, x, y, x + 150, y + 56, 1, x, 0);
  draw_mouse_help_frame(x, y);
  const MouseHelpFamily& painters = program_build.mouse_help;
  if (in(code, 160, 289) && code != 231) painters.draw_menu_box_prompt(code, x, y);
  if (in(code, 41, 49) || code == 2002 || in(code, 2050, 2090) || code == 4999)
    painters.draw_icon_prompt(code, x, y);
  if (code <= 40 || in(code, 3000, 3350)) painters.draw_key_prompt(code, x, y);
  if (in(code, 400, 450)) painters.draw_list_prompt(code, x, y);
  if (planner_families && in(code, 901, 919)) painters.draw_phase_menu_prompt(code, x, y);
  if (planner_families && (code == 98 || code == 99)) painters.draw_phase_info_prompt(code, x, y);
  if (in(code, 990, 992) || code == 299 || code == 231) draw_date_menu_prompt(code, x, y);
  show_mouse();
}
