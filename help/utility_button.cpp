// The two-line utility buttons of the phone dialer and of the calendar and
// tickler day screens: 80 x 28 pixels, the caption chosen by the hundreds of
// the code, the look by its units (0 normal, 5 pressed).
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/frame/run_state.h"
#include "platform/text.h"

namespace {

struct UtilityCaption {
  int16_t code;
  const char* top;
  const char* bottom;
  int16_t ink;   // caption colour of the normal look
};

const UtilityCaption CAPTIONS[] = {
    {50, "SET AREA", "CODE", 1},
    {400, "TRANSFER", "EVENTS", 5},
};

void draw_caption_line(int16_t x, int16_t y, const char* text, int16_t shadow, int16_t ink) {
  txt_set_colors(shadow, 15);
  txt_draw(x - 1, y, text);
  txt_set_colors(ink, 15);
  txt_draw(x, y, text);
}

}  // namespace

void draw_utility_button(int16_t code, int16_t x, int16_t y) {
  const int16_t pressed = code % 10 == 5 ? 1 : 0;
  const int16_t base = static_cast<int16_t>(code - code % 10);
  const UtilityCaption* caption = nullptr;
  for (const UtilityCaption& c : CAPTIONS)
    if (c.code == base) caption = &c;
  if (caption == nullptr) return;
  txt_set_font(font_hlv13);
  txt_set_inter(1);
  txt_set_face(33);
  txt_set_align(TXT_CENTER, TXT_TOP);
  gfx_set_line_style(0xFFFF);
  const int16_t body = !pressed ? 13 : (base == 50 ? 3 : 10);
  const int16_t edge = pressed ? 1 : 5;
  paint_fill(body, x + 2, y + 2, x + 78, y + 28);
  paint_outline(edge, x, y, x + 80, y + 28);
  paint_outline(edge, x + 1, y + 1, x + 79, y + 27);
  const int16_t shadow = pressed ? 1 : 15;
  const int16_t ink = pressed ? 1 : caption->ink;
  draw_caption_line(static_cast<int16_t>(x + 40), static_cast<int16_t>(y + 3), caption->top, shadow, ink);
  draw_caption_line(static_cast<int16_t>(x + 40), static_cast<int16_t>(y + 14), caption->bottom, shadow, ink);
  txt_set_align(TXT_LEFT, TXT_TOP);
}
