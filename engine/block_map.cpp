// The read-only map of a large block file: once a handle has missed its
// buffers MAP_AFTER_MISSES times under one lock on a file of MAP_LEAST_BYTES
// or more, the blocks it misses that the spare store does not hold are
// copied from a shared read-only view of the file instead of being read with
// a system call.
//
// A view is only read while this handle holds the file's lock, and covers
// the file as it stood when the lock was taken (blocks appended since are
// read from the file). It is dropped at every lock call, unlock, close and
// cache rebuild, so that nothing read through it outlives the lock under
// which it was read.
#include <cstring>

#include "engine/block_internal.h"
#include "platform/dos_file.h"

constexpr long MAP_LEAST_BYTES = 1l << 20;
constexpr uint32_t MAP_AFTER_MISSES = 32;

void blk_map_drop(BlockFile* bf) {
  dos_unmap(bf->map, bf->map_length);
  bf->map = nullptr;
  bf->map_length = 0;
}

bool blk_map_read(BlockFile* bf, uint32_t block, uint8_t* data) {
  if (!bf->os_locked) return false;
  if (!bf->map) {
    if (bf->lock_misses <= MAP_AFTER_MISSES || bf->lock_size < MAP_LEAST_BYTES) return false;
    // Safe while the lock is held: the suite never shortens a file another
    // process has locked, so every mapped page stays backed by the file
    // until this handle unlocks, and this handle drops the view before it
    // shortens the file itself.
    bf->map = (const uint8_t*)dos_map_read(bf->os_handle, bf->lock_size);
    if (!bf->map) {
      bf->lock_size = 0;   // no second try under this lock
      return false;
    }
    bf->map_length = bf->lock_size;
  }
  long at = blk_block_offset(bf, block);
  if (at + (long)bf->block_size > bf->map_length) return false;
  memcpy(data, bf->map + at, bf->block_size);
  return true;
}
