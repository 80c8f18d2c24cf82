// Linked record files: creating, opening, locking, closing and the change
// bracket.
//
// Header (20 bytes): free-list head (bytes 0-3, the block layer's), record
// size, flags (bit 0 HDR_UPDATING), first and last record, record count.
// Block n (record size + 8 bytes): next, previous, the record's bytes.
//
// A handle is free, open (no current record), locked (read) or write-locked.
// The header copy is re-read at the first lock and at a raise to a write
// lock, and every change writes bytes 4..19 back from it. A change runs
// under HDR_UPDATING: the mark reaches the disk before any block of the
// change, and is cleared only after every block of it has reached the disk.
// A change that fails before it has overwritten anything the file held (a
// failed allocation, damage found in the free list, a full disk while the
// file grows) is undone: the file is cut back to its old length and its old
// header, mark cleared, is written again. A change that fails after a live
// write leaves the mark set and the handle refusing further changes
// (SEQ_FAILED) until it is closed. A file whose length ends inside a block
// takes no change. The keyed database owns the changes of its data file
// (change.owned): it sets the restore point and judges a failure itself. With flushes off the
// blocks of changes are held in the cache under a mark that stays on disk
// (change.mark_on_disk) until the unlock writes them and then the cleared header.
#include <cassert>
#include <cstdlib>
#include <cstring>

#include "engine/byte_order.h"
#include "engine/engine_error.h"
#include "engine/record_internal.h"

RecordFile record_file_table[SEQ_SLOTS];

// The states an open handle can be in (checked in debug builds): locked for
// writing only when locked and writable, changes only under a write lock, a
// failed change only on a writable handle, the cursor empty without a
// current record.
static void assert_open_state(const RecordFile* rf) {
  [[maybe_unused]] constexpr uint16_t known = SEQ_READABLE | SEQ_WRITABLE | SEQ_LOCKED | SEQ_WRITE_LOCKED | SEQ_FAILED;
  assert((rf->state & ~known) == 0 && (rf->state & SEQ_READABLE));
  assert(!(rf->state & SEQ_WRITE_LOCKED) || ((rf->state & SEQ_LOCKED) && (rf->state & SEQ_WRITABLE)));
  assert(!(rf->state & SEQ_FAILED) || (rf->state & SEQ_WRITABLE));
  assert(rf->change.depth == 0 || (rf->state & SEQ_WRITE_LOCKED));
  assert(rf->current != 0 || (rf->cursor.next == 0 && rf->cursor.previous == 0));
  assert(rf->block_file >= block_file_table && rf->block_file < block_file_table + BLK_SLOTS);
  (void)rf;
}

int16_t seq_check_handle(RecordFile* rf) {
  if (rf < record_file_table || rf >= record_file_table + SEQ_SLOTS) return engine_fail(ERR_BAD_ARGUMENT);
  if ((rf->state & (SEQ_READABLE | SEQ_WRITABLE)) == 0) return engine_fail(SEQ_ERR_NOT_OPEN);
  assert_open_state(rf);
  return 0;
}

// A record size whose block and cache fit the block layer's 16-bit sizes.
static bool record_size_fits(uint32_t record_size) {
  return record_size >= 4 && SEQ_HEADER_SIZE + (uint32_t)SEQ_BUFFERS * (record_size + 8) < 65536u;
}

static RecordFile* free_slot() {
  for (int i = 0; i < SEQ_SLOTS; ++i)
    if (record_file_table[i].state == 0) return &record_file_table[i];
  return nullptr;
}

static void encode_header(const RecordFileHeader* h, uint8_t* b) {
  put_u32(b + 0, h->free_head);
  put_u16(b + 4, h->record_size);
  put_u16(b + 6, h->flags);
  put_u32(b + 8, h->first);
  put_u32(b + 12, h->last);
  put_u32(b + 16, h->count);
}

static void decode_header(const uint8_t* b, RecordFileHeader* h) {
  h->free_head = get_u32(b + 0);
  h->record_size = get_u16(b + 4);
  h->flags = get_u16(b + 6);
  h->first = get_u32(b + 8);
  h->last = get_u32(b + 12);
  h->count = get_u32(b + 16);
}

int16_t seq_write_header(RecordFile* rf) {
  uint8_t b[SEQ_HEADER_SIZE];
  encode_header(&rf->header, b);
  return blk_put_header_field(rf->block_file, 4, b + 4, SEQ_HEADER_SIZE - 4);
}

// Checks header bytes b against the open handle and takes them into the copy.
static int16_t take_header(RecordFile* rf, const uint8_t* b) {
  RecordFileHeader h;
  decode_header(b, &h);
  uint32_t end = rf->block_file->end_block;
  if (h.record_size != rf->header.record_size || h.first >= end || h.last >= end ||
      (h.first == 0) != (h.last == 0) || (h.flags & ~HDR_UPDATING) != 0)
    return seq_corrupt(0);
  if (h.flags & HDR_UPDATING) return seq_corrupt(0);
  rf->header = h;
  return 0;
}

// Reads the header into the copy and checks it against the open handle.
int16_t seq_reload_header(RecordFile* rf) {
  uint8_t b[SEQ_HEADER_SIZE];
  if (blk_get_header_field(rf->block_file, 0, b, SEQ_HEADER_SIZE) != 0) return -1;
  return take_header(rf, b);
}

int16_t seq_create(const char* path, uint16_t record_size) {
  if (!path || !record_size_fits(record_size)) return engine_fail(ERR_BAD_ARGUMENT);
  if (!free_slot()) return engine_fail(SEQ_ERR_TOO_MANY_OPEN);
  RecordFileHeader h{};
  h.record_size = record_size;
  uint8_t b[SEQ_HEADER_SIZE];
  encode_header(&h, b);
  return blk_create_file(path, SEQ_HEADER_SIZE, (uint16_t)(record_size + 8), b);
}

static void release(RecordFile* rf) {
  free(rf->cursor.data);
  memset(rf, 0, sizeof *rf);
}

// A header refused at open: while another process holds the write lock,
// what was read may be the mark of its running change, and the copy takes
// the file's values without the mark (the first lock reads and checks the
// header again); otherwise the header is read afresh and judged as it
// stands.
static int16_t judge_marked_header(RecordFile* rf) {
  bool busy;
  if (blk_refresh_unless_busy(rf->block_file, &busy) != 0) return -1;
  if (!busy) return seq_reload_header(rf);
  uint8_t b[SEQ_HEADER_SIZE];
  if (blk_get_header_field(rf->block_file, 0, b, SEQ_HEADER_SIZE) != 0) return -1;
  RecordFileHeader h;
  decode_header(b, &h);
  if (h.record_size != rf->header.record_size) return seq_corrupt(0);
  h.flags &= (uint16_t)~HDR_UPDATING;
  rf->header = h;
  return 0;
}

RecordFile* seq_open(const char* path, const char* mode) {
  if (!path || !mode || (strcmp(mode, MODE_READ) != 0 && strcmp(mode, MODE_UPDATE) != 0)) {
    engine_fail(ERR_BAD_ARGUMENT);
    return nullptr;
  }
  RecordFile* rf = free_slot();
  if (!rf) {
    engine_fail(SEQ_ERR_TOO_MANY_OPEN);
    return nullptr;
  }
  BlockFile* bf = blk_open(path, mode, SEQ_HEADER_SIZE, 1, 0);
  if (!bf) return nullptr;
  memset(rf, 0, sizeof *rf);
  rf->block_file = bf;
  uint8_t b[SEQ_HEADER_SIZE];
  int16_t r = blk_get_header_field(bf, 0, b, SEQ_HEADER_SIZE);
  if (r == 0) {
    decode_header(b, &rf->header);
    if (!record_size_fits(rf->header.record_size)) r = seq_corrupt(0);
  }
  if (r == 0) {
    uint16_t block = (uint16_t)(rf->header.record_size + 8);
    r = blk_set_buffering(bf, nullptr, block, blk_buffers_that_fit(block, SEQ_BUFFERS, SEQ_BUFFERS_MOST));
  }
  if (r == 0) {
    rf->cursor.data = (uint8_t*)calloc(rf->header.record_size, 1);
    if (!rf->cursor.data) r = engine_fail(ERR_NO_MEMORY);
  }
  // The header read above is judged as it is: the first lock reads it again.
  if (r == 0) {
    r = take_header(rf, b);
    if (r != 0 && error_word == SEQ_ERR_CORRUPT) r = judge_marked_header(rf);
  }
  if (r != 0) {
    int16_t code = error_word;
    blk_close(bf);
    release(rf);
    engine_fail(code);
    return nullptr;
  }
  rf->state = strcmp(mode, MODE_READ) == 0 ? SEQ_READABLE : (SEQ_READABLE | SEQ_WRITABLE);
  error_word = 0;
  return rf;
}

int16_t seq_close(RecordFile* rf) {
  if (seq_check_handle(rf) != 0) return -1;
  int16_t result = seq_lock(rf, LOCK_UNLOCK);
  int16_t code = error_word;
  if (blk_close(rf->block_file) != 0 && result == 0) {
    result = -1;
    code = error_word;
  }
  release(rf);
  error_word = result == 0 ? 0 : code;
  return result;
}

void seq_clear_cursor_record(RecordFile* rf) {
  rf->current = 0;
  rf->cursor.next = 0;
  rf->cursor.previous = 0;
  if (rf->cursor.data) memset(rf->cursor.data, 0, rf->header.record_size);
}

int16_t seq_lock(RecordFile* rf, int16_t type) {
  if (seq_check_handle(rf) != 0) return -1;
  bool reread;
  if (type == LOCK_UNLOCK) seq_clear_cursor_record(rf);
  if (blk_lock_handle(rf->block_file, &rf->change, &rf->state, type, SEQ_ERR_NOT_OPEN, &reread) != 0) return -1;
  if (reread && seq_reload_header(rf) != 0) {
    seq_clear_cursor_record(rf);
    blk_drop_handle_lock(rf->block_file, &rf->state);
    return -1;
  }
  error_word = 0;
  return 0;
}

int16_t seq_undo_change(RecordFile* rf) {
  int16_t code = error_word;
  if (blk_restore(rf->block_file) != 0) return -1;
  decode_header(rf->block_file->restore.header, &rf->header);
  rf->header.flags &= (uint16_t)~HDR_UPDATING;
  rf->state &= (uint16_t)~SEQ_FAILED;
  rf->change.depth = 0;
  rf->change.mark_on_disk = false;
  seq_clear_cursor_record(rf);
  error_word = code;
  return 0;
}

void seq_fail_change(RecordFile* rf) {
  int16_t code = error_word;
  if (!rf->change.owned && blk_restorable(rf->block_file) && seq_undo_change(rf) == 0) {
    error_word = code;
    return;
  }
  rf->state |= SEQ_FAILED;
  rf->change.depth = 0;
  rf->header.flags |= HDR_UPDATING;
  seq_write_header(rf);
  error_word = code;
}

int16_t seq_begin_change(RecordFile* rf) {
  if (seq_check_handle(rf) != 0) return -1;
  if (!(rf->state & SEQ_WRITE_LOCKED)) return engine_fail(SEQ_ERR_NOT_LOCKED);
  if (rf->state & SEQ_FAILED) return engine_fail(SEQ_ERR_CORRUPT);
  if (rf->change.depth == 0) {
    if (!rf->change.owned) blk_set_restore_point(rf->block_file);
    rf->header.flags |= HDR_UPDATING;
    uint8_t b[SEQ_HEADER_SIZE];
    encode_header(&rf->header, b);
    if (blk_begin_change(rf->block_file, &rf->change, b, SEQ_HEADER_SIZE) != 0) {
      seq_fail_change(rf);
      return -1;
    }
  }
  ++rf->change.depth;
  error_word = 0;
  return 0;
}

int16_t seq_end_change(RecordFile* rf) {
  if (seq_check_handle(rf) != 0) return -1;
  if (rf->state & SEQ_FAILED) return engine_fail(SEQ_ERR_CORRUPT);
  if (rf->change.depth == 0 || --rf->change.depth > 0) {
    error_word = 0;
    return 0;
  }
  rf->header.flags &= (uint16_t)~HDR_UPDATING;
  uint8_t b[SEQ_HEADER_SIZE];
  encode_header(&rf->header, b);
  if (blk_end_change(rf->block_file, &rf->change, b, SEQ_HEADER_SIZE) != 0) {
    seq_fail_change(rf);
    return -1;
  }
  if (!rf->change.owned) blk_clear_restore_point(rf->block_file);
  error_word = 0;
  return 0;
}
