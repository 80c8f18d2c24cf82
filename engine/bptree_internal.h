// Routines shared by the source files of the index layer.
#pragma once
#include <cstdint>

#include "engine/bptree.h"

// A pending pair: the key going into a node and the block to its right.
struct KeyChild {
  const uint8_t* key;
  uint32_t child;
};

int16_t bpt_check_handle(IndexFile* ix);   // 0, or -1 with 22 / -43
int16_t bpt_check_segments(int16_t key_size, int16_t count, const KeySegment* segments);
int16_t bpt_reload_header(IndexFile* ix);
int16_t bpt_write_header(IndexFile* ix);   // header bytes 4..29 from the copy
// A failed change: undone when nothing live was written and no enclosing
// operation owns it, else the file stays marked and the handle refuses
// changes. Keeps error_word.
void bpt_fail_change(IndexFile* ix);
// Undoes the running change from the block file's restore point; keeps
// error_word on success, -1 when the file could not be put back.
int16_t bpt_undo_change(IndexFile* ix);
void bpt_clear_cursor(IndexFile* ix);

inline uint16_t bpt_node_size(int32_t order, int32_t key_size) {
  return (uint16_t)(BPT_NODE_HEAD + (order - 1) * key_size + 4 * order);
}
inline uint8_t* bpt_key_at(const IndexFile* ix, const IndexNode* node, int i) {
  return node->keys + (size_t)(i - 1) * (size_t)ix->header.key_size;
}
inline int16_t bpt_order(const IndexFile* ix) { return ix->header.order; }
inline int16_t bpt_min_keys(const IndexFile* ix) { return (int16_t)((ix->header.order + 1) / 2 - 1); }
inline bool bpt_is_leaf(const IndexNode* node) { return node->children[0] == 0; }

// The children of a node block start after its head and its m - 1 key slots.
inline const uint8_t* bpt_node_children(const IndexFile* ix, const uint8_t* b) {
  return b + BPT_NODE_HEAD + (size_t)(ix->header.order - 1) * (size_t)ix->header.key_size;
}
// The checked bytes of a node block inside the cache, valid until the next
// call on the index's block file; null with the error.
const uint8_t* bpt_node_peek(IndexFile* ix, uint32_t block);
int16_t bpt_node_read(IndexFile* ix, uint32_t block, IndexNode* node);
int16_t bpt_node_write(IndexFile* ix, uint32_t block, const IndexNode* node);
int16_t bpt_node_search(IndexFile* ix, const IndexNode* node, const uint8_t* key, int16_t* slot);
int16_t bpt_keys_search(IndexFile* ix, const uint8_t* keys, int count, const uint8_t* key, int16_t* slot);
int16_t bpt_search(IndexFile* ix, const uint8_t* key);   // 1 found, 0 not, -1 error

int16_t bpt_node_new(IndexFile* ix, IndexNode* node);
void bpt_node_free(IndexNode* node);
void bpt_node_copy(IndexFile* ix, IndexNode* to, const IndexNode* from);
void bpt_node_clear(IndexFile* ix, IndexNode* node);
void bpt_node_get(IndexFile* ix, const IndexNode* node, int i, KeyChild* pair);
void bpt_node_put(IndexFile* ix, IndexNode* node, int i, const KeyChild* pair);
int16_t bpt_node_shift(IndexFile* ix, IndexNode* node, int i, int k);
int16_t bpt_node_insert(IndexFile* ix, IndexNode* node, int i, const KeyChild* pair);
int16_t bpt_node_remove(IndexFile* ix, IndexNode* node, int i);
int16_t bpt_move_keys_right(IndexFile* ix, IndexNode* left, IndexNode* right, int k);
int16_t bpt_move_keys_left(IndexFile* ix, IndexNode* left, IndexNode* right, int k);

int16_t bpt_redistribute(IndexFile* ix, IndexNode* left, IndexNode* right, IndexNode* parent, int k,
                         uint32_t parent_block);
