// The delivered organizer parameters: the data tool makes TRVPARAM.TDB
// through the record engine with the delivered settings, and never touches a
// parameters file that is already there.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "data/data_tool.h"
#include "engine/keyed_db.h"
#include "framework/frame/params.h"
#include "framework/frame/run_state.h"
#include "tests/common/run_dir.h"
#include "tests/common/scratch_cwd.h"

namespace fs = std::filesystem;

// The record as stored: key "2", keycons shown (0), video mode 3, area code
// "000", spare word 0, printer available (1), rate "00", byte 17 zero.
static const unsigned char DELIVERED[18] = {'2', 0, 0, 0, 3, 0, '0', '0', '0', 0,
                                            0,   0, 1, 0, '0', '0', 0, 0};

// Reads the record with key "2" through the engine; false when it is not there.
static bool read_params(const char* path, unsigned char* record) {
  KeyedDb* db = kdb_open(path, "r", PARAMS_FIELD_COUNT, PARAMS_FIELDS);
  if (db == nullptr) return false;
  bool found = kdb_lock(db, LOCK_READ_ALT) == 0 && kdb_find_by_key(db, 0, "2") == 1 &&
               kdb_get_record(db, record) == 0 && kdb_record_count(db) == 1;
  kdb_close(db);
  return found;
}

class DeliveredParams : public torva_test::ScratchCwdTest {
 protected:
  DeliveredParams() : ScratchCwdTest("torva_data") {}
};

TEST_F(DeliveredParams, RecordHoldsTheDeliveredSettings) {
  OrganizerParams params;
  fill_delivered_params(&params);
  EXPECT_EQ(std::memcmp(&params, DELIVERED, sizeof DELIVERED), 0);
  ASSERT_EQ(make_params_file(), 0);
  unsigned char record[18];
  ASSERT_TRUE(read_params("TRVPARAM.TDB", record));
  EXPECT_EQ(std::memcmp(record, DELIVERED, sizeof DELIVERED), 0);
}

struct PresentCase {
  const char* what;
  const char* existing;
  const char* not_made;
};

TEST_F(DeliveredParams, ExistingFileIsNeverTouched) {
  const PresentCase cases[] = {
      {"data file", "TRVPARAM.TDB", "TRVPARAM.TDX"},
      {"index only", "TRVPARAM.TDX", "TRVPARAM.TDB"},
      {"other case", "trvparam.tdb", "TRVPARAM.TDX"},
  };
  for (const PresentCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
    torva_test::write_file(c.existing, "the user's own bytes");
    ASSERT_EQ(make_params_file(), 0);
    EXPECT_EQ(torva_test::slurp(c.existing), "the user's own bytes");
    EXPECT_FALSE(fs::exists(c.not_made));
  }
}

TEST_F(DeliveredParams, SecondRunLeavesTheMadeFileAlone) {
  ASSERT_EQ(make_params_file(), 0);
  std::string data = torva_test::slurp("TRVPARAM.TDB");
  std::string index = torva_test::slurp("TRVPARAM.TDX");
  ASSERT_EQ(make_params_file(), 0);
  EXPECT_EQ(torva_test::slurp("TRVPARAM.TDB"), data);
  EXPECT_EQ(torva_test::slurp("TRVPARAM.TDX"), index);
}

// The build runs the tool into the run directory.
TEST_F(DeliveredParams, RunDirectoryHoldsTheDeliveredFile) {
  fs::path delivered = fs::path(TORVA_BIN_DIR) / "TRVPARAM.TDB";
  ASSERT_TRUE(fs::exists(delivered));
  ASSERT_TRUE(fs::exists(fs::path(TORVA_BIN_DIR) / "TRVPARAM.TDX"));
  fs::copy_file(delivered, dir / "TRVPARAM.TDB");
  fs::copy_file(fs::path(TORVA_BIN_DIR) / "TRVPARAM.TDX", dir / "TRVPARAM.TDX");
  unsigned char record[18];
  ASSERT_TRUE(read_params("TRVPARAM.TDB", record));
  EXPECT_EQ(std::memcmp(record, DELIVERED, sizeof DELIVERED), 0);
}
