// Restore points of a block file: undoing a change that failed before it
// overwrote anything the file held.
//
// A change sets its restore point before it writes its mark: the file's
// length and a copy of its header. From then on every write inside the old
// length, other than the mark's own header write, counts as a live write.
// Blocks past the old length are written first (blk_write_new_blocks, and
// the first pass of every write-back), so that a full disk, which refuses
// only writes that make a file longer, shows while the point still holds.
// Undoing cuts the file back, writes the old header (the mark cleared, the
// free-list head as it was) and flushes; the caller puts its header copy
// back from the same bytes.
#include <cstdlib>
#include <cstring>

#include "engine/block_internal.h"
#include "engine/engine_error.h"
#include "platform/dos_file.h"

void blk_set_restore_point(BlockFile* bf) {
  BlkRestore* r = &bf->restore;
  r->valid = false;
  r->live_written = false;
  r->writing_mark = false;
  if (!(bf->state & BLK_WRITABLE) || bf->buffer_count == 0 || !blk_cache_is_clean(bf)) return;
  long size = blk_file_size(bf);
  if (size < (long)bf->header_size) return;
  if (!r->header) r->header = (uint8_t*)malloc(bf->header_size ? bf->header_size : 1);
  if (!r->header) return;
  int16_t code = error_word;
  bool read = blk_get_header_field(bf, 0, r->header, bf->header_size) == 0;
  error_word = code;
  if (!read) return;
  r->size = size;
  r->valid = true;
}

void blk_clear_restore_point(BlockFile* bf) {
  bf->restore.valid = false;
  bf->restore.live_written = false;
  bf->restore.writing_mark = false;
}

bool blk_restorable(const BlockFile* bf) { return bf->restore.valid && !bf->restore.live_written; }

int16_t blk_restore(BlockFile* bf) {
  if (blk_check_handle(bf) != 0) return -1;
  if (!blk_restorable(bf)) return engine_fail(BLK_ERR_INTERNAL);
  for (uint16_t i = 0; i <= bf->buffer_count; ++i) bf->buffers[i].flags = 0;
  bf->cache_empty = false;
  blk_init_buffers(bf);
  bf->restore.writing_mark = true;
  int16_t r = 0;
  blk_map_drop(bf);
  bf->known_size = -1;
  if (dos_truncate(bf->os_handle, bf->restore.size) != 0) r = engine_fail((int16_t)dos_error);
  if (r == 0) r = blk_os_write(bf, 0, bf->restore.header, bf->header_size);
  if (r == 0 && blk_sync_enabled && dos_sync(bf->os_handle) != 0) r = engine_fail((int16_t)dos_error);
  if (r == 0) bf->unsynced = !blk_sync_enabled;
  bf->restore.writing_mark = false;
  if (r == 0) r = blk_find_end(bf);
  if (r != 0) {
    bf->restore.live_written = true;
    return -1;
  }
  blk_clear_restore_point(bf);
  error_word = 0;
  return 0;
}

int16_t blk_write_new_blocks(BlockFile* bf) {
  if (blk_check_handle(bf) != 0) return -1;
  if (!blk_sync_enabled || !bf->restore.valid) return 0;
  return blk_write_dirty(bf, true);
}

int16_t blk_check_whole(BlockFile* bf) {
  if (blk_check_handle(bf) != 0) return -1;
  long size = blk_file_size(bf);
  if (size < 0) return engine_fail((int16_t)dos_error);
  if (size < (long)bf->header_size || (size - (long)bf->header_size) % (long)bf->block_size != 0)
    return blk_corrupt(bf->end_block);
  return 0;
}
