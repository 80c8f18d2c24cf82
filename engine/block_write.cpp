// Writing changes back: every dirty buffer and every held block in block
// order, each run of neighbouring blocks with vectored writes straight from
// where the blocks lie, the header last (blk_sync). With a restore point the
// blocks past the file's old length go first, so that nothing live is
// overwritten before the file has grown; new_only stops after them.
#include "engine/block_internal.h"
#include "engine/engine_error.h"
#include "platform/dos_file.h"

namespace {

constexpr int RUN_BLOCKS_MOST = 256;

// One block to write: from buffer `buffer`, or held when it is 0.
struct Item {
  uint32_t block;
  uint16_t buffer;
};

struct Run {
  Item items[RUN_BLOCKS_MOST];
  int count;
};

int16_t write_run(BlockFile* bf, Run* run) {
  DosPiece pieces[RUN_BLOCKS_MOST];
  int n = 0;
  for (int i = 0; i < run->count; ++i) {
    const Item& it = run->items[i];
    const uint8_t* data = it.buffer ? blk_buffer_data(bf, it.buffer) : blk_held_find(bf, it.block);
    if (n > 0 && (const uint8_t*)pieces[n - 1].data + pieces[n - 1].length == data) {
      pieces[n - 1].length += bf->block_size;
    } else {
      pieces[n] = DosPiece{data, (long)bf->block_size};
      ++n;
    }
  }
  if (blk_os_write_pieces(bf, blk_block_offset(bf, run->items[0].block), pieces, n) != 0) return -1;
  for (int i = 0; i < run->count; ++i) {
    const Item& it = run->items[i];
    if (it.buffer) bf->buffers[it.buffer].flags = BUF_VALID;
    else blk_held_drop(bf, it.block);
  }
  run->count = 0;
  return 0;
}

// Writes the dirty buffers (sorted by block) and the held blocks of
// [low, high) in block order.
int16_t write_range(BlockFile* bf, const uint16_t* dirty, int n, uint32_t low, uint32_t high) {
  Run run;
  run.count = 0;
  int d = 0;
  while (d < n && bf->buffers[dirty[d]].block < low) ++d;
  uint32_t held = blk_held_next(bf, low);
  for (;;) {
    uint32_t from_buffer = d < n && bf->buffers[dirty[d]].block < high ? bf->buffers[dirty[d]].block : 0;
    if (held >= high) held = 0;
    if (!from_buffer && !held) break;
    Item it;
    if (from_buffer && (!held || from_buffer < held)) {
      it = Item{from_buffer, dirty[d++]};
    } else {
      it = Item{held, 0};
      held = blk_held_next(bf, held + 1);
    }
    if (run.count > 0 && (run.count == RUN_BLOCKS_MOST || it.block != run.items[run.count - 1].block + 1) &&
        write_run(bf, &run) != 0)
      return -1;
    run.items[run.count++] = it;
  }
  return run.count > 0 ? write_run(bf, &run) : 0;
}

}  // namespace

int16_t blk_write_dirty(BlockFile* bf, bool new_only) {
  uint16_t dirty[BLK_MAX_BUFFERS];
  int n = 0;
  uint16_t used = blk_used_buffers(bf);
  for (uint16_t i = 1; i <= used; ++i) {
    if (!(bf->buffers[i].flags & BUF_DIRTY)) continue;
    int j = n++;
    for (; j > 0 && bf->buffers[dirty[j - 1]].block > bf->buffers[i].block; --j) dirty[j] = dirty[j - 1];
    dirty[j] = i;
  }
  uint32_t first_new = 1;
  if (bf->restore.valid) {
    long past = bf->restore.size - (long)bf->header_size;
    first_new = past <= 0 ? 1 : (uint32_t)((past + bf->block_size - 1) / bf->block_size + 1);
  }
  if (write_range(bf, dirty, n, first_new, UINT32_MAX) != 0) return -1;
  if (new_only || first_new == 1) return 0;
  return write_range(bf, dirty, n, 1, first_new);
}

int16_t blk_write_blocks(BlockFile* bf) {
  if (blk_check_handle(bf) != 0) return -1;
  if (!(bf->state & BLK_WRITABLE) || bf->buffer_count == 0) return 0;
  return blk_write_dirty(bf, false);
}

int16_t blk_write_header(BlockFile* bf) {
  if (blk_check_handle(bf) != 0) return -1;
  if (!(bf->state & BLK_WRITABLE) || bf->buffer_count == 0) return 0;
  return blk_write_back(bf, 0);
}

int16_t blk_sync(BlockFile* bf) {
  if (blk_write_blocks(bf) != 0 || blk_write_header(bf) != 0) return -1;
  error_word = 0;
  return 0;
}

int16_t blk_flush(BlockFile* bf) {
  if (blk_check_handle(bf) != 0) return -1;
  if ((bf->state & BLK_WRITABLE) && bf->buffer_count > 0) {
    if (blk_sync(bf) != 0) return -1;
    blk_init_buffers(bf);
  }
  error_word = 0;
  return 0;
}
