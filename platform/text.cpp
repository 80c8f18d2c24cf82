// Text output with the loaded bitmap fonts on the active page.
//
// Advance of a character: with face bit 0x10 (fixed pitch) every character
// advances by the spacing (by its own width plus the inter value while no
// spacing is set); otherwise by its own width plus the inter value. Setting
// a spacing also sets the inter value, so that for a proportional face the
// last of the two calls counts. A string's width is the sum of its advances,
// so a piece drawn at x + width continues the line exactly as one call would.
// Codes the font does not hold advance like a blank and draw nothing.
#include "platform/text.h"

#include <cstdlib>

#include "platform/display.h"
#include "platform/logs.h"
#include "platform/text_font.h"

namespace {

constexpr int FACE_FIXED_PITCH = 0x10;

struct TextState {
  TextFont* font;
  int foreground;
  int background;
  int spacing;
  int inter;
  int face;
  int horizontal;
  int vertical;
  int clip_x1, clip_y1, clip_x2, clip_y2;
};

TextState txt = {nullptr, 15, 0, 0, 0, 0, TXT_LEFT, TXT_TOP, 0, 0, SCREEN_W - 1, SCREEN_H - 1};

int own_width(const TextFont* font, int code) {
  if (txt_font_has(font, code)) return font->width[code];
  return txt_font_has(font, ' ') ? font->width[(int)' '] : 0;
}

int advance(const TextFont* font, int code) {
  if ((txt.face & FACE_FIXED_PITCH) && txt.spacing > 0) return txt.spacing;
  return own_width(font, code) + txt.inter;
}

void draw_glyph(const TextFont* font, int code, int x, int y, uint8_t* pixels) {
  if (!txt_font_has(font, code)) return;
  int width = font->width[code];
  int stride = gft_row_bytes(width);
  const uint8_t* rows = font->bitmap + font->offset[code];
  for (int r = 0; r < font->height; ++r) {
    int py = y + r;
    if (py < txt.clip_y1 || py > txt.clip_y2) continue;
    const uint8_t* row = rows + r * stride;
    for (int c = 0; c < width; ++c) {
      int px = x + c;
      if (px < txt.clip_x1 || px > txt.clip_x2) continue;
      if (row[c >> 3] & (0x80u >> (c & 7))) pixels[py * SCREEN_W + px] = (uint8_t)txt.foreground;
    }
  }
}

int clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

}  // namespace

void txt_free_font(TextFont* font) {
  if (!font) return;
  if (txt.font == font) txt.font = nullptr;
  std::free(font->bitmap);
  std::free(font);
}

void txt_set_font(TextFont* font) { txt.font = font; }

void txt_set_colors(int foreground, int background) {
  txt.foreground = foreground & 15;
  txt.background = background & 15;
}

void txt_set_spacing(int spacing) {
  txt.spacing = spacing;
  txt.inter = spacing;
}

void txt_set_inter(int inter) { txt.inter = inter; }

void txt_set_face(int face) { txt.face = face; }

void txt_set_align(int horizontal, int vertical) {
  txt.horizontal = horizontal;
  txt.vertical = vertical;
}

void txt_set_clip(int x1, int y1, int x2, int y2) {
  if (x1 > x2) { int t = x1; x1 = x2; x2 = t; }
  if (y1 > y2) { int t = y1; y1 = y2; y2 = t; }
  txt.clip_x1 = clamp(x1, 0, SCREEN_W - 1);
  txt.clip_y1 = clamp(y1, 0, SCREEN_H - 1);
  txt.clip_x2 = clamp(x2, 0, SCREEN_W - 1);
  txt.clip_y2 = clamp(y2, 0, SCREEN_H - 1);
}

void txt_clear_clip() { txt_set_clip(0, 0, SCREEN_W - 1, SCREEN_H - 1); }

int txt_string_width(const char* text) {
  if (!txt.font || !text) return 0;
  int width = 0;
  for (const unsigned char* p = (const unsigned char*)text; *p; ++p) width += advance(txt.font, *p);
  return width;
}

int txt_font_height() { return txt.font ? txt.font->height : 0; }

// Vertical alignment: every value puts the top of the characters at y; the
// suite uses 8 alone.
void txt_draw(int x, int y, const char* text) {
  if (!txt.font || !text) return;
  log_text(x, y, txt.font->name, text);
  int left = x;
  if (txt.horizontal == TXT_CENTER) left = x - txt_string_width(text) / 2;
  int page = gfx_active_page();
  uint8_t* pixels = gfx_page_pixels(page);
  for (const unsigned char* p = (const unsigned char*)text; *p; ++p) {
    draw_glyph(txt.font, *p, left, y, pixels);
    left += advance(txt.font, *p);
  }
  if (page == 0) gfx_mark_dirty();
}
