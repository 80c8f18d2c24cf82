// Damaged database files: single-byte flips, truncation at every block
// boundary, cycles in links and children, numbers out of range. Every case
// must end with known error codes, bounded walks and free slots (see
// exercise.h). Damage to what the operations rely on must give an error, or
// else leave files that the consistency checker passes after the changes.
// A watchdog turns a hang into a failure.
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "tests/engine/checker.h"
#include "tests/engine/fuzz/exercise.h"
#include "tests/engine/test_dir.h"

namespace {

constexpr size_t TDB_HEAD = 20;
constexpr size_t TDB_BLOCK = EXERCISE_REC + 8;
constexpr size_t TDX_HEAD = 30;
constexpr size_t ORDER = 11;
constexpr size_t KEY_SIZE = EXERCISE_KEY + 4;
constexpr size_t NODE = 10 + (ORDER - 1) * KEY_SIZE + 4 * ORDER;
constexpr size_t CHILDREN_AT = 10 + (ORDER - 1) * KEY_SIZE;

uint32_t get32(const std::string& s, size_t off) {
  return (uint32_t)(uint8_t)s[off] | (uint32_t)(uint8_t)s[off + 1] << 8 | (uint32_t)(uint8_t)s[off + 2] << 16 |
         (uint32_t)(uint8_t)s[off + 3] << 24;
}

void put(std::string& s, size_t off, int width, uint32_t v) {
  for (int i = 0; i < width; ++i) s[off + i] = (char)(v >> (8 * i) & 0xFF);
}

size_t record_at(uint32_t n) { return TDB_HEAD + (n - 1) * TDB_BLOCK; }
size_t node_at(uint32_t n) { return TDX_HEAD + (n - 1) * NODE; }
uint32_t tdb_end(const std::string& tdb) { return (uint32_t)((tdb.size() - TDB_HEAD) / TDB_BLOCK + 1); }
uint32_t tdx_end(const std::string& tdx) { return (uint32_t)((tdx.size() - TDX_HEAD) / NODE + 1); }

struct Images {
  std::string tdb, tdx;
};

// The live record blocks of an undamaged data file, in file order.
std::vector<uint32_t> live_records(const std::string& tdb) {
  std::vector<uint32_t> out;
  for (uint32_t n = get32(tdb, 8); n != 0 && out.size() < tdb.size(); n = get32(tdb, record_at(n))) out.push_back(n);
  return out;
}

// The leaves of an undamaged index, in chain order.
std::vector<uint32_t> leaves(const std::string& tdx) {
  std::vector<uint32_t> out;
  for (uint32_t n = get32(tdx, 14); n != 0 && out.size() < tdx.size(); n = get32(tdx, node_at(n) + 4))
    out.push_back(n);
  return out;
}

// Every node reachable from the root of an undamaged index.
std::set<uint32_t> live_nodes(const std::string& tdx) {
  std::set<uint32_t> out;
  std::vector<uint32_t> todo;
  if (get32(tdx, 10)) todo.push_back(get32(tdx, 10));
  while (!todo.empty()) {
    uint32_t n = todo.back();
    todo.pop_back();
    if (!out.insert(n).second) continue;
    size_t at = node_at(n);
    if (get32(tdx, at + CHILDREN_AT) == 0) continue;
    int count = (uint8_t)tdx[at + 8] | (uint8_t)tdx[at + 9] << 8;
    for (int i = 0; i <= count; ++i) todo.push_back(get32(tdx, at + CHILDREN_AT + 4 * i));
  }
  return out;
}

std::vector<std::string> stored_keys(const std::string& tdb) {
  std::vector<std::string> out;
  for (uint32_t n : live_records(tdb)) out.push_back(tdb.substr(record_at(n) + 8, EXERCISE_KEY));
  return out;
}

class Damaged : public ::testing::Test {
 protected:
  TestDir dir;
  bool old_sync = true;
  int reported = 0;

  void SetUp() override {
    old_sync = blk_sync_enabled;
    blk_sync_enabled = false;
    alarm(300);
  }
  void TearDown() override {
    alarm(0);
    blk_sync_enabled = old_sync;
  }

  Images build(int records, int delete_every) {
    EXPECT_TRUE(exercise_build(records, delete_every)) << "error " << error_word;
    return {exercise_read_file(EXERCISE_TDB), exercise_read_file(EXERCISE_TDX)};
  }

  ExerciseResult run(const Images& im, const std::vector<std::string>& probes = {}) {
    EXPECT_TRUE(exercise_write_file(EXERCISE_TDB, im.tdb));
    EXPECT_TRUE(exercise_write_file(EXERCISE_TDX, im.tdx));
    return exercise_database(probes);
  }

  // Known codes, bounded walks, free slots. With must_fail, an error, or
  // else files that are whole after the changes. Reports only a few cases so
  // that a broken engine stays readable.
  bool check(const ExerciseResult& r, bool must_fail, const std::string& what) {
    std::string whole;
    if (must_fail && r.failures == 0) whole = check_database(EXERCISE_TDB, 2, exercise_fields());
    bool ok = r.bad_codes == 0 && r.endless == 0 && r.leaked_slots == 0 && r.wrong_size == 0 &&
              (!must_fail || r.failures > 0 || whole.empty());
    if (!ok && reported++ < 12)
      ADD_FAILURE() << what << ": " << r.bad_codes << " failures without a known code (last " << r.last_bad_code
                    << "), " << r.endless << " endless walks, " << r.leaked_slots << " slots in use, "
                    << r.wrong_size << " opens accepting a wrong record size, " << r.failures << " failures" << (whole.empty() ? "" : "; no error, and afterwards " + whole);
    return ok;
  }
};

TEST_F(Damaged, FixtureIsSound) {
  Images base = build(150, 7);
  ExerciseResult r = run(base, stored_keys(base.tdb));
  EXPECT_EQ(r.failures, 0) << "first code " << r.first_code;
  EXPECT_TRUE(check(r, false, "undamaged"));
  EXPECT_EQ(r.walked, 150 - 22);
  EXPECT_EQ(get32(base.tdx, 26), 3u) << "the fixture should have three levels";
}

// Every byte of both files, one bit flipped: the low bit on even offsets
// (numbers off by one), the high bit on odd ones (numbers far out of range).
TEST_F(Damaged, SingleByteFlips) {
  Images base = build(30, 9);
  std::vector<std::string> probes = stored_keys(base.tdb);
  // Bytes of live records outside their key and links: data the engine never
  // interprets, so a flip there must leave every operation working.
  std::set<size_t> plain_data;
  for (uint32_t n : live_records(base.tdb))
    for (size_t b = EXERCISE_KEY; b < EXERCISE_REC; ++b) plain_data.insert(record_at(n) + 8 + b);
  for (int file = 0; file < 2; ++file) {
    size_t size = file == 0 ? base.tdb.size() : base.tdx.size();
    for (size_t off = 0; off < size; ++off) {
      uint8_t mask = off % 2 ? 0x80 : 0x01;
      Images im = base;
      std::string& s = file == 0 ? im.tdb : im.tdx;
      s[off] = (char)(s[off] ^ mask);
      ExerciseResult r = run(im, probes);
      std::string what =
          std::string(file == 0 ? "data" : "index") + " byte " + std::to_string(off) + " ^ " + std::to_string(mask);
      check(r, false, what);
      if (file == 0 && plain_data.count(off) && r.failures != 0 && reported++ < 12)
        ADD_FAILURE() << what << ": a flip in plain record data gave error " << r.first_code;
    }
  }
}

TEST_F(Damaged, TruncatedAtEveryBlockBoundary) {
  Images base = build(60, 9);
  std::vector<std::string> probes = stored_keys(base.tdb);
  std::vector<uint32_t> records = live_records(base.tdb);
  std::set<uint32_t> nodes = live_nodes(base.tdx);
  struct Shape {
    bool data;
    size_t head, block;
  };
  for (Shape sh : {Shape{true, TDB_HEAD, TDB_BLOCK}, Shape{false, TDX_HEAD, NODE}}) {
    size_t size = sh.data ? base.tdb.size() : base.tdx.size();
    std::vector<size_t> cuts = {0, 1, sh.head - 1};
    for (size_t at = sh.head; at < size; at += sh.block) {
      cuts.push_back(at);
      cuts.push_back(at + sh.block / 2);
    }
    for (size_t cut : cuts) {
      Images im = base;
      (sh.data ? im.tdb : im.tdx).resize(cut);
      // Losing the header or a block in use must be noticed.
      bool lost = cut < sh.head;
      if (sh.data)
        for (uint32_t n : records) lost = lost || record_at(n) + TDB_BLOCK > cut;
      else
        for (uint32_t n : nodes) lost = lost || node_at(n) + NODE > cut;
      check(run(im, probes), lost, std::string(sh.data ? "data" : "index") + " cut at " + std::to_string(cut));
    }
  }
}

// A damage routine changes the images of a three-level fixture.
struct DamageCase {
  const char* what;
  void (*damage)(Images&);
  bool must_fail;
};

const DamageCase cycle_cases[] = {
    {"record's next link to itself", [](Images& im) { put(im.tdb, record_at(get32(im.tdb, 8)), 4, get32(im.tdb, 8)); }, true},
    {"middle record's next link back to the first",
     [](Images& im) {
       std::vector<uint32_t> r = live_records(im.tdb);
       put(im.tdb, record_at(r[r.size() / 2]), 4, r[0]);
     },
     true},
    {"last record's next link to the first",
     [](Images& im) { put(im.tdb, record_at(get32(im.tdb, 12)), 4, get32(im.tdb, 8)); }, true},
    {"record's previous link to itself",
     [](Images& im) {
       uint32_t n = live_records(im.tdb)[3];
       put(im.tdb, record_at(n) + 4, 4, n);
     },
     false},
    {"free list of the data file in a cycle",
     [](Images& im) {
       uint32_t h = get32(im.tdb, 0);
       put(im.tdb, record_at(h), 4, h);
     },
     true},
    {"free list of the data file leads to a live record",
     [](Images& im) { put(im.tdb, record_at(get32(im.tdb, 0)), 4, live_records(im.tdb)[5]); }, true},
    {"free list of the index starts at a live leaf",
     [](Images& im) { put(im.tdx, 0, 4, leaves(im.tdx).back()); }, true},
    {"leaf's next link to itself", [](Images& im) { put(im.tdx, node_at(get32(im.tdx, 14)) + 4, 4, get32(im.tdx, 14)); }, true},
    {"leaf chain back to the first leaf",
     [](Images& im) {
       std::vector<uint32_t> l = leaves(im.tdx);
       put(im.tdx, node_at(l[l.size() - 2]) + 4, 4, l[0]);
     },
     true},
    {"root's first child is the root",
     [](Images& im) { put(im.tdx, node_at(get32(im.tdx, 10)) + CHILDREN_AT, 4, get32(im.tdx, 10)); }, true},
    {"internal node's first child is itself",
     [](Images& im) {
       uint32_t mid = get32(im.tdx, node_at(get32(im.tdx, 10)) + CHILDREN_AT);
       put(im.tdx, node_at(mid) + CHILDREN_AT, 4, mid);
     },
     true},
    {"internal node's last child is the root",
     [](Images& im) {
       size_t root = node_at(get32(im.tdx, 10));
       int count = (uint8_t)im.tdx[root + 8];
       uint32_t mid = get32(im.tdx, root + CHILDREN_AT + 4 * count);
       int mid_count = (uint8_t)im.tdx[node_at(mid) + 8];
       put(im.tdx, node_at(mid) + CHILDREN_AT + 4 * mid_count, 4, get32(im.tdx, 10));
     },
     true},
};

TEST_F(Damaged, CyclesInLinksAndChildren) {
  Images base = build(150, 7);
  ASSERT_EQ(get32(base.tdx, 26), 3u);
  ASSERT_NE(get32(base.tdb, 0), 0u) << "the fixture should have free record blocks";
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
constexpr uint32_t PAST_END = 0xFFFF0000u;  // replaced by the file's end block
constexpr uint32_t DATA_END = 0xFFFF0001u;  // replaced by the data file's end block

struct NumberCase {
  Where where;
  size_t offset;
  int width;
  uint32_t value;
  bool must_fail;
  int16_t code;  // the first error when not 0
};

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
    std::string what = std::string(data ? "data" : "index") + " where " + std::to_string(c.where) + " offset " +
                       std::to_string(c.offset) + " := " + std::to_string(value);
    ExerciseResult r = run(im, probes);
    check(r, c.must_fail, what);
    if (c.code) {
      EXPECT_FALSE(r.opened) << what;
      EXPECT_EQ(r.first_code, c.code) << what;
    }
  }
}

// A data file whose index is missing or cut short is damage, not a missing
// file: opening refuses it, and creating over it leaves it as it was.
TEST_F(Damaged, MissingOrShortIndex) {
  Images base = build(20, 0);
  struct Case {
    const char* what;
    bool remove;
    size_t keep;
  };
  const Case cases[] = {{"missing", true, 0}, {"empty", false, 0}, {"short of its header", false, TDX_HEAD - 1}};
  for (const Case& c : cases) {
    Images im = base;
    ASSERT_TRUE(exercise_write_file(EXERCISE_TDB, im.tdb));
    if (c.remove)
      std::remove(EXERCISE_TDX);
    else
      ASSERT_TRUE(exercise_write_file(EXERCISE_TDX, im.tdx.substr(0, c.keep)));
    error_word = 0;
    EXPECT_EQ(kdb_open(EXERCISE_TDB, "r+", 2, exercise_fields()), nullptr) << c.what;
    EXPECT_NE(error_word, ERR_NO_FILE) << c.what;
    if (c.remove) {
      EXPECT_EQ(error_word, KDB_ERR_CORRUPT) << c.what;
    }
    EXPECT_TRUE(exercise_code_known(error_word)) << c.what << ": " << error_word;
    EXPECT_NE(kdb_create(EXERCISE_TDB, EXERCISE_REC, 2, exercise_fields()), 0) << c.what;
    EXPECT_EQ(exercise_read_file(EXERCISE_TDB), base.tdb) << c.what << ": the data file changed";
    EXPECT_EQ(exercise_slots_in_use(), 0) << c.what;
  }
}

}  // namespace
