// The consistency checker itself: it passes a whole database and names the
// broken invariant of each damaged copy.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/dos_file.h"
#include "tests/engine/checker.h"
#include "tests/engine/engine_test_util.h"
#include "tests/engine/test_dir.h"

namespace {

const DbShape& S = SMALL_SHAPE;
// A block is 16 record bytes behind two 4-byte links, next at offset 0 and previous at 4, so the
// record's own bytes start at offset 8.
constexpr size_t DATA_BLOCK = 16 + 8;
constexpr size_t KEY = 8 + 4;
// Ten header bytes, room for 10 entries of 12 bytes and for 11 child numbers of 4 bytes: 10 + 120
// + 44 = 174. The first child therefore sits at offset 130.
constexpr size_t NODE = 10 + 10 * KEY + 44;

using Bytes = std::vector<uint8_t>;

uint32_t u32(const Bytes& b, size_t at) {
  return (uint32_t)b[at] | (uint32_t)b[at + 1] << 8 | (uint32_t)b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}
void put32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (uint8_t)(v >> (8 * i));
}
// Block numbers start at 1, behind a 20-byte header: record_at(2) is 20 + 24 = 44. Zero must not
// be passed, as n - 1 would wrap.
size_t record_at(uint32_t n) { return 20 + (n - 1) * DATA_BLOCK; }
size_t node_at(uint32_t n) { return 30 + (n - 1) * NODE; }

void write(const char* name, const Bytes& b) {
  FILE* f = dos_fopen(name, "wb");
  fwrite(b.data(), 1, b.size(), f);
  fclose(f);
}

struct Damage {
  const char* what;
  bool index;   // which file the damage goes to
  std::function<void(Bytes&)> apply;
  const char* expected;   // a word of the checker's verdict
};

TEST(Checker, NamesEachBrokenInvariant) {
  TestDir dir;
  FieldDef f[2];
  shape_fields(S, f);
  ASSERT_EQ(kdb_create(S.name, S.record_size, 2, f), 0);
  KeyedDb* db = kdb_open(S.name, "r+", 2, f);
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
  // 7 and 40 share no factor, so i * 7 % 40 takes each value from 0 to 39 once and the keys 100 to
  // 139 go in out of order: 100, 107, 114 and so on.
  for (int i = 0; i < 40; ++i) ASSERT_EQ(kdb_insert(db, make_record(S, std::to_string(100 + i * 7 % 40), "b").data()), 0);
  ASSERT_EQ(kdb_find_by_key(db, 0, make_record(S, "105", "").data()), 1);
  // Leaves a block on the free list; the case that links a record to the free-list head at offset
  // 0 needs one.
  ASSERT_EQ(kdb_delete(db), 0);
  ASSERT_EQ(kdb_close(db), 0);
  const Bytes data = read_file_bytes(S.name), index = read_file_bytes(S.index);
  ASSERT_EQ(check_database(S.name, 2, f), "");
  uint32_t root = u32(index, 10), first_leaf = u32(index, 14);

  const Damage cases[] = {
      {"record count", false, [](Bytes& b) { put32(b, 16, u32(b, 16) + 1); }, "count"},
      {"previous link", false, [](Bytes& b) { put32(b, record_at(u32(b, 12)) + 4, 0); }, "previous"},
      {"mark left set", false, [](Bytes& b) { b[6] = 1; }, "flags"},
      {"free block reused as a record link", false,
       [](Bytes& b) { put32(b, record_at(u32(b, 12)), u32(b, 0)); }, "free"},
      {"partial block", false, [](Bytes& b) { b.push_back(0); }, "partial"},
      {"record bytes differ from the key", false, [](Bytes& b) { b[record_at(u32(b, 8)) + 8] ^= 1; }, "differs"},
      {"leaf keys swapped", true,
       [first_leaf](Bytes& b) {
         // Swaps two whole entries, positions included, so each key still goes with its own record
         // and just the order is broken.
         size_t at = node_at(first_leaf) + 10;
         for (size_t i = 0; i < KEY; ++i) std::swap(b[at + i], b[at + KEY + i]);
       },
       "order"},
      {"leaf under-filled", true, [first_leaf](Bytes& b) { b[node_at(first_leaf) + 8] = 1; }, "fill"},
      {"sibling link", true, [first_leaf](Bytes& b) { put32(b, node_at(first_leaf) + 4, 0); }, "sibling"},
      {"key count", true, [](Bytes& b) { put32(b, 22, u32(b, 22) - 1); }, "count"},
      {"child points at itself", true, [root](Bytes& b) { put32(b, node_at(root) + 10 + 10 * KEY, root); }, "twice"},
      {"height", true, [](Bytes& b) { put32(b, 26, u32(b, 26) + 1); }, ""},
  };
  // Each case starts from fresh copies and both files are rewritten, so no damage carries over.
  // The height case expects an empty word, which find locates in any text, so there the non-empty
  // check alone decides.
  for (const Damage& c : cases) {
    Bytes d = data, x = index;
    c.apply(c.index ? x : d);
    write(S.name, d);
    write(S.index, x);
    std::string verdict = check_database(S.name, 2, f);
    EXPECT_NE(verdict, "") << c.what;
    EXPECT_NE(verdict.find(c.expected), std::string::npos) << c.what << ": " << verdict;
  }
}

}  // namespace
