// The loaded form of a .GFT font, shared by the text kit's loader and its
// drawing routines. Only the text kit's own files include this header.
#pragma once
#include <cstdint>

#include "platform/gft_format.h"

constexpr int TXT_MAX_CHARS = 256;

struct TextFont {
  char name[16];                    // face name as logged: file name without folder and extension
  int height;                       // rows of every glyph
  int ascent;                       // rows above the baseline
  int first;                        // first character code held
  int last;                         // last character code held
  int cell;                         // cell width of a fixed face, 0 for a proportional one
  uint8_t width[TXT_MAX_CHARS];     // own width of each character, 0 for codes not held
  uint32_t offset[TXT_MAX_CHARS];   // start of each glyph in bitmap
  uint8_t* bitmap;                  // rows of every glyph, leftmost pixel in bit 7
  uint32_t bitmap_size;
};

// 1 when the font holds a glyph for the character code.
inline int txt_font_has(const TextFont* font, int code) {
  return code >= font->first && code <= font->last;
}
