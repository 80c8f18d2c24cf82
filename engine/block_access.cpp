// Reading and writing headers and blocks through the cache. A block that
// the held store holds is read and changed where it lies there; once the
// store is in use, a write to a block that no buffer holds goes straight to
// it.
// Everything else goes through a buffer (block_cache.cpp).
#include <cstring>

#include "engine/block_internal.h"
#include "engine/engine_error.h"

// Checks a request against the handle, the open mode, the sizes and end_block, then moves the
// bytes straight from or to the file when buffer_count is 0, otherwise through memory. The header
// counts as block 0 and lives in buffer 0; data blocks start at 1 and go through read_place or
// write_place, which give the address to copy from or to. end_block is one past the last block,
// including blocks still waiting in memory, and grows only after a write has succeeded. Success
// clears error_word, failure gives -1 or null.
static int16_t header_checks(BlockFile* bf, const void* buffer, uint16_t length) {
  if (blk_check_handle(bf) != 0) return -1;
  if (!buffer || length == 0) return engine_fail(ERR_BAD_ARGUMENT);
  return 0;
}

int16_t blk_get_header_field(BlockFile* bf, uint16_t offset, void* buffer, uint16_t length) {
  if (header_checks(bf, buffer, length) != 0) return -1;
  // The sum is taken in 32 bits, so two large 16-bit values cannot wrap round and pass: 65000 +
  // 1000 is compared as 66000.
  if ((uint32_t)offset + length > bf->header_size) return engine_fail(ERR_BAD_ARGUMENT);
  if (!(bf->state & BLK_READABLE)) return engine_fail(BLK_ERR_NOT_OPEN);
  if (bf->end_block == 0) return engine_fail(BLK_ERR_EOF);
  if (bf->buffer_count == 0) {
    if (blk_os_read(bf, offset, buffer, length) != 0) return -1;
  } else {
    // The header's bytes lie at the start of storage, and are loaded from the file only when
    // buffer 0 is not valid yet.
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
  // Only a write of the whole header may start an empty file, since a part would leave the other
  // header bytes undefined.
  bool whole = offset == 0 && length == bf->header_size;
  if (bf->end_block == 0 && !whole) return engine_fail(BLK_ERR_EOF);
  if (bf->buffer_count == 0) {
    if (blk_os_write(bf, offset, buffer, length) != 0) return -1;
  } else {
    // A part is laid over the present header, so that must be loaded first; a whole header
    // replaces it without a read.
    if (!whole && !(bf->buffers[0].flags & BUF_VALID) && blk_load_buffer(bf, 0) != 0) return -1;
    memcpy(bf->storage + offset, buffer, length);
    bf->buffers[0].flags = BUF_VALID | BUF_DIRTY;
    bf->cache_empty = false;
  }
  // The first header makes block 0 exist, and block 1 becomes the next one that can be appended.
  if (bf->end_block == 0) bf->end_block = 1;
  error_word = 0;
  return 0;
}

int16_t blk_get_header(BlockFile* bf, void* buffer) {
  if (blk_check_handle(bf) != 0) return -1;
  // The handle is checked here as well because header_size is read from it before the call.
  return blk_get_header_field(bf, 0, buffer, bf->header_size);
}

int16_t blk_put_header(BlockFile* bf, const void* buffer) {
  if (blk_check_handle(bf) != 0) return -1;
  return blk_put_header_field(bf, 0, buffer, bf->header_size);
}

// Where the bytes of block are to be read: the held store, or a buffer made
// the most recent. Null with the error.
static uint8_t* read_place(BlockFile* bf, uint32_t block) {
  uint8_t* held = blk_held_find(bf, block);
  if (held) return held;
  uint16_t i;
  if (blk_buffer_for(bf, block, true, &i) != 0 || blk_touch_buffer(bf, i) != 0) return nullptr;
  return blk_buffer_data(bf, i);
}

// Where the bytes of a write to block are to go, marked changed: the held
// store, or a buffer made the most recent. Either is filled from the file
// first unless the write covers the whole block. Null with the error.
static uint8_t* write_place(BlockFile* bf, uint32_t block, bool whole) {
  uint8_t* held = blk_held_find(bf, block);
  if (held) return held;
  // A block that already lies in a buffer is changed there and gets no slot in the held store, so
  // that there are never two differing copies of it.
  if (!blk_buffer_holds(bf, block)) {
    held = blk_held_slot(bf, block, false);
    if (held && whole) blk_spare_drop(bf, block);
    // A slot whose fill failed is given up again, or later reads would find a block there that was
    // never loaded.
    if (held && !whole && blk_fetch_block(bf, block, held) != 0) {
      blk_held_drop(bf, block);
      return nullptr;
    }
    if (held) return held;
  }
  uint16_t i;
  if (blk_buffer_for(bf, block, !whole, &i) != 0 || blk_touch_buffer(bf, i) != 0) return nullptr;
  // The buffer is marked changed before the caller copies its bytes in; nothing can fail between
  // the two.
  bf->buffers[i].flags = BUF_VALID | BUF_DIRTY;
  return blk_buffer_data(bf, i);
}

// The checks of a write of length bytes at offset into block.
static int16_t write_checks(BlockFile* bf, uint32_t block, uint16_t offset, uint16_t length) {
  if (!(bf->state & BLK_WRITABLE)) return engine_fail(BLK_ERR_NOT_OPEN);
  if ((uint32_t)offset + length > bf->block_size) return engine_fail(BLK_ERR_BOUNDS);
  bool whole = offset == 0 && length == bf->block_size;
  // A whole block may land on end_block itself, which appends it; a part needs a block that
  // exists. With end_block 5, a whole write to block 5 passes, a part of block 5 fails, and block
  // 6 fails both ways.
  if (whole ? block > bf->end_block : block >= bf->end_block) return engine_fail(BLK_ERR_EOF);
  // Appending here would make end_block wrap round to 0, which means an empty file.
  if (bf->end_block == UINT32_MAX && block == bf->end_block) return engine_fail(BLK_ERR_EOF);
  return 0;
}

// Called only once the bytes are in place, so a failed write leaves end_block as it was.
static void written(BlockFile* bf, uint32_t block) {
  if (block >= bf->end_block) bf->end_block = block + 1;
  error_word = 0;
}

static int16_t block_checks(BlockFile* bf, uint32_t block, const void* buffer, uint16_t length) {
  if (blk_check_handle(bf) != 0) return -1;
  // Block 0 is refused because the header has its own functions and its own size.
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
    const uint8_t* from = read_place(bf, block);
    if (!from) return -1;
    memcpy(buffer, from + offset, length);
  }
  error_word = 0;
  return 0;
}

// Gives the address of the block in memory instead of a copy, and therefore needs buffers. The
// bytes belong to the cache, so use them before another call on the file can reuse their place.
const uint8_t* blk_peek_block(BlockFile* bf, uint32_t block) {
  // block_checks refuses a null buffer and a zero length; this byte only satisfies it.
  uint8_t probe = 0;
  if (block_checks(bf, block, &probe, 1) != 0) return nullptr;
  if (!(bf->state & BLK_READABLE)) engine_fail(BLK_ERR_NOT_OPEN);
  else if (bf->buffer_count == 0) engine_fail(ERR_BAD_ARGUMENT);
  else if (block >= bf->end_block) engine_fail(BLK_ERR_EOF);
  else if (const uint8_t* from = read_place(bf, block)) {
    error_word = 0;
    return from;
  }
  return nullptr;
}

int16_t blk_put_block_field(BlockFile* bf, uint32_t block, uint16_t offset, const void* buffer,
                            uint16_t length) {
  if (block_checks(bf, block, buffer, length) != 0) return -1;
  if (write_checks(bf, block, offset, length) != 0) return -1;
  if (bf->buffer_count == 0) {
    if (blk_os_write(bf, blk_block_offset(bf, block) + offset, buffer, length) != 0) return -1;
  } else {
    // Offset 0 with the full length spares write_place the read of the old block.
    uint8_t* to = write_place(bf, block, offset == 0 && length == bf->block_size);
    if (!to) return -1;
    memcpy(to + offset, buffer, length);
  }
  written(bf, block);
  return 0;
}

// Writes one whole block from two separate pieces, without the caller having to join them first.
// Like other whole writes it may append at end_block.
int16_t blk_put_block_parts(BlockFile* bf, uint32_t block, const void* head, uint16_t head_length,
                            const void* body) {
  if (block_checks(bf, block, head, bf->block_size) != 0) return -1;
  if (!body || head_length > bf->block_size) return engine_fail(ERR_BAD_ARGUMENT);
  if (write_checks(bf, block, 0, bf->block_size) != 0) return -1;
  // The body must supply this many bytes: with a block of 1024 and a head of 24 it is 1000. It may
  // be 0, but body must still not be null.
  long rest = (long)bf->block_size - head_length;
  if (bf->buffer_count == 0) {
    DosPiece parts[2] = {{head, (long)head_length}, {body, rest}};
    if (blk_os_write_pieces(bf, blk_block_offset(bf, block), parts, 2) != 0) return -1;
  } else {
    uint8_t* to = write_place(bf, block, true);
    if (!to) return -1;
    memcpy(to, head, head_length);
    memcpy(to + head_length, body, (size_t)rest);
  }
  written(bf, block);
  return 0;
}

int16_t blk_get_block(BlockFile* bf, uint32_t block, void* buffer) {
  if (blk_check_handle(bf) != 0) return -1;
  return blk_get_block_field(bf, block, 0, buffer, bf->block_size);
}

// Being a whole write, this can append a block at end_block, which a shorter blk_put_block_field
// cannot.
int16_t blk_put_block(BlockFile* bf, uint32_t block, const void* buffer) {
  if (blk_check_handle(bf) != 0) return -1;
  return blk_put_block_field(bf, block, 0, buffer, bf->block_size);
}
