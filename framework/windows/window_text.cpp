// Text styles of the windows, composed lines, the console bell and the
// window store on display page 1.
#include <cstring>

#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/text.h"

namespace {

// Sets up text and draws it in the windows, and keeps the screen areas they cover. A style is
// looked up in one table and applied as a whole; composed lines then measure and draw with
// whatever font is current, so the style has to be set first. The window store copies a rectangle
// between pages 0 and 1 at the same coordinates.
struct StyleDef {
  int16_t style;
  TextFont** font;
  int16_t colour;
  int16_t spacing;   // fixed faces; 0 for the proportional ones
  int16_t face;
  int16_t align;
};

const StyleDef styles[] = {
    {STYLE_TITLE, &font_bit5x8, COLOUR_TEXT, 6, 48, TXT_CENTER},
    {STYLE_WAIT, &font_bit5x8, COLOUR_TEXT, 6, 49, TXT_CENTER},
    {STYLE_HEADING, &font_hlv20, COLOUR_RED, 0, 33, TXT_CENTER},
    {STYLE_LINE, &font_hlv16, COLOUR_TEXT, 0, 33, TXT_LEFT},
    {STYLE_BODY, &font_hlv13, COLOUR_TEXT, 0, 33, TXT_LEFT},
    {STYLE_KEY, &font_bit5x7, COLOUR_TEXT, 6, 48, TXT_LEFT},
};

}  // namespace

// A style not in the table changes nothing, so the previous settings stay in force.
void set_text_style(int16_t style, int16_t inter) {
  for (const StyleDef& s : styles) {
    if (s.style != style) continue;
    txt_set_font(*s.font);
    txt_set_colors(s.colour, 15);
    txt_set_spacing(s.spacing);
    // Only styles with spacing 0 take an inter value, and the heading uses 3 whatever the caller
    // passes.
    if (s.spacing == 0) txt_set_inter(style == STYLE_HEADING ? 3 : inter);
    txt_set_face(s.face);
    txt_set_align(s.align, TXT_TOP);
    return;
  }
}

void leave_text_left() { txt_set_align(TXT_LEFT, TXT_TOP); }

// Measures all pieces before drawing any. A total of 101 centred on 320 starts at 320 - 50 = 270.
// The colour of the last piece stays set afterwards.
int16_t draw_composed_line(int16_t centre_x, int16_t y, const TextPiece* pieces, int count) {
  int total = 0;
  for (int i = 0; i < count; ++i) total += txt_string_width(pieces[i].text);
  text_width_scratch = static_cast<int16_t>(total);
  txt_set_align(TXT_LEFT, TXT_TOP);
  int x = centre_x - total / 2;
  for (int i = 0; i < count; ++i) {
    txt_set_colors(pieces[i].colour, 15);
    txt_draw(x, y, pieces[i].text);
    x += txt_string_width(pieces[i].text);
  }
  return static_cast<int16_t>(total);
}

void draw_centred_text(int16_t centre_x, int16_t y, const char* text, int16_t colour) {
  TextPiece piece{text, colour};
  draw_composed_line(centre_x, y, &piece, 1);
}

void beep_twice() {
  con_bell();
  con_bell();
}

void store_window(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  gfx_copy_block(0, x1, y1, x2, y2, 1, x1, y1);
}

// Needs the same rectangle as the matching store_window; the copy on page 1 is left in place.
void restore_window(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  gfx_copy_block(1, x1, y1, x2, y2, 0, x1, y1);
}
