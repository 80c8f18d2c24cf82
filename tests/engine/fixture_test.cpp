// Byte-exact images of a data file and its index after known sequences of
// saves and deletes: the first save, eleven and twenty-two saves in key
// order (a split, shifts into the left sibling, a second split), deleting the
// only record, and a borrow followed by a merge that lowers the tree.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "tests/engine/checker.h"
#include "tests/engine/test_dir.h"

namespace {

// Records of 12 bytes: a 5-byte key "kNNN" and 7 bytes of body; the index
// key is the field and the position: 9 bytes, order 11, nodes of 144 bytes.
constexpr uint16_t RECORD = 12;
// Two 4-byte links, next and previous, precede each record, giving blocks of 20 bytes.
constexpr size_t DATA_BLOCK = RECORD + 8;
constexpr int KEY = 9;
// A 10-byte node head (two links and a 16-bit key count), room for 10 keys of 9 bytes and 11 child
// numbers of 4 bytes: 10 + 90 + 44 = 144. A node holds one key fewer than the order.
constexpr size_t NODE = 10 + 10 * KEY + 4 * 11;

void fields(FieldDef f[2]) {
  memset(f, 0, 2 * sizeof(FieldDef));
  f[0] = FieldDef{0, 5, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "FIX.TDX"};
  f[1] = FieldDef{5, 7, FT_STRING, 0, ""};
}

// The key takes four characters and a NUL, so n must stay within 0 to 999. The body letter follows
// from n, 'b' for 1 and 'a' for 26, so neighbouring records differ in the body too.
std::vector<uint8_t> record(int n) {
  std::vector<uint8_t> r(RECORD, 0);
  snprintf((char*)r.data(), 5, "k%03d", n);
  memset(r.data() + 5, 'a' + n % 26, 7);
  return r;
}

// Builds an expected file byte by byte, independently of the engine's own structures. The bytes
// start as zero, so a test writes just the fields that differ from zero; offsets are not checked.
struct Image {
  std::vector<uint8_t> b;
  void u16(size_t at, uint16_t v) {
    b[at] = (uint8_t)v;
    b[at + 1] = (uint8_t)(v >> 8);
  }
  void u32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (uint8_t)(v >> (8 * i));
  }
};

// The block count includes freed blocks, since the file keeps its length after a delete.
// free_head, first and last are block numbers counted from 1, with 0 for none.
Image data_file(uint32_t blocks, uint32_t free_head, uint32_t first, uint32_t last, uint32_t count) {
  Image img{std::vector<uint8_t>(20 + blocks * DATA_BLOCK, 0)};
  img.u32(0, free_head);
  img.u16(4, RECORD);
  img.u32(8, first);
  img.u32(12, last);
  img.u32(16, count);
  return img;
}

void record_block(Image& img, uint32_t at, uint32_t next, uint32_t previous, int n) {
  // Block numbers start at 1, so block 2 begins at 20 + 20 = 40 and its record at 48; a number of
  // 0 would wrap around.
  size_t off = 20 + (at - 1) * DATA_BLOCK;
  img.u32(off, next);
  img.u32(off + 4, previous);
  std::vector<uint8_t> r = record(n);
  memcpy(img.b.data() + off + 8, r.data(), RECORD);
}

// Serves both files, which differ in header and block size. Just the link to the next free block
// is written, so the images require the rest of a freed block to be zero. The last free block,
// with link 0, needs no call.
void free_block(Image& img, size_t header, size_t block, uint32_t at, uint32_t next) {
  img.u32(header + (at - 1) * block, next);
}

// Records 1..n in file order at positions 1..n.
void chain(Image& img, int from, int to) {
  // Record i sits at position i because the saves run in key order into an empty file. The two
  // ends of the chain get link 0.
  for (int i = from; i <= to; ++i) record_block(img, (uint32_t)i, i == to ? 0 : (uint32_t)i + 1, i == from ? 0 : (uint32_t)i - 1, i);
}

// first and last name the ends of the leaf chain, not records, while count is the number of keys
// in the leaves. Height is 0 for an empty tree and 1 when the root is itself a leaf.
Image index_file(uint32_t blocks, uint32_t free_head, uint32_t root, uint32_t first, uint32_t last, uint32_t count,
                 uint32_t height) {
  Image img{std::vector<uint8_t>(30 + blocks * NODE, 0)};
  img.u32(0, free_head);
  img.u16(4, 11);
  img.u16(6, KEY);
  img.u32(10, root);
  img.u32(14, first);
  img.u32(18, last);
  img.u32(22, count);
  img.u32(26, height);
  return img;
}

// A node whose keys are the records keys[i] (at their own positions).
void node(Image& img, uint32_t at, uint32_t previous, uint32_t next, std::vector<int> keys,
          std::vector<uint32_t> children = {}) {
  size_t off = 30 + (at - 1) * NODE;
  img.u32(off, previous);
  img.u32(off + 4, next);
  img.u16(off + 8, (uint16_t)keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    std::vector<uint8_t> r = record(keys[i]);
    // Only the 5 field bytes are copied; the record's position follows at offset 5 and completes
    // the 9-byte index key.
    memcpy(img.b.data() + off + 10 + i * KEY, r.data(), 5);
    img.u32(off + 10 + i * KEY + 5, (uint32_t)keys[i]);
  }
  // Child numbers start behind the room for all ten keys, at node offset 100, however few keys are
  // in use. A leaf passes none and keeps zeros there.
  for (size_t i = 0; i < children.size(); ++i) img.u32(off + 10 + 10 * KEY + 4 * i, children[i]);
}

std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

// Each helper opens, locks, changes and closes the database, so the images are compared with what
// is on disk after a close. An ASSERT that fails in a helper leaves only that helper; the test
// itself goes on.
class Fixture : public ::testing::Test {
 protected:
  TestDir dir;
  FieldDef f[2];
  void SetUp() override {
    fields(f);
    ASSERT_EQ(kdb_create("FIX.TDB", RECORD, 2, f), 0);
  }
  void save(int from, int to) {
    KeyedDb* db = kdb_open("FIX.TDB", "r+", 2, f);
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
    for (int i = from; i <= to; ++i) ASSERT_EQ(kdb_insert(db, record(i).data()), 0) << i;
    ASSERT_EQ(kdb_close(db), 0);
  }
  void erase(int n) {
    KeyedDb* db = kdb_open("FIX.TDB", "r+", 2, f);
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
    // The find must come first: kdb_delete takes no key and removes the record the find made
    // current.
    ASSERT_EQ(kdb_find_by_key(db, 0, record(n).data()), 1);
    ASSERT_EQ(kdb_delete(db), 0);
    ASSERT_EQ(kdb_close(db), 0);
  }
  // The byte comparison also covers the file lengths. The checker then runs on the same files, so
  // a mistake shared by engine and image can still show up.
  void expect(const Image& data, const Image& index) {
    EXPECT_EQ(read_file_bytes("FIX.TDB"), data.b);
    EXPECT_EQ(read_file_bytes("FIX.TDX"), index.b);
    EXPECT_EQ(check_database("FIX.TDB", 2, f), "");
  }
};

TEST_F(Fixture, CreatedFilesHoldOnlyTheirSizes) { expect(data_file(0, 0, 0, 0, 0), index_file(0, 0, 0, 0, 0, 0, 0)); }

TEST_F(Fixture, FirstSave) {
  save(1, 1);
  Image data = data_file(1, 0, 1, 1, 1);
  record_block(data, 1, 0, 0, 1);
  Image index = index_file(1, 0, 1, 1, 1, 1, 1);
  node(index, 1, 0, 0, {1});
  expect(data, index);
}

// The eleventh key no longer fits a leaf of ten. Five keys stay in block 1, six go to the new
// block 2, and a new root in block 3 holds key 6, the first key of the right leaf.
TEST_F(Fixture, ElevenSavesSplitTheRoot) {
  save(1, 11);
  Image data = data_file(11, 0, 1, 11, 11);
  chain(data, 1, 11);
  Image index = index_file(3, 0, 3, 1, 2, 11, 2);
  node(index, 1, 0, 2, range(1, 5));
  node(index, 2, 1, 0, range(6, 11));
  node(index, 3, 0, 0, {6}, {1, 2});
  expect(data, index);
}

// Block 2 is full at key 15, and later saves move keys into block 1 until that holds ten as well.
// With 20 keys both leaves are full, so key 21 splits 11..21 into 11..15 and 16..21, and key 22
// joins the latter. The new leaf is block 4, so the leaf chain runs 1, 2, 4 past the root in block
// 3.
TEST_F(Fixture, TwentyTwoSavesShiftLeftThenSplit) {
  save(1, 22);
  Image data = data_file(22, 0, 1, 22, 22);
  chain(data, 1, 22);
  Image index = index_file(4, 0, 3, 1, 4, 22, 2);
  node(index, 1, 0, 2, range(1, 10));
  node(index, 2, 1, 4, range(11, 15));
  node(index, 3, 0, 0, {11, 16}, {1, 2, 4});
  node(index, 4, 2, 0, range(16, 22));
  expect(data, index);
}

TEST_F(Fixture, DeletingTheOnlyRecordFreesBothBlocks) {
  save(1, 1);
  erase(1);
  Image data = data_file(1, 1, 0, 0, 0);
  Image index = index_file(1, 1, 0, 0, 0, 0, 0);
  expect(data, index);
  // The next save must take block 1 from the free list: the file stays at one block and the free
  // head returns to 0.
  save(2, 2);
  Image reused = data_file(1, 0, 1, 1, 1);
  record_block(reused, 1, 0, 0, 2);
  EXPECT_EQ(read_file_bytes("FIX.TDB"), reused.b);
}

TEST_F(Fixture, BorrowThenMergeLowersTheTree) {
  save(1, 11);
  // Leaf 1 drops to four keys and takes key 6 from its neighbour, which has six. Both then hold
  // five, and the root's key changes from 6 to 7.
  erase(1);
  Image data = data_file(11, 1, 2, 11, 10);
  chain(data, 2, 11);
  Image index = index_file(3, 0, 3, 1, 2, 10, 2);
  node(index, 1, 0, 2, range(2, 6));
  node(index, 2, 1, 0, range(7, 11));
  node(index, 3, 0, 0, {7}, {1, 2});
  expect(data, index);

  // Leaf 2 drops to four keys, but its neighbour has just five and cannot lend. The nine keys
  // merge into block 1, which becomes the root, and the height falls to 1.
  erase(11);
  Image merged_data = data_file(11, 11, 2, 10, 9);
  chain(merged_data, 2, 10);
  // The free list is last in, first out: block 11, freed now, links to block 1 from the earlier
  // delete.
  free_block(merged_data, 20, DATA_BLOCK, 11, 1);
  Image merged_index = index_file(3, 3, 1, 1, 1, 9, 1);
  node(merged_index, 1, 0, 0, range(2, 10));
  // The emptied leaf 2 is freed before the old root 3, so the list runs 3, 2.
  free_block(merged_index, 30, NODE, 3, 2);
  expect(merged_data, merged_index);
}

}  // namespace
