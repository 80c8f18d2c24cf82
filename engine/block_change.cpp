// What the record and index layers share above the block cache: the change
// bracket, the lock of a handle, and the creating of their files.
#include "engine/block_file.h"
#include "engine/engine_error.h"
#include "platform/dos_file.h"

static int16_t put_layer_header(BlockFile* bf, const uint8_t* header, uint16_t header_size) {
  return blk_put_header_field(bf, 4, header + 4, (uint16_t)(header_size - 4));
}

int16_t blk_begin_change(BlockFile* bf, BlkChange* change, const uint8_t* header, uint16_t header_size) {
  if (blk_check_whole(bf) != 0) return -1;
  if (put_layer_header(bf, header, header_size) != 0) return -1;
  if (!change->mark_on_disk) {
    bf->restore.writing_mark = true;
    int16_t r = blk_write_header(bf);
    bf->restore.writing_mark = false;
    if (r != 0 || (!change->guarded && blk_flush_to_disk(bf) != 0)) return -1;
  }
  change->mark_on_disk = true;
  return 0;
}

int16_t blk_end_change(BlockFile* bf, BlkChange* change, const uint8_t* header, uint16_t header_size) {
  // Without flushes nothing is made durable here: the blocks and the cleared
  // mark stay in the cache while the mark on disk covers them. A block
  // reaches the file when its buffer is reused; the rest go at the unlock or
  // a lowering to a read lock, in block order, and the header last.
  if (!blk_sync_enabled) return put_layer_header(bf, header, header_size);
  if (blk_write_blocks(bf) != 0 || (!change->guarded && blk_flush_to_disk(bf) != 0)) return -1;
  // Guarded, the blocks and the cleared mark reach the disk together before
  // the enclosing change clears its own mark. Else the cleared mark takes no
  // flush of its own: it reaches the disk with the next change's mark or
  // when the system writes it back, and until then a power cut can only
  // leave a refused file.
  if (put_layer_header(bf, header, header_size) != 0 || blk_write_header(bf) != 0 ||
      (change->guarded && blk_flush_to_disk(bf) != 0))
    return -1;
  if (!change->guarded) bf->unsynced = false;
  change->mark_on_disk = false;
  return 0;
}

int16_t blk_lock_handle(BlockFile* bf, BlkChange* change, uint16_t* state, int16_t type, int16_t not_open,
                        bool* reread) {
  *reread = false;
  if (type < LOCK_UNLOCK || type > LOCK_WRITE_ALT) return engine_fail(ERR_BAD_ARGUMENT);
  bool write = type == LOCK_WRITE || type == LOCK_WRITE_ALT;
  if (type != LOCK_UNLOCK && !(*state & (write ? BLK_WRITABLE : BLK_READABLE))) return engine_fail(not_open);
  change->mark_on_disk = false;
  if (type == LOCK_UNLOCK) {
    int16_t r = blk_lock(bf, LOCK_UNLOCK, 0, 0);
    *state &= (uint16_t)~(BLK_HANDLE_LOCKED | BLK_HANDLE_WRITE_LOCKED);
    change->depth = 0;
    return r;
  }
  bool again = !(*state & BLK_HANDLE_LOCKED) || (write && !(*state & BLK_HANDLE_WRITE_LOCKED));
  if (blk_lock(bf, type, 0, 0) != 0) return -1;
  *state |= BLK_HANDLE_LOCKED;
  if (write) *state |= BLK_HANDLE_WRITE_LOCKED;
  else *state &= (uint16_t)~BLK_HANDLE_WRITE_LOCKED;
  *reread = again;
  error_word = 0;
  return 0;
}

void blk_drop_handle_lock(BlockFile* bf, uint16_t* state) {
  int16_t code = error_word;
  blk_lock(bf, LOCK_UNLOCK, 0, 0);
  *state &= (uint16_t)~(BLK_HANDLE_LOCKED | BLK_HANDLE_WRITE_LOCKED);
  error_word = code;
}

int16_t blk_create_file(const char* path, uint16_t header_size, uint16_t block_size, const void* header) {
  BlockFile* bf = blk_open(path, MODE_CREATE, header_size, block_size, 0);
  if (!bf) return -1;
  int16_t r = blk_put_header(bf, header);
  int16_t code = error_word;
  if (blk_close(bf) != 0 && r == 0) {
    r = -1;
    code = error_word;
  }
  if (r != 0) {
    dos_delete(path);
    return engine_fail(code);
  }
  error_word = 0;
  return 0;
}
