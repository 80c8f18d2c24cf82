// Index nodes in memory and on disk.
//
// A node in memory has room for m keys and m + 1 children, one of each more
// than a block holds, for the moment between an insertion and the split or
// shift that follows it. Slots are 1-based: slot i is key i with child i,
// slot 0 is child 0 alone. Slots past the key count are kept zero.
//
// A node read from the file is checked before use, where the cache holds it:
// its key count within 0..m - 1, its sibling links and the children it uses
// inside the file, and an internal node's children not 0. Anything else is a
// corrupt index.
#include <cstdlib>
#include <cstring>

#include "engine/bptree_internal.h"
#include "engine/byte_order.h"
#include "engine/engine_error.h"

int16_t bpt_node_new(IndexFile* ix, IndexNode* node) {
  size_t m = (size_t)bpt_order(ix);
  node->keys = (uint8_t*)calloc(m, (size_t)ix->header.key_size);
  node->children = (uint32_t*)calloc(m + 1, sizeof(uint32_t));
  node->previous = node->next = 0;
  node->count = 0;
  if (!node->keys || !node->children) {
    bpt_node_free(node);
    return engine_fail(ERR_NO_MEMORY);
  }
  return 0;
}

void bpt_node_free(IndexNode* node) {
  free(node->keys);
  free(node->children);
  node->keys = nullptr;
  node->children = nullptr;
}

void bpt_node_copy(IndexFile* ix, IndexNode* to, const IndexNode* from) {
  size_t m = (size_t)bpt_order(ix);
  to->previous = from->previous;
  to->next = from->next;
  to->count = from->count;
  memcpy(to->keys, from->keys, m * (size_t)ix->header.key_size);
  memcpy(to->children, from->children, (m + 1) * sizeof(uint32_t));
}

void bpt_node_clear(IndexFile* ix, IndexNode* node) {
  size_t m = (size_t)bpt_order(ix);
  node->previous = node->next = 0;
  node->count = 0;
  memset(node->keys, 0, m * (size_t)ix->header.key_size);
  memset(node->children, 0, (m + 1) * sizeof(uint32_t));
}

void bpt_node_get(IndexFile* ix, const IndexNode* node, int i, KeyChild* pair) {
  pair->key = bpt_key_at(ix, node, i);
  pair->child = node->children[i];
}

void bpt_node_put(IndexFile* ix, IndexNode* node, int i, const KeyChild* pair) {
  size_t ks = (size_t)ix->header.key_size;
  if (i > 0) {
    if (pair) memmove(bpt_key_at(ix, node, i), pair->key, ks);
    else memset(bpt_key_at(ix, node, i), 0, ks);
  }
  node->children[i] = pair ? pair->child : 0;
}

// Moves keys i..n and children i..n by k places (k may be negative).
static void move_slots(IndexFile* ix, IndexNode* node, int i, int k) {
  int n = node->count;
  size_t ks = (size_t)ix->header.key_size;
  if (i > n) return;
  memmove(bpt_key_at(ix, node, i + k), bpt_key_at(ix, node, i), (size_t)(n - i + 1) * ks);
  memmove(node->children + i + k, node->children + i, (size_t)(n - i + 1) * sizeof(uint32_t));
}

int16_t bpt_node_shift(IndexFile* ix, IndexNode* node, int i, int k) {
  int n = node->count, m = bpt_order(ix);
  size_t ks = (size_t)ix->header.key_size;
  if (i < 1 || i > n + 1) return bpt_corrupt(0);
  if (k > 0) {
    if (n + k > m) return bpt_corrupt(0);
    move_slots(ix, node, i, k);
    memset(bpt_key_at(ix, node, i), 0, (size_t)k * ks);
    memset(node->children + i, 0, (size_t)k * sizeof(uint32_t));
  } else if (k < 0) {
    if (-k >= i) return bpt_corrupt(0);
    move_slots(ix, node, i, k);
    memset(bpt_key_at(ix, node, n + k + 1), 0, (size_t)(-k) * ks);
    memset(node->children + n + k + 1, 0, (size_t)(-k) * sizeof(uint32_t));
  }
  node->count = (int16_t)(n + k);
  return 0;
}

int16_t bpt_node_insert(IndexFile* ix, IndexNode* node, int i, const KeyChild* pair) {
  if (bpt_node_shift(ix, node, i, 1) != 0) return -1;
  bpt_node_put(ix, node, i, pair);
  return 0;
}

int16_t bpt_node_remove(IndexFile* ix, IndexNode* node, int i) {
  if (i < 1 || i > node->count) return bpt_corrupt(0);
  return bpt_node_shift(ix, node, i + 1, -1);
}

// The last k keys of left and its children n - k .. n go to the front of
// right. Left keeps child n - k as its last child, so that the caller can
// decide which side keeps it.
int16_t bpt_move_keys_right(IndexFile* ix, IndexNode* left, IndexNode* right, int k) {
  int n = left->count, rn = right->count, m = bpt_order(ix);
  size_t ks = (size_t)ix->header.key_size;
  if (k < 0 || k > n || rn + k > m) return bpt_corrupt(0);
  memmove(bpt_key_at(ix, right, 1 + k), bpt_key_at(ix, right, 1), (size_t)rn * ks);
  memmove(right->children + k, right->children, (size_t)(rn + 1) * sizeof(uint32_t));
  memcpy(bpt_key_at(ix, right, 1), bpt_key_at(ix, left, n - k + 1), (size_t)k * ks);
  memcpy(right->children, left->children + (n - k), (size_t)(k + 1) * sizeof(uint32_t));
  memset(bpt_key_at(ix, left, n - k + 1), 0, (size_t)k * ks);
  memset(left->children + (n - k + 1), 0, (size_t)k * sizeof(uint32_t));
  left->count = (int16_t)(n - k);
  right->count = (int16_t)(rn + k);
  return 0;
}

// Right's first k keys go to the end of left, right's children 0..k become
// left's children n..n + k; right keeps child k as its child 0.
int16_t bpt_move_keys_left(IndexFile* ix, IndexNode* left, IndexNode* right, int k) {
  int n = left->count, rn = right->count, m = bpt_order(ix);
  size_t ks = (size_t)ix->header.key_size;
  if (k < 0 || k > rn || n + k > m) return bpt_corrupt(0);
  memcpy(bpt_key_at(ix, left, n + 1), bpt_key_at(ix, right, 1), (size_t)k * ks);
  memcpy(left->children + n, right->children, (size_t)(k + 1) * sizeof(uint32_t));
  memmove(bpt_key_at(ix, right, 1), bpt_key_at(ix, right, k + 1), (size_t)(rn - k) * ks);
  memmove(right->children, right->children + k, (size_t)(rn - k + 1) * sizeof(uint32_t));
  memset(bpt_key_at(ix, right, rn - k + 1), 0, (size_t)k * ks);
  memset(right->children + (rn - k + 1), 0, (size_t)k * sizeof(uint32_t));
  left->count = (int16_t)(n + k);
  right->count = (int16_t)(rn - k);
  return 0;
}

const uint8_t* bpt_node_peek(IndexFile* ix, uint32_t block) {
  const uint8_t* b = blk_peek_block(ix->block_file, block);
  if (!b) return nullptr;
  int m = bpt_order(ix);
  uint32_t end = ix->block_file->end_block;
  int16_t count = (int16_t)get_u16(b + 8);
  uint32_t previous = get_u32(b), next = get_u32(b + 4);
  bool bad = count < 0 || count > m - 1 || previous >= end || next >= end || previous == block || next == block;
  const uint8_t* c = bpt_node_children(ix, b);
  if (!bad && get_u32(c) != 0) {
    for (int i = 0; i <= count && !bad; ++i) {
      uint32_t child = get_u32(c + 4 * i);
      bad = child == 0 || child >= end || child == block;
    }
  }
  if (bad) {
    bpt_corrupt(block);
    return nullptr;
  }
  return b;
}

int16_t bpt_node_read(IndexFile* ix, uint32_t block, IndexNode* node) {
  int m = bpt_order(ix);
  size_t ks = (size_t)ix->header.key_size;
  const uint8_t* b = bpt_node_peek(ix, block);
  if (!b) return -1;
  node->previous = get_u32(b);
  node->next = get_u32(b + 4);
  node->count = (int16_t)get_u16(b + 8);
  memcpy(node->keys, b + BPT_NODE_HEAD, (size_t)(m - 1) * ks);
  memset(node->keys + (size_t)(m - 1) * ks, 0, ks);
  const uint8_t* c = bpt_node_children(ix, b);
  for (int i = 0; i < m; ++i) node->children[i] = get_u32(c + 4 * i);
  node->children[m] = 0;
  return 0;
}

int16_t bpt_node_write(IndexFile* ix, uint32_t block, const IndexNode* node) {
  int m = bpt_order(ix);
  size_t ks = (size_t)ix->header.key_size;
  if (node->count < 0 || node->count > m - 1) return bpt_corrupt(block);
  uint8_t* b = ix->io_buffer;
  put_u32(b, node->previous);
  put_u32(b + 4, node->next);
  put_u16(b + 8, (uint16_t)node->count);
  memcpy(b + BPT_NODE_HEAD, node->keys, (size_t)(m - 1) * ks);
  uint8_t* c = b + BPT_NODE_HEAD + (size_t)(m - 1) * ks;
  for (int i = 0; i < m; ++i) put_u32(c + 4 * i, node->children[i]);
  return blk_put_block(ix->block_file, block, b);
}
