// Helpers of the accessory tests: the headless start of the forms tests in
// the scratch directory with the delivered month table, day files written
// through the engine, and counts of drawn texts.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "accessories/day_files.h"
#include "engine/keyed_db.h"
#include "framework/frame/day_of_year.h"
#include "framework/frame/run_state.h"
#include "platform/dos_file.h"
#include "tests/framework/forms_fixture.h"

namespace accessory_test {

// A script of key steps ("A", "ENTER", "F10" ...), one step each.
inline std::string keys(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += "key " + n + "\n";
  return s;
}

inline void remove_pair(const char* data, const char* index) {
  if (dos_exists(data)) dos_delete(data);
  if (dos_exists(index)) dos_delete(index);
}

// Starts headless with the script in the scratch directory, which holds the
// delivered month table and no day files; a calendar in run mode 15.
inline void start(const std::string& script, int16_t program = PROGRAM_CALENDAR) {
  forms_test::start(script);
  forms_test::reset_form_state(711);
  program_number = program;
  standalone_accessory = 0;
  date_menu_state = 0;
  remove_pair("CALENDAR.TDB", "CALENDAR.TDX");
  remove_pair("TICKLER.TDB", "TICKLER.TDX");
  remove_pair("MONTHS.TDB", "MONTHS.TDX");
  torva_test::copy_files(TORVA_BIN_DIR, frame_test::work_dir(), {"MONTHS.TDB", "MONTHS.TDX"});
}

// A day file of the kind holding one record per date text, each under the
// key of its own day (the date texts must name days of 1994..2009).
inline void write_day_file(int16_t kind, const std::vector<std::string>& dates) {
  const DayFile& file = day_files[kind];
  remove_pair(file.data_name, file.index_name);
  ASSERT_EQ(kdb_create(file.data_name, file.record_size, DAY_FIELD_COUNT, file.fields), 0);
  KeyedDb* db = kdb_open(file.data_name, "r+", DAY_FIELD_COUNT, file.fields);
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
  for (const std::string& d : dates) {
    std::vector<char> record(file.record_size, 0);
    int16_t m, dd, index;
    ASSERT_EQ(read_date_text(d.c_str(), &m, &dd, &index), 0) << d;
    month = m;
    day = dd;
    year_index = index;
    compute_day_of_year();
    compute_day_serial();
    write_day_key(record.data());
    std::memcpy(record.data() + DAY_KEY_SIZE, d.c_str(), DATE_TEXT_SIZE);
    ASSERT_EQ(kdb_insert(db, record.data()), 0) << d;
  }
  ASSERT_EQ(kdb_close(db), 0);
}

inline int count_logged(const std::string& text) {
  int n = 0;
  for (const std::string& t : frame_test::logged_texts()) n += t == text;
  return n;
}

}  // namespace accessory_test
