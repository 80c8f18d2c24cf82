// The phone list's picture: its title and header, the record count with its
// badge, and the filling of the sixteen entries of the group the scroll
// bar's thumb stands on. Entry i (0..15) stands in column i mod 2 and row
// i div 2 and shows the name with its first word moved to the end.
#include <cctype>
#include <cstring>

#include "accessories/phone_list.h"
#include "accessories/phone_list_parts.h"
#include "framework/frame/db_open.h"
#include "framework/frame/frame.h"
#include "framework/windows/icons.h"
#include "framework/menus/list_bars.h"
#include "framework/menus/list_screen.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "framework/frame/text_transform.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

constexpr int16_t MSG_NO_NAMES = 399;
constexpr int16_t DBE_OPEN = 2;     // Opening, Phone List
constexpr int16_t DBE_LOCK = 12;    // Locking, Phone List
constexpr int16_t DBE_CLOSE = 32;   // Closing, Phone List

void entry_style() {
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  txt_set_face(33);
  txt_set_colors(5, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

// The database error box; the file, when open, is closed first. Opened on
// its own (not as a pop-up over a form) the accessory goes back to the shell.
void fail(KeyedDb* db, int16_t code) {
  if (db != nullptr) kdb_close(db);
  show_db_error(code);
  if (accessory_active[2] != 1) return_to_shell_from_module(1);
  run_mode = RUN_MODE_LEAVE;
}

}  // namespace

int16_t phone_entry_x(int16_t i) { return i % 2 == 0 ? 85 : 350; }

int16_t phone_entry_y(int16_t i) { return static_cast<int16_t>(111 + 17 * (i / 2)); }

const char* phone_entry_text(uint8_t letter) {
  if (letter < 'a' || letter > 'p') return "";
  return name_slots[letter - 'a'].second;
}

bool phone_slot_empty(int16_t i) {
  unsigned char c = static_cast<unsigned char>(name_slots[i].second[0]);
  return !(isalnum(c) || ispunct(c) || c == ' ');
}

void draw_phone_list_screen() {
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  clear_work_area(15, 1);
  draw_list_screen_header(" Dial Phone Number Select Name Menu ", 320);
  reset_list_scroll_state();
}

int32_t count_phone_records() { return count_list_records(PHONE_FILE, PHONE_FIELD_COUNT, PHONE_FIELDS); }

bool fill_phone_list(int32_t count) {
  entry_style();
  KeyedDb* db = kdb_open(PHONE_FILE, "r", PHONE_FIELD_COUNT, PHONE_FIELDS);
  if (db == nullptr) {
    if (!db_file_missing(PHONE_FILE)) {
      fail(nullptr, DBE_OPEN);
      return false;
    }
    show_message(MSG_NO_NAMES);
    run_mode = RUN_MODE_LEAVE;
    return false;
  }
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) {
    fail(db, DBE_LOCK);
    return false;
  }
  list_scroll_bar(count);
  for (int16_t i = 0; i < 16; i++) std::memset(name_slots[i].second, 0, sizeof name_slots[i].second);
  int32_t skip = 16 * (shown_list_group() - 1);
  bool more = kdb_record_count(db) > 0 && kdb_first_by_key(db, 0) == 0;
  for (int32_t n = 0; more && n < skip; n++) more = kdb_next_by_key(db, 0) == 0 && kdb_has_current_key(db, 0);
  entry_style();
  for (int16_t i = 0; more && i < 16; i++) {
    char key[PHONE_NAME_SIZE];
    if (kdb_get_field(db, 0, key) != 0) break;
    key[PHONE_NAME_SIZE - 1] = '\0';
    char* shown = name_slots[i].second;
    move_first_word_last(shown, key, sizeof name_slots[i].second);
    txt_draw(phone_entry_x(i), phone_entry_y(i), shown);
    more = kdb_next_by_key(db, 0) == 0 && kdb_has_current_key(db, 0);
  }
  if (kdb_close(db) != 0) {
    show_db_error(DBE_CLOSE);
    if (accessory_active[2] != 1) return_to_shell_from_module(1);
    run_mode = RUN_MODE_LEAVE;
    return false;
  }
  tmr_delay_ticks(4);
  return true;
}
