// The text cursor cell and the text tail, kept on page 1 while the editor
// changes the line: the cell under the cursor at its own place, the tail
// right of a changed character in row 0 at its own columns.
#include "framework/forms/text_cursor.h"

#include "framework/frame/run_state.h"
#include "platform/display.h"

namespace {

// The right end of the tail kept by the last save_text_tail.
int16_t saved_tail_right = 0;

}  // namespace

int16_t field_text_spacing() {
  if (screen_code == SCREEN_AREA_CODE) return 2;
  return is_box_field_screen() ? 3 : 1;
}

void save_cursor_cell(int16_t x, int16_t y) {
  gfx_copy_block(0, x, y, x + 10, y + cursor_cell_height(), 1, x, y);
}

void restore_cursor_cell(int16_t x, int16_t y) {
  gfx_copy_block(1, x, y, x + 10, y + cursor_cell_height(), 0, x, y);
}

void save_text_tail(int16_t w, int16_t x, int16_t y, int16_t x_right) {
  const int from = x + w + field_text_spacing();
  saved_tail_right = static_cast<int16_t>(x_right - 1);
  if (from > x_right - 1) return;
  gfx_copy_block(0, from, y, x_right - 1, y + cursor_cell_height(), 1, from, 0);
}

void paste_text_tail_resized(int16_t old_w, int16_t new_w, int16_t x, int16_t y, int16_t x_right) {
  const int s = field_text_spacing();
  const int from = x + old_w + s;
  const int to = x + new_w + s;
  int last = saved_tail_right;
  if (last - from + to > x_right - 1) last = x_right - 1 - to + from;   // cut at the field's edge
  if (last < from) return;
  gfx_copy_block(1, from, 0, last, cursor_cell_height(), 0, to, y);
}
