// The spare store of a block file: a larger second level behind the block
// buffers that keeps copies of blocks pushed out of them, so that a block
// read again soon comes from memory instead of the file. A slot only ever
// holds the file's own bytes of its block: a block is put there when its
// buffer is reused (clean, or just written back) and leaves it as soon as a
// buffer takes that block again, so a change never leaves a stale copy
// behind. The store is emptied whenever the buffers are, which includes
// every lock and unlock, so nothing is served across a gap in which another
// process may have changed the file.
//
// When every block of the file has a slot of its own, a block missed in
// both levels is read together with its neighbours, one run of them at a
// time, so that going over a small file costs a few reads instead of one
// per block. Neighbours held by a buffer or by the held store are left
// there.
#include <cstdlib>
#include <cstring>

#include "engine/block_internal.h"
#include "platform/dos_file.h"

// Bytes of spare copies per file at most.
constexpr size_t SPARE_BYTES = 4u << 20;
constexpr uint32_t SPARE_LEAST_SLOTS = 64;

// Bytes of one read of neighbouring blocks at most, and blocks at most.
constexpr size_t RUN_BYTES = 64u << 10;
constexpr uint32_t RUN_BLOCKS = 32;

static uint32_t most_slots(const BlockFile* bf) {
  uint32_t slots = 1;
  while ((size_t)slots * 2 * bf->block_size <= SPARE_BYTES) slots *= 2;
  return slots;
}

// Slots for the file as it stands: a power of two covering its blocks, at
// most most_slots. A store outgrown by its file is built again larger.
static uint32_t wanted_slots(const BlockFile* bf) {
  uint32_t most = most_slots(bf), blocks = bf->end_block > 0 ? bf->end_block - 1 : 0, slots = SPARE_LEAST_SLOTS;
  while (slots < blocks && slots < most) slots *= 2;
  return slots < most ? slots : most;
}

static bool spare_ready(BlockFile* bf) {
  uint32_t slots = wanted_slots(bf);
  if (slots < 2) return false;
  if (bf->spare_data && bf->spare_mask + 1 >= slots) return true;
  blk_spare_free(bf);
  bf->spare_data = (uint8_t*)blk_pool_take((size_t)slots * bf->block_size);
  bf->spare_block = (uint32_t*)calloc(slots, sizeof(uint32_t));
  bf->spare_stamp = (uint32_t*)calloc(slots, sizeof(uint32_t));
  bf->spare_mask = slots - 1;
  if (!bf->spare_data || !bf->spare_block || !bf->spare_stamp) {
    blk_spare_free(bf);
    return false;
  }
  bf->spare_era = 1;
  return true;
}

static uint8_t* slot_data(BlockFile* bf, uint32_t slot) { return bf->spare_data + (size_t)slot * bf->block_size; }

// The slot of block when it holds that block in the current era, else -1.
static int64_t slot_holding(BlockFile* bf, uint32_t block) {
  if (!bf->spare_data || block == 0) return -1;
  uint32_t slot = block & bf->spare_mask;
  if (bf->spare_block[slot] != block || bf->spare_stamp[slot] != bf->spare_era) return -1;
  return slot;
}

void blk_spare_keep(BlockFile* bf, uint32_t block, const uint8_t* data) {
  if (block == 0 || !spare_ready(bf)) return;
  uint32_t slot = block & bf->spare_mask;
  memcpy(slot_data(bf, slot), data, bf->block_size);
  bf->spare_block[slot] = block;
  bf->spare_stamp[slot] = bf->spare_era;
}

bool blk_spare_take(BlockFile* bf, uint32_t block, uint8_t* data) {
  int64_t slot = slot_holding(bf, block);
  if (slot < 0) return false;
  memcpy(data, slot_data(bf, (uint32_t)slot), bf->block_size);
  bf->spare_block[slot] = 0;
  return true;
}

void blk_spare_drop(BlockFile* bf, uint32_t block) {
  int64_t slot = slot_holding(bf, block);
  if (slot >= 0) bf->spare_block[slot] = 0;
}

// Emptying starts a new era: slots stamped with an older one hold nothing.
void blk_spare_clear(BlockFile* bf) {
  if (!bf->spare_data) return;
  if (++bf->spare_era == 0) {
    memset(bf->spare_stamp, 0, ((size_t)bf->spare_mask + 1) * sizeof(uint32_t));
    bf->spare_era = 1;
  }
}

void blk_spare_free(BlockFile* bf) {
  blk_pool_give(bf->spare_data, ((size_t)bf->spare_mask + 1) * bf->block_size);
  free(bf->spare_block);
  free(bf->spare_stamp);
  bf->spare_data = nullptr;
  bf->spare_block = nullptr;
  bf->spare_stamp = nullptr;
  bf->spare_mask = 0;
  bf->spare_era = 0;
}

// The end block of what the file holds now: blocks appended in the cache
// and not written yet lie past it.
static uint32_t written_end(BlockFile* bf) {
  long size = blk_file_size(bf);
  if (size < (long)bf->header_size) return 0;
  long blocks = (size - (long)bf->header_size) / (long)bf->block_size;
  return blocks + 1 < (long)bf->end_block ? (uint32_t)(blocks + 1) : bf->end_block;
}

bool blk_spare_fill(BlockFile* bf, uint32_t block) {
  if (block == 0 || bf->end_block < 2 || block >= bf->end_block) return false;
  if (bf->end_block - 1 > most_slots(bf)) return false;
  uint32_t per = (uint32_t)(RUN_BYTES / bf->block_size);
  if (per > RUN_BLOCKS) per = RUN_BLOCKS;
  if (per < 2 || !spare_ready(bf)) return false;
  uint32_t end = written_end(bf);
  if (block >= end) return false;
  uint32_t first = (block - 1) / per * per + 1;
  uint32_t count = end - first < per ? end - first : per;
  uint8_t* run = (uint8_t*)malloc((size_t)count * bf->block_size);
  if (!run) return false;
  long n = dos_read_at(bf->os_handle, blk_block_offset(bf, first), run, (long)count * bf->block_size);
  uint32_t whole = n > 0 ? (uint32_t)(n / bf->block_size) : 0;
  for (uint32_t j = 0; j < whole; ++j) {
    uint32_t b = first + j;
    if (b == block || (!blk_buffer_holds(bf, b) && !blk_held_find(bf, b)))
      blk_spare_keep(bf, b, run + (size_t)j * bf->block_size);
  }
  free(run);
  return block - first < whole;
}
