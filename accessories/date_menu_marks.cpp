// The data behind the day grid: the month table's record of the year, and
// the marks of the days that hold a calendar or tickler page.
#include <cstring>

#include "accessories/date_menu.h"
#include "accessories/day_files.h"
#include "framework/frame/frame.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"

MonthsRecord months_record {};

namespace {

constexpr int16_t DBE_SEARCH = 100;

void after_db_error(const DayFile& file, int16_t code) {
  show_db_error(code);
  end_day_file_work(file);
}

}  // namespace

int16_t load_months_record() {
  KeyedDb* db = kdb_open(MONTHS_FILE, "r", MONTHS_FIELD_COUNT, MONTHS_FIELDS);
  if (db == nullptr) return -1;
  int16_t result = -1;
  if (lock_with_retry(db, LOCK_READ) == 0) {
    char key[2] = {static_cast<char>(year_index), '\0'};
    int16_t found = kdb_find_by_key(db, 0, key);
    if (found == 1) {
      MonthsRecord record;
      if (kdb_get_record(db, &record) == 0) {
        months_record = record;
        result = 0;
      }
    } else if (found == 0) {
      result = 1;
    }
  }
  int16_t code = error_word;
  kdb_close(db);
  error_word = code;
  return result;
}

// The marks are cleared first; a file that does not exist, or holds no
// record, marks nothing. Each record marks the day its own date text names,
// so two days that share a key are told apart.
void mark_day_file_days(int16_t kind) {
  const DayFile& file = day_files[kind == DAY_KIND_TICKLER ? 1 : 0];
  char kept[DATE_TEXT_SIZE];
  std::memcpy(kept, file.date_field, sizeof kept);
  std::memset(day_marks, '0', sizeof day_marks);
  bool lock_failed;
  KeyedDb* db = open_day_file_for_reading(kind, &lock_failed);
  if (db == nullptr) {
    if (lock_failed) after_db_error(file, file.lock_error);
    return;
  }
  int16_t step = day_file_first(db);
  while (step == 1) {
    char text[DATE_TEXT_SIZE] = {0};
    if (kdb_get_field(db, DAY_FIELD_DATE, text) != 0) {
      step = -1;
      break;
    }
    text[DATE_TEXT_SIZE - 1] = '\0';
    std::memcpy(file.date_field, text, sizeof text);
    int16_t m, d, index;
    if (read_date_text(text, &m, &d, &index) == 0 && m == month && index == year_index) day_marks[d] = '1';
    step = day_file_next(db);
  }
  std::memcpy(file.date_field, kept, sizeof kept);
  bool closed = kdb_close(db) == 0;
  if (step < 0) {
    after_db_error(file, DBE_SEARCH);
    return;
  }
  if (!closed) after_db_error(file, file.close_error);
}

void mark_calendar_days() { mark_day_file_days(DAY_KIND_CALENDAR); }

void mark_tickler_days() { mark_day_file_days(DAY_KIND_TICKLER); }
