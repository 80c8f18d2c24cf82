// The keyed database: finds at the ends, duplicates of a non-unique key,
// the replace protocol, the change flag across a delete, refusals of
// damaged or marked files, create that never overwrites, locks between
// handles, and handles that refuse changes after a failed one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/dos_file.h"
#include "tests/engine/checker.h"
#include "tests/engine/engine_test_util.h"
#include "tests/engine/test_dir.h"

namespace {

// Each test runs against a freshly created two-field database, drives it through one or more
// handles, and checks the return value together with error_word, which holds the reason for a
// refusal. Changes need a handle opened "r+" and holding a write lock, so tests normally open and
// lock first, insert known keys, then move a cursor and act on the current record. Some checks
// bypass the handle: they read the file's raw bytes, count slots in the global handle table, or
// run the separate database checker. File images are also rewritten by hand to produce states that
// a clean close would not leave.
const DbShape& S = SMALL_SHAPE;

// The test framework builds a new fixture object for each test, so no records, cursors or handles
// carry over between tests. Tests that need a second handle or another table keep it in a local
// variable and close it themselves.
class KeyedDbTest : public ::testing::Test {
 protected:
  TestDir dir;
  FieldDef f[2];
  KeyedDb* db = nullptr;

  void SetUp() override {
    shape_fields(S, f);
    ASSERT_EQ(kdb_create(S.name, S.record_size, 2, f), 0);
  }
  // Closes the shared handle even when an assertion ended the test early. A test that closes db
  // itself must set it to nullptr, or it would be closed twice here.
  void TearDown() override {
    if (db) kdb_close(db);
  }
  void open_locked(const char* mode = "r+", int16_t lock = LOCK_WRITE_ALT) {
    db = kdb_open(S.name, mode, 2, f);
    ASSERT_NE(db, nullptr) << error_word;
    ASSERT_EQ(kdb_lock(db, lock), 0) << error_word;
  }
  void insert_keys(std::initializer_list<const char*> keys) {
    for (const char* k : keys) ASSERT_EQ(kdb_insert(db, make_record(S, k, k).data()), 0) << k;
  }
  std::string current_key() {
    char k[9] = {};
    if (kdb_get_field(db, 0, k) != 0) return "<none>";
    return k;
  }
  // Reads the flag word from the file and not from the handle, so it shows what another opener
  // would find. The low byte comes first: bytes 01 00 at offsets 6 and 7 give 1.
  uint16_t data_flags() {
    std::vector<uint8_t> b = read_file_bytes(S.name);
    return (uint16_t)(b[6] | b[7] << 8);
  }
};

// The table is shared by every handle in the process, so a caller that may have other handles open
// compares with a count taken earlier instead of a fixed number.
int used_slots() {
  int n = 0;
  for (const KeyedDb& d : keyed_db_table) n += d.state != 0;
  return n;
}

// A find returns 1 for an exact match and 0 otherwise, but a miss still moves to the next greater
// key: "ccc" returns 0 and leaves "ddd" current. Only a probe beyond the last key, such as "zzz",
// leaves nothing current.
TEST_F(KeyedDbTest, FindAtBothEndsAndBetween) {
  open_locked();
  insert_keys({"bbb", "ddd", "fff"});
  struct {
    const char* probe;
    int16_t result;
    const char* current;
  } cases[] = {{"aaa", 0, "bbb"}, {"bbb", 1, "bbb"}, {"ccc", 0, "ddd"}, {"fff", 1, "fff"}, {"zzz", 0, "<none>"}};
  for (auto& c : cases) {
    EXPECT_EQ(kdb_find_by_key(db, 0, make_record(S, c.probe, "").data()), c.result) << c.probe;
    EXPECT_EQ(current_key(), c.current) << c.probe;
    EXPECT_EQ(kdb_has_current_key(db, 0), std::string(c.current) != "<none>") << c.probe;
  }
}

TEST_F(KeyedDbTest, EmptyFileAndWrongModes) {
  open_locked("r", LOCK_READ_ALT);
  EXPECT_EQ(kdb_first_by_key(db, 0), -1);
  EXPECT_EQ(error_word, KDB_ERR_NO_RECORD);
  // A handle opened "r" cannot take a write lock, and the insert that follows is then refused for
  // want of one.
  EXPECT_EQ(kdb_lock(db, LOCK_WRITE_ALT), -1);
  EXPECT_EQ(error_word, KDB_ERR_NOT_OPEN);
  EXPECT_EQ(kdb_insert(db, make_record(S, "a", "").data()), -1);
  EXPECT_EQ(error_word, KDB_ERR_NOT_LOCKED);
  // Field 1 exists but has no index, while field 2 lies past the two-field table, so the two calls
  // fail with different codes.
  EXPECT_EQ(kdb_first_by_key(db, 1), -1);
  EXPECT_EQ(error_word, KDB_ERR_NOT_KEY);
  EXPECT_EQ(kdb_find_by_key(db, 2, "x"), -1);
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
  EXPECT_EQ(kdb_lock(db, 5), -1);
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
  EXPECT_EQ(kdb_lock(nullptr, 0), -1);
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
}

TEST_F(KeyedDbTest, DuplicateLeavesTheExistingRecordCurrentAndReplaceWorks) {
  open_locked();
  insert_keys({"aaa", "key", "zzz"});
  // Moves away to "aaa" first, so that finding "key" current after the refused insert proves the
  // insert itself moved there. The replace depends on this: the delete below removes whatever
  // record is current.
  ASSERT_EQ(kdb_first_by_key(db, 0), 0);
  std::vector<uint8_t> replacement = make_record(S, "key", "new");
  EXPECT_EQ(kdb_insert(db, replacement.data()), -1);
  EXPECT_EQ(error_word, KDB_ERR_DUPLICATE);
  EXPECT_EQ(current_key(), "key");
  ASSERT_EQ(kdb_delete(db), 0);
  ASSERT_EQ(kdb_insert(db, replacement.data()), 0);
  // Three records, less the one deleted, plus its replacement, is three again.
  EXPECT_EQ(kdb_record_count(db), 3u);
  ASSERT_EQ(kdb_find_by_key(db, 0, replacement.data()), 1);
  std::vector<uint8_t> got(S.record_size);
  ASSERT_EQ(kdb_get_record(db, got.data()), 0);
  EXPECT_EQ(got, replacement);
}

TEST_F(KeyedDbTest, DeletingTheLastInFileOrderLeavesNoCurrent) {
  open_locked();
  insert_keys({"ccc", "aaa", "bbb"});   // file order: ccc, aaa, bbb
  ASSERT_EQ(kdb_find_by_key(db, 0, make_record(S, "aaa", "").data()), 1);
  ASSERT_EQ(kdb_delete(db), 0);
  // The record cursor and the key cursor part here. The delete steps to the following record by
  // file position, yet key 0 has no current entry until a find or a key move sets one.
  EXPECT_EQ(current_key(), "bbb");   // the next record in file order
  EXPECT_FALSE(kdb_has_current_key(db, 0));
  ASSERT_EQ(kdb_delete(db), 0);
  // "ccc" is still in the file, but it lies before the deleted record, so nothing follows in file
  // order and a further delete has no record to act on.
  EXPECT_EQ(current_key(), "<none>");
  EXPECT_EQ(kdb_delete(db), -1);
  EXPECT_EQ(error_word, KDB_ERR_NO_RECORD);
  // Syncing with no current record succeeds and leaves the key cursor empty.
  EXPECT_EQ(kdb_sync_key_cursor(db, 0), 0);
  EXPECT_FALSE(kdb_has_current_key(db, 0));
}

TEST_F(KeyedDbTest, KeyWalkEndsThenStartsAgain) {
  open_locked();
  insert_keys({"b", "a", "c"});
  std::string seen;
  // Stepping past the last key returns 0, not an error, so the loop needs kdb_has_current_key to
  // notice the end.
  for (int r = kdb_first_by_key(db, 0); r == 0 && kdb_has_current_key(db, 0); r = kdb_next_by_key(db, 0))
    seen += current_key();
  EXPECT_EQ(seen, "abc");
  EXPECT_EQ(current_key(), "<none>");
  // From the empty position past the end, the next step wraps round to the smallest key.
  EXPECT_EQ(kdb_next_by_key(db, 0), 0);
  EXPECT_EQ(current_key(), "a");
  ASSERT_EQ(kdb_find_by_key(db, 0, make_record(S, "c", "").data()), 1);
  ASSERT_EQ(kdb_first_by_key(db, 0), 0);
  ASSERT_EQ(kdb_find_by_key(db, 0, make_record(S, "b", "").data()), 1);
  // The sync keeps the key cursor at "b", the record just found, so the next step gives "c" and
  // not the key after an earlier position.
  EXPECT_EQ(kdb_sync_key_cursor(db, 0), 0);
  EXPECT_EQ(kdb_next_by_key(db, 0), 0);
  EXPECT_EQ(current_key(), "c");
}

TEST_F(KeyedDbTest, ChangeFlagStaysSetFromDeleteToInsertOrUnlock) {
  open_locked();
  insert_keys({"aaa", "bbb"});
  EXPECT_EQ(data_flags(), 0);
  ASSERT_EQ(kdb_find_by_key(db, 0, make_record(S, "aaa", "").data()), 1);
  ASSERT_EQ(kdb_delete(db), 0);
  EXPECT_EQ(data_flags(), HDR_UPDATING) << "a delete keeps the file marked";
  ASSERT_EQ(kdb_insert(db, make_record(S, "aaa", "again").data()), 0);
  EXPECT_EQ(data_flags(), 0);
  ASSERT_EQ(kdb_find_by_key(db, 0, make_record(S, "bbb", "").data()), 1);
  ASSERT_EQ(kdb_delete(db), 0);
  EXPECT_EQ(data_flags(), HDR_UPDATING);
  // No insert follows this second delete, so the unlock has to finish the change and clear the
  // mark.
  ASSERT_EQ(kdb_lock(db, LOCK_UNLOCK), 0);
  EXPECT_EQ(data_flags(), 0);
  EXPECT_EQ(check_database(S.name, 2, f), "");
}

TEST_F(KeyedDbTest, NonUniqueValuesComeInPositionOrder) {
  FieldDef two[3];
  memset(two, 0, sizeof two);
  two[0] = FieldDef{0, 4, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "DUPA.TDX"};
  two[1] = FieldDef{4, 4, FT_STRING, FIELD_KEY, "DUPB.TDX"};
  two[2] = FieldDef{8, 8, FT_BINARY, 0, ""};
  ASSERT_EQ(kdb_create("DUP.TDB", 16, 3, two), 0);
  KeyedDb* d = kdb_open("DUP.TDB", "r+", 3, two);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(kdb_lock(d, LOCK_WRITE_ALT), 0);
  const char* rows[] = {"k1\0\0same", "k2\0\0othr", "k3\0\0same", "k4\0\0same"};
  for (const char* row : rows) {
    uint8_t r[16] = {};
    // The rows contain zero bytes after the two-character key, so eight bytes are copied by count;
    // a string copy would stop before the second field.
    memcpy(r, row, 8);
    ASSERT_EQ(kdb_insert(d, r), 0);
  }
  std::string order;
  ASSERT_EQ(kdb_find_by_key(d, 1, "same"), 1);
  // The walk runs to the end of the index, not just to the end of the equal values, so the value
  // is tested before a key is added. "othr" sorts before "same", so k2 is never reached.
  while (kdb_has_current_key(d, 1)) {
    char k[5] = {}, v[5] = {};
    kdb_get_field(d, 0, k);
    kdb_get_field(d, 1, v);
    if (std::string(v, 4) == "same") order += k;
    kdb_next_by_key(d, 1);
  }
  EXPECT_EQ(order, "k1k3k4");
  ASSERT_EQ(kdb_close(d), 0);
  EXPECT_EQ(check_database("DUP.TDB", 3, two), "");
}

TEST_F(KeyedDbTest, MarkedOrIndexlessFilesAreRefusedWithoutUsingASlot) {
  int before = used_slots();
  std::vector<uint8_t> b = read_file_bytes(S.name);
  b[6] = 1;
  FILE* out = dos_fopen(S.name, "wb");
  fwrite(b.data(), 1, b.size(), out);
  fclose(out);
  EXPECT_EQ(kdb_open(S.name, "r", 2, f), nullptr);
  EXPECT_EQ(error_word, KDB_ERR_CORRUPT);
  EXPECT_EQ(used_slots(), before);

  // The mark is cleared again so that the next refusal can come only from the missing index.
  b[6] = 0;
  out = dos_fopen(S.name, "wb");
  fwrite(b.data(), 1, b.size(), out);
  fclose(out);
  ASSERT_EQ(dos_delete(S.index), 0);
  EXPECT_EQ(kdb_open(S.name, "r+", 2, f), nullptr);
  EXPECT_EQ(error_word, KDB_ERR_CORRUPT) << "a data file without its index is damaged, not missing";
  EXPECT_EQ(used_slots(), before);
  EXPECT_EQ(kdb_open("NONE.TDB", "r", 2, f), nullptr);
  EXPECT_EQ(error_word, ERR_NO_FILE);
}

TEST_F(KeyedDbTest, CreateNeverOverwritesAndCleansUpOnlyWhatItMade) {
  open_locked();
  insert_keys({"keep"});
  ASSERT_EQ(kdb_close(db), 0);
  // Keeps TearDown from closing the handle again.
  db = nullptr;
  std::vector<uint8_t> data = read_file_bytes(S.name), index = read_file_bytes(S.index);
  EXPECT_EQ(kdb_create(S.name, S.record_size, 2, f), -1);
  EXPECT_EQ(error_word, ERR_FILE_EXISTS);
  EXPECT_EQ(read_file_bytes(S.name), data);
  EXPECT_EQ(read_file_bytes(S.index), index);

  // An index that exists already: the new data file goes, the index stays.
  EXPECT_EQ(kdb_create("OTHER.TDB", S.record_size, 2, f), -1);
  EXPECT_EQ(error_word, ERR_FILE_EXISTS);
  EXPECT_EQ(dos_exists("OTHER.TDB"), 0);
  EXPECT_EQ(read_file_bytes(S.index), index);
}

// Each row breaks one rule against a 16-byte record; "past the record", for instance, would end at
// 10 + 10 = 20. A refused table must also leave no data file behind.
TEST_F(KeyedDbTest, BadFieldTablesAreRefused) {
  struct {
    const char* what;
    FieldDef field;
  } cases[] = {
      {"long field shorter than a long", {0, 2, FT_LONG, 0, ""}},
      {"double field shorter than a double", {0, 4, FT_DOUBLE, 0, ""}},
      {"key field without an index name", {0, 4, FT_STRING, FIELD_KEY, ""}},
      {"type out of range", {0, 4, 27, 0, ""}},
      {"flags out of range", {0, 4, FT_STRING, 4, ""}},
      {"past the record", {10, 10, FT_STRING, 0, ""}},
      {"zero length", {0, 0, FT_STRING, 0, ""}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(kdb_create("BAD.TDB", 16, 1, &c.field), -1) << c.what;
    EXPECT_EQ(error_word, ERR_BAD_ARGUMENT) << c.what;
    EXPECT_EQ(dos_exists("BAD.TDB"), 0) << c.what;
  }
  FieldDef unterminated = {0, 4, FT_STRING, FIELD_KEY | FIELD_UNIQUE, ""};
  // Fills the whole name array, leaving no terminating zero inside it.
  memset(unterminated.index_name, 'X', sizeof unterminated.index_name);
  EXPECT_EQ(kdb_create("BAD.TDB", 16, 1, &unterminated), -1);
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
  // The first field covers bytes 0 to 7 and the second bytes 4 to 7, so they share four bytes.
  FieldDef overlap[2] = {{0, 8, FT_STRING, 0, ""}, {4, 4, FT_STRING, 0, ""}};
  EXPECT_EQ(kdb_create("BAD.TDB", 16, 2, overlap), -1);
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
  FieldDef huge = {0, 600, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "HUGE.TDX"};
  EXPECT_EQ(kdb_create("BAD.TDB", 1000, 1, &huge), -1) << "index nodes would pass the 16-bit sizes";
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
  // Only the first field of the table is passed, so the overlap plays no part: eight bytes do not
  // fit a record of three.
  EXPECT_EQ(kdb_create("BAD.TDB", 3, 1, overlap), -1);
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
}

TEST_F(KeyedDbTest, WriteLocksConflictBetweenHandlesAndReadersSeeChanges) {
  open_locked("r", LOCK_READ_ALT);
  KeyedDb* writer = kdb_open(S.name, "r+", 2, f);
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(kdb_lock(writer, LOCK_WRITE_ALT), -1);
  EXPECT_EQ(error_word, ERR_LOCK_BUSY);
  // This miss makes the reader look at the index while it is still empty. Without it, the find
  // after the writer's insert could not reveal blocks kept from before the change.
  EXPECT_EQ(kdb_find_by_key(db, 0, make_record(S, "new", "").data()), 0);
  ASSERT_EQ(kdb_lock(db, LOCK_UNLOCK), 0);
  ASSERT_EQ(kdb_lock(writer, LOCK_WRITE_ALT), 0);
  ASSERT_EQ(kdb_insert(writer, make_record(S, "new", "").data()), 0);
  EXPECT_EQ(kdb_lock(db, LOCK_READ_ALT), -1);
  EXPECT_EQ(error_word, ERR_LOCK_BUSY);
  ASSERT_EQ(kdb_lock(writer, LOCK_UNLOCK), 0);
  ASSERT_EQ(kdb_lock(db, LOCK_READ_ALT), 0);
  EXPECT_EQ(kdb_find_by_key(db, 0, make_record(S, "new", "").data()), 1) << "no stale cache after the unlock";
  EXPECT_EQ(kdb_record_count(db), 1u);
  EXPECT_EQ(kdb_close(writer), 0);
}

TEST_F(KeyedDbTest, AMarkOfAChangeStillRunningElsewhereIsNoDamage) {
  open_locked();
  insert_keys({"aaa", "bbb"});
  ASSERT_EQ(kdb_find_by_key(db, 0, make_record(S, "aaa", "").data()), 1);
  ASSERT_EQ(kdb_delete(db), 0);
  ASSERT_EQ(data_flags(), HDR_UPDATING);
  // Opening succeeds although the mark is set, because a lock is held on the file. The new handle
  // still has to wait for its own lock before it can read.
  KeyedDb* other = kdb_open(S.name, "r", 2, f);
  ASSERT_NE(other, nullptr) << "the writer holds its lock: " << error_word;
  EXPECT_EQ(kdb_lock(other, LOCK_READ_ALT), -1);
  EXPECT_EQ(error_word, ERR_LOCK_BUSY);
  ASSERT_EQ(kdb_insert(db, make_record(S, "ccc", "").data()), 0);
  ASSERT_EQ(kdb_lock(db, LOCK_UNLOCK), 0);
  ASSERT_EQ(kdb_lock(other, LOCK_READ_ALT), 0);
  EXPECT_EQ(kdb_record_count(other), 2u);
  EXPECT_EQ(kdb_find_by_key(other, 0, make_record(S, "ccc", "").data()), 1);
  EXPECT_EQ(kdb_close(other), 0);

  // Once nobody holds a lock, a mark left on the file is damage.
  ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
  ASSERT_EQ(kdb_find_by_key(db, 0, make_record(S, "ccc", "").data()), 1);
  ASSERT_EQ(kdb_delete(db), 0);
  // The image is taken while the delete has the file marked and is written back after the close,
  // which gives a marked file that no handle has locked.
  std::vector<uint8_t> marked = read_file_bytes(S.name);
  ASSERT_EQ(kdb_close(db), 0);
  db = nullptr;
  FILE* out = dos_fopen(S.name, "wb");
  fwrite(marked.data(), 1, marked.size(), out);
  fclose(out);
  EXPECT_EQ(kdb_open(S.name, "r", 2, f), nullptr);
  EXPECT_EQ(error_word, KDB_ERR_CORRUPT);
}

// Ignores its arguments and answers every call with the fault, so no write made while it is
// installed gets through.
int fail_writes(int, int, long, long) { return DOS_FAULT_ERROR; }

TEST_F(KeyedDbTest, AFailedChangeRefusesLaterChangesUntilReopened) {
  open_locked();
  insert_keys({"aaa"});
  dos_fault_hook = fail_writes;
  EXPECT_EQ(kdb_insert(db, make_record(S, "bbb", "").data()), -1);
  // The hook is removed before the next insert, so that refusal comes from the handle remembering
  // the failure and not from a new fault. Finds still work on such a handle; inserts and deletes
  // do not.
  dos_fault_hook = nullptr;
  EXPECT_EQ(kdb_insert(db, make_record(S, "ccc", "").data()), -1);
  EXPECT_EQ(error_word, KDB_ERR_CORRUPT);
  ASSERT_EQ(kdb_find_by_key(db, 0, make_record(S, "aaa", "").data()), 1);
  EXPECT_EQ(kdb_delete(db), -1);
  EXPECT_EQ(error_word, KDB_ERR_CORRUPT);
  int before = used_slots();
  kdb_close(db);
  db = nullptr;
  EXPECT_EQ(used_slots(), before - 1);
  // The failed change also outlives the handle: a new open, even for reading, finds the file
  // damaged.
  EXPECT_EQ(kdb_open(S.name, "r", 2, f), nullptr);
  EXPECT_EQ(error_word, KDB_ERR_CORRUPT);
}

TEST_F(KeyedDbTest, SlotsRunOut) {
  KeyedDb* handles[KDB_SLOTS];
  int opened = 0;
  for (; opened < KDB_SLOTS; ++opened) {
    handles[opened] = kdb_open(S.name, "r", 2, f);
    // Opening may fail before the table is full, so the loop records how many handles it got, and
    // the check below accepts any negative code.
    if (!handles[opened]) break;
  }
  EXPECT_EQ(kdb_open(S.name, "r", 2, f), nullptr);
  EXPECT_LT(error_word, 0);
  for (int i = 0; i < opened; ++i) EXPECT_EQ(kdb_close(handles[i]), 0);
  // The fixture's own handle was never opened here, so closing the local ones must bring the count
  // to zero.
  EXPECT_EQ(used_slots(), 0);
}

}  // namespace
