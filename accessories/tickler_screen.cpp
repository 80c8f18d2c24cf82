// The drawing of the activity tickler day screen: the title plate, the eight
// numbered line boxes and the line texts, all lines, one line or the
// transfer view.
#include <cstring>

#include "accessories/day_screens.h"
#include "framework/menus/command_bar.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/text.h"

namespace {

void draw_tickler_title() {
  const char* start = " Today's ";
  if (run_mode == RUN_MODE_EDIT)
    start = " Edit ";
  else if (run_mode == RUN_MODE_EVENT_TRANSFER)
    start = " Transfer ";
  else if (accessory_submode == 6)
    start = " Set ";
  draw_day_title(start, "Activity Tickler ", 320);
}

}  // namespace

void draw_tickler_form(int16_t x, int16_t y) {
  draw_tickler_title();
  if (run_mode == RUN_MODE_EVENT_TRANSFER) run_mode = RUN_MODE_EDIT;
  if (keycon_display != KEYCONS_HIDDEN) show_command_bar(54);
  txt_set_font(font_hlv13);
  txt_set_face(33);
  txt_set_inter(1);
  txt_set_align(TXT_LEFT, TXT_TOP);
  for (int16_t line = 1; line <= TICKLER_LINES; ++line) {
    draw_day_line_box(&tickler_book, line);
    char label[16];
    std::memcpy(label, "Activity 0:", 12);
    label[9] = static_cast<char>('0' + line);
    const int16_t ly = static_cast<int16_t>(y + 22 * (line - 1));
    txt_set_colors(5, 7);
    txt_draw(x - 10, ly, label);
    txt_set_colors(15, 7);
    txt_draw(x - 9, ly, label);
  }
}

void draw_tickler_header_icons() { draw_day_header_icons(&tickler_book); }

void draw_tickler_lines(int16_t, int16_t, int16_t mode) { draw_day_lines(&tickler_book, mode); }
