// Block files: opening, closing, locking and the operating-system calls.
//
// Layout: a header of header_size bytes, then blocks 1, 2, ... of block_size
// bytes each. The end block is the first block number past the file's last
// whole block (0 when the file is shorter than its header).
//
// A slot of block_file_table is free (state 0) or open: readable, or readable
// and writable. The cache lives from open to close (rebuilt by
// blk_set_buffering, emptied by blk_flush and by every unlock). Locks are
// open-file-description locks on the whole file, shared for reading and
// exclusive for writing; they never wait (11 when held elsewhere). Between
// an unlock and the next lock another process may change the file, so the
// cache holds nothing across that gap.
#include <cassert>
#include <cstdlib>
#include <cstring>

#include "engine/block_internal.h"
#include "engine/engine_error.h"
#include "platform/dos_file.h"

BlockFile block_file_table[BLK_SLOTS];
bool blk_sync_enabled = true;

// The states an open slot can be in (checked in debug builds).
static void assert_open_state(const BlockFile* bf) {
  assert((bf->state & ~(BLK_READABLE | BLK_WRITABLE | BLK_CALLER_STORAGE)) == 0);
  assert(bf->state & BLK_READABLE);
  assert(bf->block_size != 0);
  assert(bf->buffer_count == 0 || (bf->buffers && bf->storage));
  assert(bf->most_recent <= bf->buffer_count && bf->least_recent <= bf->buffer_count);
  assert(!bf->restore.live_written || bf->restore.valid);
  assert(!bf->restore.valid || (bf->state & BLK_WRITABLE));
  (void)bf;
}

int16_t blk_check_handle(BlockFile* bf) {
  if (bf < block_file_table || bf >= block_file_table + BLK_SLOTS) return engine_fail(ERR_BAD_ARGUMENT);
  if ((bf->state & (BLK_READABLE | BLK_WRITABLE)) == 0) return engine_fail(BLK_ERR_NOT_OPEN);
  assert_open_state(bf);
  return 0;
}

// The os handle and the file's size, or -1 with the system's code.
int16_t blk_os_open(const char* path, const char* mode, long* size) {
  int fd;
  if (strcmp(mode, MODE_READ) == 0) fd = dos_open(path, DOS_READ, size);
  else if (strcmp(mode, MODE_UPDATE) == 0) fd = dos_open(path, DOS_READWRITE, size);
  else if (strcmp(mode, MODE_CREATE) == 0) fd = dos_create_new(path, size);
  else fd = dos_open(path, DOS_TRUNCATE, size);
  if (fd < 0) return engine_fail((int16_t)dos_error);
  if (fd > INT16_MAX) {
    dos_close(fd);
    return engine_fail(BLK_ERR_TOO_MANY_OPEN);
  }
  return (int16_t)fd;
}

int16_t blk_os_close(BlockFile* bf) {
  if (dos_close(bf->os_handle) != 0) return engine_fail((int16_t)dos_error);
  return 0;
}

// The size found at the open or the lock serves, followed through this
// handle's own writes, until the next lock call (between locks another
// process may change the file) or a write that fails.
long blk_file_size(BlockFile* bf) {
  if (bf->known_size < 0) bf->known_size = dos_size(bf->os_handle);
  return bf->known_size;
}

int16_t blk_find_end(BlockFile* bf) {
  long size = blk_file_size(bf);
  if (size < 0) return engine_fail((int16_t)dos_error);
  if (size < (long)bf->header_size) {
    bf->end_block = 0;
  } else {
    long blocks = (size - (long)bf->header_size) / (long)bf->block_size;
    bf->end_block = blocks >= (long)UINT32_MAX ? UINT32_MAX : (uint32_t)(blocks + 1);
  }
  return 0;
}

int16_t blk_os_read(BlockFile* bf, long offset, void* buffer, long count) {
  long n = dos_read_at(bf->os_handle, offset, buffer, count);
  if (n < 0) return engine_fail((int16_t)dos_error);
  if (n < count) return engine_fail(BLK_ERR_EOF);
  return 0;
}

// A short write is followed by a one-byte write of the next byte: when that
// succeeds the short write is unexplained (-8), else the system's code stays.
int16_t blk_os_write_pieces(BlockFile* bf, long offset, const DosPiece* pieces, int count) {
  if (bf->restore.valid && !bf->restore.writing_mark && offset < bf->restore.size) bf->restore.live_written = true;
  long total = 0;
  for (int i = 0; i < count; ++i) total += pieces[i].length;
  long n = dos_write_pieces_at(bf->os_handle, offset, pieces, count);
  bf->unsynced = true;
  if (n == total) {
    if (bf->known_size >= 0 && offset + total > bf->known_size) bf->known_size = offset + total;
    return 0;
  }
  bf->known_size = -1;
  if (n < 0) return engine_fail((int16_t)dos_error);
  int16_t code = (int16_t)dos_error;
  long skip = n;
  int p = 0;
  while (skip >= pieces[p].length) skip -= pieces[p++].length;
  long one = dos_write_at(bf->os_handle, offset + n, (const uint8_t*)pieces[p].data + skip, 1);
  return engine_fail(one == 1 ? BLK_ERR_INTERNAL : code);
}

int16_t blk_os_write(BlockFile* bf, long offset, const void* buffer, long count) {
  DosPiece one{buffer, count};
  return blk_os_write_pieces(bf, offset, &one, 1);
}

static bool mode_known(const char* mode) {
  return strcmp(mode, MODE_READ) == 0 || strcmp(mode, MODE_UPDATE) == 0 || strcmp(mode, MODE_CREATE) == 0 ||
         strcmp(mode, MODE_TRUNCATE) == 0;
}

// The header and the buffers share one storage addressed by 16-bit offsets.
// The header and the buffers within 16-bit offsets, as blk_open and a
// caller's storage have them; a cache rebuilt in storage of its own is
// bound only by the buffer count.
static bool sizes_fit(uint16_t header_size, uint16_t block_size, uint16_t count, bool sixteen_bits) {
  if (!sixteen_bits) return count <= BLK_MAX_BUFFERS;
  return (unsigned long)header_size + (unsigned long)count * block_size < 65536ul;
}

uint16_t blk_buffers_that_fit(uint16_t block_size, uint16_t least, uint16_t most) {
  unsigned long room = BLK_CACHE_BYTES / (block_size ? block_size : 1);
  unsigned long count = room < most ? room : most;
  return (uint16_t)(count > least ? count : least);
}

BlockFile* blk_open(const char* path, const char* mode, uint16_t header_size, uint16_t block_size,
                    uint16_t buffer_count) {
  if (!path || !mode || block_size == 0 || !mode_known(mode) || !sizes_fit(header_size, block_size, buffer_count, true)) {
    engine_fail(ERR_BAD_ARGUMENT);
    return nullptr;
  }
  BlockFile* bf = nullptr;
  for (int i = 0; i < BLK_SLOTS && !bf; ++i)
    if (block_file_table[i].state == 0) bf = &block_file_table[i];
  if (!bf) {
    engine_fail(BLK_ERR_TOO_MANY_OPEN);
    return nullptr;
  }
  long size = -1;
  int16_t fd = blk_os_open(path, mode, &size);
  if (fd < 0) return nullptr;
  memset(bf, 0, sizeof *bf);
  bf->os_handle = fd;
  bf->state = strcmp(mode, MODE_READ) == 0 ? BLK_READABLE : (BLK_READABLE | BLK_WRITABLE);
  bf->header_size = header_size;
  bf->block_size = block_size;
  bf->buffer_count = buffer_count;
  bf->known_size = size;
  if (blk_find_end(bf) != 0 || blk_alloc_buffers(bf, nullptr) != 0) {
    int16_t code = error_word;
    blk_free_buffers(bf);
    dos_close(fd);
    memset(bf, 0, sizeof *bf);
    engine_fail(code);
    return nullptr;
  }
  blk_init_buffers(bf);
  error_word = 0;
  return bf;
}

int16_t blk_close(BlockFile* bf) {
  if (blk_check_handle(bf) != 0) return -1;
  int16_t result = blk_sync(bf);
  if (result == 0 && bf->unsynced) result = blk_flush_to_disk(bf);
  int16_t code = error_word;
  if (bf->os_locked) dos_lock(bf->os_handle, DOS_LOCK_NONE);
  if (blk_os_close(bf) != 0 && result == 0) {
    result = -1;
    code = error_word;
  }
  blk_free_buffers(bf);
  memset(bf, 0, sizeof *bf);
  error_word = result == 0 ? 0 : code;
  return result;
}

int16_t blk_set_buffering(BlockFile* bf, void* storage, uint16_t block_size, uint16_t buffer_count) {
  if (blk_check_handle(bf) != 0) return -1;
  if (block_size == 0 || !sizes_fit(bf->header_size, block_size, buffer_count, storage != nullptr))
    return engine_fail(ERR_BAD_ARGUMENT);
  if (blk_sync(bf) != 0) return -1;
  blk_free_buffers(bf);
  bf->state &= (uint16_t)~BLK_CALLER_STORAGE;
  bf->block_size = block_size;
  bf->buffer_count = buffer_count;
  if (blk_find_end(bf) != 0) return -1;
  if (blk_alloc_buffers(bf, storage) != 0) return -1;
  blk_init_buffers(bf);
  error_word = 0;
  return 0;
}

int16_t blk_lock(BlockFile* bf, int16_t type, long range_start, long range_length) {
  if (blk_check_handle(bf) != 0) return -1;
  if (type < LOCK_UNLOCK || type > LOCK_WRITE_ALT) return engine_fail(ERR_BAD_ARGUMENT);
  blk_map_drop(bf);
  bf->lock_size = 0;
  bf->lock_misses = 0;
  if (type == LOCK_UNLOCK) {
    blk_clear_restore_point(bf);
    int16_t result = blk_flush(bf);
    blk_spare_clear(bf);
    if (result == 0 && bf->unsynced) result = blk_flush_to_disk(bf);
    int16_t code = error_word;
    if (result == 0 && bf->buffer_count > 0) blk_init_buffers(bf);
    bf->known_size = -1;
    if (bf->os_locked) {
      if (dos_lock(bf->os_handle, DOS_LOCK_NONE) != 0 && result == 0) return engine_fail((int16_t)dos_error);
      bf->os_locked = false;
    }
    if (result != 0) return engine_fail(code);
    error_word = 0;
    return 0;
  }
  bool write = type == LOCK_WRITE || type == LOCK_WRITE_ALT;
  if (!(bf->state & (write ? BLK_WRITABLE : BLK_READABLE))) return engine_fail(BLK_ERR_NOT_OPEN);
  // Changes still in the cache reach the file before others may read it.
  if (!write && (bf->state & BLK_WRITABLE) && bf->buffer_count > 0 && !blk_cache_is_clean(bf) && blk_sync(bf) != 0)
    return -1;
  if (dos_lock(bf->os_handle, write ? DOS_LOCK_EXCLUSIVE : DOS_LOCK_SHARED) != 0)
    return engine_fail((int16_t)dos_error);
  bf->os_locked = true;
  // What the cache holds may predate the lock; only unwritten changes stay.
  if (bf->buffer_count > 0 && blk_cache_is_clean(bf)) blk_init_buffers(bf);
  bf->known_size = -1;
  if (blk_find_end(bf) != 0) return -1;
  bf->lock_size = bf->known_size;
  error_word = 0;
  return 0;
}

int16_t blk_refresh_unless_busy(BlockFile* bf, bool* busy) {
  if (blk_check_handle(bf) != 0) return -1;
  *busy = false;
  if (dos_lock(bf->os_handle, DOS_LOCK_SHARED) != 0) {
    if (dos_error != DOS_EBUSY) return engine_fail((int16_t)dos_error);
    *busy = true;
    return 0;
  }
  int16_t r = 0;
  if (bf->buffer_count > 0) {
    if (!blk_cache_is_clean(bf)) r = engine_fail(BLK_ERR_INTERNAL);
    else blk_init_buffers(bf);
  }
  bf->known_size = -1;
  if (r == 0) r = blk_find_end(bf);
  if (r == 0 && bf->buffer_count > 0 && bf->end_block > 0) r = blk_load_buffer(bf, 0);
  int16_t code = error_word;
  dos_lock(bf->os_handle, DOS_LOCK_NONE);
  error_word = r == 0 ? 0 : code;
  return r;
}

int16_t blk_flush_to_disk(BlockFile* bf) {
  if (blk_check_handle(bf) != 0) return -1;
  if (!blk_sync_enabled || !(bf->state & BLK_WRITABLE)) return 0;
  if (dos_sync(bf->os_handle) != 0) return engine_fail((int16_t)dos_error);
  bf->unsynced = false;
  return 0;
}
