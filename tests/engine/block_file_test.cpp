// Block files on their own: the end block of partial files, bounds, the
// free list as a stack, least-recently-used eviction and fresh reads after
// a flush or an unlock.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/block_file.h"
#include "engine/keyed_db.h"
#include "platform/dos_file.h"
#include "tests/engine/checker.h"
#include "tests/engine/test_dir.h"

namespace {

// Each test writes a small file byte by byte, opens it through the block layer with a few buffers,
// and then compares return codes, error_word and the raw bytes on disk with what the calls should
// have left. The tests share the 8-byte header and 16-byte block used here, so block n starts at
// byte 8 + (n - 1) * 16, and numbering starts at 1. Reading the file while the handle is still
// open tells cached data from written data; reading it after blk_close shows the final state.
constexpr uint16_t HEADER = 8, BLOCK = 16;

// Goes around the block layer: it replaces the whole file through a stream of its own, so a handle
// already open on that name is not told of the change.
void write_file(const char* name, const std::vector<uint8_t>& b) {
  FILE* f = dos_fopen(name, "wb");
  fwrite(b.data(), 1, b.size(), f);
  fclose(f);
}

std::vector<uint8_t> filled(size_t n, uint8_t v) { return std::vector<uint8_t>(n, v); }

TEST(BlockFile, PartialLastBlockIsNotCounted) {
  TestDir dir;
  // 32 bytes in all: after the header come 24 bytes, which hold one whole block and half of
  // another. The end block is the number just past the last whole block, here 2.
  write_file("B.DAT", filled(HEADER + BLOCK + BLOCK / 2, 1));
  BlockFile* bf = blk_open("B.DAT", MODE_UPDATE, HEADER, BLOCK, 4);
  ASSERT_NE(bf, nullptr);
  EXPECT_EQ(bf->end_block, 2u);
  uint8_t buf[BLOCK];
  EXPECT_EQ(blk_get_block(bf, 2, buf), -1);
  EXPECT_EQ(error_word, BLK_ERR_EOF);
  EXPECT_EQ(blk_put_block(bf, 4, buf), -1) << "a whole block past the end block";
  EXPECT_EQ(error_word, BLK_ERR_EOF);
  EXPECT_EQ(blk_put_block_field(bf, 2, 0, buf, 4), -1) << "a partial write at the end block";
  EXPECT_EQ(error_word, BLK_ERR_EOF);
  std::vector<uint8_t> two = filled(BLOCK, 2);
  // Only a whole block may be written at the end block, and doing so moves the end on by one. The
  // new block covers the 8 stray bytes, so the file closes at 8 + 2 * 16 = 40 bytes.
  ASSERT_EQ(blk_put_block(bf, 2, two.data()), 0);
  EXPECT_EQ(bf->end_block, 3u);
  ASSERT_EQ(blk_close(bf), 0);
  std::vector<uint8_t> want = filled(HEADER + 2 * BLOCK, 1);
  memset(want.data() + HEADER + BLOCK, 2, BLOCK);
  EXPECT_EQ(read_file_bytes("B.DAT"), want);
}

TEST(BlockFile, ArgumentAndBoundsErrors) {
  TestDir dir;
  write_file("B.DAT", filled(HEADER + 2 * BLOCK, 0));
  BlockFile* bf = blk_open("B.DAT", MODE_UPDATE, HEADER, BLOCK, 2);
  ASSERT_NE(bf, nullptr);
  uint8_t buf[BLOCK] = {};
  // Each call breaks one rule by the smallest step or so: 4 + 5 is 9 bytes in a header of 8, and
  // 10 + 7 is 17 in a block of 16. The same overrun of the header gives ERR_BAD_ARGUMENT on a read
  // but BLK_ERR_BOUNDS on a write, so the two codes are not interchangeable.
  struct {
    const char* what;
    std::function<int16_t()> call;
    int16_t error;
  } cases[] = {
      {"header read past its size", [&] { return blk_get_header_field(bf, 4, buf, 5); }, ERR_BAD_ARGUMENT},
      {"header write past its size", [&] { return blk_put_header_field(bf, 4, buf, 5); }, BLK_ERR_BOUNDS},
      {"block field past the block", [&] { return blk_get_block_field(bf, 1, 10, buf, 7); }, BLK_ERR_BOUNDS},
      {"block 0", [&] { return blk_get_block(bf, 0, buf); }, ERR_BAD_ARGUMENT},
      {"length 0", [&] { return blk_get_block_field(bf, 1, 0, buf, 0); }, ERR_BAD_ARGUMENT},
      {"null buffer", [&] { return blk_get_block(bf, 1, nullptr); }, ERR_BAD_ARGUMENT},
      {"not a slot", [&] { return blk_get_block(bf + BLK_SLOTS, 1, buf); }, ERR_BAD_ARGUMENT},
      {"lock type", [&] { return blk_lock(bf, 7, 0, 0); }, ERR_BAD_ARGUMENT},
  };
  for (auto& c : cases) {
    // Cleared before each call so that a code left by the previous case cannot pass for this
    // one's.
    error_word = 0;
    EXPECT_EQ(c.call(), -1) << c.what;
    EXPECT_EQ(error_word, c.error) << c.what;
  }
  ASSERT_EQ(blk_close(bf), 0);
  // The pointer still names a slot after the close, so the refusal is BLK_ERR_NOT_OPEN and not the
  // bad argument given for a pointer outside the slots.
  EXPECT_EQ(blk_get_block(bf, 1, buf), -1);
  EXPECT_EQ(error_word, BLK_ERR_NOT_OPEN);

  bf = blk_open("B.DAT", MODE_READ, HEADER, BLOCK, 2);
  ASSERT_NE(bf, nullptr);
  // A handle opened for reading reports writes and write locks as not open, the same code as a
  // closed handle.
  EXPECT_EQ(blk_put_block(bf, 1, buf), -1);
  EXPECT_EQ(error_word, BLK_ERR_NOT_OPEN);
  EXPECT_EQ(blk_lock(bf, LOCK_WRITE, 0, 0), -1);
  EXPECT_EQ(error_word, BLK_ERR_NOT_OPEN);
  ASSERT_EQ(blk_close(bf), 0);

  EXPECT_EQ(blk_open("B.DAT", MODE_CREATE, HEADER, BLOCK, 2), nullptr);
  EXPECT_EQ(error_word, ERR_FILE_EXISTS);
  EXPECT_EQ(blk_open("NONE.DAT", MODE_READ, HEADER, BLOCK, 2), nullptr);
  EXPECT_EQ(error_word, ERR_NO_FILE);
  EXPECT_EQ(blk_open("B.DAT", "a", HEADER, BLOCK, 2), nullptr);
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
  // 70 buffers of 1000 bytes plus a header of 100 make 70100, more than the 65535 that 16 bits can
  // hold. The file exists, so the sizes alone cause the refusal.
  EXPECT_EQ(blk_open("B.DAT", MODE_READ, 100, 1000, 70), nullptr) << "header and buffers past 16 bits";
  EXPECT_EQ(error_word, ERR_BAD_ARGUMENT);
}

TEST(BlockFile, FreeListIsAStack) {
  TestDir dir;
  write_file("B.DAT", filled(HEADER + 6 * BLOCK, 7));
  BlockFile* bf = blk_open("B.DAT", MODE_UPDATE, HEADER, BLOCK, 3);
  ASSERT_NE(bf, nullptr);
  // The first four header bytes hold the head of the free list. The file was filled with 7s, which
  // would read as a block number, so the header must be zeroed before the first free.
  std::vector<uint8_t> zero = filled(HEADER, 0);
  ASSERT_EQ(blk_put_header(bf, zero.data()), 0);
  // Six blocks make 7 the end block. Freeing 7 succeeds without entering the list, while 8 lies
  // past the end and fails.
  ASSERT_EQ(blk_free_block(bf, 7), 0) << "freeing the end block does nothing";
  ASSERT_EQ(blk_free_block(bf, 3), 0);
  ASSERT_EQ(blk_free_block(bf, 5), 0);
  EXPECT_EQ(blk_free_block(bf, 8), -1);
  EXPECT_EQ(error_word, BLK_ERR_EOF);
  // The head and the links are checked in the file's bytes, so they have to be written out first.
  ASSERT_EQ(blk_sync(bf), 0);
  std::vector<uint8_t> b = read_file_bytes("B.DAT");
  EXPECT_EQ(b[0], 5);
  EXPECT_EQ(b[HEADER + 4 * BLOCK], 3) << "block 5 links to block 3";
  // Block 5 starts at byte 8 + 4 * 16 = 72. Its first 4 bytes are the link and the other 12 must
  // be zero, although the block held 7s before it was freed.
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + HEADER + 4 * BLOCK + 4, b.begin() + HEADER + 5 * BLOCK), filled(BLOCK - 4, 0));
  uint32_t got = 0;
  ASSERT_EQ(blk_alloc_block(bf, &got), 0);
  EXPECT_EQ(got, 5u);
  ASSERT_EQ(blk_alloc_block(bf, &got), 0);
  EXPECT_EQ(got, 3u);
  ASSERT_EQ(blk_alloc_block(bf, &got), 0);
  EXPECT_EQ(got, 7u) << "an empty list hands out the end block";
  ASSERT_EQ(blk_close(bf), 0);
  // Handing out block 7 does not lengthen the file by itself: nothing was written to it, so six
  // blocks remain.
  EXPECT_EQ(read_file_bytes("B.DAT").size(), HEADER + 6u * BLOCK);
}

TEST(BlockFile, EvictsTheLeastRecentlyUsedBuffer) {
  TestDir dir;
  write_file("B.DAT", filled(HEADER + 3 * BLOCK, 0));
  BlockFile* bf = blk_open("B.DAT", MODE_UPDATE, HEADER, BLOCK, 2);
  ASSERT_NE(bf, nullptr);
  // With two buffers, the third distinct block must push one out. Each block gets its own fill
  // value, so the bytes on disk show which one was written back.
  std::vector<uint8_t> one = filled(BLOCK, 1), two = filled(BLOCK, 2), three = filled(BLOCK, 3), buf(BLOCK);
  ASSERT_EQ(blk_put_block(bf, 1, one.data()), 0);
  ASSERT_EQ(blk_put_block(bf, 2, two.data()), 0);
  ASSERT_EQ(blk_get_block(bf, 1, buf.data()), 0);   // block 2 is now the least recent
  ASSERT_EQ(blk_put_block(bf, 3, three.data()), 0);
  std::vector<uint8_t> b = read_file_bytes("B.DAT");
  EXPECT_EQ(b[HEADER + BLOCK], 2) << "block 2 was written back on eviction";
  EXPECT_EQ(b[HEADER], 0) << "block 1 is still only in the cache";
  ASSERT_EQ(blk_close(bf), 0);
  EXPECT_EQ(read_file_bytes("B.DAT")[HEADER], 1);
}

TEST(BlockFile, FlushAndUnlockReadAfresh) {
  TestDir dir;
  write_file("B.DAT", filled(HEADER + 2 * BLOCK, 0));
  // Update and read handles must both drop their cached blocks. The file keeps its contents
  // between the passes, so block 1 reads 0 and then 1 in the first pass, and 1 and then 2 in the
  // second.
  for (const char* mode : {MODE_UPDATE, MODE_READ}) {
    BlockFile* bf = blk_open("B.DAT", mode, HEADER, BLOCK, 2);
    ASSERT_NE(bf, nullptr);
    ASSERT_EQ(blk_lock(bf, LOCK_READ, 0, 0), 0);
    uint8_t buf[BLOCK];
    ASSERT_EQ(blk_get_block(bf, 1, buf), 0);
    uint8_t old = buf[0];
    // The replacement has the same length as before, so the block count held by the open handle
    // stays right.
    write_file("B.DAT", filled(HEADER + 2 * BLOCK, (uint8_t)(old + 1)));
    ASSERT_EQ(blk_get_block(bf, 1, buf), 0);
    EXPECT_EQ(buf[0], old) << mode << ": served from the cache while locked";
    ASSERT_EQ(blk_lock(bf, LOCK_UNLOCK, 0, 0), 0);
    ASSERT_EQ(blk_get_block(bf, 1, buf), 0);
    EXPECT_EQ(buf[0], old + 1) << mode << ": read afresh after the unlock";
    ASSERT_EQ(blk_close(bf), 0);
  }
}

TEST(BlockFile, SlotsRunOut) {
  TestDir dir;
  write_file("B.DAT", filled(HEADER, 0));
  std::vector<BlockFile*> open;
  // Opening one file repeatedly takes a new slot each time. The loop counts on all BLK_SLOTS being
  // free at its start, so a handle still open in the same process would make it fail early.
  for (int i = 0; i < BLK_SLOTS; ++i) {
    open.push_back(blk_open("B.DAT", MODE_READ, HEADER, BLOCK, 1));
    ASSERT_NE(open.back(), nullptr);
  }
  EXPECT_EQ(blk_open("B.DAT", MODE_READ, HEADER, BLOCK, 1), nullptr);
  EXPECT_EQ(error_word, BLK_ERR_TOO_MANY_OPEN);
  for (BlockFile* bf : open) EXPECT_EQ(blk_close(bf), 0);
}

}  // namespace
