// The delivered month table: for each year index 1..16 (1994..2009) the
// Sunday-based weekday of the first of each month, computed here from the
// Gregorian calendar.
#include <cstdio>
#include <cstring>

#include "accessories/months_file.h"
#include "data/data_tool.h"
#include "engine/keyed_db.h"

namespace {

// 0 Sunday .. 6 Saturday (Sakamoto's method).
int weekday_of_first(int year, int month_number) {
  static const int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February are counted with the year before, so that a leap day shifts only the
  // months from March on.
  int y = month_number < 3 ? year - 1 : year;
  // For January 1994, y is 1993 and the sum is 1993 + 498 - 19 + 4 + 0 + 1 = 2477, which leaves 6:
  // a Saturday.
  return (y + y / 4 - y / 100 + y / 400 + offsets[month_number - 1] + 1) % 7;
}

int write_records() {
  KeyedDb* db = kdb_open(MONTHS_FILE, "r+", MONTHS_FIELD_COUNT, MONTHS_FIELDS);
  if (db == nullptr) return -1;
  int result = kdb_lock(db, LOCK_WRITE_ALT) == 0 ? 0 : -1;
  for (int16_t index = 1; result == 0 && index <= 16; ++index) {
    MonthsRecord record;
    std::memset(&record, 0, sizeof record);
    // The key holds the index as a plain byte value 1..16, not as digit characters.
    record.key[0] = static_cast<char>(index);
    for (int16_t m = 1; m <= 12; ++m)
      set_months_first_column(&record, m, static_cast<int16_t>(weekday_of_first(1993 + index, m)));
    if (kdb_insert(db, &record) != 0) result = -1;
  }
  if (kdb_close(db) != 0) result = -1;
  return result;
}

}  // namespace

int make_months_file() {
  if (delivered_file_present(MONTHS_FILE, MONTHS_INDEX_FILE)) return 0;
  // Records are written only once the create has succeeded. A pair left half made would count as
  // present on the next run, so both files go on failure.
  if (kdb_create(MONTHS_FILE, sizeof(MonthsRecord), MONTHS_FIELD_COUNT, MONTHS_FIELDS) != 0 ||
      write_records() != 0) {
    std::fprintf(stderr, "%s: not made (error word %d)\n", MONTHS_FILE, error_word);
    remove_delivered_file(MONTHS_FILE, MONTHS_INDEX_FILE);
    return -1;
  }
  return 0;
}
