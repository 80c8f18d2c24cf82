// The organizer parameters record: read at start-up into the run state,
// written back by the screens that change a setting. The record is replaced
// by deleting it and inserting the new one; the saved video mode and the
// spare word are carried through unchanged.
#include "framework/frame/params.h"

#include <bit>
#include <cstring>

#include "engine/keyed_db.h"
#include "framework/frame/db_open.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/text.h"

// Loading copies the stored record into params_record and spreads it over the run-state settings
// that the screens use. Saving goes the other way: it reads the stored record again, lays the
// current settings over it and puts the result back under one change lock. params_record outlives
// both calls, since restore_video_mode takes the mode from it.
static_assert(std::endian::native == std::endian::little, "the record's words are stored low byte first");

namespace {

constexpr int16_t LOCK_TO_READ = 3;
constexpr int16_t LOCK_TO_CHANGE = 4;
constexpr char PARAMS_KEY[2] = {'2', '\0'};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Characters are blanked in place, not closed up: "4x7" becomes '4', NUL, '7' and reads as "4"
// when used as a string.
void clear_non_digits(char* text, int count) {
  for (int i = 0; i < count; ++i) {
    if (!is_digit(text[i])) text[i] = '\0';
  }
}

// An insert that failed before it wrote anything.
bool insert_wrote_nothing(int16_t code) {
  // Only after one of these codes may save_parameters put the old record back; after any other,
  // part of the new one may already be in the file.
  return code == KDB_ERR_DUPLICATE || code == KDB_ERR_INTERNAL || code == ERR_NO_MEMORY ||
         code == ERR_BAD_ARGUMENT;
}

void close_params(KeyedDb* db) {
  if (kdb_close(db) != 0) show_db_error(73);
}

}  // namespace

void load_parameters() {
  // The early returns below leave this record zero except for its key, and do not touch the
  // run-state settings.
  memset(&params_record, 0, sizeof params_record);
  memcpy(params_record.key, PARAMS_KEY, sizeof PARAMS_KEY);
  KeyedDb* db = kdb_open(PARAMS_FILE, "r", PARAMS_FIELD_COUNT, PARAMS_FIELDS);
  if (db == nullptr) {
    if (!db_file_missing(PARAMS_FILE)) show_db_error(70);
    return;
  }
  if (lock_with_retry(db, LOCK_TO_READ) != 0) {
    show_db_error(71);
    kdb_close(db);
    return;
  }
  // When the key is not found, the zeroed record passes through the same steps, so the mileage
  // rate becomes just "."; a stored rate of "27" becomes ".27".
  if (kdb_find_by_key(db, 0, PARAMS_KEY) == 1) kdb_get_record(db, &params_record);
  keycon_display = params_record.keycon_display;
  clear_non_digits(params_record.rate, 2);
  clear_non_digits(params_record.area_code, 3);
  params_spare_word = params_record.spare;
  printer_state = params_record.printer_state;
  mileage_rate[0] = '.';
  mileage_rate[1] = params_record.rate[0];
  mileage_rate[2] = params_record.rate[1];
  mileage_rate[3] = '\0';
  memcpy(local_area_code, params_record.area_code, 3);
  local_area_code[3] = '\0';
  close_params(db);
}

void save_parameters(int16_t a, int16_t b, int16_t c, int16_t d) {
  // The key is set even before the search, so that a file without this record still gets a
  // properly keyed one.
  memcpy(params_record.key, PARAMS_KEY, sizeof PARAMS_KEY);
  KeyedDb* db = kdb_open(PARAMS_FILE, "r+", PARAMS_FIELD_COUNT, PARAMS_FIELDS);
  if (db == nullptr) {
    if (!db_file_missing(PARAMS_FILE)) show_db_error(70);
    return;
  }
  if (lock_with_retry(db, LOCK_TO_CHANGE) != 0) {
    show_db_error(71);
    kdb_close(db);
    return;
  }
  OrganizerParams old_record;
  bool replaced = false;
  // Reading the record again brings in the file's video mode, the one setting not overwritten
  // below.
  if (kdb_find_by_key(db, 0, PARAMS_KEY) == 1 && kdb_get_record(db, &params_record) == 0) {
    old_record = params_record;
    // The old record may go back only if it was really deleted; otherwise it would be inserted
    // beside itself.
    replaced = kdb_delete(db) == 0;
  }
  // Index 0 of mileage_rate is the decimal point, which is not stored: ".27" is saved as "27".
  params_record.rate[0] = mileage_rate[1];
  params_record.rate[1] = mileage_rate[2];
  params_record.rate[2] = '\0';
  memcpy(params_record.area_code, local_area_code, 3);
  params_record.area_code[3] = '\0';
  if (a != 0 || b != 0 || c != 0 || d != 0) {
    clear_non_digits(params_record.rate, 2);
    clear_non_digits(params_record.area_code, 3);
  }
  params_record.keycon_display = keycon_display;
  params_record.spare = params_spare_word;
  params_record.printer_state = printer_state;
  if (kdb_insert(db, &params_record) != 0) {
    // The order matters: error_word must be judged before the second insert can change it, and
    // old_record is filled only when replaced is true.
    bool restored = replaced && insert_wrote_nothing(error_word) && kdb_insert(db, &old_record) == 0;
    if (!restored) show_db_error(53);
  }
  close_params(db);
}

void restore_video_mode() { gfx_text_mode(params_record.video_mode); }

void draw_rate_box(int16_t kind, int16_t x, int16_t y) {
  gfx_set_line_style(0xFFFF);
  // The pointer is hidden while drawing, so that moving it later does not put old pixels back over
  // the box.
  hide_mouse();
  txt_set_font(font_hlv13);
  txt_set_align(TXT_LEFT, TXT_TOP);
  gfx_set_color(kind == 9 ? 10 : 13);
  gfx_fill_rect(x, y, x + 26, y + 14);
  gfx_set_color(1);
  gfx_rect(x, y, x + 26, y + 14);
  txt_set_colors(kind == 9 ? 1 : 5, 15);
  txt_draw(x + 3, y + 1, mileage_rate);
  show_mouse();
}
