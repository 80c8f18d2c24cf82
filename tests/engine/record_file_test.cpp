// Linked record files on their own: file order on insert and delete, free
// block reuse, field bounds, marked and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/keyed_db.h"
#include "engine/record_file.h"
#include "platform/dos_file.h"
#include "tests/engine/checker.h"
#include "tests/engine/test_dir.h"

namespace {

// Checks linked record files both through the handle and through the raw bytes on disk. The byte
// offsets used here assume a 20-byte header with the free-list head at 0 and the first block in
// file order at 8, then 16-byte blocks: next link at 0, another link at 4, the 8-byte record at 8.
// Block numbers start at 1, and 0 means none. The fixture hands each test an empty file, open and
// write-locked, and the handle's current record decides where the next insert or delete acts.
uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t)b[at] | (uint32_t)b[at + 1] << 8 | (uint32_t)b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

class RecordTest : public ::testing::Test {
 protected:
  // Constructed before SetUp and destroyed after TearDown, so the file is closed before its
  // directory goes.
  TestDir dir;
  RecordFile* rf = nullptr;
  void SetUp() override {
    ASSERT_EQ(seq_create("R.TDB", 8), 0);
    rf = seq_open("R.TDB", "r+");
    ASSERT_NE(rf, nullptr);
    ASSERT_EQ(seq_lock(rf, LOCK_WRITE), 0);
  }
  void TearDown() override {
    if (rf) seq_close(rf);
  }
  void insert(const char* text) {
    char r[8] = {};
    snprintf(r, sizeof r, "%s", text);
    ASSERT_EQ(seq_insert(rf, r), 0) << text;
  }
  std::string current() {
    // One byte more than a record, so the text ends in a NUL even if all 8 bytes are used.
    char r[9] = {};
    if (seq_get_record(rf, r) != 0) return "<none>";
    return r;
  }
  // The records in file order, read from the file's bytes.
  std::string file_order() {
    std::vector<uint8_t> b = read_file_bytes("R.TDB");
    std::string out;
    // Block n starts at 20 + (n - 1) * 16, so block 3 is at 52. The length limit ends the loop if
    // damaged links form a ring, since each record adds at least a space.
    for (uint32_t n = u32(b, 8); n != 0 && out.size() < 1000; n = u32(b, 20 + (n - 1) * 16)) {
      out += (const char*)&b[20 + (n - 1) * 16 + 8];
      out += ' ';
    }
    return out;
  }
};

TEST_F(RecordTest, InsertGoesAfterTheCurrentOrInFront) {
  insert("a");
  std::vector<uint8_t> b = read_file_bytes("R.TDB");
  EXPECT_EQ(u32(b, 8), 1u);
  EXPECT_EQ(u32(b, 12), 1u);
  EXPECT_EQ(u32(b, 16), 1u);
  EXPECT_EQ(u32(b, 20), 0u);
  EXPECT_EQ(u32(b, 24), 0u);
  insert("b");
  EXPECT_EQ(file_order(), "a b ");
  ASSERT_EQ(seq_set_position(rf, nullptr), 0);
  insert("c");
  EXPECT_EQ(file_order(), "c a b ") << "without a current record the new one goes in front";
  uint32_t one = 1;
  ASSERT_EQ(seq_set_position(rf, &one), 0);
  // Record a is block 1 and stands in the middle of the order, so d must be linked between a and
  // b: the chain becomes blocks 3, 1, 4, 2.
  insert("d");
  EXPECT_EQ(file_order(), "c a d b ");
  EXPECT_EQ(check_record_file("R.TDB"), "");
}

TEST_F(RecordTest, DeleteMovesOnAndFreesTheBlock) {
  insert("only");
  ASSERT_EQ(seq_delete(rf), 0);
  EXPECT_EQ(current(), "<none>");
  std::vector<uint8_t> b = read_file_bytes("R.TDB");
  EXPECT_EQ(u32(b, 0), 1u) << "the block is on the free list";
  EXPECT_EQ(u32(b, 8) | u32(b, 12) | u32(b, 16), 0u);
  insert("again");
  uint32_t at = 0;
  ASSERT_EQ(seq_get_position(rf, &at), 0);
  EXPECT_EQ(at, 1u) << "the next insert reuses it";
  insert("next");
  insert("last");
  ASSERT_EQ(seq_delete(rf), 0);
  EXPECT_EQ(current(), "<none>") << "deleting the last in file order";
  // With no current record, next starts at the first in file order.
  ASSERT_EQ(seq_next(rf), 0);
  EXPECT_EQ(current(), "again");
  ASSERT_EQ(seq_delete(rf), 0);
  EXPECT_EQ(current(), "next");
  // This removes the last record left, so the delete after it has nothing to act on.
  EXPECT_EQ(seq_delete(rf), 0);
  EXPECT_EQ(seq_delete(rf), -1);
  EXPECT_EQ(error_word, SEQ_ERR_NO_RECORD);
  EXPECT_EQ(check_record_file("R.TDB"), "");
}

TEST_F(RecordTest, FieldBoundsAndLockRules) {
  insert("abcdefg");
  char buf[9];
  EXPECT_EQ(seq_get_field(rf, 0, buf, 8), 0);
  EXPECT_EQ(seq_get_field(rf, 4, buf, 4), 0);
  // Bytes 4 to 8 would end at 9, one past the 8-byte record; a length of 4 ends exactly at 8.
  EXPECT_EQ(seq_get_field(rf, 4, buf, 5), -1);
  EXPECT_EQ(error_word, SEQ_ERR_BOUNDS);
  EXPECT_EQ(seq_get_field(rf, 0, buf, 0), -1);
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
  ASSERT_EQ(seq_lock(rf, LOCK_READ), 0);
  char x[8] = {'x'};
  EXPECT_EQ(seq_insert(rf, x), -1);
  EXPECT_EQ(error_word, SEQ_ERR_NOT_LOCKED);
  ASSERT_EQ(seq_lock(rf, LOCK_UNLOCK), 0);
  EXPECT_EQ(seq_next(rf), -1);
  EXPECT_EQ(error_word, SEQ_ERR_NOT_LOCKED);
  EXPECT_EQ(seq_lock(rf, 9), -1);
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
  EXPECT_EQ(seq_create("R.TDB", 8), -1);
  EXPECT_EQ(error_word, ERR_FILE_EXISTS);
  EXPECT_EQ(seq_create("S.TDB", 3), -1);
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
  // The refused create above must not have left a file behind, or this open would not report a
  // missing one.
  EXPECT_EQ(seq_open("S.TDB", "r"), nullptr);
  EXPECT_EQ(error_word, ERR_NO_FILE);
  EXPECT_EQ(seq_open("R.TDB", "w+"), nullptr);
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
}

TEST_F(RecordTest, MarkedAndCycledFilesAreRefused) {
  insert("a");
  insert("b");
  insert("c");
  ASSERT_EQ(seq_close(rf), 0);
  // Keeps TearDown from closing the handle a second time.
  rf = nullptr;
  std::vector<uint8_t> good = read_file_bytes("R.TDB");
  auto write = [](const std::vector<uint8_t>& b) {
    FILE* f = dos_fopen("R.TDB", "wb");
    fwrite(b.data(), 1, b.size(), f);
    fclose(f);
  };
  std::vector<uint8_t> marked = good;
  marked[6] = 1;
  write(marked);
  EXPECT_EQ(seq_open("R.TDB", "r"), nullptr);
  EXPECT_EQ(error_word, SEQ_ERR_CORRUPT);

  // Block 3's next link points back at block 1: the walk must end.
  std::vector<uint8_t> cycle = good;
  // Offset 52 is the low byte of block 3's next link, which was 0 as the last in order. The chain
  // now runs 1, 2, 3, 1.
  cycle[20 + 2 * 16] = 1;
  write(cycle);
  rf = seq_open("R.TDB", "r");
  ASSERT_NE(rf, nullptr);
  ASSERT_EQ(seq_lock(rf, LOCK_READ), 0);
  // The cap of 100 ends the loop even if the engine never notices the ring. The engine must report
  // it within ten steps, though the file holds just three records.
  int steps = 0, r = 0;
  while ((r = seq_next(rf)) == 0 && rf->current != 0 && steps < 100) ++steps;
  EXPECT_EQ(r, -1);
  EXPECT_EQ(error_word, SEQ_ERR_CORRUPT);
  EXPECT_LT(steps, 10);

  // A file marked by another handle is refused at the first lock.
  ASSERT_EQ(seq_lock(rf, LOCK_UNLOCK), 0);
  // The marked copy has the good links, so the refusal comes from the mark and not from the ring.
  write(marked);
  EXPECT_EQ(seq_lock(rf, LOCK_READ), -1);
  EXPECT_EQ(error_word, SEQ_ERR_CORRUPT);
}

}  // namespace
