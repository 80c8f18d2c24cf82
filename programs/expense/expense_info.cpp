// The personal information screen before the weekly report: the name,
// employee number, department and office that head the report, read from
// EXPENINF.TDB (the record whose name sorts first), typed or corrected,
// then saved and printed or printed without saving.
#include <cstdio>
#include <cstring>

#include "framework/frame/db_open.h"
#include "framework/forms/field_editor.h"
#include "framework/frame/help_ids.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "platform/text.h"
#include "programs/expense/expense.h"

namespace {

// Lets the user fill in four texts and hands them on to the report. expense_info is the shared
// state: load_info fills it from the file, edit_personal_info passes one text at a time through
// field_buffer to the editor, keep_text copies the result back, and save_info stores the whole
// record. The key that ends the editing decides what follows, and the caller learns it from
// run_mode, as the return value is 0 in every case.
constexpr int16_t MSG_QUESTION = 5;
constexpr int16_t MSG_CREATING = 35;
constexpr int16_t NAV_SAVE_OR_PRINT = 181;
constexpr int16_t NAV_PRINT = 99;
constexpr int16_t DBE_OPEN = 6;
constexpr int16_t DBE_LOCK = 16;
constexpr int16_t DBE_CLOSE = 36;
constexpr int16_t DBE_CREATE = 46;
constexpr int16_t DBE_INSERT = 55;
constexpr int16_t SHOWN_WIDTH = 277;

// size counts the bytes in the record including the closing zero, while max_chars is the limit
// given to the editor.
struct InfoField {
  const char* label;
  int16_t max_chars;
  int16_t size;
};

const InfoField FIELDS[4] = {
    {"Your Name:", 29, 31}, {"Employee #:", 14, 16}, {"Dept. or Cost #:", 14, 16}, {"Office:", 29, 31}};

char* field_text(int16_t k) {
  char* base = reinterpret_cast<char*>(&expense_info);
  // The offsets are the running sums of the sizes in FIELDS: 31, 31 + 16 = 47, 47 + 16 = 63. A
  // change to a size or to the record's layout has to be made in both tables.
  static const int16_t OFFSETS[4] = {0, 31, 47, 63};
  return base + OFFSETS[k];
}

// The editor's text becomes the text of box k.
void keep_text(int16_t k) {
  // The whole field is cleared first so that no bytes of a longer earlier text stay behind the new
  // one in the saved record.
  std::memset(field_text(k), 0, FIELDS[k].size);
  std::snprintf(field_text(k), FIELDS[k].size, "%.*s", FIELDS[k].size - 1, field_buffer);
}

void value_style() {
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  txt_set_face(32);
  txt_set_colors(5, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

// Reads the first record by name; true when one was read.
bool load_info() {
  // A file that does not open just means an empty form, but a failed lock or close ends in
  // fail_expense_db.
  KeyedDb* db = kdb_open(INFO_FILE, "r", INFO_FIELD_COUNT, INFO_FIELDS);
  if (db == nullptr) return false;
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) {
    kdb_close(db);
    fail_expense_db(DBE_LOCK);
  }
  static ExpenseInfoRecord read;
  bool got = kdb_first_by_key(db, 0) == 0 && kdb_sync_key_cursor(db, 0) == 0 && kdb_has_current_key(db, 0) &&
             kdb_get_record(db, &read) == 0;
  if (kdb_close(db) != 0) fail_expense_db(DBE_CLOSE);
  if (!got) return false;
  // expense_info is touched only once a record was read. One byte less than the size is copied, so
  // the cleared last byte still closes each text.
  for (int16_t k = 0; k < 4; ++k) {
    std::memset(field_text(k), 0, FIELDS[k].size);
    std::memcpy(field_text(k), reinterpret_cast<const char*>(&read) + (field_text(k) - reinterpret_cast<char*>(&expense_info)),
                FIELDS[k].size - 1);
  }
  return true;
}

void save_info() {
  KeyedDb* db = kdb_open(INFO_FILE, "r+", INFO_FIELD_COUNT, INFO_FIELDS);
  if (db == nullptr) {
    // Only a missing file is created; other open errors are reported. The new file is opened again
    // in the same mode before the insert.
    if (!db_file_missing(INFO_FILE)) fail_expense_db(DBE_OPEN);
    show_message(MSG_CREATING);
    if (kdb_create(INFO_FILE, sizeof(ExpenseInfoRecord), INFO_FIELD_COUNT, INFO_FIELDS) != 0) fail_expense_db(DBE_CREATE);
    db = kdb_open(INFO_FILE, "r+", INFO_FIELD_COUNT, INFO_FIELDS);
    show_message(MSG_CLOSE);
    if (db == nullptr) fail_expense_db(DBE_OPEN);
  }
  if (lock_with_retry(db, LOCK_WRITE_ALT) != 0) {
    kdb_close(db);
    fail_expense_db(DBE_LOCK);
  }
  if (kdb_insert(db, &expense_info) != 0) {
    // A duplicate key is answered by deleting and inserting once more, which replaces the stored
    // record. Another error, or a failure in either of these steps, counts as a failed insert.
    if (error_word != KDB_ERR_DUPLICATE || kdb_delete(db) != 0 || kdb_insert(db, &expense_info) != 0) {
      // Closing the file may change error_word, so the insert's own error is kept across the close
      // for fail_expense_db.
      const int16_t word = error_word;
      kdb_close(db);
      error_word = word;
      fail_expense_db(DBE_INSERT);
    }
  }
  if (kdb_close(db) != 0) fail_expense_db(DBE_CLOSE);
}

}  // namespace

void draw_personal_info_form(int16_t x, int16_t y) {
  hide_mouse();
  const char* title = " Print Expense Report Personal Information ";
  txt_set_font(font_hlv16);
  txt_set_spacing(3);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(14, 15);
  text_width_scratch = static_cast<int16_t>(txt_string_width(title));
  draw_text_plate(315, 65);
  txt_draw(320 - text_width_scratch / 2, 65, title);
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  for (int16_t k = 0; k < 4; ++k) {
    const int16_t row = static_cast<int16_t>(y + 45 * k);
    // Each label is drawn twice, one pixel apart in colours 5 and 15, which gives it a shadowed
    // edge.
    txt_set_colors(5, 15);
    txt_draw(x - 1, row, FIELDS[k].label);
    txt_set_colors(15, 15);
    txt_draw(x, row, FIELDS[k].label);
    gfx_set_line_style(0xFFFF);
    paint_fill(15, x + 130, row, x + 410, row + 14);
    paint_outline(5, x + 130, row, x + 410, row + 14);
  }
  draw_mouse_help_icon(mouse_help_on == 1 ? ICON_HIGHLIGHTED : ICON_NORMAL, 585, 45);
  if (keycon_display == KEYCONS_HIDDEN) {
    paint_fill(7, 11, 290, 629, 339);
    draw_help_keycon(ICON_NORMAL, 535, 45);
    draw_keycon(10, 585, 305);
  } else {
    draw_keycon(5, 535, 45);
    show_command_bar(22);
  }
  show_mouse();
}

void draw_personal_info_values(int16_t item, int16_t x, int16_t y) {
  value_style();
  hide_mouse();
  for (int16_t k = 0; k < 4; ++k) {
    // An item above 10 redraws a single box: 12 selects k = 1, the employee number. Any lower item
    // draws all four without clearing them first.
    if (item > 10 && k != item - 11) continue;
    const int16_t row = static_cast<int16_t>(y + 45 * k);
    if (item > 10) paint_fill(15, x + 131, row + 1, x + 409, row + 13);
    char shown[32] = {};
    const char* text = field_text(k);
    int width = 0;
    for (int i = 0; i < FIELDS[k].size - 1 && text[i] != '\0'; ++i) {
      const char one[2] = {text[i], '\0'};
      const int w = txt_string_width(one);
      // Letters are added while the text stays within 277 pixels, each followed by one pixel of
      // space. With letters 10 wide, the 25th ends at 274 and is shown, while a 26th would reach
      // 285.
      if (width + w > SHOWN_WIDTH) break;
      width += w + 1;
      shown[i] = text[i];
    }
    txt_draw(x + 132, row, shown);
  }
  show_mouse();
}

int16_t edit_personal_info() {
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  program_number = 66;
  // The screen code first: the bar's captions are those of this screen.
  screen_code = SCREEN_EXPENSE_INFO;
  draw_personal_info_form(115, 115);
  list_thumb_moved = 5;
  // run_mode is set to editing only around each edit_field call, and the mode found here is put
  // back after it.
  const int16_t found_mode = run_mode;
  const bool loaded = load_info();
  if (loaded) draw_personal_info_values(0, 115, 115);
  char kept_help[4];
  std::memcpy(kept_help, help_screen_id, sizeof kept_help);
  std::memcpy(help_screen_id, HELP_EXPENSE_INFO, 4);
  current_field = 1;
  show_mouse();
  for (;;) {
    field_entry_state = 1;
    const int16_t k = static_cast<int16_t>(current_field - 1);
    // The editor starts from the stored text, and the cleared buffer keeps the text of the box
    // before out of it.
    std::memset(field_buffer, 0, sizeof field_buffer);
    std::memcpy(field_buffer, field_text(k), FIELDS[k].size - 1);
    run_mode = RUN_MODE_EDIT;
    edit_field(FIELDS[k].max_chars, 247, static_cast<int16_t>(115 + 45 * k), 524);
    run_mode = found_mode;
    if (field_exit_code == EXIT_PICKED) {
      field_exit_code = EXIT_KEEP_POINTER;
      // A picked number outside 1 to 4 leaves the current box in place.
      if (picked_field >= 1 && picked_field <= 4) current_field = picked_field;
      continue;
    }
    if (field_exit_code == EXIT_COMMAND) {
      // Save and Print take the box's text as it stands on the screen.
      if (command_key == KEY_F2 || command_key == KEY_F9) keep_text(k);
      break;
    }
    // With nothing typed the stored text stays and the next box follows. A request for the
    // previous box stops at box 1.
    if (field_exit_code == EXIT_NOTHING_TYPED) {
      field_exit_code = 0;
    } else if (prev_field_request == 1) {
      prev_field_request = 0;
      if (current_field > 1) --current_field;
      continue;
    } else {
      keep_text(k);
      if (field_buffer[0] >= 32 && field_buffer[0] <= 126)
        draw_personal_info_values(static_cast<int16_t>(current_field + 10), 115, 115);
    }
    if (++current_field > 4) {
      nav_code = NAV_SAVE_OR_PRINT;
      hide_mouse();
      show_message(MSG_QUESTION);
      // After the last box the question decides between the two: NAV_PRINT acts as F9, and every
      // other answer acts as F2.
      command_key = nav_code == NAV_PRINT ? KEY_F9 : KEY_F2;
      nav_code = 0;
      break;
    }
  }
  field_exit_code = 0;
  program_number = PROGRAM_EXPENSE;
  // F2 saves and then prints, while F9 prints without saving. Esc leaves, and any other key puts
  // back the mode and help screen found on entry.
  if (command_key == KEY_F2) save_info();
  if (command_key == KEY_F2 || command_key == KEY_F9) {
    field_entry_state = 0;
    run_mode = RUN_MODE_PRINT;
  } else if (command_key == KEY_ESC) {
    run_mode = RUN_MODE_LEAVE;
  } else {
    run_mode = found_mode;
    std::memcpy(help_screen_id, kept_help, sizeof kept_help);
  }
  return 0;
}
