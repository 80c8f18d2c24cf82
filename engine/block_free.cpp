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
  uint8_t* data = (uint8_t*)malloc(bf->block_size);
  if (!data) return engine_fail(ERR_NO_MEMORY);
  int16_t r = blk_get_block(bf, head, data);
  uint32_t next = r == 0 ? get_u32(data) : 0;
  bool looks_free = true;
  for (uint16_t i = 4; r == 0 && i < bf->block_size && looks_free; ++i) looks_free = data[i] == 0;
  free(data);
  if (r != 0) return -1;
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
  uint8_t* zero = (uint8_t*)calloc(bf->block_size, 1);
  if (!zero) return engine_fail(ERR_NO_MEMORY);
  memcpy(zero, link, 4);
  int16_t r = blk_put_block(bf, block, zero);
  free(zero);
  if (r != 0) return -1;
  put_u32(link, block);
  if (blk_put_header_field(bf, 0, link, 4) != 0) return -1;
  error_word = 0;
  return 0;
}
