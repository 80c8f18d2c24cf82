// The record buffers and the table of the calendar and tickler files.
#include "accessories/day_files.h"

#include "framework/frame/frame.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/run_state.h"

// Keeps a single page buffer per day file and ties it, in a table indexed by kind, to the file's
// names, field layout and error codes. A reader opens and locks a file by kind, steps through it
// with the first and next calls until they return 0 or -1, and closes the handle itself. Counting
// does all of this within one call.
CalendarRecord calendar_record {};
TicklerRecord tickler_record {};

const DayFile day_files[2] = {
    {"CALENDAR.TDB", "CALENDAR.TDX", CALENDAR_FIELDS, sizeof(CalendarRecord), 7, 17, 37, 365,
     calendar_record.date_text, calendar_record.key, 1},
    {"TICKLER.TDB", "TICKLER.TDX", TICKLER_FIELDS, sizeof(TicklerRecord), 8, 18, 38, 366,
     tickler_record.date_text, tickler_record.key, 0},
};

void end_day_file_work(const DayFile& file) {
  if (accessory_active[file.popup] != 1) return_to_shell(1);
}

KeyedDb* open_day_file_for_reading(int16_t kind, bool* lock_failed) {
  // A kind other than DAY_KIND_TICKLER falls to the calendar, so the index stays within the table.
  const DayFile& file = day_files[kind == DAY_KIND_TICKLER ? 1 : 0];
  *lock_failed = false;
  KeyedDb* db = kdb_open(file.data_name, "r", DAY_FIELD_COUNT, file.fields);
  if (db == nullptr) return nullptr;
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) {
    // The close may change error_word, so the lock's code is kept across it for the caller.
    int16_t lock_error = error_word;
    kdb_close(db);
    error_word = lock_error;
    *lock_failed = true;
    return nullptr;
  }
  return db;
}

int16_t day_file_first(KeyedDb* db) {
  if (kdb_first_by_key(db, DAY_FIELD_KEY) != 0) return error_word == KDB_ERR_NO_RECORD ? 0 : -1;
  if (kdb_sync_key_cursor(db, DAY_FIELD_KEY) != 0) return -1;
  return kdb_has_current_key(db, DAY_FIELD_KEY) ? 1 : 0;
}

int16_t day_file_next(KeyedDb* db) {
  // The end of the file shows as a missing current key below, not as a failed step.
  if (kdb_next_by_key(db, DAY_FIELD_KEY) != 0) return -1;
  return kdb_has_current_key(db, DAY_FIELD_KEY) ? 1 : 0;
}

int32_t count_day_records(int16_t kind) {
  bool lock_failed;
  KeyedDb* db = open_day_file_for_reading(kind, &lock_failed);
  if (db == nullptr) return 0;
  int32_t count = static_cast<int32_t>(kdb_record_count(db));
  kdb_close(db);
  return count;
}

int32_t count_calendar_records() { return count_day_records(DAY_KIND_CALENDAR); }

int32_t count_tickler_records() { return count_day_records(DAY_KIND_TICKLER); }
