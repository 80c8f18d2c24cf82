// The B+-tree index on its own: search and cursor at the edges, the shifts
// into siblings and the splits of insertion, the borrows and merges of
// deletion, descending segments, and files too short for their header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bptree.h"
#include "engine/keyed_db.h"
#include "platform/dos_file.h"
#include "tests/engine/checker.h"
#include "tests/engine/test_dir.h"

namespace {

using Leaves = std::vector<std::vector<uint32_t>>;

// A fixture creates an empty index of order 11 with 4-byte keys, opens it and takes a write lock;
// the tests then insert, delete and search through that handle. Results are judged from two sides:
// the cursor and error codes of the handle, and the tree's shape as decoded straight from the
// file's bytes. At order 11 a node holds at most 10 keys, and every node but the root at least 5,
// which is where the leaf sizes expected in the tests come from. After structural changes most
// tests also run the independent checker over the whole file.
uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t)b[at] | (uint32_t)b[at + 1] << 8 | (uint32_t)b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

class IndexTest : public ::testing::Test {
 protected:
  TestDir dir;
  // One ascending segment covers the whole key, so the tree's order is plain numeric order.
  KeySegment seg[1] = {{0, 4, kdb_cmp_ulong, KEY_ASCENDING}};
  IndexFile* ix = nullptr;

  void SetUp() override {
    ASSERT_EQ(bpt_create("T.TDX", 11, 4, 1, seg), 0);
    ix = bpt_open("T.TDX", "r+", 1, seg);
    ASSERT_NE(ix, nullptr);
    // The lock is held for the rest of the test, and the inserts and deletes run under it.
    ASSERT_EQ(bpt_lock(ix, LOCK_WRITE), 0);
  }
  void TearDown() override {
    // The pointer is null when SetUp failed to open the index or a test has closed it for good.
    if (ix) bpt_close(ix);
  }
  // Stores the lowest byte first, matching u32, so a value put in by key() comes back unchanged
  // from cursor_key() and leaves().
  static std::vector<uint8_t> key(uint32_t v) { return {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16), (uint8_t)(v >> 24)}; }
  // A failed ASSERT here returns from this helper only; the calling test records the failure and
  // goes on.
  void insert(std::initializer_list<uint32_t> values) {
    for (uint32_t v : values) ASSERT_EQ(bpt_insert(ix, key(v).data()), 0) << v;
  }
  void insert_range(uint32_t from, uint32_t to, uint32_t step = 1) {
    for (uint32_t v = from; v <= to; v += step) ASSERT_EQ(bpt_insert(ix, key(v).data()), 0) << v;
  }
  // Returns 0 when the cursor is on no key. The tests store only values above 0, so the two cannot
  // be confused.
  uint32_t cursor_key() {
    std::vector<uint8_t> k(4);
    if (bpt_get_key(ix, k.data()) != 0) return 0;
    return u32(k, 0);
  }
  // The leaves in chain order, read from the file's bytes.
  Leaves leaves() {
    std::vector<uint8_t> b = read_file_bytes("T.TDX");
    Leaves out;
    // A node is 10 bytes of links and count, 10 keys of 4 bytes and 11 child numbers of 4 bytes:
    // 94 in all. The same order and key size as in SetUp are built in, so this works for T.TDX
    // only.
    size_t node = 10 + 10 * 4 + 44;
    // Starts from the first leaf in the header at byte 14 and follows the next link at byte 4 of
    // each node; node n starts at 30 + (n - 1) * 94. The limit of 1000 leaves ends the loop if the
    // chain runs in a circle.
    for (uint32_t n = u32(b, 14); n != 0 && out.size() < 1000; n = u32(b, 30 + (n - 1) * node + 4)) {
      size_t off = 30 + (n - 1) * node;
      std::vector<uint32_t> keys;
      for (int i = 0; i < (b[off + 8] | b[off + 9] << 8); ++i) keys.push_back(u32(b, off + 10 + 4 * i));
      out.push_back(keys);
    }
    return out;
  }
  // Reads the file anew on each call. The offsets used are 10 for the root, 14 and 18 for the
  // first and last leaf, 22 for the key count and 26 for the height.
  uint32_t header(size_t at) { return u32(read_file_bytes("T.TDX"), at); }
  void check() { EXPECT_EQ(check_index_file("T.TDX", 1, seg), ""); }
};

std::vector<size_t> sizes(const Leaves& l) {
  std::vector<size_t> s;
  for (auto& leaf : l) s.push_back(leaf.size());
  return s;
}

TEST_F(IndexTest, SearchOnEmptyAndPastTheEnds) {
  // A search returns 1 for an exact match and 0 for none. After a miss the cursor stands on the
  // next greater key, or has node 0 when there is none, as in an empty tree.
  EXPECT_EQ(bpt_find(ix, key(5).data()), 0);
  EXPECT_EQ(ix->cursor_node, 0u);
  EXPECT_EQ(bpt_first(ix), -1);
  EXPECT_EQ(error_word, BPT_ERR_NO_KEY);
  insert_range(10, 110, 10);   // leaves 10..50 and 60..110
  EXPECT_EQ(bpt_find(ix, key(200).data()), 0);
  EXPECT_EQ(ix->cursor_node, 0u);
  EXPECT_EQ(bpt_find(ix, key(55).data()), 0);
  EXPECT_EQ(cursor_key(), 60u) << "between two leaves: the next leaf's first key";
  EXPECT_EQ(bpt_find(ix, key(1).data()), 0);
  EXPECT_EQ(cursor_key(), 10u);
  EXPECT_EQ(bpt_find(ix, key(110).data()), 1);
  // Stepping off the end is a success with cursor node 0, not an error, so a loop has to test the
  // node as well as the result.
  EXPECT_EQ(bpt_next(ix), 0);
  EXPECT_EQ(ix->cursor_node, 0u) << "past the last key";
  EXPECT_EQ(bpt_next(ix), 0);
  EXPECT_EQ(cursor_key(), 10u) << "the step after that starts again";
}

TEST_F(IndexTest, FirstKeyMakesALeafRoot) {
  insert({42});
  EXPECT_EQ(header(26), 1u);               // height
  EXPECT_EQ(header(10), header(14));       // root = first leaf
  EXPECT_EQ(header(14), header(18));       // first = last
  EXPECT_EQ(header(22), 1u);
  EXPECT_EQ(cursor_key(), 42u);
  EXPECT_EQ(bpt_insert(ix, key(42).data()), -1);
  EXPECT_EQ(error_word, BPT_ERR_DUPLICATE);
}

TEST_F(IndexTest, InsertionShiftsBeforeItSplits) {
  insert_range(10, 110, 10);
  EXPECT_EQ(sizes(leaves()), (std::vector<size_t>{5, 6})) << "the eleventh key splits the root leaf";
  EXPECT_EQ(header(26), 2u);

  // A full left leaf with a right sibling of 7: 11 and 7 become 9 and 9.
  insert({120, 11, 12, 13, 14, 15});
  EXPECT_EQ(sizes(leaves()), (std::vector<size_t>{10, 7}));
  // The full leaf ends in 30, 40, 50 once 16 is counted in. Evening out 18 keys gives 9 to each
  // side, so 40 and 50 move right and 40 becomes the first key there.
  insert({16});
  Leaves l = leaves();
  EXPECT_EQ(sizes(l), (std::vector<size_t>{9, 9}));
  EXPECT_EQ(l[1].front(), 40u);
  EXPECT_EQ(cursor_key(), 16u);
  check();
}

TEST_F(IndexTest, LastChildShiftsIntoItsLeftSibling) {
  insert_range(10, 150, 10);   // 5 and 10
  EXPECT_EQ(sizes(leaves()), (std::vector<size_t>{5, 10}));
  // The full leaf is the last child and has no right sibling, so its 11 keys, counting 160, are
  // shared with the 5 on the left: 8 and 8. The cursor must follow the new key to where it ends
  // up.
  insert({160});
  EXPECT_EQ(sizes(leaves()), (std::vector<size_t>{8, 8}));
  EXPECT_EQ(cursor_key(), 160u);
  EXPECT_EQ(bpt_next(ix), 0);
  EXPECT_EQ(ix->cursor_node, 0u);
  check();
}

TEST_F(IndexTest, AFullLeafBetweenFullSiblingsSplits) {
  // The right leaf keeps passing keys to the left one until both hold 10. The twenty-first key
  // finds no room in either, and the right leaf splits into 5 and 6.
  insert_range(10, 210, 10);   // shifts left, then a split: 10, 5, 6
  ASSERT_EQ(sizes(leaves()), (std::vector<size_t>{10, 5, 6}));
  Leaves l = leaves();
  insert_range(l[2].back() + 10, l[2].back() + 40, 10);   // last leaf to 10
  // Fills the middle leaf, 110 to 150, with 151 to 155. These stay below 160, the first key of the
  // last leaf, so they cannot land there.
  for (uint32_t v = l[1].back() + 1; leaves()[1].size() < 10; ++v) insert({v});
  ASSERT_EQ(sizes(leaves()), (std::vector<size_t>{10, 10, 10}));
  uint32_t extra = leaves()[1].back() + 1;
  // 156 goes into the middle leaf while both neighbours are full, so a split is the only way left.
  // It ends the upper half, which makes the next step cross into the old last leaf at 160.
  insert({extra});
  EXPECT_EQ(sizes(leaves()), (std::vector<size_t>{10, 5, 6, 10}));
  EXPECT_EQ(cursor_key(), extra);
  EXPECT_EQ(bpt_next(ix), 0);
  EXPECT_EQ(cursor_key(), leaves()[3].front()) << "the walk goes on in key order";
  check();
}

TEST_F(IndexTest, DeletionKeepsSeparatorsBorrowsAndMerges) {
  insert_range(10, 110, 10);   // 10..50 | 60..110, separator 60
  // The right leaf drops from 6 to 5, still the minimum, so no keys move and the parent is left
  // alone.
  ASSERT_EQ(bpt_delete(ix, key(60).data()), 0);
  EXPECT_EQ(ix->cursor_node, 0u);
  EXPECT_EQ(sizes(leaves()), (std::vector<size_t>{5, 5}));
  EXPECT_EQ(bpt_find(ix, key(60).data()), 0) << "the separator 60 stays, the key is gone";
  EXPECT_EQ(cursor_key(), 70u);
  EXPECT_EQ(bpt_delete(ix, key(60).data()), -1);
  EXPECT_EQ(error_word, BPT_ERR_NO_KEY);
  check();
  insert({60});   // equal to the separator left over: no duplicate
  EXPECT_EQ(sizes(leaves()), (std::vector<size_t>{5, 6}));

  // A leaf of 5 losing one borrows from its right sibling of 6.
  ASSERT_EQ(bpt_delete(ix, key(10).data()), 0);
  Leaves l = leaves();
  EXPECT_EQ(sizes(l), (std::vector<size_t>{5, 5}));
  EXPECT_EQ(l[1].front(), 70u);
  EXPECT_EQ(bpt_find(ix, key(65).data()), 0);
  EXPECT_EQ(cursor_key(), 70u);
  check();

  // A last child of 5 losing one merges with its left sibling of 5, and the
  // root of one key gives way to the merged leaf.
  ASSERT_EQ(bpt_delete(ix, key(110).data()), 0);
  EXPECT_EQ(sizes(leaves()), (std::vector<size_t>{9}));
  EXPECT_EQ(header(26), 1u);
  check();
  std::vector<uint32_t> rest = leaves()[0];
  // A root leaf has no lower limit, so these deletions can run down to nothing. The last one must
  // clear the root, the leaf links and the count.
  for (uint32_t v : rest) ASSERT_EQ(bpt_delete(ix, key(v).data()), 0);
  EXPECT_EQ(header(26), 0u);
  EXPECT_EQ(header(10), 0u);
  EXPECT_EQ(header(14), 0u);
  EXPECT_EQ(header(22), 0u);
  check();
}

TEST_F(IndexTest, ADescendingSegmentReversesTheOrder) {
  bpt_close(ix);
  KeySegment down[2] = {{0, 2, kdb_cmp_ushort, KEY_DESCENDING}, {2, 2, kdb_cmp_ushort, KEY_ASCENDING}};
  // At order 5 a node holds 4 keys, so the fifth insertion splits the root leaf and the walk below
  // has to cross between leaves.
  ASSERT_EQ(bpt_create("D.TDX", 5, 4, 2, down), 0);
  ix = bpt_open("D.TDX", "r+", 2, down);
  ASSERT_NE(ix, nullptr);
  ASSERT_EQ(bpt_lock(ix, LOCK_WRITE), 0);
  uint32_t values[] = {0x00010001, 0x00020003, 0x00030001, 0x00010002, 0x00030002};
  for (uint32_t v : values) ASSERT_EQ(bpt_insert(ix, key(v).data()), 0);
  std::vector<uint32_t> order;
  // The node test ends the loop: stepping past the last key also returns 0, and one more step
  // would start again at the first key.
  for (int r = bpt_first(ix); r == 0 && ix->cursor_node != 0; r = bpt_next(ix)) order.push_back(cursor_key());
  EXPECT_EQ(order, (std::vector<uint32_t>{0x00020003, 0x00010002, 0x00030002, 0x00010001, 0x00030001}))
      << "the low half descending, the high half ascending among equal low halves";
  EXPECT_EQ(check_index_file("D.TDX", 2, down), "");
}

// A search that follows another takes the path a fresh search takes, whether
// its key lies within the last search's leaf bounds or not, and whether the
// tree changed or the handle was locked again in between.
TEST_F(IndexTest, ASearchAfterAnotherMatchesAFreshOne) {
  // Sync is switched off while 2000 keys go in, and the old setting is put back at the end because
  // the flag is global to the tests that follow.
  bool sync = blk_sync_enabled;
  blk_sync_enabled = false;
  insert_range(2, 4000, 2);   // height 4 at order 11
  ASSERT_GE(ix->header.height, 4u);
  struct Step {
    uint32_t first, second;
    const char* between;   // "", "insert", "delete" or "relock"
  } steps[] = {
      {100, 100, ""},     {100, 101, ""},      {100, 102, ""},       {100, 140, ""},   {100, 3000, ""},
      {3000, 100, ""},    {1, 2, ""},          {4001, 3999, ""},     {4001, 5000, ""}, {0, 4000, ""},
      {500, 503, "insert"}, {502, 505, "insert"}, {800, 802, "delete"}, {802, 804, "delete"}, {900, 901, "relock"},
  };
  // A second handle on the same file serves as the reference. It is locked and unlocked for every
  // step, so that it reads the state ix has just written.
  IndexFile* fresh = bpt_open("T.TDX", "r", 1, seg);
  ASSERT_NE(fresh, nullptr);
  for (const Step& st : steps) {
    std::string what = std::to_string(st.first) + " then " + std::to_string(st.second) + " " + st.between;
    ASSERT_GE(bpt_find(ix, key(st.first).data()), 0) << what;
    std::string between = st.between;
    int16_t r = 0;
    // Only even keys were loaded, so first + 1 is new for 500 and 502, and the keys to delete, 800
    // and 802, are present.
    if (between == "insert") r = bpt_insert(ix, key(st.first + 1).data());
    if (between == "delete") r = bpt_delete(ix, key(st.first).data());
    if (between == "relock") r = bpt_lock(ix, LOCK_WRITE);
    ASSERT_EQ(r, 0) << what;
    int16_t found = bpt_find(ix, key(st.second).data());
    // The comparison below also needs this change of lock to leave the cursor and path of ix as
    // the search set them.
    ASSERT_EQ(bpt_lock(ix, LOCK_READ), 0);   // the changes reach the file for the fresh handle
    ASSERT_EQ(bpt_lock(fresh, LOCK_READ), 0);
    EXPECT_EQ(found, bpt_find(fresh, key(st.second).data())) << what;
    EXPECT_EQ(ix->cursor_node, fresh->cursor_node) << what;
    EXPECT_EQ(ix->cursor_slot, fresh->cursor_slot) << what;
    // Equal cursors are not enough: a wrong slot higher up would do no harm here but would mislead
    // a later insert or delete that uses the path.
    for (uint32_t level = 0; level <= fresh->header.height; ++level) {
      EXPECT_EQ(ix->path[level].node, fresh->path[level].node) << what << " level " << level;
      EXPECT_EQ(ix->path[level].slot, fresh->path[level].slot) << what << " level " << level;
    }
    ASSERT_EQ(bpt_lock(fresh, LOCK_UNLOCK), 0);
    ASSERT_EQ(bpt_lock(ix, LOCK_WRITE), 0);
  }
  ASSERT_EQ(bpt_close(fresh), 0);
  blk_sync_enabled = sync;
  check();
}

TEST_F(IndexTest, OpenRefusesShortMarkedAndMismatchedFiles) {
  bpt_close(ix);
  ix = nullptr;
  // The tree is still empty, so the good file is just its 30-byte header.
  std::vector<uint8_t> good = read_file_bytes("T.TDX");
  auto write = [](const std::vector<uint8_t>& b) {
    FILE* f = dos_fopen("T.TDX", "wb");
    fwrite(b.data(), 1, b.size(), f);
    fclose(f);
  };
  struct {
    const char* what;
    size_t at;
    uint8_t value;
    size_t size;
    // Each case changes one byte or the length and leaves the rest valid. Root 7 is out of range
    // because the file has no nodes at all, and the first case only cuts the header to 29 bytes.
    int16_t error;
  } cases[] = {
      {"shorter than the header", 0, 0, 29, BPT_ERR_EOF},
      {"marked mid-update", 8, 1, 30, BPT_ERR_CORRUPT},
      {"order below 3", 4, 2, 30, BPT_ERR_CORRUPT},
      {"root outside the file", 10, 7, 30, BPT_ERR_CORRUPT},
  };
  for (auto& c : cases) {
    std::vector<uint8_t> b = good;
    b.resize(c.size);
    if (c.at < b.size()) b[c.at] = c.value;
    write(b);
    EXPECT_EQ(bpt_open("T.TDX", "r", 1, seg), nullptr) << c.what;
    EXPECT_EQ(error_word, c.error) << c.what;
  }
  // The good file goes back first, so that the 8-byte segment against a 4-byte key is the only
  // thing wrong.
  write(good);
  KeySegment wide[1] = {{0, 8, kdb_cmp_ulong, KEY_ASCENDING}};
  EXPECT_EQ(bpt_open("T.TDX", "r", 1, wide), nullptr) << "a segment past the key size";
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
  EXPECT_EQ(bpt_create("T.TDX", 11, 4, 1, seg), -1);
  EXPECT_EQ(error_word, ERR_FILE_EXISTS);
}

}  // namespace
