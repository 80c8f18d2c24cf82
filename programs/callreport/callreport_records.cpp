// The reports of SCALLREP.TDB: the key of a new report, storing, replacing
// and deleting a report, counting and stepping through one customer's
// reports, and the call date between the record and the date globals.
//
// A file is open only inside one routine call. A customer's reports are
// those whose key starts with exactly the customer's name (cut to
// CALL_NAME_LIMIT characters) and 0x7F, so that "SMITH" never reaches the
// reports of "SMITH JR". A replace keeps the stored report in memory and
// puts it back when the insert fails before anything was written; a key
// that two reports share (a file written elsewhere) is refused before the
// delete, since neither report could go back under it.
#include <cstdio>
#include <cstring>

#include "accessories/date_model.h"
#include "framework/frame/day_of_year.h"
#include "framework/frame/frame.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/run_state.h"
#include "framework/forms/field_editor.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/screen.h"
#include "platform/timer.h"
#include "programs/callreport/callreport.h"

namespace {

constexpr int16_t MSG_DELETE_QUESTION = 5;
constexpr int16_t MSG_CREATING = 34;
constexpr int16_t BUSY_SAVING = 1;
constexpr int16_t BUSY_EXPORTING = 5;
constexpr int16_t BUSY_CLOSE = 200;

bool printing_or_exporting() { return run_mode == RUN_MODE_PRINT || run_mode == RUN_MODE_EXPORT; }

KeyedDb* open_reports(const char* mode) {
  return kdb_open(CALL_REPORT_FILE, mode, CALL_FIELD_COUNT, CALL_REPORT_FIELDS);
}

void lock_or_fail(KeyedDb* db, int16_t type) {
  if (lock_with_retry(db, type) != 0) close_call_reports_and_fail(db, CALL_DBE_LOCK);
}

void busy(int16_t kind) {
  clear_work_area(15, 1);
  show_busy_box(kind, 270, 150);
  play_loading_animation();
}

// The file of a new report that could not be opened: created when missing.
KeyedDb* create_reports() {
  if (error_word != ERR_NO_FILE) fail_call_report_db(CALL_DBE_OPEN);
  show_message(MSG_CREATING);
  if (kdb_create(CALL_REPORT_FILE, sizeof(CallReportRecord), CALL_FIELD_COUNT, CALL_REPORT_FIELDS) != 0)
    fail_call_report_db(CALL_DBE_CREATE);
  KeyedDb* db = open_reports("r+");
  tmr_delay_ticks(18);
  show_message(MSG_CLOSE);
  if (db == nullptr) fail_call_report_db(CALL_DBE_OPEN);
  return db;
}

// The boxes of a key another report holds already; the program ends.
[[noreturn]] void refuse_taken_key(KeyedDb* db) {
  show_db_error(CALL_DBE_KEY_EXISTS);
  if (kdb_lock(db, LOCK_UNLOCK) != 0) close_call_reports_and_fail(db, CALL_DBE_UNLOCK);
  error_word = KDB_ERR_DUPLICATE;
  close_call_reports_and_fail(db, CALL_DBE_INSERT);
}

// The insert of the report in call_report_record. `stored` is the report
// a replace deleted (nullptr for a new one): it goes back when the insert
// failed. A failed insert either wrote nothing, was undone together with
// the delete, or left the handle refusing changes; so the put-back stores
// the report exactly when it is missing and is refused otherwise. Every
// failure ends the program with the error box.
void insert_report(KeyedDb* db, const CallReportRecord* stored) {
  if (kdb_insert(db, &call_report_record) == 0) return;
  const int16_t code = error_word;
  if (stored != nullptr) kdb_insert(db, stored);
  if (code == KDB_ERR_DUPLICATE) refuse_taken_key(db);
  error_word = code;
  close_call_reports_and_fail(db, CALL_DBE_INSERT);
}

// 1 when the report after the current one in key order has the same key
// (a file written elsewhere): a replace could put neither report back
// under it. The current report is found again; -1 when the engine failed.
int16_t key_held_twice(KeyedDb* db) {
  if (kdb_next_by_key(db, 0) != 0) return -1;
  int16_t twice = 0;
  if (kdb_has_current_key(db, 0)) {
    char next[CALL_KEY_SIZE];
    if (kdb_get_field(db, 0, next) != 0) return -1;
    twice = std::strncmp(next, call_report_record.key, CALL_KEY_SIZE) == 0 ? 1 : 0;
  }
  return kdb_find_by_key(db, 0, call_report_record.key) == 1 ? twice : -1;
}

// 1 when the user said yes to deleting the report.
bool delete_confirmed() {
  for (;;) {
    nav_code = NAV_ASK_DELETE;
    show_message(MSG_DELETE_QUESTION);
    if (nav_code != NAV_REPLACE_NO) break;
    show_message(MSG_CLOSE);
  }
  if (nav_code != NAV_RIGHT_ANSWER) return true;
  show_message(MSG_CLOSE);
  return false;
}

// Replace (run_mode 5) or delete (50) of the report under the record's key.
// Returns false when the user declined the delete.
bool replace_or_delete() {
  const bool deleting = run_mode == RUN_MODE_DELETE;
  if (deleting && !delete_confirmed()) return false;
  KeyedDb* db = open_reports("r+");
  if (db == nullptr) fail_call_report_db(CALL_DBE_OPEN);
  busy(BUSY_SAVING);
  lock_or_fail(db, LOCK_WRITE_ALT);
  const int16_t found = kdb_find_by_key(db, 0, call_report_record.key);
  if (found < 0) close_call_reports_and_fail(db, CALL_DBE_SEARCH);
  static CallReportRecord stored;
  if (found == 1 && !deleting) {
    const int16_t twice = key_held_twice(db);
    if (twice < 0) close_call_reports_and_fail(db, CALL_DBE_SEARCH);
    if (twice == 1) refuse_taken_key(db);
  }
  if (found == 1) {
    if (kdb_get_record(db, &stored) != 0) close_call_reports_and_fail(db, CALL_DBE_SEARCH);
    if (kdb_delete(db) != 0) close_call_reports_and_fail(db, CALL_DBE_INSERT);
  }
  if (!deleting) insert_report(db, found == 1 ? &stored : nullptr);
  close_call_reports(db);
  return true;
}

void store_new_report() {
  KeyedDb* db = open_reports("r+");
  if (db != nullptr)
    busy(BUSY_SAVING);
  else
    db = create_reports();
  lock_or_fail(db, LOCK_WRITE_ALT);
  insert_report(db, nullptr);
  close_call_reports(db);
}

// The name part of a key prefix (up to its first 0x7F) cut to the name
// limit, and the rest of it (a chain's first day serial) after it.
void cut_prefix(const char* text, char* out) {
  const char* mark = std::strchr(text, CALL_KEY_SEPARATOR);
  size_t name = mark != nullptr ? static_cast<size_t>(mark - text) : std::strlen(text);
  if (name > CALL_NAME_LIMIT) name = CALL_NAME_LIMIT;
  std::snprintf(out, CALL_PREFIX_SIZE, "%.*s%s", static_cast<int>(name), text, mark != nullptr ? mark : "");
}

// The key of sequence number n of the day: the prefix, 0x7F, the day
// serial, 0x7F and n as two digits, cleared to its NULs.
void write_key(char* key, int n) {
  std::memset(key, 0, CALL_KEY_SIZE);
  std::snprintf(key, CALL_KEY_SIZE, "%.*s\x7F%.4s\x7F%02d", CALL_PREFIX_SIZE - 1, call_report_pattern,
                call_report_record.day_serial, n % 100);
}

}  // namespace

[[noreturn]] void fail_call_report_db(int16_t code) {
  show_db_error(code);
  return_to_shell(1);
}

[[noreturn]] void close_call_reports_and_fail(KeyedDb* db, int16_t code) {
  const int16_t word = error_word;
  kdb_close(db);
  error_word = word;
  fail_call_report_db(code);
}

KeyedDb* open_call_reports_to_read() {
  KeyedDb* db = open_reports("r");
  if (db == nullptr) {
    if (error_word != ERR_NO_FILE) fail_call_report_db(CALL_DBE_OPEN);
    return nullptr;
  }
  lock_or_fail(db, LOCK_READ_ALT);
  return db;
}

void close_call_reports(KeyedDb* db) {
  if (kdb_close(db) != 0) fail_call_report_db(CALL_DBE_CLOSE);
}

void set_call_report_pattern(const char* text) {
  std::memset(call_report_pattern, 0, sizeof call_report_pattern);
  cut_prefix(text, call_report_pattern);
}

bool is_customer_report(const char* key) {
  const size_t n = std::strcspn(call_report_pattern, "\x7F");
  return std::strncmp(key, call_report_pattern, n) == 0 && key[n] == CALL_KEY_SEPARATOR;
}

int16_t next_customer_report(KeyedDb* db, bool first) {
  int16_t step = first ? kdb_first_by_key(db, 0) : kdb_next_by_key(db, 0);
  if (step != 0) return first && error_word == KDB_ERR_NO_RECORD ? 0 : -1;
  if (first && kdb_sync_key_cursor(db, 0) != 0) return -1;
  while (kdb_has_current_key(db, 0)) {
    if (kdb_get_record(db, &call_report_record) != 0) return -1;
    call_report_record.key[CALL_KEY_SIZE - 1] = '\0';
    if (is_customer_report(call_report_record.key)) return 1;
    if (kdb_next_by_key(db, 0) != 0) return -1;
  }
  return 0;
}

void build_call_day_serial() {
  compute_day_serial();
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04d", day_serial);
  std::memset(call_report_record.day_serial, 0, sizeof call_report_record.day_serial);
  std::memcpy(call_report_record.day_serial, digits, CALL_SERIAL_SIZE - 1);
}

int16_t parse_call_date() {
  std::memcpy(previous_date_text, call_report_record.date_text, DATE_TEXT_SIZE - 1);
  previous_date_text[DATE_TEXT_SIZE - 1] = '\0';
  int16_t m, d, index;
  if (read_date_text(call_report_record.date_text, &m, &d, &index) != 0) return -1;
  month = m;
  day = d;
  year_index = index;
  compute_day_of_year();
  return day_of_year;
}

int16_t choose_call_report_key() {
  build_call_day_serial();
  std::memset(call_report_record.key, 0, sizeof call_report_record.key);
  char candidate[CALL_KEY_SIZE];
  KeyedDb* db = open_call_reports_to_read();
  if (db == nullptr) {
    write_key(call_report_record.key, 1);
    return 0;
  }
  int16_t result = 1;
  for (int n = 1; n <= CALL_SEQUENCE_LIMIT && result != 0; ++n) {
    write_key(candidate, n);
    const int16_t found = kdb_find_by_key(db, 0, candidate);
    if (found < 0) close_call_reports_and_fail(db, CALL_DBE_SEARCH);
    if (found == 0) {
      std::memcpy(call_report_record.key, candidate, sizeof candidate);
      result = 0;
    }
  }
  close_call_reports(db);
  return result;
}

int32_t count_customer_call_reports() {
  KeyedDb* db = open_reports("r");
  if (db == nullptr) return error_word == ERR_NO_FILE ? 0 : -1;
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) {
    kdb_close(db);
    return -1;
  }
  int32_t count = 0;
  int16_t step = next_customer_report(db, true);
  for (; step == 1; step = next_customer_report(db, false)) ++count;
  if (kdb_close(db) != 0 || step < 0) return -1;
  return count;
}

int16_t save_call_report() {
  if (command_key == KEY_F10) return 0;
  if (command_key == KEY_F4) {
    run_mode = RUN_MODE_EXPORT;
    show_busy_box(BUSY_EXPORTING, 0, 0);
    tmr_delay_ticks(12);
  }
  if (run_mode >= 22 && run_mode <= 32) run_mode = static_cast<int16_t>(run_mode - 17);
  if (printing_or_exporting()) {
    print_call_report();
  } else if (run_mode == RUN_MODE_EDIT || run_mode == RUN_MODE_DELETE) {
    if (!replace_or_delete()) return 0;
    show_busy_box(BUSY_CLOSE, 0, 0);
  } else {
    store_new_report();
    show_busy_box(BUSY_CLOSE, 0, 0);
  }
  if (command_key != KEY_F3) {
    field_entry_state = 0;
    command_key = 0;
  }
  return 0;
}
