// The scroll bar picture of the help pages and the texts that go with it:
// its three explanation lines and the character-key test's line.
#include <cstdio>

#include "framework/frame/run_state.h"
#include "framework/menus/list_bars.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "help/help_screens.h"
#include "platform/display.h"
#include "platform/text.h"

namespace {

// Draws the scroll bar picture and its texts at positions the caller passes in, and keeps no state
// of its own. Most texts go through draw_in, which sets font and colours each time, so they do not
// depend on what was drawn before. The list kind picks one row of a table that serves both the
// explanation lines and the character-key test.
constexpr int16_t THUMB_HEIGHT = 8;

// By list kind 1..8: the list's name and the field its letters pick.
struct ListKind {
  const char* list;
  const char* field;
};
const ListKind LIST_KINDS[] = {
    {"Customer Name List", "Customer Name "}, {"Date List", "Date "},
    {"Order List", "Order Number "},          {"Sales Call Report List", "Report Date "},
    {"Expense Report List", "Date "},         {"Name List", "Name "},
    {"Product List", "Product "},             {"Product Category List", "Product Category "},
};

// A kind outside 1..8 falls back to entry 1, the "Date List", so the table is never read out of
// bounds.
const ListKind& list_kind(int16_t kind) { return LIST_KINDS[kind >= 1 && kind <= 8 ? kind - 1 : 1]; }

void draw_in(int16_t x, int16_t y, const char* text, int16_t colour) {
  select_help_font();
  txt_set_colors(colour, 15);
  txt_draw(x, y, text);
}

}  // namespace

void draw_help_scroll_bar(int16_t x, int16_t y) { draw_scroll_bar_box(x, y, 30); }

// Erasing fills the same box the outline uses, so a move can wipe the thumb at its old row and
// draw it at the new one. The full thumb is a solid 15 with a halftone of 7 over it; the mask is
// cleared afterwards, or later fills would be patterned too.
void draw_help_scroll_thumb(int16_t kind, int16_t x, int16_t y) {
  gfx_set_line_style(0xFFFF);
  if (kind == 9) {
    paint_fill(7, x + 1, y, x + 20, y + THUMB_HEIGHT);
    return;
  }
  paint_outline(12, x + 1, y, x + 20, y + THUMB_HEIGHT);
  if (kind == 1) return;
  paint_fill(15, x + 2, y + 1, x + 19, y + THUMB_HEIGHT - 1);
  gfx_set_fill_mask(halftone_pattern);
  paint_fill(7, x + 2, y + 1, x + 19, y + THUMB_HEIGHT - 1);
  gfx_set_fill_mask(nullptr);
}

void draw_list_kind_text(int16_t kind, int16_t x, int16_t y, int16_t colour) {
  char text[64];
  std::snprintf(text, sizeof text, "%s Up and Down", list_kind(kind).list);
  draw_in(x, y, text, colour);
}

void draw_scroll_help_text(int16_t kind, int16_t x, int16_t y, int16_t colour) {
  draw_in(x, y + 12, "Point and click left mouse button on scroll bar arrows or click", colour);
  draw_in(x, y + 25, "and drag scroll bar button to move", colour);
  draw_list_kind_text(kind, x, static_cast<int16_t>(y + 38), colour);
}

// Only the character is red, so the sentence is drawn in pieces, each starting where the measured
// width of the last one ends. That needs the font selected before measuring and left alignment,
// since at is a left edge.
void draw_position_text(int16_t kind, char character, int16_t x, int16_t y, int16_t colour) {
  const char quoted[2] = {character, '\0'};
  select_help_font();
  TextPiece pieces[] = {{list_kind(kind).field, colour}, {"at position ", colour}, {" '", colour},
                        {quoted, COLOUR_RED},             {"' ", colour},          {" selected", colour}};
  txt_set_align(TXT_LEFT, TXT_TOP);
  int16_t at = x;
  for (const TextPiece& p : pieces) {
    txt_set_colors(p.colour, 15);
    txt_draw(at, y, p.text);
    at = static_cast<int16_t>(at + txt_string_width(p.text));
  }
}

void draw_enter_key_help(const char* text, int16_t x, int16_t y, int16_t colour) { draw_in(x, y, text, colour); }

// Capital letters count from 'A' = 0; a letter past the table, or a small one, draws nothing. On
// page 1 the second character of help_screen_id picks the wording: for 'A', a digit of 5 gives
// "Selects the Year 1994, 1999, or 2004" and a digit of 2 gives "Selects 1994, 1999, or 2004
// Forecast".
void draw_year_key_help(int16_t page_number, char letter, int16_t x, int16_t y, int16_t colour) {
  static const char* const MONTHS[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
  static const char* const YEARS[6] = {"1994, 1999, or 2004 ", "1995, 2000, or 2005 ", "1996, 2001, or 2006 ",
                                       "1997, 2002, or 2007 ", "1998, 2003, or 2008 ", "2009"};
  char text[96];
  const int n = letter - 'A';
  if (page_number == 2) {
    if (n < 0 || n > 11) return;
    std::snprintf(text, sizeof text, "%s Selected", MONTHS[n]);
  } else {
    if (n < 0 || n > 5) return;
    const int digit = help_screen_id[1] - '0';
    std::snprintf(text, sizeof text, "Selects %s%s%s%s", n == 5 ? "More Years or " : "", digit > 3 ? "the Year " : "",
                  YEARS[n], digit > 3 ? "" : "Forecast");
  }
  draw_in(x, y, text, colour);
}
