// The "Status Window" box of a failed database operation: the operation and
// the database named from one code, or the box of a missing data file.
#include "framework/windows/db_error_table.h"
#include "framework/frame/run_state.h"
#include "platform/display.h"
#include "platform/text.h"

namespace {

// Builds one "Status Window" box for a failed database operation and one for a missing data file.
// Each public routine opens the box, draws its centred lines and ends in close_status_box, which
// waits for an answer and puts the screen back. The error box splits its code into an operation
// word and a database name, and a special row can add lines of its own. Names and rows are looked
// up in the running build's record first and then along its chain of base records.
const char* const operation_words[5] = {"Opening", "Locking", "Unlocking", "Closing", "Creating"};

// Codes 0..49 carry the operation in the tens digit, codes 60..84 in the units digit: 23 gives
// operation_words[2], "Unlocking", and 73 gives operation_words[3], "Closing". A code that no
// range covers falls back to "Opening".
const char* operation_word(int16_t code) {
  if (code >= 0 && code <= 49) return operation_words[code / 10];
  if ((code >= 60 && code <= 64) || (code >= 70 && code <= 74) || (code >= 80 && code <= 84)) {
    return operation_words[code % 10];
  }
  if (code >= 53 && code <= 55) return "Inserting";
  if (code == 100) return "Searching";
  if (code == 101) return "Incorrect";
  if (code == 106 || code == 107) return "Finding";
  return "Opening";
}

const char* lookup(const DbName* table, int count, int16_t number) {
  for (int i = 0; i < count; ++i) {
    if (table[i].number == number) return table[i].name;
  }
  return nullptr;
}

const char* database_name(const DbErrorBuild* build, int16_t code) {
  if (code >= 0 && code <= 49) {
    // The units digit is the database: with the framework's table, 27 looks up 7 and gives
    // "Calendar". A build's own name hides the base's name of the same number.
    for (; build != nullptr; build = build->base)
      if (const char* name = lookup(build->databases, build->database_count, code % 10)) return name;
    return nullptr;
  }
  if (code >= 60 && code <= 64) return "Help";
  if (code >= 70 && code <= 74) return "Organizer Parameters";
  if (code >= 80 && code <= 84) return "Product";
  return nullptr;
}

void open_status_box() {
  gfx_set_line_style(0xFFFF);
  open_standard_box("Status Window");
}

void close_status_box() {
  leave_text_left();
  // The answer is not used, since any key or a click on the button just ends the wait. The dialog
  // restores a window only for DLG_FILE_NOT_FOUND, so this box has to be restored here.
  ask_dialog_buttons(DLG_ANY_KEY, 30);
  restore_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
}

void draw_memory_lines() {
  set_text_style(STYLE_LINE, 3);
  draw_centred_text(320, 128, "Not Enough Memory", COLOUR_RED);
  draw_centred_text(320, 143, "for Icon Utilities", COLOUR_RED);
  set_text_style(STYLE_TITLE, 0);
  txt_draw(320, 162, "Stop All Other WINDOWS Programs");
  txt_draw(320, 172, "or Use Main Menu Program");
}

// "Error" in red, a blank's width and 4 pixels, then the operation word,
// centred as one line.
void draw_error_line(int16_t y, const char* word) {
  // Widths are measured in the current font, so the caller must set the text style first. With
  // "Error" 40 wide, a gap of 10 and a word 60 wide, the total is 110, x is 265 and the word
  // starts at 315.
  int gap = txt_string_width(" ") + 4;
  int error_w = txt_string_width("Error");
  int total = error_w + gap + txt_string_width(word);
  int x = 320 - total / 2;
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(COLOUR_RED, 15);
  txt_draw(x, y, "Error");
  txt_set_colors(COLOUR_TEXT, 15);
  txt_draw(x + error_w + gap, y, word);
}

// The first row found replaces the base's row of the same code as a whole; their lines are not
// merged.
const MessageRow* special_row(const DbErrorBuild* build, int16_t code) {
  for (; build != nullptr; build = build->base)
    for (int i = 0; i < build->special_count; ++i)
      if (build->specials[i].code == code) return &build->specials[i];
  return nullptr;
}

const char* missing_name(const DbErrorBuild* build, int16_t which) {
  for (; build != nullptr; build = build->base)
    if (const char* name = lookup(build->missing, build->missing_count, which)) return name;
  return nullptr;
}

// 0 means that no "Error" line is drawn. Codes 102 to 104, for example, bring their own first line
// at y 137 in the framework's rows.
int16_t first_line_y(int16_t code) {
  if (code == 100 || code == 101 || code == 106 || code == 107) return 137;
  if ((code >= 102 && code <= 104) || code == 51 || code == 52 || code == 105) return 0;
  return 131;
}

}  // namespace

void show_db_error_from(const DbErrorBuild* build, int16_t code) {
  open_status_box();
  if (code == 250) {
    draw_memory_lines();
    close_status_box();
    return;
  }
  set_text_style(STYLE_LINE, 3);
  if (code == 150) {
    draw_centred_text(320, 128, "Error", COLOUR_RED);
  } else if (int16_t y = first_line_y(code); y != 0) {
    draw_error_line(y, operation_word(code));
  }
  bool own_last_line = false;   // a special row that ends with its own line at y 165
  if (const MessageRow* row = special_row(build, code)) {
    // The rows hold absolute y values, hence the origin of 0.
    draw_message_lines(row, 320, 0);
    for (const MessageLine& line : row->lines) own_last_line = own_last_line || (line.style != 0 && line.dy == 165);
  }
  // Set again so that the lines below do not depend on the style the row left behind.
  set_text_style(STYLE_LINE, 3);
  if (const char* name = database_name(build, code); name != nullptr) {
    draw_centred_text(320, 148, name, COLOUR_RED);
  }
  // Code 53 with the framework's rows reads "Error Inserting" at 131, "Customer Name in" at 148
  // and "Database" here. A row with its own line at 165 suppresses this one, which would overprint
  // it.
  if (code < 85 && !own_last_line) draw_centred_text(320, 165, "Database", COLOUR_TEXT);
  close_status_box();
}

void show_db_missing_from(const DbErrorBuild* build, int16_t which) {
  open_status_box();
  set_text_style(STYLE_BODY, 3);
  TextPiece first[2] = {{"Error ", COLOUR_RED}, {"Opening", COLOUR_TEXT}};
  draw_composed_line(320, 131, first, 2);
  const char* name = missing_name(build, which);
  // The names in the missing table end with a blank, which separates them from "Database". An
  // unknown number leaves "Database" alone on the line.
  TextPiece second[2] = {{name != nullptr ? name : "", COLOUR_RED}, {"Database", COLOUR_RED}};
  draw_composed_line(320, 148, second, 2);
  if (which < 100) draw_centred_text(320, 165, "Database Doesn't Exist", COLOUR_TEXT);
  close_status_box();
}
