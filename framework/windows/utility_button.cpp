// The two-line utility button of the dialer and the day screens, 80 by 28
// pixels: the hundreds of its code choose the caption (50 "SET AREA" /
// "CODE", 400 "TRANSFER" / "EVENTS"), a code ending in 5 is the pressed
// look (55, 405).
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/frame/run_state.h"
#include "platform/text.h"

namespace {

struct UtilityLook {
  int16_t code;
  const char* lines[2];
  int16_t body;    // face colour
  int16_t edge;    // outline colour
  int16_t shade;   // the caption's shadow, one pixel to the left
  int16_t ink;     // the caption
};

const UtilityLook LOOKS[] = {
    {50, {"SET AREA", "CODE"}, 13, 5, 15, 1},
    {55, {"SET AREA", "CODE"}, 3, 1, 1, 1},
    {400, {"TRANSFER", "EVENTS"}, 13, 5, 15, 5},
    {405, {"TRANSFER", "EVENTS"}, 10, 1, 1, 1},
};

}  // namespace

void draw_utility_button(int16_t code, int16_t x, int16_t y) {
  const UtilityLook* look = nullptr;
  for (const UtilityLook& l : LOOKS)
    if (l.code == code) look = &l;
  if (look == nullptr) return;
  txt_set_inter(1);
  txt_set_font(font_hlv13);
  txt_set_face(33);
  txt_set_align(TXT_CENTER, TXT_TOP);
  paint_fill(look->body, x + 2, y + 2, x + 78, y + 28);
  paint_outline(look->edge, x, y, x + 80, y + 28);
  paint_outline(look->edge, x + 1, y + 1, x + 79, y + 27);
  for (int line = 0; line < 2; ++line) {
    const int16_t ty = static_cast<int16_t>(y + 3 + 11 * line);
    txt_set_colors(look->shade, look->body);
    txt_draw(x + 39, ty, look->lines[line]);
    txt_set_colors(look->ink, look->body);
    txt_draw(x + 40, ty, look->lines[line]);
  }
  txt_set_align(TXT_LEFT, TXT_TOP);
}
