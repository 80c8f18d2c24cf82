// The write-back of held changes: with flushes off, changed blocks stay in
// memory until the unlock or the close and then reach the file in block
// order. The files must then hold exactly the bytes that writing each change
// as it ends, block by block, leaves there (flushes on, the flushes
// themselves skipped), also when the held store is much smaller than the
// file and has to give way.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/block_file.h"
#include "engine/keyed_db.h"
#include "platform/dos_file.h"
#include "tests/engine/checker.h"
#include "tests/engine/engine_test_util.h"
#include "tests/engine/test_dir.h"

namespace {

int skip_flushes(int, int is_sync, long, long) { return is_sync ? DOS_FAULT_LOST : 0; }

enum class Writing { BlockByBlock, Held, HeldInASmallStore };

// Unique keys in a scattered order: 26^4 four-letter keys walked with a step
// prime to their count.
std::string key_of(const DbShape& s, int i) {
  uint32_t n = (uint32_t)(((uint64_t)i * 7919u + 12345u) % 456976u);
  std::string k;
  for (int d = 0; d < 4; ++d, n /= 26) k += (char)('A' + n % 26);
  return s.key_length > 5 ? "plan " + k + " " + std::to_string(i % 97) : k;
}

using Snapshots = std::vector<std::vector<uint8_t>>;

void snap(const DbShape& s, Snapshots* out) {
  out->push_back(read_file_bytes(s.name));
  out->push_back(read_file_bytes(s.index));
}

// Inserts count records under one lock, unlocks; deletes every third and
// inserts half of those again, unlocks; inserts a few more and closes
// without unlocking. The files as they stand after each of the three.
Snapshots write_database(const DbShape& s, int count, Writing how) {
  TestDir dir;
  bool sync = blk_sync_enabled;
  size_t limit = blk_held_limit;
  blk_sync_enabled = how == Writing::BlockByBlock;
  if (how == Writing::HeldInASmallStore) blk_held_limit = 64u << 10;
  dos_fault_hook = skip_flushes;
  Snapshots shots;
  FieldDef f[2];
  shape_fields(s, f);
  EXPECT_EQ(kdb_create(s.name, s.record_size, 2, f), 0);
  KeyedDb* db = kdb_open(s.name, "r+", 2, f);
  EXPECT_NE(db, nullptr);
  if (db) {
    EXPECT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
    for (int i = 0; i < count; ++i) EXPECT_EQ(kdb_insert(db, make_record(s, key_of(s, i), key_of(s, i * 3)).data()), 0);
    EXPECT_EQ(kdb_lock(db, LOCK_UNLOCK), 0);
    snap(s, &shots);
    EXPECT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
    for (int i = 0; i < count; i += 3) {
      std::vector<uint8_t> key = make_record(s, key_of(s, i), "");
      EXPECT_EQ(kdb_find_by_key(db, 0, key.data()), 1);
      EXPECT_EQ(kdb_delete(db), 0);
    }
    for (int i = 0; i < count; i += 6) EXPECT_EQ(kdb_insert(db, make_record(s, key_of(s, i), "again").data()), 0);
    EXPECT_EQ(kdb_lock(db, LOCK_UNLOCK), 0);
    snap(s, &shots);
    EXPECT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
    for (int i = count; i < count + 50; ++i) EXPECT_EQ(kdb_insert(db, make_record(s, key_of(s, i), "late").data()), 0);
    EXPECT_EQ(kdb_close(db), 0);
    snap(s, &shots);
  }
  dos_fault_hook = nullptr;
  blk_held_limit = limit;
  blk_sync_enabled = sync;
  return shots;
}

struct ShapeCase {
  const DbShape* shape;
  int count;
};

class WriteBackTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(WriteBackTest, HeldChangesLeaveTheBytesOfBlockByBlockWrites) {
  const DbShape& s = *GetParam().shape;
  Snapshots reference = write_database(s, GetParam().count, Writing::BlockByBlock);
  ASSERT_EQ(reference.size(), 6u);
  const char* at[] = {"first unlock", "second unlock", "close"};
  // The small store gives way already at 1,000 records (the files are
  // several times its size); the larger runs check the held store alone.
  for (Writing how : {Writing::Held, Writing::HeldInASmallStore}) {
    if (how == Writing::HeldInASmallStore && GetParam().count > 1000) continue;
    Snapshots held = write_database(s, GetParam().count, how);
    ASSERT_EQ(held.size(), reference.size());
    for (size_t i = 0; i < held.size(); ++i) {
      EXPECT_TRUE(held[i] == reference[i])
          << (i % 2 ? s.index : s.name) << " at the " << at[i / 2]
          << (how == Writing::Held ? "" : " with a small store") << ": " << held[i].size() << " bytes against "
          << reference[i].size();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WriteBackTest,
                         ::testing::Values(ShapeCase{&CALENDAR_SHAPE, 1000}, ShapeCase{&PLAN_SHAPE, 1000},
                                           ShapeCase{&CALENDAR_SHAPE, 20000}, ShapeCase{&PLAN_SHAPE, 20000}));

}  // namespace
