// The block cache: a header buffer (entry 0) and buffer_count block buffers
// (entries 1..count) kept in one doubly linked list ordered by last use,
// most_recent at one end and least_recent at the other. A buffer that holds
// a block (block number not 0) is also on the hash chain of its number, so
// that finding a block costs the same whatever the buffer count.
//
// A buffer is invalid (holds nothing), valid (holds the file's data of its
// block) or valid and dirty (changed since read; the file changes only when
// it is written back on eviction, blk_sync, blk_flush or blk_close). A failed
// step leaves the buffers as they were before it. With buffer_count 0 every
// access goes to the file.
#include <cstdlib>
#include <cstring>

#include "engine/block_internal.h"
#include "engine/engine_error.h"

static uint8_t* buffer_data(BlockFile* bf, uint16_t index) {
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

int16_t blk_alloc_buffers(BlockFile* bf, void* storage) {
  bf->buffers = nullptr;
  bf->storage = nullptr;
  bf->bucket_heads = nullptr;
  bf->bucket_next = nullptr;
  bf->spare_data = nullptr;
  bf->spare_block = nullptr;
  bf->spare_stamp = nullptr;
  bf->cache_empty = false;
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
  size_t size = (size_t)bf->header_size + (size_t)bf->buffer_count * bf->block_size;
  bf->storage = (uint8_t*)malloc(size ? size : 1);
  if (!bf->storage) return engine_fail(ERR_NO_MEMORY);
  return 0;
}

void blk_free_buffers(BlockFile* bf) {
  blk_map_drop(bf);
  blk_spare_free(bf);
  free(bf->restore.header);
  bf->restore = BlkRestore{};
  free(bf->bucket_heads);
  free(bf->bucket_next);
  bf->bucket_heads = nullptr;
  bf->bucket_next = nullptr;
  free(bf->buffers);
  if (!(bf->state & BLK_CALLER_STORAGE)) free(bf->storage);
  bf->buffers = nullptr;
  bf->storage = nullptr;
}

void blk_init_buffers(BlockFile* bf) {
  uint16_t n = bf->buffer_count;
  if (n == 0 || !bf->buffers) return;
  blk_spare_clear(bf);
  if (bf->cache_empty) return;
  for (uint16_t i = 1; i <= n; ++i) {
    bf->buffers[i].block = 0;
    bf->buffers[i].flags = 0;
    bf->buffers[i].more_recent = i < n ? (uint16_t)(i + 1) : 0;
    bf->buffers[i].less_recent = (uint16_t)(i - 1);
  }
  bf->buffers[0] = BufferControl{};
  bf->most_recent = n;
  bf->least_recent = 1;
  memset(bf->bucket_heads, 0, ((size_t)bf->bucket_mask + 1) * sizeof(uint16_t));
  memset(bf->bucket_next, 0, ((size_t)n + 1) * sizeof(uint16_t));
  bf->cache_empty = true;
}

bool blk_cache_is_clean(BlockFile* bf) {
  for (uint16_t i = 0; i <= bf->buffer_count; ++i)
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
                     : blk_os_write(bf, blk_block_offset(bf, b->block), buffer_data(bf, i), bf->block_size);
  if (r != 0) return -1;
  b->flags = BUF_VALID;
  return 0;
}

int16_t blk_load_buffer(BlockFile* bf, uint16_t i) {
  BufferControl* b = &bf->buffers[i];
  bf->cache_empty = false;
  int16_t r = i == 0 ? blk_os_read(bf, 0, bf->storage, bf->header_size)
                     : blk_os_read(bf, blk_block_offset(bf, b->block), buffer_data(bf, i), bf->block_size);
  if (r != 0) return -1;
  b->flags = BUF_VALID;
  return 0;
}

bool blk_buffer_holds(BlockFile* bf, uint32_t block) {
  for (uint16_t i = bf->bucket_heads[bucket_of(bf, block)]; i != 0 && i <= bf->buffer_count; i = bf->bucket_next[i])
    if (bf->buffers[i].block == block) return true;
  return false;
}

// The buffer holding block, taking the least recently used one when none
// does; load says whether its bytes must come from the file.
static int16_t buffer_for(BlockFile* bf, uint32_t block, bool load, uint16_t* out) {
  for (uint16_t i = bf->bucket_heads[bucket_of(bf, block)]; i != 0; i = bf->bucket_next[i]) {
    if (i > bf->buffer_count) return engine_fail(BLK_ERR_INTERNAL);
    if (bf->buffers[i].block == block && (bf->buffers[i].flags & BUF_VALID)) {
      *out = i;
      return 0;
    }
  }
  uint16_t i = bf->least_recent;
  if (i == 0 || i > bf->buffer_count) return engine_fail(BLK_ERR_INTERNAL);
  if (blk_write_back(bf, i) != 0) return -1;
  if (bf->buffers[i].flags & BUF_VALID) blk_spare_keep(bf, bf->buffers[i].block, buffer_data(bf, i));
  unchain(bf, i);
  bf->buffers[i].block = block;
  bf->buffers[i].flags = 0;
  chain(bf, i);
  bf->cache_empty = false;
  uint8_t* data = buffer_data(bf, i);
  if (load) ++bf->lock_misses;
  if (!load) blk_spare_drop(bf, block);
  else if (blk_spare_take(bf, block, data) || blk_map_read(bf, block, data) ||
           (blk_spare_fill(bf, block) && blk_spare_take(bf, block, data)))
    bf->buffers[i].flags = BUF_VALID;
  else if (blk_load_buffer(bf, i) != 0) return -1;
  *out = i;
  return 0;
}

static int16_t header_checks(BlockFile* bf, const void* buffer, uint16_t length) {
  if (blk_check_handle(bf) != 0) return -1;
  if (!buffer || length == 0) return engine_fail(ERR_BAD_ARGUMENT);
  return 0;
}

int16_t blk_get_header_field(BlockFile* bf, uint16_t offset, void* buffer, uint16_t length) {
  if (header_checks(bf, buffer, length) != 0) return -1;
  if ((uint32_t)offset + length > bf->header_size) return engine_fail(ERR_BAD_ARGUMENT);
  if (!(bf->state & BLK_READABLE)) return engine_fail(BLK_ERR_NOT_OPEN);
  if (bf->end_block == 0) return engine_fail(BLK_ERR_EOF);
  if (bf->buffer_count == 0) {
    if (blk_os_read(bf, offset, buffer, length) != 0) return -1;
  } else {
    if (!(bf->buffers[0].flags & BUF_VALID) && blk_load_buffer(bf, 0) != 0) return -1;
    memcpy(buffer, bf->storage + offset, length);
  }
  error_word = 0;
  return 0;
}

int16_t blk_put_header_field(BlockFile* bf, uint16_t offset, const void* buffer, uint16_t length) {
  if (header_checks(bf, buffer, length) != 0) return -1;
  if (!(bf->state & BLK_WRITABLE)) return engine_fail(BLK_ERR_NOT_OPEN);
  if ((uint32_t)offset + length > bf->header_size) return engine_fail(BLK_ERR_BOUNDS);
  bool whole = offset == 0 && length == bf->header_size;
  if (bf->end_block == 0 && !whole) return engine_fail(BLK_ERR_EOF);
  if (bf->buffer_count == 0) {
    if (blk_os_write(bf, offset, buffer, length) != 0) return -1;
  } else {
    if (!whole && !(bf->buffers[0].flags & BUF_VALID) && blk_load_buffer(bf, 0) != 0) return -1;
    memcpy(bf->storage + offset, buffer, length);
    bf->buffers[0].flags = BUF_VALID | BUF_DIRTY;
    bf->cache_empty = false;
  }
  if (bf->end_block == 0) bf->end_block = 1;
  error_word = 0;
  return 0;
}

int16_t blk_get_header(BlockFile* bf, void* buffer) {
  if (blk_check_handle(bf) != 0) return -1;
  return blk_get_header_field(bf, 0, buffer, bf->header_size);
}

int16_t blk_put_header(BlockFile* bf, const void* buffer) {
  if (blk_check_handle(bf) != 0) return -1;
  return blk_put_header_field(bf, 0, buffer, bf->header_size);
}

static int16_t block_checks(BlockFile* bf, uint32_t block, const void* buffer, uint16_t length) {
  if (blk_check_handle(bf) != 0) return -1;
  if (block == 0 || !buffer || length == 0) return engine_fail(ERR_BAD_ARGUMENT);
  return 0;
}

int16_t blk_get_block_field(BlockFile* bf, uint32_t block, uint16_t offset, void* buffer, uint16_t length) {
  if (block_checks(bf, block, buffer, length) != 0) return -1;
  if (!(bf->state & BLK_READABLE)) return engine_fail(BLK_ERR_NOT_OPEN);
  if ((uint32_t)offset + length > bf->block_size) return engine_fail(BLK_ERR_BOUNDS);
  if (block >= bf->end_block) return engine_fail(BLK_ERR_EOF);
  if (bf->buffer_count == 0) {
    if (blk_os_read(bf, blk_block_offset(bf, block) + offset, buffer, length) != 0) return -1;
  } else {
    uint16_t i;
    if (buffer_for(bf, block, true, &i) != 0) return -1;
    memcpy(buffer, buffer_data(bf, i) + offset, length);
    if (blk_touch_buffer(bf, i) != 0) return -1;
  }
  error_word = 0;
  return 0;
}

const uint8_t* blk_peek_block(BlockFile* bf, uint32_t block) {
  uint8_t probe;
  if (block_checks(bf, block, &probe, 1) != 0) return nullptr;
  uint16_t i;
  if (!(bf->state & BLK_READABLE)) engine_fail(BLK_ERR_NOT_OPEN);
  else if (bf->buffer_count == 0) engine_fail(ERR_BAD_ARGUMENT);
  else if (block >= bf->end_block) engine_fail(BLK_ERR_EOF);
  else if (buffer_for(bf, block, true, &i) == 0 && blk_touch_buffer(bf, i) == 0) {
    error_word = 0;
    return buffer_data(bf, i);
  }
  return nullptr;
}

int16_t blk_put_block_field(BlockFile* bf, uint32_t block, uint16_t offset, const void* buffer,
                            uint16_t length) {
  if (block_checks(bf, block, buffer, length) != 0) return -1;
  if (!(bf->state & BLK_WRITABLE)) return engine_fail(BLK_ERR_NOT_OPEN);
  if ((uint32_t)offset + length > bf->block_size) return engine_fail(BLK_ERR_BOUNDS);
  bool whole = offset == 0 && length == bf->block_size;
  if (whole ? block > bf->end_block : block >= bf->end_block) return engine_fail(BLK_ERR_EOF);
  if (bf->end_block == UINT32_MAX && block == bf->end_block) return engine_fail(BLK_ERR_EOF);
  if (bf->buffer_count == 0) {
    if (blk_os_write(bf, blk_block_offset(bf, block) + offset, buffer, length) != 0) return -1;
  } else {
    uint16_t i;
    if (buffer_for(bf, block, !whole, &i) != 0) return -1;
    memcpy(buffer_data(bf, i) + offset, buffer, length);
    bf->buffers[i].flags = BUF_VALID | BUF_DIRTY;
    if (blk_touch_buffer(bf, i) != 0) return -1;
  }
  if (block >= bf->end_block) bf->end_block = block + 1;
  error_word = 0;
  return 0;
}

int16_t blk_get_block(BlockFile* bf, uint32_t block, void* buffer) {
  if (blk_check_handle(bf) != 0) return -1;
  return blk_get_block_field(bf, block, 0, buffer, bf->block_size);
}

int16_t blk_put_block(BlockFile* bf, uint32_t block, const void* buffer) {
  if (blk_check_handle(bf) != 0) return -1;
  return blk_put_block_field(bf, block, 0, buffer, bf->block_size);
}

// Writes the dirty buffers whose blocks follow each other in the file as one
// write, through a scratch copy.
static int16_t write_run(BlockFile* bf, const uint16_t* run, int length, uint8_t* scratch) {
  if (length == 1) return blk_write_back(bf, run[0]);
  for (int j = 0; j < length; ++j) memcpy(scratch + (size_t)j * bf->block_size, buffer_data(bf, run[j]), bf->block_size);
  if (blk_os_write(bf, blk_block_offset(bf, bf->buffers[run[0]].block), scratch, (long)length * bf->block_size) != 0)
    return -1;
  for (int j = 0; j < length; ++j) bf->buffers[run[j]].flags = BUF_VALID;
  return 0;
}

// Writes back the dirty block buffers in block order, runs of neighbours as
// one write. With a restore point the blocks past the file's old length go
// first, so that nothing live is overwritten before the file has grown;
// new_only stops after them.
int16_t blk_write_dirty(BlockFile* bf, bool new_only) {
  uint16_t dirty[BLK_MAX_BUFFERS];
  int n = 0;
  for (uint16_t i = 1; i <= bf->buffer_count; ++i) {
    if (!(bf->buffers[i].flags & BUF_DIRTY)) continue;
    int j = n++;
    for (; j > 0 && bf->buffers[dirty[j - 1]].block > bf->buffers[i].block; --j) dirty[j] = dirty[j - 1];
    dirty[j] = i;
  }
  int split = n;
  if (bf->restore.valid)
    while (split > 0 && blk_block_offset(bf, bf->buffers[dirty[split - 1]].block) >= bf->restore.size) --split;
  int16_t r = 0;
  for (int pass = 0; pass < (new_only ? 1 : 2) && r == 0; ++pass) {
    int from = pass == 0 ? split : 0, to = pass == 0 ? n : split;
    for (int start = from; start < to && r == 0;) {
      int end = start + 1;
      while (end < to && bf->buffers[dirty[end]].block == bf->buffers[dirty[end - 1]].block + 1) ++end;
      uint8_t* scratch = nullptr;
      if (end - start > 1) {
        scratch = (uint8_t*)malloc((size_t)(end - start) * bf->block_size);
        if (!scratch) r = engine_fail(ERR_NO_MEMORY);
      }
      if (r == 0) r = write_run(bf, dirty + start, end - start, scratch);
      free(scratch);
      start = end;
    }
  }
  return r;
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
