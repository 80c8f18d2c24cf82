// The header's pictures: the Mouse Help switch, the three accessory icons and
// the printer icon, each 40 (calendar 41) by 28 pixels, normal or
// highlighted (the printer also greyed when no printer is available).
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/frame/run_state.h"
#include "platform/display.h"
#include "platform/text.h"

namespace {

void frame(int colour, int x, int y, int width) {
  paint_outline(colour, x, y, x + width, y + 28);
  paint_outline(colour, x + 1, y + 1, x + width - 1, y + 27);
}

void key_text(int colour, int x, int y, const char* text) {
  txt_set_font(font_bit5x7);
  txt_set_face(48);
  txt_set_spacing(6);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(colour, 15);
  txt_draw(x, y, text);
}

}  // namespace

void draw_mouse_help_icon(int16_t state, int16_t x, int16_t y) {
  const int on = state == ICON_HIGHLIGHTED;
  gfx_set_line_style(0xFFFF);
  paint_fill(on ? 5 : 13, x + 2, y + 2, x + 38, y + 28);
  gfx_set_color(on ? 7 : 15);
  gfx_ellipse(x + 8, y + 11, x + 32, y + 26, 1);
  paint_fill(on ? 7 : 15, x + 8, y + 3, x + 32, y + 19);
  gfx_set_color(on ? 4 : 5);
  gfx_ellipse(x + 8, y + 11, x + 32, y + 26, 0);
  gfx_rect(x + 8, y + 3, x + 32, y + 19);
  gfx_line(x + 8, y + 13, x + 32, y + 13);
  gfx_line(x + 20, y + 3, x + 20, y + 13);
  frame(on ? 13 : 5, x, y, 40);
  key_text(on ? 15 : 4, x + 12, y + 5, "M");
  key_text(on ? 15 : 4, x + 24, y + 5, "H");
  if (on)
    key_text(15, x + 15, y + 16, "ON");
  else
    key_text(5, x + 13, y + 16, "OFF");
}

void draw_tickler_icon(int16_t state, int16_t x, int16_t y) {
  const int high = state == ICON_HIGHLIGHTED;
  gfx_set_line_style(0xFFFF);
  paint_fill(high ? 5 : 3, x + 2, y + 2, x + 38, y + 26);
  // A card file: a box of cards seen from the front, the first card raised.
  paint_fill(high ? 13 : 6, x + 8, y + 12, x + 32, y + 24);
  paint_fill(high ? 13 : 6, x + 11, y + 5, x + 29, y + 12);
  gfx_set_color(high ? 6 : 14);
  for (int i = 0; i < 3; ++i) gfx_line(x + 13, y + 7 + 2 * i, x + 27, y + 7 + 2 * i);
  gfx_line(x + 8, y + 15, x + 32, y + 15);
  gfx_line(x + 8, y + 19, x + 32, y + 19);
  frame(high ? 4 : 5, x, y, 40);
}

void draw_calendar_icon(int16_t state, int16_t x, int16_t y) {
  const int high = state == ICON_HIGHLIGHTED;
  gfx_set_line_style(0xFFFF);
  paint_fill(high ? 12 : 3, x + 2, y + 2, x + 39, y + 26);
  paint_fill(high ? 7 : 15, x + 3, y + 3, x + 38, y + 25);
  gfx_set_color(5);
  for (int c = 0; c <= 6; ++c) gfx_line(x + 4 + 5 * c + (c == 6 ? 3 : 0), y + 9, x + 4 + 5 * c + (c == 6 ? 3 : 0), y + 25);
  for (int r = 0; r <= 4; ++r) gfx_line(x + 3, y + 9 + 4 * r, x + 38, y + 9 + 4 * r);
  gfx_set_color(4);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 7; ++c) gfx_point(x + 6 + 5 * c, y + 11 + 4 * r);
  gfx_set_color(12);
  for (int i = 0; i < 6; ++i) gfx_line(x + 8 + 5 * i, y + 5, x + 10 + 5 * i, y + 7);
  frame(high ? 4 : 5, x, y, 41);
}

void draw_dialer_icon(int16_t state, int16_t x, int16_t y) {
  const int high = state == ICON_HIGHLIGHTED;
  gfx_set_line_style(0xFFFF);
  paint_fill(high ? 1 : 13, x + 2, y + 2, x + 38, y + 26);
  // A desk telephone: the handset over a body with a key pad.
  paint_fill(high ? 4 : 7, x + 7, y + 4, x + 33, y + 9);
  paint_fill(high ? 4 : 7, x + 10, y + 10, x + 30, y + 24);
  paint_outline(high ? 7 : 5, x + 7, y + 4, x + 33, y + 9);
  paint_outline(high ? 7 : 5, x + 10, y + 10, x + 30, y + 24);
  gfx_set_color(high ? 11 : 15);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) gfx_fill_rect(x + 13 + 5 * c, y + 12 + 4 * r, x + 15 + 5 * c, y + 13 + 4 * r);
  frame(high ? 4 : 5, x, y, 40);
}

// The printer icon is placed by the middle of its left edge: (485, 58) puts
// it over the header's icon row, y 45 to 73.
void draw_printer_icon(int16_t state, int16_t x, int16_t y_middle) {
  const int y = y_middle - 13;
  const int high = state == ICON_HIGHLIGHTED;
  const int off = state == ICON_PRINTER_OFF;
  const int body = high ? 5 : (off ? 9 : 15);
  const int shade = high ? 5 : (off ? 3 : 7);
  gfx_set_line_style(0xFFFF);
  // The paper coming out of the top, under the 50 % pattern.
  gfx_set_fill_mask(halftone_pattern);
  paint_fill(15, x + 12, y + 2, x + 28, y + 10);
  gfx_set_fill_mask(nullptr);
  paint_outline(5, x + 12, y + 2, x + 28, y + 10);
  paint_fill(body, x + 4, y + 10, x + 36, y + 24);
  paint_fill(shade, x + 4, y + 20, x + 36, y + 24);
  paint_outline(5, x + 4, y + 10, x + 36, y + 24);
  gfx_set_color(5);
  gfx_line(x + 10, y + 16, x + 30, y + 16);
}
