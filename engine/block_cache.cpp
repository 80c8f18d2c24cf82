// The block cache: a header buffer (entry 0) and buffer_count block buffers
// (entries 1..count) kept in one doubly linked list ordered by last use,
// most_recent at one end and least_recent at the other. A buffer that holds
// a block (block number not 0) is also on the hash chain of its number, so
// that finding a block costs the same whatever the buffer count.
//
// A buffer is invalid (holds nothing), valid (holds the file's data of its
// block) or valid and dirty (changed since read; the file changes only when
// it is written back on eviction, blk_sync, blk_flush or blk_close; with
// flushes off an evicted dirty block goes to the held store instead). A
// failed step leaves the buffers as they were before it. With buffer_count 0
// every access goes to the file. The reading and writing of headers and
// blocks through the cache is in block_access.cpp, the write-back in
// block_write.cpp.
#include <cstdlib>
#include <cstring>

#include "engine/block_internal.h"
#include "engine/engine_error.h"

uint8_t* blk_buffer_data(BlockFile* bf, uint16_t index) {
  if (index == 0) return bf->storage;
  return bf->storage + bf->header_size + (size_t)(index - 1) * bf->block_size;
}

static uint32_t bucket_of(const BlockFile* bf, uint32_t block) { return (block * 2654435761u >> 7) & bf->bucket_mask; }

static void unchain(BlockFile* bf, uint16_t i) {
  uint32_t block = bf->buffers[i].block;
  if (block == 0) return;
  uint16_t* link = &bf->bucket_heads[bucket_of(bf, block)];
  while (*link != 0 && *link != i) link = &bf->bucket_next[*link];
  if (*link == i) *link = bf->bucket_next[i];
  bf->bucket_next[i] = 0;
}

static void chain(BlockFile* bf, uint16_t i) {
  uint32_t b = bucket_of(bf, bf->buffers[i].block);
  bf->bucket_next[i] = bf->bucket_heads[b];
  bf->bucket_heads[b] = i;
}

// The bytes of the header and the buffers of an own storage.
static size_t storage_bytes(const BlockFile* bf) {
  return (size_t)bf->header_size + (size_t)bf->buffer_count * bf->block_size;
}

int16_t blk_alloc_buffers(BlockFile* bf, void* storage) {
  bf->buffers = nullptr;
  bf->storage = nullptr;
  bf->bucket_heads = nullptr;
  bf->bucket_next = nullptr;
  bf->spare_data = nullptr;
  bf->spare_block = nullptr;
  bf->spare_stamp = nullptr;
  bf->cache_empty = false;
  bf->taken = bf->buffer_count;
  if (bf->buffer_count == 0) return 0;
  if (bf->buffer_count > BLK_MAX_BUFFERS) return engine_fail(ERR_BAD_ARGUMENT);
  uint32_t buckets = 16;
  while (buckets < 2u * bf->buffer_count) buckets *= 2;
  bf->bucket_mask = buckets - 1;
  bf->buffers = (BufferControl*)calloc((size_t)bf->buffer_count + 1, sizeof(BufferControl));
  bf->bucket_heads = (uint16_t*)calloc(buckets, sizeof(uint16_t));
  bf->bucket_next = (uint16_t*)calloc((size_t)bf->buffer_count + 1, sizeof(uint16_t));
  if (!bf->buffers || !bf->bucket_heads || !bf->bucket_next) return engine_fail(ERR_NO_MEMORY);
  if (storage) {
    bf->storage = (uint8_t*)storage;
    bf->state |= BLK_CALLER_STORAGE;
    return 0;
  }
  bf->storage = (uint8_t*)blk_pool_take(storage_bytes(bf));
  if (!bf->storage) return engine_fail(ERR_NO_MEMORY);
  return 0;
}

void blk_free_buffers(BlockFile* bf) {
  blk_map_drop(bf);
  blk_held_clear(bf);
  blk_spare_free(bf);
  free(bf->restore.header);
  bf->restore = BlkRestore{};
  free(bf->bucket_heads);
  free(bf->bucket_next);
  bf->bucket_heads = nullptr;
  bf->bucket_next = nullptr;
  free(bf->buffers);
  if (!(bf->state & BLK_CALLER_STORAGE)) blk_pool_give(bf->storage, storage_bytes(bf));
  bf->buffers = nullptr;
  bf->storage = nullptr;
}

// Emptying resets only the buffers handed out since the last emptying: they
// are buffers 1..taken, since an empty cache hands its buffers out in index
// order and reuses one only when all are taken.
void blk_init_buffers(BlockFile* bf) {
  uint16_t n = bf->buffer_count;
  if (n == 0 || !bf->buffers) return;
  blk_spare_clear(bf);
  blk_held_clear(bf);
  if (bf->cache_empty) return;
  uint16_t used = blk_used_buffers(bf);
  for (uint16_t i = 1; i <= used; ++i) {
    if (bf->buffers[i].block != 0) bf->bucket_heads[bucket_of(bf, bf->buffers[i].block)] = 0;
    bf->bucket_next[i] = 0;
  }
  for (uint16_t i = 1; i <= used; ++i) {
    bf->buffers[i].block = 0;
    bf->buffers[i].flags = 0;
    bf->buffers[i].more_recent = i < n ? (uint16_t)(i + 1) : 0;
    bf->buffers[i].less_recent = (uint16_t)(i - 1);
  }
  if (used < n) {
    bf->buffers[used + 1].less_recent = used;
    bf->buffers[n].more_recent = 0;
  }
  bf->buffers[0] = BufferControl{};
  bf->most_recent = n;
  bf->least_recent = 1;
  bf->taken = 0;
  bf->cache_empty = true;
}

bool blk_cache_is_clean(BlockFile* bf) {
  if (bf->held_count > 0) return false;
  uint16_t used = blk_used_buffers(bf);
  for (uint16_t i = 0; i <= used; ++i)
    if (bf->buffers[i].flags & BUF_DIRTY) return false;
  return true;
}

int16_t blk_touch_buffer(BlockFile* bf, uint16_t i) {
  uint16_t n = bf->buffer_count;
  BufferControl* b = bf->buffers;
  if (i == 0 || i > n || b[i].more_recent > n || b[i].less_recent > n) return engine_fail(BLK_ERR_INTERNAL);
  if (bf->most_recent == i) return 0;
  uint16_t up = b[i].more_recent, down = b[i].less_recent;
  if (up) b[up].less_recent = down;
  if (down) b[down].more_recent = up;
  else bf->least_recent = up;
  b[i].more_recent = 0;
  b[i].less_recent = bf->most_recent;
  b[bf->most_recent].more_recent = i;
  bf->most_recent = i;
  return 0;
}

int16_t blk_write_back(BlockFile* bf, uint16_t i) {
  BufferControl* b = &bf->buffers[i];
  if (!(b->flags & BUF_DIRTY)) return 0;
  int16_t r = i == 0 ? blk_os_write(bf, 0, bf->storage, bf->header_size)
                     : blk_os_write(bf, blk_block_offset(bf, b->block), blk_buffer_data(bf, i), bf->block_size);
  if (r != 0) return -1;
  b->flags = BUF_VALID;
  return 0;
}

int16_t blk_load_buffer(BlockFile* bf, uint16_t i) {
  BufferControl* b = &bf->buffers[i];
  bf->cache_empty = false;
  int16_t r = i == 0 ? blk_os_read(bf, 0, bf->storage, bf->header_size)
                     : blk_os_read(bf, blk_block_offset(bf, b->block), blk_buffer_data(bf, i), bf->block_size);
  if (r != 0) return -1;
  b->flags = BUF_VALID;
  return 0;
}

bool blk_buffer_holds(BlockFile* bf, uint32_t block) {
  for (uint16_t i = bf->bucket_heads[bucket_of(bf, block)]; i != 0 && i <= bf->buffer_count; i = bf->bucket_next[i])
    if (bf->buffers[i].block == block) return true;
  return false;
}

// A changed victim leaves its buffer for the held store when flushes are
// off; when the store cannot take it, everything held and every changed
// buffer are written first, in block order. With flushes on it is written.
static int16_t make_room(BlockFile* bf, uint16_t i) {
  BufferControl* b = &bf->buffers[i];
  if (!(b->flags & BUF_DIRTY)) return 0;
  if (!blk_held_usable(bf)) return blk_write_back(bf, i);
  uint8_t* slot = blk_held_slot(bf, b->block, true);
  if (!slot) return blk_write_dirty(bf, false);
  memcpy(slot, blk_buffer_data(bf, i), bf->block_size);
  b->flags = 0;
  return 0;
}

int16_t blk_buffer_for(BlockFile* bf, uint32_t block, bool load, uint16_t* out) {
  for (uint16_t i = bf->bucket_heads[bucket_of(bf, block)]; i != 0; i = bf->bucket_next[i]) {
    if (i > bf->buffer_count) return engine_fail(BLK_ERR_INTERNAL);
    if (bf->buffers[i].block == block && (bf->buffers[i].flags & BUF_VALID)) {
      *out = i;
      return 0;
    }
  }
  uint16_t i = bf->least_recent;
  if (i == 0 || i > bf->buffer_count) return engine_fail(BLK_ERR_INTERNAL);
  if (make_room(bf, i) != 0) return -1;
  if (bf->buffers[i].flags & BUF_VALID) blk_spare_keep(bf, bf->buffers[i].block, blk_buffer_data(bf, i));
  unchain(bf, i);
  bf->buffers[i].block = block;
  bf->buffers[i].flags = 0;
  chain(bf, i);
  bf->cache_empty = false;
  if (bf->taken < bf->buffer_count) ++bf->taken;
  if (!load) {
    blk_spare_drop(bf, block);
  } else {
    if (blk_fetch_block(bf, block, blk_buffer_data(bf, i)) != 0) return -1;
    bf->buffers[i].flags = BUF_VALID;
  }
  *out = i;
  return 0;
}

int16_t blk_fetch_block(BlockFile* bf, uint32_t block, uint8_t* data) {
  ++bf->lock_misses;
  if (blk_spare_take(bf, block, data) || blk_map_read(bf, block, data) ||
      (blk_spare_fill(bf, block) && blk_spare_take(bf, block, data)))
    return 0;
  return blk_os_read(bf, blk_block_offset(bf, block), data, bf->block_size);
}
