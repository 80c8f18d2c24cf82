// The free list of a block file: a stack of released blocks threaded through
// their first 4 bytes (0 ends it), its head in header bytes 0-3. A free block
// is zero but for its link. An empty list hands out the end block, which the
// caller's first whole-block write appends. A block is handed out from the
// list only when it looks free: inside the file, zero after its link, its
// link inside the file and not itself; anything else is damage, found
// before a byte is written (a live block on the list would otherwise be
// written over).
#include <cstdlib>
#include <cstring>

#include "engine/block_internal.h"
#include "engine/byte_order.h"
#include "engine/engine_error.h"

// The zeros of a free block past its link (block sizes are 16-bit).
static const uint8_t zero_block[65536] = {};

static int16_t free_list_checks(BlockFile* bf) {
  if (!(bf->state & BLK_WRITABLE)) return engine_fail(BLK_ERR_NOT_OPEN);
  if (bf->header_size < 4 || bf->block_size < 4) return engine_fail(BLK_ERR_NO_FREE_LIST);
  if (bf->end_block == 0) return engine_fail(BLK_ERR_EOF);
  return 0;
}

int16_t blk_alloc_block(BlockFile* bf, uint32_t* block) {
  if (blk_check_handle(bf) != 0) return -1;
  if (!block) return engine_fail(ERR_BAD_ARGUMENT);
  if (free_list_checks(bf) != 0) return -1;
  uint8_t link[4];
  if (blk_get_header_field(bf, 0, link, 4) != 0) return -1;
  uint32_t head = get_u32(link);
  if (head == 0) {
    if (bf->end_block == UINT32_MAX) return engine_fail(BLK_ERR_EOF);
    *block = bf->end_block;
    error_word = 0;
    return 0;
  }
  if (head >= bf->end_block) return blk_corrupt(head);
  // A buffered file is checked where the cache holds the block.
  const uint8_t* data = bf->buffer_count > 0 ? blk_peek_block(bf, head) : nullptr;
  uint8_t* own = nullptr;
  if (bf->buffer_count == 0) {
    own = (uint8_t*)malloc(bf->block_size);
    if (!own) return engine_fail(ERR_NO_MEMORY);
    if (blk_get_block(bf, head, own) == 0) data = own;
  }
  uint32_t next = data ? get_u32(data) : 0;
  bool looks_free = data && memcmp(data + 4, zero_block, (size_t)bf->block_size - 4) == 0;
  free(own);
  if (!data) return -1;
  if (!looks_free || next >= bf->end_block || next == head) return blk_corrupt(head);
  put_u32(link, next);
  if (blk_put_header_field(bf, 0, link, 4) != 0) return -1;
  *block = head;
  error_word = 0;
  return 0;
}

int16_t blk_free_block(BlockFile* bf, uint32_t block) {
  if (blk_check_handle(bf) != 0) return -1;
  if (block == 0) return engine_fail(ERR_BAD_ARGUMENT);
  if (free_list_checks(bf) != 0) return -1;
  if (block > bf->end_block) return engine_fail(BLK_ERR_EOF);
  if (block == bf->end_block) {
    error_word = 0;
    return 0;
  }
  uint8_t link[4];
  if (blk_get_header_field(bf, 0, link, 4) != 0) return -1;
  if (blk_put_block_parts(bf, block, link, 4, zero_block) != 0) return -1;
  put_u32(link, block);
  if (blk_put_header_field(bf, 0, link, 4) != 0) return -1;
  error_word = 0;
  return 0;
}
