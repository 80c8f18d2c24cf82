// The mouse-help prompt box's frame and the text helpers of its painters.
#include "framework/frame/mouse_driver.h"
#include "framework/windows/paint.h"
#include "framework/frame/run_state.h"
#include "help/mouse_help.h"
#include "platform/display.h"
#include "platform/text.h"

// The common starting state of the box's text. draw_prompt_pieces changes the alignment for a
// single piece and then puts this left and top one back.
void set_prompt_text_style() {
  txt_set_font(font_bit5x7);
  txt_set_spacing(6);
  txt_set_face(48);
  txt_set_colors(PROMPT_PLAIN, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

// The pieces end at the first null text, so a row may pass the full array size: "Name " followed
// by a null piece counts as one. A single piece is centred through the text alignment, two or more
// through draw_composed_line.
void draw_prompt_pieces(const PromptPiece* pieces, int count, int16_t centre_x, int16_t y) {
  int n = 0;
  while (n < count && pieces[n].text) ++n;
  if (n == 0) return;
  if (n == 1) {
    txt_set_colors(pieces[0].colour, 15);
    txt_set_align(TXT_CENTER, TXT_TOP);
    txt_draw(centre_x, y, pieces[0].text);
    txt_set_align(TXT_LEFT, TXT_TOP);
    return;
  }
  draw_composed_line(centre_x, y, pieces, n);
}

void draw_prompt_text(const PromptText* text, int16_t x, int16_t y, int16_t first, int16_t step) {
  set_prompt_text_style();
  for (int line = 0; line < PROMPT_LINES; ++line) {
    const PromptPiece* pieces = text->lines[line];
    // The null test has to come before the look at the first character. A skipped line still uses
    // up its step, so with first 15 and step 10 the third line stays at y + 35.
    if (!pieces[0].text || pieces[0].text[0] == '\0') continue;
    draw_prompt_pieces(pieces, PROMPT_LINE_PIECES, static_cast<int16_t>(x + 75),
                       static_cast<int16_t>(y + first + line * step));
  }
  txt_set_align(TXT_LEFT, TXT_TOP);
}

// One pixel inside the outline that draw_mouse_help_frame paints from (x + 3, y + 12) to (x + 147,
// y + 54), so clearing leaves the border whole.
void clear_prompt_area(int16_t x, int16_t y) { paint_fill(15, x + 4, y + 13, x + 146, y + 53); }

const PromptText* find_prompt_text(const PromptText* table, int count, int16_t code) {
  for (int i = 0; i < count; ++i)
    if (table[i].code == code) return &table[i];
  return nullptr;
}

// The outer fill spans x to x + 150 and y to y + 56, the same block dispatch_mouse_help saves and
// restores; a larger frame would leave its edges behind on erase.
void draw_mouse_help_frame(int16_t x, int16_t y) {
  gfx_set_line_style(0xFFFF);
  paint_fill(5, x, y, x + 150, y + 56);
  paint_fill(13, x + 1, y + 1, x + 149, y + 55);
  paint_fill(15, x + 3, y + 12, x + 147, y + 54);
  paint_outline(5, x + 3, y + 12, x + 147, y + 54);
  paint_fill(5, x + 3, y + 2, x + 147, y + 10);
  paint_fill(15, x + 30, y + 3, x + 120, y + 9);
  paint_outline(4, x + 30, y + 2, x + 120, y + 10);
  paint_outline(4, x + 29, y + 2, x + 121, y + 10);
  paint_fill(4, x + 40, y + 3, x + 41, y + 9);
  paint_fill(4, x + 109, y + 3, x + 110, y + 9);
  paint_fill(11, x + 31, y + 3, x + 39, y + 9);
  paint_fill(11, x + 111, y + 3, x + 119, y + 9);
  set_prompt_text_style();
  txt_draw(x + 47, y + 2, "mouse help");
}
