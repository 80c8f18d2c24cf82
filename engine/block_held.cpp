// The held store of a block file: with flushes off, changed blocks that do
// not stay in a buffer are held in memory instead of being written, and
// everything held reaches the file together at the unlock, at a lowering to
// a read lock or at the close (blk_write_dirty), in block order, the header
// last. Meanwhile the change mark written at the first change stays on the
// file, so that a process that dies before then leaves a refused file, never
// a half-written one that looks whole.
//
// A held block lives at (block - 1) x block size in one reserved area of up
// to blk_held_limit bytes, whose memory is touched only where blocks land,
// with a mark byte per block. A block is either in a buffer or held, never
// both; a held block is read and changed where it lies. A block past the
// area's end cannot be held: then the store gives way, everything held and
// every changed buffer being written first, in block order.
#include <cstring>

#include "engine/block_internal.h"
#include "platform/dos_file.h"

size_t blk_held_limit = 256u << 20;

bool blk_held_usable(const BlockFile* bf) {
  return !blk_sync_enabled && (bf->state & BLK_WRITABLE) && bf->buffer_count > 0;
}

static bool reserve(BlockFile* bf) {
  if (bf->held_data) return true;
  size_t capacity = blk_held_limit / bf->block_size;
  if (capacity == 0) return false;
  bf->held_capacity = capacity < UINT32_MAX ? (uint32_t)capacity : UINT32_MAX;
  bf->held_data = (uint8_t*)dos_map_zero((long)bf->held_capacity * bf->block_size);
  bf->held_mark = (uint8_t*)dos_map_zero((long)bf->held_capacity);
  if (!bf->held_data || !bf->held_mark) {
    blk_held_clear(bf);
    return false;
  }
  return true;
}

uint8_t* blk_held_find(BlockFile* bf, uint32_t block) {
  if (bf->held_count == 0 || block == 0 || block > bf->held_capacity || !bf->held_mark[block - 1]) return nullptr;
  return bf->held_data + (size_t)(block - 1) * bf->block_size;
}

uint8_t* blk_held_slot(BlockFile* bf, uint32_t block, bool make) {
  if (block == 0 || !blk_held_usable(bf) || (!bf->held_data && !make) || !reserve(bf) || block > bf->held_capacity)
    return nullptr;
  if (!bf->held_mark[block - 1]) {
    bf->held_mark[block - 1] = 1;
    if (bf->held_count == 0 || block < bf->held_low) bf->held_low = block;
    if (bf->held_count == 0 || block > bf->held_high) bf->held_high = block;
    ++bf->held_count;
  }
  bf->cache_empty = false;
  return bf->held_data + (size_t)(block - 1) * bf->block_size;
}

void blk_held_drop(BlockFile* bf, uint32_t block) {
  if (!blk_held_find(bf, block)) return;
  bf->held_mark[block - 1] = 0;
  if (--bf->held_count == 0) blk_held_clear(bf);
}

uint32_t blk_held_next(const BlockFile* bf, uint32_t from) {
  if (bf->held_count == 0) return 0;
  if (from < bf->held_low) from = bf->held_low;
  for (uint32_t b = from; b <= bf->held_high; ++b)
    if (bf->held_mark[b - 1]) return b;
  return 0;
}

// Emptied, the store gives its memory back.
void blk_held_clear(BlockFile* bf) {
  dos_unmap(bf->held_data, (long)bf->held_capacity * bf->block_size);
  dos_unmap(bf->held_mark, (long)bf->held_capacity);
  bf->held_data = nullptr;
  bf->held_mark = nullptr;
  bf->held_capacity = 0;
  bf->held_count = 0;
  bf->held_low = bf->held_high = 0;
}
