// Damaged database files: cycles in links and children, numbers out of
// range. Every case must end with known error codes, bounded walks and free
// slots (see exercise.h), and give an error or else leave files that the
// consistency checker passes after the changes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/engine/fuzz/damage.h"

namespace {

// A damage routine changes the images of a three-level fixture.
struct DamageCase {
  const char* what;
  // A plain function pointer takes only lambdas without captures, so each routine reads the block
  // numbers it needs from the image it is about to change.
  void (*damage)(Images&);
  bool must_fail;
};

// In the data file's header, offset 0 holds the free-list head, 8 the first record and 12 the
// last; in the index's, 0 holds the free-list head, 10 the root and 14 the first leaf. Mind the
// link order: a record block has next at 0 and previous at 4, a leaf has previous at 0 and next at
// 4.
const DamageCase cycle_cases[] = {
    {"record's next link to itself",
     [](Images& im) { put(im.tdb, record_at(get32(im.tdb, 8)), 4, get32(im.tdb, 8)); }, true},
    {"middle record's next link back to the first",
     [](Images& im) {
       // The fixture keeps 128 of its 150 records, so the changed link belongs to entry 128 / 2 =
       // 64, and a forward walk that reaches it comes round to entry 0 instead of ending.
       std::vector<uint32_t> r = live_records(im.tdb);
       put(im.tdb, record_at(r[r.size() / 2]), 4, r[0]);
     },
     true},
    {"last record's next link to the first",
     [](Images& im) { put(im.tdb, record_at(get32(im.tdb, 12)), 4, get32(im.tdb, 8)); }, true},
    {"record's previous link to itself",
     [](Images& im) {
       // The previous link is at offset 4. A walk along the next links does not pass through it,
       // so this case does not demand an error.
       uint32_t n = live_records(im.tdb)[3];
       put(im.tdb, record_at(n) + 4, 4, n);
     },
     false},
    {"free list of the data file in a cycle",
     [](Images& im) {
       // A free block keeps the number of the next free one in its first four bytes, so this list
       // never ends. The head must not be 0 here, which the test asserts on the fixture before it
       // runs the cases.
       uint32_t h = get32(im.tdb, 0);
       put(im.tdb, record_at(h), 4, h);
     },
     true},
    {"free list of the data file leads to a live record",
     [](Images& im) { put(im.tdb, record_at(get32(im.tdb, 0)), 4, live_records(im.tdb)[5]); }, true},
    {"free list of the index starts at a live leaf",
     [](Images& im) { put(im.tdx, 0, 4, leaves(im.tdx).back()); }, true},
    {"leaf's next link to itself",
     [](Images& im) { put(im.tdx, node_at(get32(im.tdx, 14)) + 4, 4, get32(im.tdx, 14)); }, true},
    {"leaf chain back to the first leaf",
     [](Images& im) {
       // The last leaf but one now leads to the start. The index size() - 2 needs two leaves or
       // more, which a tree of three levels has.
       std::vector<uint32_t> l = leaves(im.tdx);
       put(im.tdx, node_at(l[l.size() - 2]) + 4, 4, l[0]);
     },
     true},
    {"root's first child is the root",
     [](Images& im) { put(im.tdx, node_at(get32(im.tdx, 10)) + CHILDREN_AT, 4, get32(im.tdx, 10)); }, true},
    {"internal node's first child is itself",
     [](Images& im) {
       // With three levels the root's child is an internal node with children of its own, so a
       // descent that follows this link stays on the same node.
       uint32_t mid = get32(im.tdx, node_at(get32(im.tdx, 10)) + CHILDREN_AT);
       put(im.tdx, node_at(mid) + CHILDREN_AT, 4, mid);
     },
     true},
    {"internal node's last child is the root",
     [](Images& im) {
       size_t root = node_at(get32(im.tdx, 10));
       // A node with n keys has n + 1 children, so the last is at CHILDREN_AT + 4 * n: with 3
       // keys, 12 bytes after the first. The cast keeps a byte of 0x80 or more from turning
       // negative where char is signed.
       int count = (uint8_t)im.tdx[root + 8];
       uint32_t mid = get32(im.tdx, root + CHILDREN_AT + 4 * count);
       int mid_count = (uint8_t)im.tdx[node_at(mid) + 8];
       put(im.tdx, node_at(mid) + CHILDREN_AT + 4 * mid_count, 4, get32(im.tdx, 10));
     },
     true},
};

TEST_F(Damaged, CyclesInLinksAndChildren) {
  Images base = build(150, 7);
  // The cases that alter an internal node below the root need a middle level; with two levels that
  // child would be a leaf.
  ASSERT_EQ(get32(base.tdx, 26), 3u);
  ASSERT_NE(get32(base.tdb, 0), 0u) << "the fixture should have free record blocks";
  // Taken from the undamaged file, so that every case is probed with keys that were really stored.
  std::vector<std::string> probes = stored_keys(base.tdb);
  for (const DamageCase& c : cycle_cases) {
    Images im = base;
    c.damage(im);
    check(run(im, probes), c.must_fail, c.what);
  }
}

// A number written over one field: where (a header, or a block found in the
// undamaged file), the offset in it, its width and the value.
enum Where { DATA_HEADER, FIRST_RECORD, INDEX_HEADER, ROOT_NODE, FIRST_LEAF };
// The end block depends on the built fixture, so the constant table holds a mark and the test puts
// in the real number. A row cannot use either mark as a literal value; 0xFFFFFFFF differs from
// both.
constexpr uint32_t PAST_END = 0xFFFF0000u;  // replaced by the file's end block
// Positions in leaf entries are block numbers of the data file, so their limit is that file's end
// although the damaged field is in the index.
constexpr uint32_t DATA_END = 0xFFFF0001u;  // replaced by the data file's end block

struct NumberCase {
  Where where;
  // Counted from the start of the header or block that where selects: 10 + EXERCISE_KEY passes a
  // node's 10 header bytes and its first key to reach that entry's position.
  size_t offset;
  int width;
  uint32_t value;
  bool must_fail;
  int16_t code;  // the first error when not 0
};

// Near misses stand beside extremes: the fixture's height is 3, so 2 and 4 are tried as well as 0
// and 0xFFFFFFFF. Rows with must_fail false change fields whose damage a run may pass over, such
// as a previous link or the index header's key count.
const NumberCase number_cases[] = {
    {DATA_HEADER, 4, 2, 0, true, 0},                  // record size
    {DATA_HEADER, 4, 2, 3, true, 0},
    {DATA_HEADER, 4, 2, EXERCISE_REC + 1, true, 0},
    {DATA_HEADER, 4, 2, 4 * EXERCISE_REC, true, 0},
    {DATA_HEADER, 4, 2, 0xFFFF, true, 0},
    {DATA_HEADER, 6, 2, HDR_UPDATING, true, KDB_ERR_CORRUPT},  // flags
    {DATA_HEADER, 8, 4, PAST_END, true, 0},           // first record
    {DATA_HEADER, 8, 4, 0xFFFFFFFF, true, 0},
    {DATA_HEADER, 12, 4, PAST_END, false, 0},         // last record
    {DATA_HEADER, 12, 4, 0xFFFFFFFF, false, 0},
    {DATA_HEADER, 16, 4, 0, true, 0},                 // record count
    {DATA_HEADER, 16, 4, 0xFFFFFFFF, false, 0},
    {DATA_HEADER, 0, 4, PAST_END, true, 0},           // free-list head
    {DATA_HEADER, 0, 4, 0xFFFFFFFF, true, 0},
    {FIRST_RECORD, 0, 4, PAST_END, true, 0},          // next link
    {FIRST_RECORD, 0, 4, 0xFFFFFFFF, true, 0},
    {FIRST_RECORD, 4, 4, 0xFFFFFFFF, false, 0},       // previous link
    {INDEX_HEADER, 4, 2, 0, true, 0},                 // order
    {INDEX_HEADER, 4, 2, 2, true, 0},
    {INDEX_HEADER, 4, 2, 3, true, 0},
    {INDEX_HEADER, 4, 2, 12, true, 0},
    {INDEX_HEADER, 4, 2, 0x7FFF, true, 0},
    {INDEX_HEADER, 4, 2, 0x8000, true, 0},
    {INDEX_HEADER, 6, 2, 0, true, 0},                 // key size
    {INDEX_HEADER, 6, 2, KEY_SIZE - 1, true, 0},
    {INDEX_HEADER, 6, 2, KEY_SIZE + 1, true, 0},
    {INDEX_HEADER, 6, 2, 0xFFFF, true, 0},
    {INDEX_HEADER, 8, 2, HDR_UPDATING, true, KDB_ERR_CORRUPT},  // flags
    {INDEX_HEADER, 10, 4, 0, true, 0},                // root
    {INDEX_HEADER, 10, 4, PAST_END, true, 0},
    {INDEX_HEADER, 10, 4, 0xFFFFFFFF, true, 0},
    {INDEX_HEADER, 14, 4, 0, true, 0},                // first leaf
    {INDEX_HEADER, 14, 4, PAST_END, true, 0},
    {INDEX_HEADER, 14, 4, 0xFFFFFFFF, true, 0},
    {INDEX_HEADER, 18, 4, 0, false, 0},               // last leaf
    {INDEX_HEADER, 18, 4, 0xFFFFFFFF, false, 0},
    {INDEX_HEADER, 22, 4, 0, false, 0},               // key count
    {INDEX_HEADER, 22, 4, 0xFFFFFFFF, false, 0},
    {INDEX_HEADER, 26, 4, 0, true, 0},                // height
    {INDEX_HEADER, 26, 4, 1, true, 0},
    {INDEX_HEADER, 26, 4, 2, true, 0},
    {INDEX_HEADER, 26, 4, 4, true, 0},
    {INDEX_HEADER, 26, 4, 100, true, 0},
    {INDEX_HEADER, 26, 4, 0xFFFFFFFF, true, 0},
    {INDEX_HEADER, 0, 4, PAST_END, true, 0},          // free-list head
    {INDEX_HEADER, 0, 4, 0xFFFFFFFF, true, 0},
    {ROOT_NODE, 8, 2, 0, true, 0},                    // key count
    {ROOT_NODE, 8, 2, ORDER, true, 0},
    {ROOT_NODE, 8, 2, 0x7FFF, true, 0},
    {ROOT_NODE, 8, 2, 0xFFFF, true, 0},
    {ROOT_NODE, CHILDREN_AT, 4, 0, true, 0},          // first child
    {ROOT_NODE, CHILDREN_AT, 4, PAST_END, true, 0},
    {ROOT_NODE, CHILDREN_AT, 4, 0xFFFFFFFF, true, 0},
    {FIRST_LEAF, 8, 2, ORDER, true, 0},               // key count
    {FIRST_LEAF, 8, 2, 0xFFFF, true, 0},
    {FIRST_LEAF, 0, 4, 0xFFFFFFFF, false, 0},         // previous leaf
    {FIRST_LEAF, 4, 4, PAST_END, true, 0},            // next leaf
    {FIRST_LEAF, 4, 4, 0xFFFFFFFF, true, 0},
    {FIRST_LEAF, 10 + EXERCISE_KEY, 4, 0, true, 0},   // position of the first entry
    {FIRST_LEAF, 10 + EXERCISE_KEY, 4, DATA_END, true, 0},
    {FIRST_LEAF, 10 + EXERCISE_KEY, 4, 0xFFFFFFFF, true, 0},
    {FIRST_LEAF, CHILDREN_AT, 4, 1, true, 0},         // a leaf with a child
};

TEST_F(Damaged, NumbersOutOfRange) {
  Images base = build(150, 7);
  ASSERT_EQ(get32(base.tdx, 26), 3u);
  std::vector<std::string> probes = stored_keys(base.tdb);
  for (const NumberCase& c : number_cases) {
    Images im = base;
    // Selects the file to damage and also which file's end PAST_END means; a new place in the data
    // file must be added to this test.
    bool data = c.where == DATA_HEADER || c.where == FIRST_RECORD;
    std::string& s = data ? im.tdb : im.tdx;
    size_t at = c.where == FIRST_RECORD ? record_at(get32(base.tdb, 8))
                : c.where == ROOT_NODE  ? node_at(get32(base.tdx, 10))
                : c.where == FIRST_LEAF ? node_at(get32(base.tdx, 14))
                                        : 0;
    uint32_t value = c.value == PAST_END ? (data ? tdb_end(base.tdb) : tdx_end(base.tdx))
                     : c.value == DATA_END ? tdb_end(base.tdb)
                                           : c.value;
    put(s, at + c.offset, c.width, value);
    // The place is printed as its enum number: "data where 1 offset 0" is the first record's next
    // link. The value is the one written, with marks already replaced.
    std::string what = std::string(data ? "data" : "index") + " where " + std::to_string(c.where) + " offset " +
                       std::to_string(c.offset) + " := " + std::to_string(value);
    ExerciseResult r = run(im, probes);
    check(r, c.must_fail, what);
    // Just the two HDR_UPDATING rows set a code: opening itself must refuse the files, with that
    // code as the first error.
    if (c.code) {
      EXPECT_FALSE(r.opened) << what;
      EXPECT_EQ(r.first_code, c.code) << what;
    }
  }
}

}  // namespace
