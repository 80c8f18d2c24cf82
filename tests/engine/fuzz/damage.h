// Layout helpers and the fixture of the damaged-file tests: the byte
// positions of the data and index files as the exercise's table lays them
// out, the live blocks of an undamaged pair, and a test fixture that runs the
// exercise on damaged copies without flushes and under a watchdog.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "tests/engine/checker.h"
#include "tests/engine/fuzz/exercise.h"
#include "tests/engine/test_dir.h"

constexpr size_t TDB_HEAD = 20;
constexpr size_t TDB_BLOCK = EXERCISE_REC + 8;
constexpr size_t TDX_HEAD = 30;
constexpr size_t ORDER = 11;
constexpr size_t KEY_SIZE = EXERCISE_KEY + 4;
constexpr size_t NODE = 10 + (ORDER - 1) * KEY_SIZE + 4 * ORDER;
constexpr size_t CHILDREN_AT = 10 + (ORDER - 1) * KEY_SIZE;

inline uint32_t get32(const std::string& s, size_t off) {
  return (uint32_t)(uint8_t)s[off] | (uint32_t)(uint8_t)s[off + 1] << 8 | (uint32_t)(uint8_t)s[off + 2] << 16 |
         (uint32_t)(uint8_t)s[off + 3] << 24;
}

inline void put(std::string& s, size_t off, int width, uint32_t v) {
  for (int i = 0; i < width; ++i) s[off + i] = (char)(v >> (8 * i) & 0xFF);
}

inline size_t record_at(uint32_t n) { return TDB_HEAD + (n - 1) * TDB_BLOCK; }
inline size_t node_at(uint32_t n) { return TDX_HEAD + (n - 1) * NODE; }
inline uint32_t tdb_end(const std::string& tdb) { return (uint32_t)((tdb.size() - TDB_HEAD) / TDB_BLOCK + 1); }
inline uint32_t tdx_end(const std::string& tdx) { return (uint32_t)((tdx.size() - TDX_HEAD) / NODE + 1); }

struct Images {
  std::string tdb, tdx;
};

// The live record blocks of an undamaged data file, in file order.
inline std::vector<uint32_t> live_records(const std::string& tdb) {
  std::vector<uint32_t> out;
  for (uint32_t n = get32(tdb, 8); n != 0 && out.size() < tdb.size(); n = get32(tdb, record_at(n))) out.push_back(n);
  return out;
}

// The leaves of an undamaged index, in chain order.
inline std::vector<uint32_t> leaves(const std::string& tdx) {
  std::vector<uint32_t> out;
  for (uint32_t n = get32(tdx, 14); n != 0 && out.size() < tdx.size(); n = get32(tdx, node_at(n) + 4))
    out.push_back(n);
  return out;
}

// Every node reachable from the root of an undamaged index.
inline std::set<uint32_t> live_nodes(const std::string& tdx) {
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

inline std::vector<std::string> stored_keys(const std::string& tdb) {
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
                    << r.wrong_size << " opens accepting a wrong record size, " << r.failures << " failures"
                    << (whole.empty() ? "" : "; no error, and afterwards " + whole);
    return ok;
  }
};
