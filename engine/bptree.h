// B+-tree index files (.TDX): fixed-size keys in the blocks of a block file,
// all keys in the leaves, leaves chained in key order, internal nodes holding
// separator keys. Keys are compared segment by segment with the caller's
// compare routines.
#pragma once
#include <cstdint>

#include "engine/block_file.h"
#include "engine/field_compare.h"

constexpr int BPT_SLOTS = 20;
constexpr uint16_t BPT_HEADER_SIZE = 30;
constexpr uint16_t BPT_BUFFERS = 12;        // the least cache of nodes
constexpr uint16_t BPT_BUFFERS_MOST = 512;  // used when the sizes allow
constexpr uint16_t BPT_NODE_HEAD = 10;

// KeySegment flag bits.
constexpr int16_t KEY_ASCENDING = 0x01;
constexpr int16_t KEY_DESCENDING = 0x02;

// IndexFile state bits.
constexpr uint16_t BPT_READABLE = BLK_READABLE;
constexpr uint16_t BPT_WRITABLE = BLK_WRITABLE;
constexpr uint16_t BPT_LOCKED = BLK_HANDLE_LOCKED;
constexpr uint16_t BPT_WRITE_LOCKED = BLK_HANDLE_WRITE_LOCKED;
constexpr uint16_t BPT_FAILED = 0x20;   // a change failed part-way: no more changes

struct IndexFileHeader {
  uint32_t free_head;
  int16_t order;
  int16_t key_size;
  uint16_t flags;
  uint32_t root;
  uint32_t first_leaf;
  uint32_t last_leaf;
  uint32_t key_count;
  uint32_t height;
};

struct KeySegment {
  int16_t offset;
  int16_t length;
  CompareFn compare;
  int16_t flags;
};

// A node in memory: room for one key and one child more than a block holds.
struct IndexNode {
  uint32_t previous;
  uint32_t next;
  int16_t count;
  uint8_t* keys;        // m keys of key size bytes, key i at (i - 1) x key size
  uint32_t* children;   // m + 1 block numbers
};

struct NodeSlot {
  uint32_t node;
  int16_t slot;   // 1-based
};

constexpr int BPT_MAX_HEIGHT = 40;   // far above any tree of 2^32 keys
constexpr int BPT_WORK_NODES = 4;    // this, left sibling, right sibling, parent

// The reusable path of the last search: its leaf's bounds among the
// separators (keys at least low and below high take the same path).
struct SearchReuse {
  bool valid;       // the path is whole and the tree unchanged since
  bool has_low, has_high;
  uint32_t height;
  uint8_t* low;     // key size bytes each
  uint8_t* high;
};

struct IndexFile {
  IndexFileHeader header;
  BlockFile* block_file;
  uint16_t state;
  int16_t segment_count;
  KeySegment* segments;
  uint32_t cursor_node;
  int16_t cursor_slot;
  IndexNode cursor;
  NodeSlot path[BPT_MAX_HEIGHT + 1];     // 0 the leaf, height - 1 the root, height (0, 0)
  IndexNode work[BPT_WORK_NODES];
  uint8_t* pending_key;                  // the key going up a level
  uint8_t* io_buffer;                    // one node block
  uint32_t walk_steps;                   // leaves stepped since the walk started
  BlkChange change;                      // guarded under a data file's change
  SearchReuse reuse;
};

extern IndexFile index_file_table[BPT_SLOTS];

int16_t bpt_create(const char* path, int16_t order, int16_t key_size, int16_t segment_count,
                   const KeySegment* segments);
IndexFile* bpt_open(const char* path, const char* mode, int16_t segment_count, const KeySegment* segments);
int16_t bpt_close(IndexFile* ix);
int16_t bpt_lock(IndexFile* ix, int16_t type);
int16_t bpt_find(IndexFile* ix, const void* key);
int16_t bpt_first(IndexFile* ix);
int16_t bpt_next(IndexFile* ix);
int16_t bpt_get_key(IndexFile* ix, void* buffer);
int16_t bpt_set_cursor(IndexFile* ix, const NodeSlot* slot);
int16_t bpt_insert(IndexFile* ix, const void* key);
int16_t bpt_delete(IndexFile* ix, const void* key);

// A change bracket, as seq_begin_change / seq_end_change of the record layer.
int16_t bpt_begin_change(IndexFile* ix);
int16_t bpt_end_change(IndexFile* ix);
