// The calendar and tickler importers: the day file opened for changes (made
// when it is missing) under its write lock, the import file read one page a
// line, each good page inserted under its day serial, each rejected line
// logged. A page stored already is never changed.
//
// Every exit closes the import file and the day file. A database error is
// shown in its box and ends the import with -5; the counts then hold what was
// really done.
#include <cstring>

#include "accessories/date_model.h"
#include "accessories/day_files.h"
#include "accessories/import.h"
#include "accessories/import_utility.h"
#include "engine/keyed_db.h"
#include "framework/windows/header_icons.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/dos_file.h"
#include "platform/timer.h"

namespace {

constexpr int16_t IMPORT_STOPPED = -5;
constexpr int16_t DB_ERROR_INSERT = 55;
constexpr int16_t PROGRESS_STEPS = 6;
constexpr int16_t PAUSE_AFTER_PAGE = 6;

// What differs between the two day files.
struct ImportTarget {
  int16_t day_kind;          // DAY_KIND_CALENDAR or DAY_KIND_TICKLER
  int16_t database;          // the database number of its error codes
  int16_t create_message;    // the busy box shown while the file is made
  const ImportLayout* layout;
  uint8_t* record;
};

const ImportTarget calendar_target = {DAY_KIND_CALENDAR, 7, 36, &calendar_import_layout,
                                      reinterpret_cast<uint8_t*>(&calendar_record)};
const ImportTarget tickler_target = {DAY_KIND_TICKLER, 8, 37, &tickler_import_layout,
                                     reinterpret_cast<uint8_t*>(&tickler_record)};

// Database error codes: 10 * operation + the database number.
int16_t db_error_code(const ImportTarget* target, int16_t operation) {
  return static_cast<int16_t>(10 * operation + target->database);
}

// The day file opened "r+", made first when it does not exist; nullptr after
// its error box.
KeyedDb* open_for_import(const ImportTarget* target) {
  const DayFile* file = &day_files[target->day_kind];
  KeyedDb* db = kdb_open(file->data_name, "r+", DAY_FIELD_COUNT, file->fields);
  if (db != nullptr) return db;
  if (error_word != ERR_NO_FILE) {
    show_db_error(db_error_code(target, 0));
    return nullptr;
  }
  show_message(target->create_message);
  int16_t made = kdb_create(file->data_name, file->record_size, DAY_FIELD_COUNT, file->fields);
  if (made == 0) db = kdb_open(file->data_name, "r+", DAY_FIELD_COUNT, file->fields);
  show_message(MSG_CLOSE);
  if (made != 0) show_db_error(db_error_code(target, 4));
  else if (db == nullptr) show_db_error(db_error_code(target, 0));
  return db;
}

// The key of the record's date: the day serial as four digits.
void put_day_key(const ImportTarget* target) {
  if (target->day_kind == DAY_KIND_CALENDAR) {
    parse_calendar_date(1);
  } else {
    parse_tickler_date(1);
  }
  compute_day_serial();
  char* key = day_files[target->day_kind].key_field;
  std::memset(key, 0, DAY_KEY_SIZE);
  write_day_key(key);
}

// Reads the import file to its end or to a blank line; 0, or -5 after an
// insert that failed for another reason than a stored page.
int16_t import_lines(KeyedDb* db, const ImportTarget* target) {
  int16_t step = 0;
  clear_import_record(target->record, target->layout);
  while (read_import_line(text_file, target->record, target->layout) == 1) {
    const char* date = reinterpret_cast<const char*>(target->record + IMPORT_DATE_OFFSET);
    if (!import_date_is_valid(date)) {
      ++bad_records_count;
      log_import_record(0, target->record, target->layout);
    } else {
      put_day_key(target);
      if (kdb_insert(db, target->record) == 0) {
        advance_load_progress(step);
        tmr_delay_ticks(PAUSE_AFTER_PAGE);
        step = static_cast<int16_t>((step + 1) % PROGRESS_STEPS);
      } else if (error_word == KDB_ERR_DUPLICATE) {
        ++duplicates_count;
        log_import_record(1, target->record, target->layout);
      } else {
        show_db_error(DB_ERROR_INSERT);
        return IMPORT_STOPPED;
      }
    }
    clear_import_record(target->record, target->layout);
  }
  return 0;
}

int16_t import_pages(const ImportTarget* target) {
  duplicates_count = 0;
  bad_records_count = 0;
  records_loaded = 0;
  KeyedDb* db = open_for_import(target);
  if (db == nullptr) return IMPORT_STOPPED;
  if (lock_with_retry(db, LOCK_WRITE_ALT) != 0) {
    show_db_error(db_error_code(target, 1));
    kdb_close(db);
    return IMPORT_STOPPED;
  }
  text_file = dos_fopen(import_file_name, "r");
  if (text_file == nullptr) {
    kdb_close(db);
    show_import_aborted(target->database, 160, 120);
    return IMPORT_STOPPED;
  }
  start_import_logs();
  int16_t result = import_lines(db, target);
  std::fclose(text_file);
  text_file = nullptr;
  if (kdb_close(db) != 0 && result == 0) {
    show_db_error(db_error_code(target, 3));
    result = IMPORT_STOPPED;
  }
  return result;
}

}  // namespace

int16_t import_calendar(int16_t) { return import_pages(&calendar_target); }
int16_t import_tickler(int16_t) { return import_pages(&tickler_target); }

int16_t log_calendar_import(int16_t duplicate) {
  return log_import_record(duplicate, calendar_target.record, calendar_target.layout);
}

int16_t log_tickler_import(int16_t duplicate) {
  return log_import_record(duplicate, tickler_target.record, tickler_target.layout);
}
