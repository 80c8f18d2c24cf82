// Blocks held back in memory: the block cache with its spare store against
// a plain model of the file (evictions, partial writes, neighbours read
// together, other writers between locks), the read map of a large file, and
// changes held in the cache
// while flushes are off, which keep the change mark on disk until they
// reach the file.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/block_file.h"
#include "engine/keyed_db.h"
#include "platform/dos_file.h"
#include "tests/engine/checker.h"
#include "tests/engine/engine_test_util.h"
#include "tests/engine/test_dir.h"

namespace {

constexpr uint16_t HEADER = 8;

void write_file(const char* name, const std::vector<uint8_t>& b) {
  FILE* f = dos_fopen(name, "wb");
  ASSERT_NE(f, nullptr);
  fwrite(b.data(), 1, b.size(), f);
  fclose(f);
}

struct CacheCase {
  uint16_t buffers;
  unsigned seed;
  uint16_t block_size;
  uint32_t blocks;   // more than the spare store has slots for at 4096-byte blocks
  size_t held_bytes; // with flushes off: the held store's limit, smaller than the file; 0 flushes on
};

class SpareStoreTest : public ::testing::TestWithParam<CacheCase> {};

// Every read returns what the model says the file holds, whatever was
// evicted, kept aside, held, read with its neighbours or changed by another
// writer while the handle was unlocked.
TEST_P(SpareStoreTest, ReadsMatchTheModel) {
  TestDir dir;
  bool sync = blk_sync_enabled;
  size_t limit = blk_held_limit;
  blk_sync_enabled = GetParam().held_bytes == 0;
  if (GetParam().held_bytes) blk_held_limit = GetParam().held_bytes;
  const uint16_t BLOCK = GetParam().block_size;
  const uint32_t BLOCKS = GetParam().blocks;
  std::mt19937 rng(GetParam().seed);
  std::vector<uint8_t> model(HEADER + (size_t)BLOCKS * BLOCK);
  for (uint8_t& b : model) b = (uint8_t)rng();
  write_file("S.DAT", model);
  BlockFile* bf = blk_open("S.DAT", MODE_UPDATE, HEADER, BLOCK, GetParam().buffers);
  ASSERT_NE(bf, nullptr);
  ASSERT_EQ(blk_lock(bf, LOCK_WRITE, 0, 0), 0);
  std::vector<uint8_t> buffer(BLOCK);
  uint8_t* buf = buffer.data();
  for (int op = 0; op < 4000; ++op) {
    uint32_t block = 1 + rng() % BLOCKS;
    uint8_t* at = model.data() + HEADER + (block - 1) * BLOCK;
    int pick = (int)(rng() % 100);
    if (pick < 45) {
      ASSERT_EQ(blk_get_block(bf, block, buf), 0);
      ASSERT_EQ(std::vector<uint8_t>(buf, buf + BLOCK), std::vector<uint8_t>(at, at + BLOCK))
          << "block " << block << " at operation " << op;
    } else if (pick < 65) {
      for (uint8_t& b : buffer) b = (uint8_t)rng();
      ASSERT_EQ(blk_put_block(bf, block, buf), 0);
      memcpy(at, buf, BLOCK);
    } else if (pick < 85) {
      uint16_t offset = (uint16_t)(rng() % BLOCK), length = (uint16_t)(1 + rng() % (BLOCK - offset));
      for (uint16_t i = 0; i < length; ++i) buf[i] = (uint8_t)rng();
      ASSERT_EQ(blk_put_block_field(bf, block, offset, buf, length), 0);
      memcpy(at + offset, buf, length);
    } else if (pick < 97) {
      ASSERT_EQ(blk_get_block_field(bf, block, 3, buf, 5), 0);
      ASSERT_EQ(std::vector<uint8_t>(buf, buf + 5), std::vector<uint8_t>(at + 3, at + 8)) << "block " << block;
    } else {
      // Another writer changes the file while this handle holds no lock.
      ASSERT_EQ(blk_lock(bf, LOCK_UNLOCK, 0, 0), 0);
      ASSERT_EQ(read_file_bytes("S.DAT"), model) << "after the unlock at operation " << op;
      for (uint32_t b = 0; b < 10; ++b) model[HEADER + (rng() % BLOCKS) * BLOCK + rng() % BLOCK] = (uint8_t)rng();
      write_file("S.DAT", model);
      ASSERT_EQ(blk_lock(bf, LOCK_WRITE, 0, 0), 0);
    }
  }
  ASSERT_EQ(blk_close(bf), 0);
  blk_held_limit = limit;
  blk_sync_enabled = sync;
  EXPECT_EQ(read_file_bytes("S.DAT"), model);
}

INSTANTIATE_TEST_SUITE_P(Buffers, SpareStoreTest,
                         ::testing::Values(CacheCase{1, 1, 16, 60, 0}, CacheCase{3, 2, 16, 60, 0},
                                           CacheCase{7, 3, 16, 60, 0}, CacheCase{80, 4, 16, 60, 0},
                                           CacheCase{3, 5, 4096, 520, 0}, CacheCase{3, 6, 16, 60, 16 * 40},
                                           CacheCase{1, 7, 16, 60, 16 * 20}, CacheCase{3, 8, 4096, 520, 4096 * 300}));

// A large file is read through a map once the cache has missed often enough
// under one lock. The map sees this handle's own writes, and no read after
// an unlock is served from it: another writer may rewrite, shorten or
// lengthen the file between the locks.
TEST(ReadMap, NeverServesAStaleBlock) {
  TestDir dir;
  const uint16_t BLOCK = 4096;
  std::mt19937 rng(7);
  auto fill = [&](std::vector<uint8_t>& model, uint32_t blocks) {
    size_t old = model.size();
    model.resize(HEADER + (size_t)blocks * BLOCK);
    for (size_t i = old; i < model.size(); ++i) model[i] = (uint8_t)rng();
  };
  std::vector<uint8_t> model;
  fill(model, 400);
  write_file("M.DAT", model);
  BlockFile* bf = blk_open("M.DAT", MODE_UPDATE, HEADER, BLOCK, 4);
  ASSERT_NE(bf, nullptr);
  std::vector<uint8_t> buf(BLOCK);
  auto read_all = [&](const char* when) {
    uint32_t blocks = (uint32_t)((model.size() - HEADER) / BLOCK);
    for (uint32_t b = 1; b <= blocks; ++b) {
      ASSERT_EQ(blk_get_block(bf, b, buf.data()), 0) << when << " block " << b;
      ASSERT_EQ(0, memcmp(buf.data(), model.data() + HEADER + (b - 1) * BLOCK, BLOCK)) << when << " block " << b;
    }
    EXPECT_EQ(blk_get_block(bf, blocks + 1, buf.data()), -1) << when;
    EXPECT_EQ(error_word, BLK_ERR_EOF) << when;
  };
  ASSERT_EQ(blk_lock(bf, LOCK_WRITE, 0, 0), 0);
  read_all("first lock");
  EXPECT_NE(bf->map, nullptr) << "a large file read block by block is mapped";
  for (uint32_t b = 5; b <= 20; ++b) {
    for (uint8_t& x : buf) x = (uint8_t)rng();
    ASSERT_EQ(blk_put_block(bf, b, buf.data()), 0);
    memcpy(model.data() + HEADER + (b - 1) * BLOCK, buf.data(), BLOCK);
  }
  read_all("own writes under the lock");
  ASSERT_EQ(blk_lock(bf, LOCK_UNLOCK, 0, 0), 0);
  EXPECT_EQ(bf->map, nullptr) << "dropped at the unlock";
  struct {
    const char* what;
    uint32_t blocks;   // the other writer's file size in blocks
  } between[] = {{"rewritten in place", 400}, {"shortened", 300}, {"lengthened", 450}};
  for (auto& other : between) {
    model.resize(HEADER + (size_t)other.blocks * BLOCK < model.size() ? HEADER + (size_t)other.blocks * BLOCK
                                                                        : model.size());
    for (int i = 0; i < 50; ++i) model[HEADER + rng() % (model.size() - HEADER)] = (uint8_t)rng();
    fill(model, other.blocks);
    write_file("M.DAT", model);
    ASSERT_EQ(blk_lock(bf, LOCK_READ, 0, 0), 0);
    read_all(other.what);
    ASSERT_EQ(blk_lock(bf, LOCK_UNLOCK, 0, 0), 0);
  }
  ASSERT_EQ(blk_close(bf), 0);
}

const DbShape& S = SMALL_SHAPE;

uint16_t flags_on_disk(const char* name, size_t at) {
  std::vector<uint8_t> b = read_file_bytes(name);
  return b.size() < at + 2 ? 0xFFFF : (uint16_t)(b[at] | b[at + 1] << 8);
}

// Without flushes a change stays in the cache: the marks of the data file
// (bytes 6-7) and of the index (bytes 8-9) stay set on disk until it is
// written, at a lowering to a read lock or at the unlock, after which the
// files are whole.
TEST(HeldBackChanges, KeepTheMarkOnDiskUntilWritten) {
  TestDir dir;
  bool sync = blk_sync_enabled;
  blk_sync_enabled = false;
  FieldDef f[2];
  shape_fields(S, f);
  ASSERT_EQ(kdb_create(S.name, S.record_size, 2, f), 0);
  for (int16_t lowered : {LOCK_READ_ALT, LOCK_UNLOCK}) {
    KeyedDb* db = kdb_open(S.name, "r+", 2, f);
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
    for (int i = 0; i < 30; ++i) {
      std::string k = std::to_string(lowered) + "k" + std::to_string(i);
      ASSERT_EQ(kdb_insert(db, make_record(S, k, k).data()), 0);
    }
    EXPECT_EQ(flags_on_disk(S.name, 6) & 1, 1) << "data mark while held back";
    EXPECT_EQ(flags_on_disk(S.index, 8) & 1, 1) << "index mark while held back";
    ASSERT_EQ(kdb_lock(db, lowered), 0);
    EXPECT_EQ(flags_on_disk(S.name, 6), 0) << "lowered to " << lowered;
    EXPECT_EQ(flags_on_disk(S.index, 8), 0) << "lowered to " << lowered;
    EXPECT_EQ(check_database(S.name, 2, f), "");
    ASSERT_EQ(kdb_close(db), 0);
  }
  KeyedDb* db = kdb_open(S.name, "r", 2, f);
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(kdb_lock(db, LOCK_READ_ALT), 0);
  EXPECT_EQ(kdb_record_count(db), 60u);
  ASSERT_EQ(kdb_close(db), 0);
  blk_sync_enabled = sync;
}

}  // namespace
