// The day records of EXPENSE.TDB: the key of a day, reading a day, storing,
// replacing, moving and deleting it, and counting the days on file.
//
// A file is open only inside one routine call. A record is a day's own
// only when its DateText is that day: two days that share a serial (31
// December 1996 and 1 January 1997) share a key, and the other day's record
// is replaced only after the user said yes. A replace keeps the stored
// record in memory and puts it back when the insert fails before anything
// was written.
#include <cstdio>
#include <cstring>

#include "accessories/date_model.h"
#include "framework/frame/db_open.h"
#include "framework/frame/frame.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/run_state.h"
#include "framework/forms/field_editor.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/screen.h"
#include "platform/timer.h"
#include "programs/expense/expense.h"

// The day being edited. The form, the mileage prompts and the routines here all work on this one
// record, and its key and date_text must be set before a load, save or delete.
ExpenseRecord expense_record{};
ExpenseInfoRecord expense_info{};
int64_t line_cents[EXPENSE_LINES] = {};
int64_t day_total = 0;
char day_total_text[TOTAL_SIZE] = {};
// Date and key the day was loaded under, both empty when it has no stored record. store_day
// compares them with the file to tell a plain update from overwriting another day, so they change
// only through note_day_loaded.
char loaded_date_text[9] = {};
char loaded_key[EXPENSE_KEY_SIZE] = {};
char miles_text[MILES_SIZE] = {};
// Set when an edit alters the record, cleared by note_day_loaded once record and file agree again.
int16_t day_changed = 0;

namespace {

constexpr int16_t DBE_OPEN = 6;
constexpr int16_t DBE_LOCK = 16;
constexpr int16_t DBE_CLOSE = 36;
constexpr int16_t DBE_CREATE = 46;
// Also reported when a delete fails.
constexpr int16_t DBE_INSERT = 55;
constexpr int16_t DBE_SEARCH = 100;
constexpr int16_t MSG_QUESTION = 5;
constexpr int16_t MSG_CREATING = 35;
constexpr int16_t MSG_REPLACE = 655;
constexpr int16_t NAV_YES_NO = 83;
constexpr int16_t NAV_ASK_AGAIN = 93;
constexpr int16_t NAV_NO = 99;
constexpr int16_t BUSY_SAVING = 1;
constexpr int16_t BUSY_EXPORTING = 5;
constexpr int16_t KIND_REPORT = 1;

// Compares eight characters at most, so neither text needs a terminator after the date.
bool same_date(const char* a, const char* b) { return std::strncmp(a, b, 8) == 0; }

void rate_from_parameters() {
  expense_record.rate[0] = mileage_rate[1];
  expense_record.rate[1] = mileage_rate[2];
  expense_record.rate[2] = '\0';
}

void close_or_fail(KeyedDb* db) {
  if (kdb_close(db) != 0) fail_expense_db(DBE_CLOSE);
}

// The close may set error_word itself, so the word of the first failure is saved around it for the
// error display.
[[noreturn]] void close_and_fail(KeyedDb* db, int16_t code) {
  const int16_t word = error_word;
  kdb_close(db);
  error_word = word;
  fail_expense_db(code);
}

void lock_or_fail(KeyedDb* db, int16_t type) {
  if (lock_with_retry(db, type) != 0) close_and_fail(db, DBE_LOCK);
}

// The record under the day's key into out: 1 found, 0 none.
int16_t find_stored(KeyedDb* db, ExpenseRecord* out) {
  // Matches by key alone. Callers must still compare date_text before they treat the record as
  // this day's.
  const int16_t found = kdb_find_by_key(db, 0, expense_record.key);
  if (found < 0) close_and_fail(db, DBE_SEARCH);
  if (found != 1) return 0;
  if (kdb_get_record(db, out) != 0) close_and_fail(db, DBE_SEARCH);
  return 1;
}

// The amounts of a day without a record of its own.
void clear_day() {
  // Leaves date_text and key untouched, so the cleared record still belongs to the chosen day.
  for (auto& amount : expense_record.amounts) std::snprintf(amount, AMOUNT_SIZE, "0.00");
  std::snprintf(expense_record.total, TOTAL_SIZE, "0.00");
  std::memset(expense_record.miles, 0, MILES_SIZE);
  rate_from_parameters();
}

void saving_box() {
  clear_work_area(15, 1);
  show_busy_box(BUSY_SAVING, 270, 150);
  play_loading_animation();
}

KeyedDb* open_for_change() {
  KeyedDb* db = kdb_open(EXPENSE_FILE, "r+", EXPENSE_FIELD_COUNT, EXPENSE_FIELDS);
  if (db != nullptr) return db;
  // Only a file that is really missing is created. One that exists but cannot be opened ends the
  // program here, so its records are not replaced by an empty file.
  if (!db_file_missing(EXPENSE_FILE)) fail_expense_db(DBE_OPEN);
  show_message(MSG_CREATING);
  if (kdb_create(EXPENSE_FILE, sizeof(ExpenseRecord), EXPENSE_FIELD_COUNT, EXPENSE_FIELDS) != 0)
    fail_expense_db(DBE_CREATE);
  db = kdb_open(EXPENSE_FILE, "r+", EXPENSE_FIELD_COUNT, EXPENSE_FIELDS);
  show_message(MSG_CLOSE);
  if (db == nullptr) fail_expense_db(DBE_OPEN);
  return db;
}

int16_t ask_yes(int16_t code) {
  for (;;) {
    // Set again on each round, because the previous answer is still in nav_code. Every final code
    // except NAV_NO counts as yes.
    nav_code = NAV_YES_NO;
    show_message(code);
    if (nav_code != NAV_ASK_AGAIN) break;
    show_message(MSG_CLOSE);
  }
  return nav_code != NAV_NO ? 1 : 0;
}

// Returns 1 when the user declines, 0 otherwise. The question comes before the file is opened, so
// no lock is held while waiting for the answer.
int16_t delete_day() {
  if (!ask_yes(MSG_QUESTION)) {
    show_message(MSG_CLOSE);
    return 1;
  }
  clear_work_area(15, 1);
  show_busy_box(BUSY_SAVING, 270, 150);
  play_loading_animation();
  KeyedDb* db = kdb_open(EXPENSE_FILE, "r+", EXPENSE_FIELD_COUNT, EXPENSE_FIELDS);
  if (db == nullptr) {
    if (!db_file_missing(EXPENSE_FILE)) fail_expense_db(DBE_OPEN);
    return 0;
  }
  lock_or_fail(db, LOCK_WRITE_ALT);
  static ExpenseRecord stored;
  // Order matters: kdb_delete runs only after find_stored has positioned on the record and the
  // dates agree. A record of another day under the same key stays.
  if (find_stored(db, &stored) && same_date(stored.date_text, expense_record.date_text) && kdb_delete(db) != 0)
    close_and_fail(db, DBE_INSERT);
  close_or_fail(db);
  // The day no longer has a stored record, so a later save must count as a first one.
  note_day_loaded(0);
  return 0;
}

// The record the day was loaded from, when the day moved to another key.
void remove_moved_from(KeyedDb* db) {
  // An empty loaded_key means there was no earlier record. An unchanged key means store_day has
  // already replaced it.
  if (loaded_key[0] == '\0' || std::strncmp(loaded_key, expense_record.key, EXPENSE_KEY_SIZE) == 0) return;
  static ExpenseRecord old;
  const int16_t found = kdb_find_by_key(db, 0, loaded_key);
  if (found < 0) close_and_fail(db, DBE_SEARCH);
  if (found != 1) return;
  if (kdb_get_record(db, &old) != 0) close_and_fail(db, DBE_SEARCH);
  // The date is checked against the loaded one, since the old key may by now hold another day's
  // record.
  if (same_date(old.date_text, loaded_date_text) && kdb_delete(db) != 0) close_and_fail(db, DBE_INSERT);
}

// Returns 1 when the user refuses the replacement, 0 once stored. A day moved from key 0120 to
// 0125 is first inserted under 0125, and only then is 0120 removed, so a failed insert leaves the
// old record in place.
int16_t store_day() {
  KeyedDb* db = open_for_change();
  lock_or_fail(db, LOCK_WRITE_ALT);
  static ExpenseRecord stored;
  const int16_t found = find_stored(db, &stored);
  if (found) {
    // Compares the stored date with the loaded one, not with the new one: a day moved to another
    // date with the same key still replaces its own record without a question.
    const bool own = std::strncmp(loaded_key, expense_record.key, EXPENSE_KEY_SIZE) == 0 &&
                     same_date(loaded_date_text, stored.date_text);
    if (!own) {
      if (!ask_yes(MSG_REPLACE)) {
        close_or_fail(db);
        return 1;
      }
      saving_box();
    }
    if (kdb_delete(db) != 0) close_and_fail(db, DBE_INSERT);
  }
  if (kdb_insert(db, &expense_record) != 0) {
    // Kept because putting the old record back can change error_word, and the failure to report is
    // that of the first insert.
    const int16_t code = error_word;
    const bool nothing_written = code == KDB_ERR_DUPLICATE || code == KDB_ERR_INTERNAL || code == ERR_NO_MEMORY;
    if (found && nothing_written) kdb_insert(db, &stored);
    error_word = code;
    close_and_fail(db, DBE_INSERT);
  }
  remove_moved_from(db);
  saving_box();
  close_or_fail(db);
  note_day_loaded(1);
  return 0;
}

}  // namespace

[[noreturn]] void fail_expense_db(int16_t code) {
  show_db_error(code);
  return_to_shell(1);
}

// Call it after expense_record holds its final key and date, as both are copied from there. With 0
// the copies stay empty, and store_day then asks before replacing any record it finds.
void note_day_loaded(int16_t stored) {
  std::memset(loaded_key, 0, sizeof loaded_key);
  std::memset(loaded_date_text, 0, sizeof loaded_date_text);
  expense_date_moved = 0;
  day_changed = 0;
  if (!stored) return;
  // One byte less than the field, so the zero from the memset above remains as terminator.
  std::memcpy(loaded_key, expense_record.key, EXPENSE_KEY_SIZE - 1);
  std::memcpy(loaded_date_text, expense_record.date_text, 8);
}

void build_expense_key() {
  compute_day_serial();
  format_day_key(expense_record.key);
}

void format_day_key(char* key) {
  std::memset(key, 0, EXPENSE_KEY_SIZE);
  // Serials run from 1 to 5845: four digits.
  std::snprintf(key, EXPENSE_KEY_SIZE, "%04u", static_cast<unsigned>(day_serial) % 10000u);
}

// Fills expense_record from the file, or prepares it for a day without a record. For a new day
// without one, the amounts already in the record are kept and only the rate is set; in the other
// modes the amounts are cleared.
int16_t load_expense_day() {
  KeyedDb* db = kdb_open(EXPENSE_FILE, "r", EXPENSE_FIELD_COUNT, EXPENSE_FIELDS);
  const bool new_day = run_mode >= RUN_MODE_NEW && run_mode <= RUN_MODE_TODAY;
  if (db == nullptr) {
    if (!db_file_missing(EXPENSE_FILE)) fail_expense_db(DBE_OPEN);
    if (!new_day) clear_day();
    rate_from_parameters();
    note_day_loaded(0);
    return 0;
  }
  lock_or_fail(db, LOCK_READ_ALT);
  static ExpenseRecord stored;
  const int16_t found = find_stored(db, &stored) && same_date(stored.date_text, expense_record.date_text);
  if (!found) {
    close_or_fail(db);
    if (!new_day) clear_day();
    rate_from_parameters();
    note_day_loaded(0);
    return 0;
  }
  if (new_day) {
    clear_work_area(15, 1);
    ask_edit_existing(KIND_REPORT);
    // Declining leaves the stored record on file but marks the day as not loaded, so saving it
    // later leads to the replace question in store_day.
    if (nav_code != NAV_EDIT_EXISTING) {
      run_mode = RUN_MODE_NEW;
      nav_code = 0;
      clear_day();
      close_or_fail(db);
      note_day_loaded(0);
      return 0;
    }
    run_mode = RUN_MODE_EDIT;
  }
  expense_record = stored;
  // The day's own rate takes over from the parameters, so its mileage amount is worked out with
  // the rate it was stored with.
  mileage_rate[1] = stored.rate[0];
  mileage_rate[2] = stored.rate[1];
  close_or_fail(db);
  note_day_loaded(1);
  return 0;
}

// F4 switches to the export; otherwise run_mode decides between delete and store. Returns 1 only
// when the user declined a question, which is also passed on as NAV_NO.
int16_t save_expense_day() {
  int16_t result = 0;
  if (command_key == KEY_F4) {
    run_mode = RUN_MODE_EXPORT;
    show_busy_box(BUSY_EXPORTING, 0, 0);
    tmr_delay_ticks(12);
  }
  const char first = expense_record.date_text[0];
  // A record without a printable date is left alone and the result stays 0.
  if (first < 32 || first > 126) {
  } else if (run_mode == RUN_MODE_EXPORT) {
    write_expense_day_text();
  } else if (run_mode == RUN_MODE_DELETE) {
    result = delete_day();
  } else {
    result = store_day();
  }
  if (result == 1) nav_code = NAV_NO;
  field_entry_state = 0;
  command_key = 0;
  return result;
}

// A missing file or a failed lock counts as 0 instead of ending the program, and the badge is
// drawn either way.
int32_t count_expense_records(int16_t) {
  KeyedDb* db = kdb_open(EXPENSE_FILE, "r", EXPENSE_FIELD_COUNT, EXPENSE_FIELDS);
  int32_t count = 0;
  if (db != nullptr) {
    if (lock_with_retry(db, LOCK_READ_ALT) == 0) count = static_cast<int32_t>(kdb_record_count(db));
    kdb_close(db);
  }
  draw_found_badge(count, 320, 80);
  return count;
}
