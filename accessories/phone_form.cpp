// The " Dial Phone Number " screen: the chosen person's record read from
// PHONE.TDB under a read lock, its form of five labelled boxes, then the
// dialer's action window below it.
#include <cstring>

#include "accessories/phone_dialer.h"
#include "accessories/phone_list.h"
#include "framework/menus/accessory_menu.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/mouse_driver.h"
#include "framework/windows/paint.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "framework/frame/text_transform.h"
#include "platform/text.h"
#include "platform/timer.h"

PhoneRecord phone_record;

namespace {

constexpr int16_t DBE_OPEN = 2;      // Opening, Phone List
constexpr int16_t DBE_LOCK = 12;     // Locking, Phone List
constexpr int16_t DBE_CLOSE = 32;    // Closing, Phone List
constexpr int16_t DBE_SEARCH = 100;  // Searching for Key
constexpr int VALUE_WIDTH = 270;     // pixels a value may take in its box

const char* const LABELS[] = {"Name:", "Title:", "Company:", "Phone Number:", "FAX Number:"};

void value_style() {
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  txt_set_face(32);
  txt_set_colors(5, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

int char_width(char c) {
  char one[2] = {c, '\0'};
  return txt_string_width(one);
}

// Every field ends inside its own bytes, whatever the file held.
void terminate_fields(PhoneRecord* r) {
  r->name[sizeof r->name - 1] = '\0';
  r->title[sizeof r->title - 1] = '\0';
  r->company[sizeof r->company - 1] = '\0';
  r->phone[sizeof r->phone - 1] = '\0';
  r->fax[sizeof r->fax - 1] = '\0';
}

// Reads the record of the key in phone_record.name; 0 or the error box code.
int16_t read_phone_record() {
  KeyedDb* db = kdb_open(PHONE_FILE, "r", PHONE_FIELD_COUNT, PHONE_FIELDS);
  if (db == nullptr) return DBE_OPEN;
  int16_t code = 0;
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) code = DBE_LOCK;
  else if (kdb_find_by_key(db, 0, phone_record.name) != 1 || kdb_get_record(db, &phone_record) != 0)
    code = DBE_SEARCH;
  if (kdb_close(db) != 0 && code == 0) code = DBE_CLOSE;
  terminate_fields(&phone_record);
  return code;
}

}  // namespace

void draw_phone_values(int16_t item, int16_t x, int16_t y) {
  const char* values[] = {phone_record.title, phone_record.company, phone_record.phone, phone_record.fax};
  value_style();
  for (int16_t k = 0; k < 4; ++k) {
    if (item > 10 && item != 12 + k) continue;
    if (item > 10) paint_fill(15, x + 146, y + 35 * k + 36, x + 499, y + 35 * k + 48);
    // A value wider than its place is cut after the last character that fits.
    char shown[PHONE_COMPANY_SIZE];
    int used = 0;
    size_t n = 0;
    for (const char* c = values[k]; *c && n < sizeof shown - 1; ++c) {
      if (used + char_width(*c) > VALUE_WIDTH) break;
      used += char_width(*c) + 1;
      shown[n++] = *c;
    }
    shown[n] = '\0';
    txt_draw(x + 147, y + 35 * (k + 1), shown);
  }
}

void draw_phone_form(int16_t x, int16_t y) {
  if (run_mode == RUN_MODE_TODAY) {
    x = 53;
    y = 90;
  }
  txt_set_font(font_hlv13);
  txt_set_spacing(2);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
  for (int16_t k = 0; k < 5; ++k) {
    txt_set_colors(5, 15);
    txt_draw(x + 34, y + 35 * k, LABELS[k]);
    txt_set_colors(15, 15);
    txt_draw(x + 35, y + 35 * k, LABELS[k]);
  }
  for (int16_t k = 0; k < 5; ++k) paint_fill(15, x + 145, y + 35 * k, x + 500, y + 35 * k + 14);
  for (int16_t k = 0; k < 5; ++k) paint_outline(5, x + 145, y + 35 * k, x + 500, y + 35 * k + 14);
  value_style();
  txt_draw(x + 147, y, phone_entry_text(name_slot));
  draw_phone_values(0, x, y);
}

int16_t dial_phone_window() {
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  clear_work_area(7, 1);
  draw_plate_title(" Dial Phone Number ", 320, 50);
  screen_code = 221;
  std::memset(&phone_record, 0, sizeof phone_record);
  std::strncpy(phone_record.name, phone_entry_text(name_slot), sizeof phone_record.name - 1);
  move_last_word_first(phone_record.name, phone_record.name, sizeof phone_record.name);
  const int16_t failed = read_phone_record();
  if (failed != 0) {
    show_db_error(failed);
    return 0;
  }
  draw_phone_form(53, 90);
  tmr_delay_ticks(4);
  dialer_action_window();
  return 0;
}
