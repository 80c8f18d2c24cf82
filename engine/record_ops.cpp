// Linked record files: the current record, stepping in file order, insert
// and delete.
//
// File order is the doubly linked list from the header's first record to
// its last; a record's position (its block number) is its identity. The
// cursor mirrors the block of the current record, or is all zero when there
// is none. A walk in file order is bounded by the file's block count, so a
// cycle in the links ends as a corrupt file instead of an endless walk.
#include <cstring>

#include "engine/byte_order.h"
#include "engine/engine_error.h"
#include "engine/record_internal.h"

// Holds one record of a chained file in memory, moves along the chain and splices blocks in or out
// around it. A load fills the cursor here first, and current is set only after both links pass, so
// the two stay a pair. Link 0 ends the chain; a link at or past end_block, or back to its own
// block, is refused as corrupt with the cursor untouched. Insert and delete need the write lock
// and work between seq_begin_change and seq_end_change, handing a failure inside to
// seq_fail_change. Stepping, field reads and position calls check for the lock alone.
int16_t seq_read_block(RecordFile* rf, uint32_t block) {
  const uint8_t* b = blk_peek_block(rf->block_file, block);
  if (!b) return -1;
  uint32_t next = get_u32(b), previous = get_u32(b + 4);
  uint32_t end = rf->block_file->end_block;
  if (next >= end || previous >= end || next == block || previous == block) return seq_corrupt(block);
  rf->cursor.next = next;
  rf->cursor.previous = previous;
  memcpy(rf->cursor.data, b + 8, rf->header.record_size);
  return 0;
}

int16_t seq_write_block(RecordFile* rf, uint32_t block, const void* record) {
  uint8_t links[8];
  put_u32(links, rf->cursor.next);
  put_u32(links + 4, rf->cursor.previous);
  return blk_put_block_parts(rf->block_file, block, links, 8, record);
}

// Changes one link of a neighbour and leaves its record alone: offset 0 is the next link, 4 the
// previous one, as seq_write_block lays them out.
static int16_t put_link(RecordFile* rf, uint32_t block, uint16_t offset, uint32_t value) {
  uint8_t b[4];
  put_u32(b, value);
  return blk_put_block_field(rf->block_file, block, offset, b, 4);
}

static int16_t change_checks(RecordFile* rf) {
  if (seq_check_handle(rf) != 0) return -1;
  if (!(rf->state & SEQ_WRITE_LOCKED)) return engine_fail(SEQ_ERR_NOT_LOCKED);
  if (rf->state & SEQ_FAILED) return engine_fail(SEQ_ERR_CORRUPT);
  return 0;
}

// The new record goes after the current one and becomes current; with none current it becomes the
// first. In a chain 5, 8 with 5 current and new block 9, block 9 is written with next 8 and
// previous 5, then 8 gets previous 9 and 5 gets next 9.
int16_t seq_insert(RecordFile* rf, const void* record) {
  if (seq_check_handle(rf) != 0) return -1;
  if (!record) return engine_fail(ERR_BAD_ARGUMENT);
  if (change_checks(rf) != 0) return -1;
  uint32_t previous = rf->current;
  uint32_t next = rf->current ? rf->cursor.next : rf->header.first;
  if (seq_begin_change(rf) != 0) return -1;
  uint32_t position;
  if (blk_alloc_block(rf->block_file, &position) != 0) {
    seq_fail_change(rf);
    return -1;
  }
  rf->cursor.next = next;
  rf->cursor.previous = previous;
  memcpy(rf->cursor.data, record, rf->header.record_size);
  rf->current = position;
  rf->walk_steps = 0;
  int16_t r = seq_write_block(rf, position, record);
  if (r == 0) {
    ++rf->header.count;
    if (next == 0) rf->header.last = position;
    else r = put_link(rf, next, 4, position);
  }
  if (r == 0) {
    if (previous == 0) rf->header.first = position;
    else r = put_link(rf, previous, 0, position);
  }
  if (r != 0) {
    // Freeing the block may change error_word, so the first error is kept for the caller.
    int16_t code = error_word;
    blk_free_block(rf->block_file, position);
    seq_fail_change(rf);
    return engine_fail(code);
  }
  return seq_end_change(rf);
}

// Joins the neighbours, then frees the block. The closing seq_next relies on cursor.next still
// being the removed record's link: deleting 9 from 5, 9, 8 lands on 8, and deleting the last
// record leaves none current.
int16_t seq_delete(RecordFile* rf) {
  if (change_checks(rf) != 0) return -1;
  if (rf->current == 0) return engine_fail(SEQ_ERR_NO_RECORD);
  if (seq_begin_change(rf) != 0) return -1;
  uint32_t next = rf->cursor.next, previous = rf->cursor.previous;
  int16_t r = 0;
  if (next == 0) rf->header.last = previous;
  else r = put_link(rf, next, 4, previous);
  if (r == 0) {
    if (previous == 0) rf->header.first = next;
    else r = put_link(rf, previous, 0, next);
  }
  if (r == 0) {
    --rf->header.count;
    r = blk_free_block(rf->block_file, rf->current);
  }
  if (r != 0) {
    seq_fail_change(rf);
    return -1;
  }
  if (seq_end_change(rf) != 0) return -1;
  return seq_next(rf);
}

int16_t seq_next(RecordFile* rf) {
  if (seq_check_handle(rf) != 0) return -1;
  if (!(rf->state & SEQ_LOCKED)) return engine_fail(SEQ_ERR_NOT_LOCKED);
  if (rf->current == 0) rf->walk_steps = 0;
  uint32_t target = rf->current ? rf->cursor.next : rf->header.first;
  if (target == 0) {
    seq_clear_cursor_record(rf);
    error_word = 0;
    return 0;
  }
  // With end_block 10 the eleventh step fails; a sound chain never needs it, since each record has
  // its own block.
  if (++rf->walk_steps > rf->block_file->end_block) return seq_corrupt(target);
  if (seq_read_block(rf, target) != 0) {
    int16_t code = error_word;
    seq_clear_cursor_record(rf);
    return engine_fail(code);
  }
  rf->current = target;
  error_word = 0;
  return 0;
}

int16_t seq_get_field(RecordFile* rf, uint16_t offset, void* buffer, uint16_t length) {
  if (seq_check_handle(rf) != 0 || !buffer || length == 0) return engine_fail(ERR_BAD_ARGUMENT);
  if (!(rf->state & SEQ_LOCKED)) return engine_fail(SEQ_ERR_NOT_LOCKED);
  // The sum is made in 32 bits so that it cannot wrap: 65535 plus 2 gives 65537, not 1.
  if ((uint32_t)offset + length > rf->header.record_size) return engine_fail(SEQ_ERR_BOUNDS);
  if (rf->current == 0) return engine_fail(SEQ_ERR_NO_RECORD);
  memcpy(buffer, rf->cursor.data + offset, length);
  error_word = 0;
  return 0;
}

int16_t seq_get_record(RecordFile* rf, void* buffer) {
  // The handle is checked before the call because record_size is read through it.
  if (seq_check_handle(rf) != 0) return engine_fail(ERR_BAD_ARGUMENT);
  return seq_get_field(rf, 0, buffer, rf->header.record_size);
}

int16_t seq_get_position(RecordFile* rf, uint32_t* position) {
  if (seq_check_handle(rf) != 0 || !position) return engine_fail(ERR_BAD_ARGUMENT);
  if (!(rf->state & SEQ_LOCKED)) return engine_fail(SEQ_ERR_NOT_LOCKED);
  *position = rf->current;
  error_word = 0;
  return 0;
}

// A null or zero position leaves no current record, so the next seq_next starts at the first.
int16_t seq_set_position(RecordFile* rf, const uint32_t* position) {
  if (seq_check_handle(rf) != 0) return engine_fail(ERR_BAD_ARGUMENT);
  if (!(rf->state & SEQ_LOCKED)) return engine_fail(SEQ_ERR_NOT_LOCKED);
  rf->walk_steps = 0;
  if (!position || *position == 0) {
    seq_clear_cursor_record(rf);
    error_word = 0;
    return 0;
  }
  if (seq_read_block(rf, *position) != 0) {
    int16_t code = error_word;
    seq_clear_cursor_record(rf);
    return engine_fail(code);
  }
  rf->current = *position;
  error_word = 0;
  return 0;
}
