// B+-tree search and the cursor.
//
// Key order: segments are compared in turn; the first that differs decides,
// inverted for a descending segment. A search walks from the root to a leaf,
// one node per level, and records in the search path the node and slot of
// every level. Internal nodes are searched where the cache holds them; only
// the leaf is copied, into the cursor. The search also keeps the separators
// that bound its leaf: while the tree stays unchanged (no change, no lock
// since), a key within those bounds takes the same path, and only its leaf is
// read again. The cursor is (leaf block, 1-based slot) with a copy of the
// leaf, or cleared (node 0). A descent meets a leaf exactly at level 0 and
// internal nodes above it, and a walk along the leaves is bounded by the
// file's block count, so a damaged tree ends in an error, not a loop.
#include <cstring>

#include "engine/bptree_internal.h"
#include "engine/byte_order.h"
#include "engine/engine_error.h"

static int compare_keys(const IndexFile* ix, const uint8_t* a, const uint8_t* b) {
  for (int s = 0; s < ix->segment_count; ++s) {
    const KeySegment& seg = ix->segments[s];
    int r = seg.compare(a + seg.offset, b + seg.offset, seg.length);
    if (r != 0) return (seg.flags & KEY_DESCENDING) ? -r : r;
  }
  return 0;
}

int16_t bpt_keys_search(IndexFile* ix, const uint8_t* keys, int count, const uint8_t* key, int16_t* slot) {
  size_t ks = (size_t)ix->header.key_size;
  for (int i = 1; i <= count; ++i) {
    int r = compare_keys(ix, keys + (size_t)(i - 1) * ks, key);
    if (r == 0) {
      *slot = (int16_t)i;
      return 1;
    }
    if (r > 0) {
      *slot = (int16_t)i;
      return 0;
    }
  }
  *slot = (int16_t)(count + 1);
  return 0;
}

int16_t bpt_node_search(IndexFile* ix, const IndexNode* node, const uint8_t* key, int16_t* slot) {
  return bpt_keys_search(ix, node->keys, node->count, key, slot);
}

// Narrows the bounds of the search's leaf to the separators around child
// slot - 1 of an internal node.
static void narrow_bounds(IndexFile* ix, const uint8_t* keys, int count, int slot) {
  size_t ks = (size_t)ix->header.key_size;
  const uint8_t* low = slot > 1 ? keys + (size_t)(slot - 2) * ks : nullptr;
  const uint8_t* high = slot <= count ? keys + (size_t)(slot - 1) * ks : nullptr;
  if (low && (!ix->reuse.has_low || compare_keys(ix, low, ix->reuse.low) > 0)) {
    memcpy(ix->reuse.low, low, ks);
    ix->reuse.has_low = true;
  }
  if (high && (!ix->reuse.has_high || compare_keys(ix, high, ix->reuse.high) < 0)) {
    memcpy(ix->reuse.high, high, ks);
    ix->reuse.has_high = true;
  }
}

// Walks the internal levels from the root, searching each node where the
// cache holds it, and records the path and the leaf's bounds.
static int16_t descend(IndexFile* ix, const uint8_t* key) {
  ix->reuse.valid = false;
  ix->reuse.has_low = ix->reuse.has_high = false;
  uint32_t block = ix->header.root;
  for (uint32_t level = ix->header.height; level-- > 1;) {
    const uint8_t* b = bpt_node_peek(ix, block);
    if (!b) return -1;
    int count = (int16_t)get_u16(b + 8);
    const uint8_t* children = bpt_node_children(ix, b);
    if (count == 0 || get_u32(children) == 0) return bpt_corrupt(block);
    int16_t slot;
    if (bpt_keys_search(ix, b + BPT_NODE_HEAD, count, key, &slot)) ++slot;
    ix->path[level] = NodeSlot{block, slot};
    narrow_bounds(ix, b + BPT_NODE_HEAD, count, slot);
    block = get_u32(children + 4 * (slot - 1));
  }
  ix->path[0] = NodeSlot{block, 0};
  return 0;
}

// The path of the last search leads to key's leaf as well when the tree has
// not changed since and key lies within that leaf's bounds.
static bool path_reusable(IndexFile* ix, const uint8_t* key) {
  return ix->reuse.valid && ix->reuse.height == ix->header.height &&
         (!ix->reuse.has_low || compare_keys(ix, key, ix->reuse.low) >= 0) &&
         (!ix->reuse.has_high || compare_keys(ix, key, ix->reuse.high) < 0);
}

int16_t bpt_search(IndexFile* ix, const uint8_t* key) {
  bpt_clear_cursor(ix);
  uint32_t height = ix->header.height;
  ix->path[height] = NodeSlot{0, 0};
  ix->walk_steps = 0;
  if (height == 0) return 0;
  if (!path_reusable(ix, key) && descend(ix, key) != 0) {
    bpt_clear_cursor(ix);
    return -1;
  }
  ix->reuse.valid = false;
  IndexNode* leaf = &ix->cursor;
  if (bpt_node_read(ix, ix->path[0].node, leaf) != 0) {
    bpt_clear_cursor(ix);
    return -1;
  }
  if (leaf->count == 0 || !bpt_is_leaf(leaf)) {
    bpt_clear_cursor(ix);
    return bpt_corrupt(ix->path[0].node);
  }
  int16_t slot;
  int16_t found = bpt_node_search(ix, leaf, key, &slot);
  ix->path[0].slot = (int16_t)(found ? slot + 1 : slot);
  ix->reuse.valid = true;
  ix->reuse.height = height;
  ix->cursor_node = ix->path[0].node;
  ix->cursor_slot = slot;
  return found;
}

static int16_t read_checks(IndexFile* ix) {
  if (bpt_check_handle(ix) != 0) return -1;
  if (!(ix->state & BPT_LOCKED)) return engine_fail(BPT_ERR_NOT_LOCKED);
  return 0;
}

// Reads a leaf of the chain into the cursor copy.
static int16_t read_leaf(IndexFile* ix, uint32_t block) {
  if (block == 0) return bpt_corrupt(0);
  if (bpt_node_read(ix, block, &ix->cursor) != 0) return -1;
  if (!bpt_is_leaf(&ix->cursor) || ix->cursor.count == 0) return bpt_corrupt(block);
  return 0;
}

int16_t bpt_next(IndexFile* ix) {
  if (read_checks(ix) != 0) return -1;
  if (ix->cursor_node != 0 && ix->cursor_slot + 1 <= ix->cursor.count) {
    ++ix->cursor_slot;
    error_word = 0;
    return 0;
  }
  bool at_end = ix->cursor_node != 0 ? ix->cursor_node == ix->header.last_leaf : ix->header.first_leaf == 0;
  if (at_end) {
    bpt_clear_cursor(ix);
    error_word = 0;
    return 0;
  }
  uint32_t next = ix->cursor_node != 0 ? ix->cursor.next : ix->header.first_leaf;
  if (ix->cursor_node == 0) ix->walk_steps = 0;
  if (++ix->walk_steps > ix->block_file->end_block || read_leaf(ix, next) != 0) {
    int16_t code = error_word == 0 ? BPT_ERR_INTERNAL : error_word;
    bpt_clear_cursor(ix);
    return engine_fail(code);
  }
  ix->cursor_node = next;
  ix->cursor_slot = 1;
  error_word = 0;
  return 0;
}

int16_t bpt_find(IndexFile* ix, const void* key) {
  if (bpt_check_handle(ix) != 0) return -1;
  if (!key) return engine_fail(ERR_BAD_ARGUMENT);
  if (!(ix->state & BPT_LOCKED)) return engine_fail(BPT_ERR_NOT_LOCKED);
  int16_t found = bpt_search(ix, (const uint8_t*)key);
  if (found < 0) return -1;
  if (!found && ix->cursor_node != 0 && ix->cursor_slot > ix->cursor.count) {
    ix->cursor_slot = ix->cursor.count;
    if (bpt_next(ix) != 0) return -1;
  }
  error_word = 0;
  return found;
}

int16_t bpt_first(IndexFile* ix) {
  if (read_checks(ix) != 0) return -1;
  bpt_clear_cursor(ix);
  ix->walk_steps = 0;
  if (ix->header.first_leaf == 0) return engine_fail(BPT_ERR_NO_KEY);
  if (read_leaf(ix, ix->header.first_leaf) != 0) {
    int16_t code = error_word;
    bpt_clear_cursor(ix);
    return engine_fail(code);
  }
  ix->cursor_node = ix->header.first_leaf;
  ix->cursor_slot = 1;
  error_word = 0;
  return 0;
}

int16_t bpt_get_key(IndexFile* ix, void* buffer) {
  if (bpt_check_handle(ix) != 0 || !buffer) return engine_fail(ERR_BAD_ARGUMENT);
  memset(buffer, 0, (size_t)ix->header.key_size);
  if (!(ix->state & BPT_LOCKED)) return engine_fail(BPT_ERR_NOT_LOCKED);
  if (ix->cursor_node == 0 || ix->cursor_slot < 1 || ix->cursor_slot > ix->cursor.count)
    return engine_fail(BPT_ERR_NO_KEY);
  memcpy(buffer, bpt_key_at(ix, &ix->cursor, ix->cursor_slot), (size_t)ix->header.key_size);
  error_word = 0;
  return 0;
}

int16_t bpt_set_cursor(IndexFile* ix, const NodeSlot* slot) {
  if (read_checks(ix) != 0) return -1;
  bpt_clear_cursor(ix);
  ix->walk_steps = 0;
  if (!slot) {
    error_word = 0;
    return 0;
  }
  if (slot->node == 0 || bpt_node_read(ix, slot->node, &ix->cursor) != 0 || !bpt_is_leaf(&ix->cursor) ||
      ix->cursor.count == 0 || slot->slot < 1 || slot->slot > ix->cursor.count) {
    bpt_clear_cursor(ix);
    return engine_fail(BPT_ERR_NO_KEY);
  }
  ix->cursor_node = slot->node;
  ix->cursor_slot = slot->slot;
  error_word = 0;
  return 0;
}
