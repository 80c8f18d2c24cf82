// Block files: one header followed by fixed-size numbered blocks, read and
// written through a small least-recently-used cache, with a free list of
// released blocks threaded through the blocks themselves.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int BLK_SLOTS = 20;
constexpr int BLK_MAX_BUFFERS = 512;   // the most block buffers of one file (more: 22)
constexpr unsigned long BLK_CACHE_BYTES = 1ul << 20;   // the buffers' bytes beyond the least count

// Open modes.
inline constexpr const char* MODE_READ = "r";
inline constexpr const char* MODE_UPDATE = "r+";
inline constexpr const char* MODE_CREATE = "c";
inline constexpr const char* MODE_TRUNCATE = "w+";

// Lock types of every layer.
constexpr int16_t LOCK_UNLOCK = 0;
constexpr int16_t LOCK_READ = 1;
constexpr int16_t LOCK_WRITE = 2;
constexpr int16_t LOCK_READ_ALT = 3;
constexpr int16_t LOCK_WRITE_ALT = 4;

// The header flag of record and index files: a change is in progress.
constexpr uint16_t HDR_UPDATING = 0x0001;

// The change bracket of a record or index file handle: a change runs under
// HDR_UPDATING in the file's header, and changes nest under one mark.
struct BlkChange {
  uint16_t depth;      // nested changes under one mark
  bool guarded;        // an enclosing change keeps its own mark on disk
  bool mark_on_disk;   // the file holds this handle's mark; its blocks may lag behind
  bool owned;          // an enclosing operation sets the restore point and judges a failure
};

// The restore point of a change: the file as it stood when the change began
// (its length and its header), and whether any byte it held then has been
// written since. While none has, a failed change can be undone by cutting
// the file back and writing the header again.
struct BlkRestore {
  bool valid;           // set at a change's begin from a clean cache
  bool live_written;    // a byte inside the old length was written (the mark aside)
  bool writing_mark;    // the write under way sets the change mark
  long size;            // the file's length at the restore point
  uint8_t* header;      // the header at the restore point (header size bytes)
};

// BlockFile state bits.
constexpr uint16_t BLK_READABLE = 0x01;
constexpr uint16_t BLK_WRITABLE = 0x02;
constexpr uint16_t BLK_CALLER_STORAGE = 0x04;

// Lock bits of record and index file handles, beside BLK_READABLE and
// BLK_WRITABLE (the handle's open mode).
constexpr uint16_t BLK_HANDLE_LOCKED = 0x08;
constexpr uint16_t BLK_HANDLE_WRITE_LOCKED = 0x10;

// BufferControl flag bits.
constexpr uint16_t BUF_VALID = 0x01;
constexpr uint16_t BUF_DIRTY = 0x02;

struct BufferControl {
  uint32_t block;         // block held, 0 for the header buffer
  uint16_t flags;         // BUF_VALID, BUF_DIRTY
  uint16_t more_recent;   // link toward the most recent end, 0 none
  uint16_t less_recent;   // link toward the least recent end, 0 none
};

struct BlockFile {
  int16_t os_handle;
  uint16_t state;
  uint16_t header_size;
  uint16_t block_size;
  uint16_t buffer_count;
  uint32_t end_block;
  uint16_t most_recent;
  uint16_t least_recent;
  BufferControl* buffers;   // count + 1 entries, entry 0 the header
  uint8_t* storage;         // header, then the block buffers
  uint16_t* bucket_heads;   // block number hash -> first buffer of its chain, 0 none
  uint16_t* bucket_next;    // buffer -> next buffer of its chain, 0 none
  uint32_t bucket_mask;     // bucket count - 1 (a power of two)
  bool unsynced;            // written since the file last reached the disk (a cleared change mark aside)
  bool os_locked;           // this handle holds the system's lock on the file
  long known_size;          // the file's size as last found, -1 when it may have changed since
  long lock_size;           // the size found at the lock; 0 unlocked or once a map was refused
  uint32_t lock_misses;     // blocks missed by the buffers under this lock
  const uint8_t* map;       // read-only view of the file's first map_length bytes, or null
  long map_length;
  uint16_t taken;           // buffers handed out since the cache was emptied (at most the count)
  // The held store (block_held.cpp): changed blocks kept out of the file
  // while flushes are off; block b at (b - 1) x block size.
  uint8_t* held_data;
  uint8_t* held_mark;       // 1 for each held block
  uint32_t held_capacity;   // blocks
  uint32_t held_count, held_low, held_high;
  bool cache_empty;         // no buffer holds anything since the cache was emptied
  // The spare store: copies of blocks evicted clean (or just written back),
  // equal to the file's bytes, kept for as long as the buffers would keep
  // them. Direct-mapped by block number; allocated on first use.
  uint8_t* spare_data;      // spare_mask + 1 blocks
  uint32_t* spare_block;    // block held by each spare slot, 0 none
  uint32_t* spare_stamp;    // era in which each slot was filled
  uint32_t spare_mask;
  uint32_t spare_era;       // slots of older eras hold nothing
  BlkRestore restore;
};

extern BlockFile block_file_table[BLK_SLOTS];

// When false, the flushes that make a change durable are skipped, and
// changed blocks are held in memory until the unlock, a lowering to a read
// lock or the close. Only the benchmark and the tests change it; it is true
// by default.
extern bool blk_sync_enabled;
// The most bytes of changed blocks held per file (256 MiB; the tests lower it).
extern size_t blk_held_limit;

BlockFile* blk_open(const char* path, const char* mode, uint16_t header_size, uint16_t block_size,
                    uint16_t buffer_count);
int16_t blk_close(BlockFile* bf);
int16_t blk_get_header_field(BlockFile* bf, uint16_t offset, void* buffer, uint16_t length);
int16_t blk_put_header_field(BlockFile* bf, uint16_t offset, const void* buffer, uint16_t length);
int16_t blk_get_header(BlockFile* bf, void* buffer);
int16_t blk_put_header(BlockFile* bf, const void* buffer);
int16_t blk_get_block_field(BlockFile* bf, uint32_t block, uint16_t offset, void* buffer, uint16_t length);
int16_t blk_put_block_field(BlockFile* bf, uint32_t block, uint16_t offset, const void* buffer,
                            uint16_t length);
int16_t blk_get_block(BlockFile* bf, uint32_t block, void* buffer);
// The bytes of a block inside the cache of a buffered file, valid until the
// next call on that file; null with the error when it cannot be read (22 for
// an unbuffered file).
const uint8_t* blk_peek_block(BlockFile* bf, uint32_t block);
int16_t blk_put_block(BlockFile* bf, uint32_t block, const void* buffer);
// A whole block written from a head of head_length bytes followed by body
// (the rest of the block), both the caller's.
int16_t blk_put_block_parts(BlockFile* bf, uint32_t block, const void* head, uint16_t head_length,
                            const void* body);
int16_t blk_alloc_block(BlockFile* bf, uint32_t* block);
int16_t blk_free_block(BlockFile* bf, uint32_t block);
int16_t blk_sync(BlockFile* bf);
int16_t blk_flush(BlockFile* bf);
int16_t blk_set_buffering(BlockFile* bf, void* storage, uint16_t block_size, uint16_t buffer_count);
int16_t blk_lock(BlockFile* bf, int16_t type, long range_start, long range_length);

// The number of block buffers to use for a file: at least `least` (the
// caller's minimum), and more up to `most` while they take at most
// BLK_CACHE_BYTES. The header's size no longer bounds them.
uint16_t blk_buffers_that_fit(uint16_t block_size, uint16_t least, uint16_t most);

// For a change flag found at open: *busy when another process holds a write
// lock (the flag belongs to a change still running); else the cache is
// emptied and the header and the end block are read afresh under a shared
// lock, so that the caller judges the file as it stands.
int16_t blk_refresh_unless_busy(BlockFile* bf, bool* busy);

// Durability points of a change: blk_write_blocks writes back every dirty
// block buffer (not the header), blk_write_header the header buffer, and
// blk_flush_to_disk makes what was written reach the disk. What is written
// after the last flush reaches the disk at the latest at the unlock or the
// close, but for a cleared change mark (see blk_end_change).
int16_t blk_write_blocks(BlockFile* bf);
int16_t blk_write_header(BlockFile* bf);
int16_t blk_flush_to_disk(BlockFile* bf);

// The durability steps of the outermost change of a record or index file.
// `header` is the layer's whole header as it is to stand, with
// HDR_UPDATING set for the begin and cleared for the end; bytes 4 on are
// written (0..3 are the free list's). The begin writes the header and, unless
// the mark is on disk already, makes it reach the disk before any block of the
// change (guarded: the enclosing change's flush does). The end writes every
// block, then the cleared header; guarded, both reach the disk before it
// returns, else the blocks do and the cleared mark follows later, without a
// flush of its own (not even at the unlock or the close). With
// flushes off the end only writes the header into the cache. -1 on a failure,
// which the layer records as its failed change.
int16_t blk_begin_change(BlockFile* bf, BlkChange* change, const uint8_t* header, uint16_t header_size);
int16_t blk_end_change(BlockFile* bf, BlkChange* change, const uint8_t* header, uint16_t header_size);

// The lock of a record or index file handle whose `state` carries the bits
// above: checks the type (22) and the open mode (`not_open`), takes or
// drops the block lock and keeps the lock bits, and ends the handle's
// changes at the unlock. *reread is set when the layer must read its header
// copy again (the first lock, a raise to a write lock); if that fails, the
// layer drops the lock with blk_drop_handle_lock.
int16_t blk_lock_handle(BlockFile* bf, BlkChange* change, uint16_t* state, int16_t type, int16_t not_open,
                        bool* reread);
// Unlocks the block file and clears the lock bits, keeping error_word.
void blk_drop_handle_lock(BlockFile* bf, uint16_t* state);

// Restore points (see BlkRestore). blk_set_restore_point records the file as
// it stands, when the cache holds no unwritten change (else the point stays
// unset and a failure cannot be undone); blk_restorable says whether nothing
// the file held then has been overwritten since; blk_restore drops the
// cache, cuts the file back to its old length, writes the old header and
// makes it reach the disk. Every unlock clears the point.
void blk_set_restore_point(BlockFile* bf);
void blk_clear_restore_point(BlockFile* bf);
bool blk_restorable(const BlockFile* bf);
int16_t blk_restore(BlockFile* bf);
// Writes the blocks of the running change that lie past the file's length at
// the restore point, so that a full disk shows before any live block is
// overwritten. Nothing is done without a restore point or with flushes off.
int16_t blk_write_new_blocks(BlockFile* bf);
// A file whose length ends inside a block takes no change: damage.
int16_t blk_check_whole(BlockFile* bf);

// Creates a block file holding only `header` (header_size bytes) and closes
// it; when the header cannot be written the file made is deleted again.
int16_t blk_create_file(const char* path, uint16_t header_size, uint16_t block_size, const void* header);
