// Key caps, keycon buttons, the help keycon, and the sixteen-entry list with
// its highlight bar and scroll bars.
#include <cstring>

#include "framework/windows/icons.h"
#include "framework/menus/list_bars.h"
#include "framework/windows/paint.h"
#include "framework/frame/run_state.h"
#include "platform/display.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

// One key cap picture: its label, face and where the label sits.
struct KeyCapLook {
  int16_t code;
  const char* label;
  int16_t dark;       // 1: pressed face in colour 5
  int16_t colour;     // label colour
  // Pixels from the cap's x to the label. The "?" caps do not use it; draw_key_cap places them at
  // x + 5.
  int16_t label_dx;
};

// A function key's pressed cap has the normal code plus 2, as 15 and 17 for F5; code 11 (F2) has
// no pressed row. The codes are searched one by one, so the order of the rows is free.
const KeyCapLook KEY_CAPS[] = {
    {0, "OFF", 0, 5, 1},   {1, "?", 0, 4, 5},     {8, "?", 1, 11, 5},    {9, "ON", 1, 15, 3},
    {11, "F2", 0, 5, 4},   {15, "F5", 0, 5, 4},   {17, "F5", 1, 15, 4},  {20, "F11", 0, 5, 2},
    {22, "F11", 1, 15, 2}, {25, "F12", 0, 5, 2},  {27, "F12", 1, 15, 2}, {30, "F6", 0, 5, 4},
    {32, "F6", 1, 15, 4},  {100, "F6", 0, 5, 4},  {102, "F6", 1, 15, 4}, {35, "F7", 0, 5, 4},
    {37, "F7", 1, 15, 4},  {40, "F9", 0, 5, 4},   {42, "F9", 1, 15, 4},
};

// Codes 2 to 7 are dark "OFF" caps; unknown codes show a light "OFF".
KeyCapLook key_cap_look(int16_t code) {
  for (const KeyCapLook& k : KEY_CAPS)
    if (k.code == code) return k;
  // Reached only when no row matches. Code 5 gives the dark "OFF", while 13 falls through to the
  // light one below.
  if (code >= 2 && code <= 7) return {code, "OFF", 1, 15, 1};
  return {code, "OFF", 0, 5, 1};
}

int16_t keycon_is_highlighted(int16_t code) {
  // Apart from 10, which draw_keycon shows with cap 9, these are the codes of the dark
  // function-key rows in KEY_CAPS. A new pressed cap needs an entry in both lists, or its button
  // keeps the light background.
  static const int16_t HIGH[] = {10, 17, 22, 27, 32, 37, 42, 102};
  for (int16_t h : HIGH)
    if (h == code) return 1;
  return 0;
}

// Draws a bar's thumb at the top of its track without moving the list: the
// list screen sets its thumb words itself.
void draw_thumb_at_start(int16_t bar_x, int16_t* thumb, int16_t* prev) {
  // Both words are zeroed only for the draw_scroll_thumb call and put back afterwards, so whatever
  // the call stores in them is dropped.
  const int16_t keep_thumb = *thumb;
  const int16_t keep_prev = *prev;
  *thumb = 0;
  *prev = 0;
  draw_scroll_thumb(0, bar_x);
  *thumb = keep_thumb;
  *prev = keep_prev;
}

}  // namespace

void draw_key_top(int16_t dark, int16_t width, int16_t x, int16_t y) {
  const int face = dark ? 5 : 15;
  const int r = x + width;   // the top's right edge (x + 17 on a keycon's cap)
  gfx_set_line_style(0xFFFF);
  paint_fill(face, x, y, r, y + 18);
  // From y + 3 down the face is 3 pixels wider on each side, which leaves the stepped upper
  // corners for the bevel lines. With x 100 and width 17 the two fills span 100 to 117 and 97 to
  // 120.
  paint_fill(face, x - 3, y + 3, r + 3, y + 18);
  gfx_set_color(7);
  gfx_line(x, y, r, y);                         // top edge
  gfx_line(x - 3, y + 18, r + 4, y + 18);       // bottom edge
  gfx_line(x - 1, y + 1, x - 1, y + 2);         // upper bevel, left
  gfx_line(x - 2, y + 2, x - 2, y + 3);
  gfx_line(x - 3, y + 3, x - 3, y + 16);
  gfx_line(x - 4, y + 4, x - 4, y + 17);
  gfx_line(r + 1, y + 1, r + 1, y + 2);         // upper bevel, right
  gfx_line(r + 2, y + 2, r + 2, y + 3);
  gfx_line(r + 3, y + 3, r + 3, y + 16);
  gfx_line(r + 4, y + 4, r + 4, y + 17);
  gfx_line(x - 3, y + 14, x - 1, y + 16);       // lower corner diagonals
  gfx_line(r + 3, y + 14, r + 1, y + 16);
  gfx_point(x, y + 1);
  gfx_point(r, y + 1);
  gfx_point(x, y + 13);
  gfx_point(r, y + 13);
}

void draw_key_cap(int16_t code, int16_t x, int16_t y) {
  const KeyCapLook look = key_cap_look(code);
  const int face = look.dark ? 5 : 15;
  // The top comes first because its fills would cover the label.
  draw_key_top(look.dark, 17, x, y);
  txt_set_colors(look.colour, face);
  txt_set_align(TXT_LEFT, TXT_TOP);
  // Codes 1 and 8 take this branch: a proportional font instead of the 5x7 one, and a return
  // before the spacing is changed.
  if (std::strcmp(look.label, "?") == 0) {
    txt_set_font(font_hlv13);
    txt_set_face(32);
    txt_set_inter(1);
    txt_draw(x + 5, y + 1, look.label);
    return;
  }
  txt_set_font(font_bit5x7);
  txt_set_face(48);
  // The pressed "ON" gets 7, other codes below 20 get 6 and the rest 5, so "F5" (15) is set wider
  // than "F11" (20).
  txt_set_spacing(code == 9 ? 7 : (code < 20 ? 6 : 5));
  txt_draw(x + look.label_dx, y + 4, look.label);
}

void draw_keycon(int16_t code, int16_t x, int16_t y) {
  // The caps below sit at 11 + extra / 2, that is 11, 31 and 36, which keeps them in the middle of
  // the 40, 80 and 90 pixel buttons.
  const int extra = code < 30 ? 0 : (code < 100 ? 40 : 50);
  gfx_set_line_style(0xFFFF);
  // The fill runs down to y + 28, the bottom row of the outer outline, so the outlines have to
  // follow it.
  paint_fill(keycon_is_highlighted(code) ? 13 : 15, x + 2, y + 2, x + extra + 38, y + 28);
  paint_outline(5, x, y, x + extra + 40, y + 28);
  paint_outline(5, x + 1, y + 1, x + extra + 39, y + 27);
  if (code < 10)
    draw_key_cap(0, x + 11, y + 5);
  else if (code == 10)
    draw_key_cap(9, x + 11, y + 5);
  else if (code < 30)
    draw_key_cap(code, x + 11, y + 5);
  else if (code < 100)
    draw_key_cap(code, x + 31, y + 5);
  else
    draw_key_cap(code, x + 36, y + 5);
}

void draw_help_keycon(int16_t state, int16_t x, int16_t y) {
  gfx_set_line_style(0xFFFF);
  paint_fill(state == ICON_HIGHLIGHTED ? 9 : 3, x + 2, y + 2, x + 38, y + 28);
  paint_outline(5, x, y, x + 40, y + 28);
  paint_outline(5, x + 1, y + 1, x + 39, y + 27);
  // Only ICON_HIGHLIGHTED selects the pressed "?"; every other state gets the light one.
  draw_key_cap(state == ICON_HIGHLIGHTED ? 8 : 1, x + 11, y + 5);
}

void draw_list_entry(int16_t letter, int16_t column, int16_t y) {
  const int x = column == 8 ? 85 : 350;
  const int slot = letter - 'a';
  // The row is cleared before the letter is checked, so a letter outside 'a' to 'p' leaves a blank
  // row.
  paint_fill(15, x, y, x + 206, y + 12);
  txt_set_font(font_hlv13);
  txt_set_inter(2);
  txt_set_face(33);
  txt_set_colors(5, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
  if (slot < 0 || slot > 15) return;
  if (program_number == PROGRAM_CALENDAR || program_number == PROGRAM_TICKLER) {
    // Each page counts for 111 thumb positions: page 2 with the thumb 30 pixels below the track
    // top gives 252.
    const int16_t group = list_page * 111 + (list_thumb_y - list_track_top);
    draw_date_list_entry(slot, x, y, group, group);
    return;
  }
  char text[75];
  const NameSlot& s = name_slots[slot];
  if (program_number == 1 || program_number == PROGRAM_PLANNER) {
    int n = 0;
    // The name ends at a zero byte, at a 0x7F byte or after 29 characters, whichever comes first.
    while (n < 29 && n < 73 && s.name[n] != '\0' && static_cast<uint8_t>(s.name[n]) != 0x7F) {
      text[n] = s.name[n];
      ++n;
    }
    text[n] = '\0';
  } else {
    const char* from = s.second;
    size_t cap = sizeof(s.second);
    if (program_number == 3 && order_or_quote == 3) {
      from = s.name;
      cap = sizeof(s.name);
    }
    // The search stays inside the field, so a field filled to its end without a terminator is
    // handled; the length is then cut to 74 to leave room for the zero.
    size_t n = strnlen(from, cap);
    if (n > sizeof(text) - 1) n = sizeof(text) - 1;
    std::memcpy(text, from, n);
    text[n] = '\0';
  }
  txt_draw(x, y, text);
}

void highlight_list_entry(int16_t letter) {
  const int row = (letter - 'a') / 2;
  // The letters' character codes decide the column: 'a' is 97, odd, so left. 'e' is row 2 on the
  // left, at y 145; 'p' is row 7 on the right, at y 230.
  const int x = (letter % 2 == 1) ? 85 : 350;
  const int y = 111 + 17 * row;
  // The row is copied before the halftone bar goes over it; afterwards the copy would contain the
  // bar.
  gfx_copy_block(0, x, y, x + 206, y + 12, 1, x, 0);
  gfx_set_fill_mask(halftone_pattern);
  paint_fill(13, x, y, x + 206, y + 12);
  // Without this reset later fills would still use the halftone pattern.
  gfx_set_fill_mask(nullptr);
  if (keycon_display == KEYCONS_HIDDEN) tmr_delay_ticks(12);
}

void list_scroll_bar(int32_t entry_count) {
  // Sixteen entries fit the two columns of eight, so a list that short gets no bars. The flag is
  // only set here; until it is cleared elsewhere, further calls do nothing.
  if (entry_count <= 16 || list_bars_drawn == 1) return;
  list_bars_drawn = 1;
  draw_scroll_bar_frame(600);
  draw_thumb_at_start(600, &list_thumb_y, &list_thumb_prev);
  if (list_is_long(entry_count)) {
    draw_scroll_bar_frame(25);
    draw_thumb_at_start(25, &page_thumb_y, &page_thumb_prev);
  }
}
