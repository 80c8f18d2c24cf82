// The delivered phone list: the data tool reads a text list of people (one a
// line, five fields separated by '|'), refuses a list with a wrong line
// without making any file, and makes PHONE.TDB through the record engine;
// the build delivers the committed sample in the run directory.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "accessories/phone_list.h"
#include "data/data_tool.h"
#include "engine/keyed_db.h"
#include "tests/common/run_dir.h"
#include "tests/common/scratch_cwd.h"

namespace {

namespace fs = std::filesystem;

// The tests write a text list, read it into records with read_phone_list, store them with
// make_phone_file, and use read_back to fetch them through the engine rather than trust the file's
// raw bytes. File names are relative, so everything happens in the fixture's scratch directory.
// Both data tool calls return 0 on success, and a refused or missing list gives -1.
class DeliveredPhone : public torva_test::ScratchCwdTest {
 protected:
  DeliveredPhone() : ScratchCwdTest("torva_phone") {}
};

// The records of PHONE.TDB in key order.
std::vector<PhoneRecord> read_back(const char* path) {
  std::vector<PhoneRecord> records;
  KeyedDb* db = kdb_open(path, "r", PHONE_FIELD_COUNT, PHONE_FIELDS);
  if (db == nullptr) return records;
  // The lock comes before the first key lookup, and a failure of either leaves the result empty,
  // as does a file that cannot be opened.
  bool more = kdb_lock(db, LOCK_READ_ALT) == 0 && kdb_first_by_key(db, 0) == 0;
  while (more && kdb_has_current_key(db, 0)) {
    PhoneRecord r;
    // A failed read ends the walk with the records gathered so far, so callers check the count
    // before they index into the result.
    if (kdb_get_record(db, &r) != 0) break;
    records.push_back(r);
    more = kdb_next_by_key(db, 0) == 0;
  }
  kdb_close(db);
  return records;
}

TEST_F(DeliveredPhone, ListBecomesRecordsInKeyOrder) {
  torva_test::write_file("list.txt",
                         "Zorn Ada|Buyer|Zorn & Sons|555-0100|555-0101\r\n"
                         "\n"
                         "one two three|||555-123-4567|\n");
  std::vector<PhoneRecord> people;
  ASSERT_EQ(read_phone_list("list.txt", &people), 0);
  ASSERT_EQ(make_phone_file(people), 0);
  std::vector<PhoneRecord> stored = read_back(PHONE_FILE);
  // Zorn Ada comes first although o precedes z in the alphabet: capital Z is 0x5A and small o is
  // 0x6F, so the order follows character codes.
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_STREQ(stored[0].name, "Zorn Ada");
  EXPECT_STREQ(stored[0].company, "Zorn & Sons");
  EXPECT_STREQ(stored[0].fax, "555-0101");
  EXPECT_STREQ(stored[1].name, "one two three");
  EXPECT_STREQ(stored[1].title, "");
  EXPECT_STREQ(stored[1].phone, "555-123-4567");
}

TEST_F(DeliveredPhone, WrongLinesMakeNoFile) {
  const std::string long_name(26, 'N');
  const std::string long_company(71, 'C');
  // Four fields, six fields, an empty name, and the same name on two lines, where differing other
  // fields do not make the second acceptable.
  const char* lines[] = {
      "Ames Ruth|Buyer|Acme|555-0100",
      "Ames Ruth|Buyer|Acme|555-0100|555-0101|extra",
      "|Buyer|Acme|555-0100|",
      "Ames Ruth|Buyer|Acme|555-0100|555-0101\nAmes Ruth|Owner|Other|555-0102|",
  };
  std::vector<std::string> texts(std::begin(lines), std::end(lines));
  // The lengths refused here are 26 characters for a name, 71 for a company and 26 for a phone
  // number.
  texts.push_back(long_name + "||||");
  texts.push_back("Ames Ruth||" + long_company + "||");
  texts.push_back("Ames Ruth|||12345678901234567890123456|");
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    torva_test::write_file("list.txt", text + "\n");
    std::vector<PhoneRecord> people;
    EXPECT_EQ(read_phone_list("list.txt", &people), -1);
    EXPECT_FALSE(fs::exists(PHONE_FILE));
  }
  std::vector<PhoneRecord> people;
  EXPECT_EQ(read_phone_list("missing.txt", &people), -1);
}

TEST_F(DeliveredPhone, ExistingFileIsLeftAsItIs) {
  // The name is in lower case on purpose: a file system that tells case apart would not find it
  // under PHONE.TDB, yet it must still count as present.
  torva_test::write_file("phone.tdb", "the user's own bytes");
  std::vector<PhoneRecord> people(1);
  std::strcpy(people[0].name, "Ames Ruth");
  ASSERT_EQ(make_phone_file(people), 0);
  EXPECT_EQ(torva_test::slurp("phone.tdb"), "the user's own bytes");
  EXPECT_FALSE(fs::exists(PHONE_INDEX_FILE));
}

TEST_F(DeliveredPhone, RunDirectoryHoldsTheSample) {
  std::vector<PhoneRecord> sample;
  ASSERT_EQ(read_phone_list(TORVA_SOURCE_DIR "/data/phone_sample.txt", &sample), 0);
  // The index is copied along with the data file because read_back walks the records by key.
  for (const char* f : {PHONE_FILE, PHONE_INDEX_FILE}) fs::copy_file(fs::path(TORVA_BIN_DIR) / f, dir / f);
  std::vector<PhoneRecord> delivered = read_back(PHONE_FILE);
  // Only the number of records is compared with the sample, not their contents.
  ASSERT_EQ(delivered.size(), sample.size());
  ASSERT_GE(sample.size(), 5u);
  for (const PhoneRecord& r : delivered) EXPECT_NE(std::strstr(r.phone, "555"), nullptr) << r.name;
}

}  // namespace
