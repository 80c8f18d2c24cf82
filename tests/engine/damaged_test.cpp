// Damaged database files: single-byte flips, truncation at every block
// boundary, a record size other than the table's, a missing index. Every
// case must end with known error codes, bounded walks and free slots (see
// exercise.h); losing what the operations rely on must give an error.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/engine/fuzz/damage.h"

namespace {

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

// The callers' records are as long as their field tables say. A data file
// whose header gives another record size must be refused, also when it holds
// no records (so that its length cannot give the damage away): otherwise
// every read or insert copies past the caller's record.
TEST_F(Damaged, RecordSizeOtherThanTheTable) {
  Images base = build(0, 0);
  for (uint32_t size : {EXERCISE_REC - 1, EXERCISE_REC + 1, 40, 2072}) {
    Images im = base;
    put(im.tdb, 4, 2, size);
    ExerciseResult r = run(im);
    EXPECT_EQ(r.wrong_size, 0) << "record size " << size << " accepted";
    EXPECT_GT(r.failures, 0) << "record size " << size;
    check(r, false, "record size " + std::to_string(size));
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
