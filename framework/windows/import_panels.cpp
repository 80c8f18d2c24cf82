// The import utility's title and the panels of its dialogs. Texts are drawn
// twice, the second pass one pixel to the right in a lighter colour, for a
// raised look.
#include "framework/windows/import_panels.h"

#include <cstdio>

#include "framework/windows/paint.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

// Room for the longest caption in db_titles, "Activity Tickler" (16 characters plus the
// terminator). A name of 20 characters or more would be cut to 19 by the snprintf in
// set_import_database_name.
constexpr int DB_NAME_SIZE = 20;
// One shared buffer: set_import_database_name returns a pointer to it, so its next call changes
// the text behind every pointer handed out earlier.
char import_caption[DB_NAME_SIZE];

struct DbTitle {
  int16_t kind;
  const char* name;
};

const DbTitle db_titles[] = {
    {2, "Phone List"}, {3, "Product Manager"}, {7, "Calendar"}, {8, "Activity Tickler"},
};

// Sets colours only. The centring comes from the alignment in force, so TXT_CENTER has to be set
// before the call; with TXT_LEFT the text would start at x.
void embossed_centred(int x, int y, const char* text, int first, int second) {
  txt_set_colors(first, 15);
  txt_draw(x, y, text);
  txt_set_colors(second, 15);
  txt_draw(x + 1, y, text);
}

// One line of the counts panel: the number, 8 pixels, its text and, unless
// the count is exactly 1, the plural "s" 2 pixels after the noun.
void draw_count_row(int x, int y, int32_t count, const char* noun, const char* tail, int16_t tail_colour) {
  char number[16];
  std::snprintf(number, sizeof number, "%ld", static_cast<long>(count));
  PanelPiece pieces[4] = {{number, 0, 15}, {noun, 8, 13}, {"s", 2, 13}, {tail, 0, tail_colour}};
  // An empty text makes draw_embossed_pieces skip the piece, so 1 gives "1 Record Successfully
  // Loaded" while 0 and 2 give "Records". The tail brings its own leading blank.
  if (count == 1) pieces[2] = {"", 0, 13};
  draw_embossed_pieces(static_cast<int16_t>(x), static_cast<int16_t>(y), pieces, 4, COLOUR_TEXT);
}

}  // namespace

// A proportional face: the spacing counts as the inter-character value.
void use_panel_font(TextFont* font, int16_t inter, int16_t align) {
  txt_set_font(font);
  txt_set_spacing(0);
  txt_set_inter(inter);
  txt_set_face(33);
  txt_set_align(align, TXT_TOP);
}

void draw_embossed_pieces(int16_t x, int16_t y, const PanelPiece* pieces, int count, int16_t first) {
  // The whole line is finished in the first colour before the second pass starts, so no piece's
  // first-colour pixels land on a neighbour already in its final colour.
  for (int pass = 0; pass < 2; ++pass) {
    int at = x + pass;
    for (int i = 0; i < count; ++i) {
      // The test comes before the gap is added, so an empty piece takes no room at all.
      if (pieces[i].text[0] == '\0') continue;
      at += pieces[i].gap;
      txt_set_colors(pass == 0 ? first : pieces[i].second, 15);
      txt_draw(at, y, pieces[i].text);
      // The next piece starts where this one ends by the current font's measure, so the font and
      // inter-character value must be set before the call.
      at += txt_string_width(pieces[i].text);
    }
  }
}

int16_t embossed_pieces_width(const PanelPiece* pieces, int count) {
  int width = 0;
  for (int i = 0; i < count; ++i) width += pieces[i].gap + txt_string_width(pieces[i].text);
  return static_cast<int16_t>(width);
}

const char* set_import_database_name(int16_t kind) {
  const char* name = "Customer List";
  for (const DbTitle& t : db_titles) {
    // Only the last digit counts: 2 and 22 both give "Phone List", while 11 matches no row and
    // keeps "Customer List".
    if (t.kind == kind % 10) name = t.name;
  }
  std::snprintf(import_caption, sizeof import_caption, "%s", name);
  return import_caption;
}

void draw_import_title(int16_t kind, int16_t x, int16_t y) {
  gfx_set_line_style(0xFFFF);
  beep_twice();
  if (kind < 10) {
    draw_window_frame(x, y, 120, 50, 1);
    set_text_style(STYLE_TITLE, 0);
    txt_set_colors(8, 15);
    txt_draw(321, y + 3, "Action Window");
  } else if (kind > 10 && kind < 20) {
    draw_window_frame(x, y, 120, 80, 0);
  }
  use_panel_font(font_hlv20, 2, TXT_CENTER);
  // The texts are centred on fixed columns near the middle of the screen; x moves only the frame,
  // y moves both.
  embossed_centred(319, y + 16, set_import_database_name(kind), COLOUR_TEXT, COLOUR_RED);
  use_panel_font(font_hlv16, 2, TXT_CENTER);
  embossed_centred(319, y + 36, "Database Import Utility", COLOUR_TEXT, kind > 10 ? COLOUR_RED : 15);
  leave_text_left();
}

void draw_error_heading(int16_t x, int16_t y) {
  beep_twice();
  // This fill covers y + 56 to y + 122, where the file texts go at y + 85 and y + 102, so the
  // heading has to be drawn before them.
  paint_fill(7, x + 15, y + 56, x + 305, y + 122);
  paint_outline(5, x + 17, y + 58, x + 303, y + 120);
  paint_outline(5, x + 15, y + 56, x + 305, y + 122);
  paint_outline(13, x + 16, y + 57, x + 304, y + 121);
  use_panel_font(font_hlv20, 4, TXT_CENTER);
  embossed_centred(x + 159, y + 59, "ERROR", COLOUR_TEXT, 12);
  leave_text_left();
}

void draw_file_not_found_text(int16_t x, int16_t y) {
  use_panel_font(font_hlv13, 2, TXT_LEFT);
  const PanelPiece pieces[3] = {{"File '", 0, 13}, {import_file_name, 3, 15}, {"'", 2, 13}};
  // The line is centred on the opening words and the name alone, without gaps or closing quote: a
  // lead of 100 starts it at x + 107.
  int lead = txt_string_width(pieces[0].text) + txt_string_width(import_file_name);
  draw_embossed_pieces(static_cast<int16_t>(x + 157 - lead / 2), static_cast<int16_t>(y + 85), pieces, 3, 8);
  // The pieces above needed left alignment because they advance from a start column;
  // embossed_centred needs the centre, in the same font.
  txt_set_align(TXT_CENTER, TXT_TOP);
  embossed_centred(x + 159, y + 102, "Can't Be Found or Doesn't Exist", COLOUR_TEXT, 13);
  leave_text_left();
}

void draw_bad_file_name_text(int16_t x, int16_t y) {
  use_panel_font(font_hlv13, 2, TXT_LEFT);
  const PanelPiece pieces[3] = {{"'", 0, 13}, {import_file_name, 2, 15}, {"' Isn't A Valid File Name", 2, 13}};
  // The 4 is the sum of the gaps 0 + 2 + 2 and has to change with them. A full width of 204 leaves
  // 200, so the line starts at x + 58.
  int widths = embossed_pieces_width(pieces, 3) - 4;   // the three texts without their gaps
  draw_embossed_pieces(static_cast<int16_t>(x + 158 - widths / 2), static_cast<int16_t>(y + 85), pieces, 3, 8);
  txt_set_align(TXT_CENTER, TXT_TOP);
  const char* rule = "File Names Must Be 1 to 8 Characters";
  txt_set_colors(COLOUR_TEXT, 15);
  txt_draw(x + 160, y + 102, rule);
  txt_set_colors(15, 15);
  txt_draw(x + 160, y + 102, rule);
  leave_text_left();
}

void draw_import_counts(int16_t program, int16_t x, int16_t y) {
  // Adding 20 keeps the last digit, so program 2 becomes 22 and still names "Phone List", but
  // selects no frame and the red second colour.
  draw_import_title(static_cast<int16_t>(program + 20), x, y);
  paint_fill(7, x + 20, y + 56, x + 300, y + 118);
  paint_outline(13, x + 21, y + 57, x + 299, y + 117);
  paint_outline(5, x + 20, y + 56, x + 300, y + 118);
  paint_outline(5, x + 22, y + 58, x + 298, y + 116);

  use_panel_font(font_hlv13, 2, TXT_LEFT);
  char found[16];
  // The total is not stored anywhere here; it is the sum of the three counts, so it agrees with
  // the rows drawn below it.
  std::snprintf(found, sizeof found, "%ld",
                static_cast<long>(records_loaded + duplicates_count + bad_records_count));
  const PanelPiece first[4] = {
      {found, 0, 15}, {"Records from '", 8, 13}, {import_file_name, 0, 15}, {"' Found", 0, 13}};
  draw_embossed_pieces(static_cast<int16_t>(x + 29), static_cast<int16_t>(y + 60), first, 4, COLOUR_TEXT);
  draw_count_row(x + 29, y + 74, records_loaded, "Record", " Successfully Loaded", 15);
  draw_count_row(x + 29, y + 88, duplicates_count, "Duplicate Record", " Not Loaded", COLOUR_RED);
  draw_count_row(x + 29, y + 102, bad_records_count, "Bad Record", " Not Loaded", COLOUR_RED);

  set_text_style(STYLE_TITLE, 0);
  leave_text_left();
}

void draw_import_again_text(int16_t x, int16_t y) {
  use_panel_font(font_hlv16, 3, TXT_CENTER);
  beep_twice();
  // Rounds 0, 2, 4, 6 and 8 use the plain colours; the odd number of rounds makes the blinking end
  // on them. The delays add up to 45 ticks, during which the call does not return.
  for (int round = 0; round < 9; ++round) {
    bool plain = round % 2 == 0;
    txt_set_colors(plain ? COLOUR_TEXT : 13, 15);
    txt_draw(319, y + 125, "Import Another File ?");
    txt_set_colors(plain ? COLOUR_RED : 1, 15);
    txt_draw(320, y + 125, "Import Another File ?");
    tmr_delay_ticks(5);
  }
  leave_text_left();
}
