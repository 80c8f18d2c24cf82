// The help screens of the current context (help_screen_id), read from
// TRVHELP.TDB: one or two framed pages drawn from the record's line codes, on
// which the keys shown can be tried out, then the Icon Help screen.
// show_help_screens is declared in framework/windows/help_screens.h.
#pragma once
#include <cstdint>

#include "framework/frame/help_file.h"
#include "framework/windows/help_screens.h"

// Reads the record whose key is in the help buffer; sets run_mode 99 on
// failure. A key without a record leaves an empty record in the buffer.
void load_help_record();

// 0 keeps the whole screen (in a virtual screen of the store the screen
// slots use, else on page 1 for the columns of the help window), 1 shows it
// again, 2 shows it and lets it go.
void help_screen_stash(int16_t op);

// ---- One page of the record in the buffer ----
// The lines first..last (exclusive) of page 1 or 2, the height of its
// window and where that window stands (centred on row 175).
struct HelpPage {
  int first, last;
  int height, top, bottom;
};

// has_second: the record has a page 2 (a kind "8" code before its end);
// has_end: it has a kind "9" code within its 30 lines.
struct HelpLayout {
  HelpPage pages[2];
  bool has_second;
  bool has_end;
};

HelpLayout measure_help_record(const HelpRecord* record);

// One line as it is drawn: where its text and its key cap stand.
struct HelpLine {
  int16_t index;      // in the record
  char kind;
  char modifier;
  char key;
  int16_t y;          // the line's top
  int16_t text_x, text_y;
  int16_t height;     // the room it takes
};

// The lines of a page laid out from y = top + 15; returns their count.
int layout_help_page(const HelpRecord* record, const HelpPage& page, HelpLine* lines);

// The window of the viewer (page value 0 or 1: "Help Screen 1", 2: "Help
// Screen 2", 10: "Icon Help"), 540 wide at x; limits the pointer to it.
void draw_help_window(int16_t x, int16_t top, int16_t bottom, int16_t page);
// A page's lines, one by one, with the footer plate after each; the texts
// of the footer under the last.
void draw_help_page(const HelpRecord* record, const HelpPage& page, int16_t page_value, bool has_second,
                    bool has_end);
// One line's text (and its continuation lines) in the colour given for the
// plain words; the key names of the "z", "w" and "y" lines stay in colour 4.
void draw_help_line_text(const HelpRecord* record, const HelpPage& page, int index, int16_t colour);

// The page on show: the record, the page (1 or 2) and where the thumb of its
// scroll bar picture stands (pixels below the top of its track).
struct HelpView {
  const HelpRecord* record;
  HelpPage page;
  int16_t page_number;
  int16_t thumb;
};

// Tries out the keys a page shows (keycon test mode): key is the typed
// character, or 0 and scan the extended key's code. Returns 1 when the page
// tests the key (its cap flashed), 0 otherwise.
int16_t test_help_key(HelpView* view, uint8_t key, uint8_t scan);
// A left click: on a key cap the same as its key; on the scroll bar
// picture the thumb moves as on a list. Returns 1 when it hit either.
int16_t test_help_click(HelpView* view, int16_t x, int16_t y);
// While the left button holds the thumb of the picture, it follows the
// pointer; 1 when the press was on the picture's track.
int16_t drag_help_thumb(HelpView* view, int16_t x, int16_t y);

// ---- The Icon Help screen ----
void show_icon_help();
void draw_icon_descriptions(int16_t which, int16_t highlighted, int16_t y, int16_t spacing);
void draw_utility_description(int16_t highlighted, int16_t kind, int16_t y);
int16_t draw_icon_help_entry(int16_t as_keycon_now, int16_t entry, int16_t look, int16_t y);

// ---- Key caps and the scroll bar picture of the help pages ----
// key: 1 F10 ("F1O"), 2..5 F1..F4, 6 Esc, 7..9 F6..F8, 120 F9, 97..105 the
// digits 1..9, 107..118 the letters A..L; key + 50 pressed.
void draw_fkey_cap(int16_t key, int16_t x, int16_t y);
// kind 1, 6, 7 Enter, 2 Backspace, 3 and 5 Tab, 4 Shift; kind + 50 pressed.
void draw_wide_key(int16_t kind, int16_t x, int16_t y);
// state 9 pressed.
void draw_char_key(int16_t character, int16_t state, int16_t x, int16_t y);
void draw_help_scroll_bar(int16_t x, int16_t y);
// kind 9 erases the thumb, 1 draws its outline only, others the full thumb.
void draw_help_scroll_thumb(int16_t kind, int16_t x, int16_t y);
void select_help_font();
void clear_help_line(int16_t y);

// The three explanation lines of a scroll bar line at (x, y): list kind
// 1..8 names the list of the third.
void draw_scroll_help_text(int16_t list_kind, int16_t x, int16_t y, int16_t colour);
// The character-key test's line: the field of the list kind, "at position",
// the character and "selected".
void draw_position_text(int16_t list_kind, char character, int16_t x, int16_t y, int16_t colour);
// The list's name ("Date List" ...) followed by "Up and Down".
void draw_list_kind_text(int16_t list_kind, int16_t x, int16_t y, int16_t colour);
// What Enter, Tab and Shift-Tab say while their caps flash.
void draw_enter_key_help(const char* text, int16_t x, int16_t y, int16_t colour);
// What the letters A..F (page 1: years) and A..L (page 2: months) say.
void draw_year_key_help(int16_t page_number, char letter, int16_t x, int16_t y, int16_t colour);
