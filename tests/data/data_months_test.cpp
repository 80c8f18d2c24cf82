// The delivered month table in the build's run directory: sixteen records,
// one per year index, whose twelve words are the weekday (0 Sunday) of the
// first of each month, checked against the C library's calendar.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "accessories/months_file.h"
#include "engine/keyed_db.h"
#include "tests/common/run_dir.h"

namespace fs = std::filesystem;

// Read from a copy in a scratch directory, as a program finds it.
TEST(DeliveredMonths, EveryFirstOfTheMonthAgainstTheCLibrary) {
  fs::path dir = torva_test::make_scratch_dir("torva_months");
  ASSERT_FALSE(dir.empty());
  torva_test::copy_files(TORVA_BIN_DIR, dir, {"MONTHS.TDB", "MONTHS.TDX"});
  fs::path old_dir = fs::current_path();
  fs::current_path(dir);
  KeyedDb* db = kdb_open(MONTHS_FILE, "r", MONTHS_FIELD_COUNT, MONTHS_FIELDS);
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(kdb_lock(db, LOCK_READ_ALT), 0);
  EXPECT_EQ(kdb_record_count(db), 16u);
  for (int16_t index = 1; index <= 16; ++index) {
    char key[2] = {static_cast<char>(index), '\0'};
    ASSERT_EQ(kdb_find_by_key(db, 0, key), 1) << "index " << index;
    MonthsRecord record;
    ASSERT_EQ(kdb_get_record(db, &record), 0);
    for (int16_t m = 1; m <= 12; ++m) {
      std::tm first {};
      first.tm_year = 1993 + index - 1900;
      first.tm_mon = m - 1;
      first.tm_mday = 1;
      first.tm_hour = 12;
      std::mktime(&first);
      EXPECT_EQ(months_first_column(&record, m), first.tm_wday) << "index " << index << " month " << m;
    }
    if (index == 1) {
      EXPECT_EQ(months_first_column(&record, 1), 6);   // 1 January 1994, a Saturday
    }
  }
  EXPECT_EQ(kdb_close(db), 0);
  fs::current_path(old_dir);
  fs::remove_all(dir);
}
