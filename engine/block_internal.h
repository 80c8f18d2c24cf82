// Routines shared by the source files of the block layer.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/block_file.h"
#include "platform/dos_file.h"

int16_t blk_check_handle(BlockFile* bf);   // 0, or -1 with 22 / -2
int16_t blk_alloc_buffers(BlockFile* bf, void* storage);
void blk_free_buffers(BlockFile* bf);
void blk_init_buffers(BlockFile* bf);
int16_t blk_load_buffer(BlockFile* bf, uint16_t index);
int16_t blk_touch_buffer(BlockFile* bf, uint16_t index);
int16_t blk_write_back(BlockFile* bf, uint16_t index);
int16_t blk_os_open(const char* path, const char* mode, long* size);
int16_t blk_os_close(BlockFile* bf);
long blk_file_size(BlockFile* bf);   // -1 with dos_error
int16_t blk_find_end(BlockFile* bf);
int16_t blk_os_read(BlockFile* bf, long offset, void* buffer, long count);
int16_t blk_os_write(BlockFile* bf, long offset, const void* buffer, long count);
int16_t blk_os_write_pieces(BlockFile* bf, long offset, const DosPiece* pieces, int count);
uint8_t* blk_buffer_data(BlockFile* bf, uint16_t index);
// The buffer holding block, taking the least recently used one when none
// does; load says whether its bytes must come from the file.
int16_t blk_buffer_for(BlockFile* bf, uint32_t block, bool load, uint16_t* out);
// Copies the file's bytes of a block that no buffer holds into data: from
// the spare store, the map or the file.
int16_t blk_fetch_block(BlockFile* bf, uint32_t block, uint8_t* data);
bool blk_cache_is_clean(BlockFile* bf);
int16_t blk_write_dirty(BlockFile* bf, bool new_only);

// Large areas of the caches (block_pool.cpp): blk_pool_take hands out size
// bytes (null when memory is short), kept from a closed file's cache when
// one of that size is; blk_pool_give takes an area back (null: nothing).
void* blk_pool_take(size_t size);
void blk_pool_give(void* data, size_t size);

// The spare store behind the block buffers (see BlockFile).
void blk_spare_keep(BlockFile* bf, uint32_t block, const uint8_t* data);
bool blk_spare_take(BlockFile* bf, uint32_t block, uint8_t* data);
void blk_spare_drop(BlockFile* bf, uint32_t block);
bool blk_spare_fill(BlockFile* bf, uint32_t block);   // reads block and its neighbours into the store
bool blk_buffer_holds(BlockFile* bf, uint32_t block);  // some buffer carries that block number
void blk_spare_clear(BlockFile* bf);
void blk_spare_free(BlockFile* bf);

// The held store (see block_held.cpp). blk_held_find: the held bytes of a
// block, or null; blk_held_slot: where block is to be held from now on, or
// null when the store cannot take it (or holds nothing yet and make is
// false); blk_held_next: the first held block at or after from, 0 none.
bool blk_held_usable(const BlockFile* bf);
uint8_t* blk_held_find(BlockFile* bf, uint32_t block);
uint8_t* blk_held_slot(BlockFile* bf, uint32_t block, bool make);
void blk_held_drop(BlockFile* bf, uint32_t block);
uint32_t blk_held_next(const BlockFile* bf, uint32_t from);
void blk_held_clear(BlockFile* bf);

// The read-only map of a large file (see block_map.cpp): true when block
// was copied from it into data.
bool blk_map_read(BlockFile* bf, uint32_t block, uint8_t* data);
void blk_map_drop(BlockFile* bf);

// The buffers handed out since the cache was last emptied: 1..this count
// (see blk_init_buffers); the others hold nothing.
inline uint16_t blk_used_buffers(const BlockFile* bf) {
  return bf->taken < bf->buffer_count ? bf->taken : bf->buffer_count;
}

inline long blk_block_offset(const BlockFile* bf, uint32_t block) {
  return (long)bf->header_size + (long)(block - 1) * (long)bf->block_size;
}
