// Replays the inputs kept from fuzzing the engine (tests/engine/fuzz/cases):
// each is a damaged pair of database files on which the whole exercise must
// end with known error codes, bounded walks and every slot free.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/fuzz/exercise.h"
#include "tests/engine/test_dir.h"

namespace fs = std::filesystem;

TEST(FuzzReplay, KeptInputsEndSoundly) {
  fs::path cases = fs::path(TORVA_SOURCE_DIR) / "tests/engine/fuzz/cases";
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(cases))
    if (e.is_regular_file() && e.path().filename().string()[0] != '.') files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << "no kept inputs in " << cases;
  TestDir dir;
  for (const fs::path& file : files) {
    std::string input = exercise_read_file(file.c_str());
    std::string tdb, tdx;
    exercise_split((const uint8_t*)input.data(), input.size(), &tdb, &tdx);
    ASSERT_TRUE(exercise_write_file(EXERCISE_TDB, tdb));
    ASSERT_TRUE(exercise_write_file(EXERCISE_TDX, tdx));
    ExerciseResult r = exercise_database();
    EXPECT_EQ(r.bad_codes, 0) << file.filename() << ": last code " << r.last_bad_code;
    EXPECT_EQ(r.endless, 0) << file.filename();
    EXPECT_EQ(r.leaked_slots, 0) << file.filename();
    EXPECT_EQ(r.wrong_size, 0) << file.filename() << ": kdb_open accepted a record size other than the table's";
  }
}
