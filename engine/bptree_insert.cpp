// B+-tree insertion.
//
// The key goes into its leaf; an overfull node (m keys) first shifts keys
// into a sibling under the same parent (right before left) and is split only
// when neither has room; a split of the root grows the tree by one level.
// The whole change runs between two header writes: the mark set, nodes
// written, the key count raised, the mark cleared. An equal key or a lack of
// memory is refused before anything is written; a later failure leaves the
// file marked and the handle refusing changes.
#include <cstring>

#include "engine/bptree_internal.h"
#include "engine/byte_order.h"
#include "engine/engine_error.h"

// Carries one key-and-block pair up the tree, starting from the leaf that the search left in the
// cursor and following the path's block and slot at each level. The constants index the in-memory
// work nodes: the level in hand, its two siblings and its parent. Each level expects its own node
// already loaded in THIS_NODE. A split refills the pair for the parent, while a shift into a
// sibling ends the climb. When the root splits, or the tree was empty, the pair goes into a new
// root.
enum { THIS_NODE, LEFT_NODE, RIGHT_NODE, PARENT_NODE };

// Evens out children k - 1 and k of parent, which key k separates, and writes all three nodes;
// deletion calls it too. The sibling links stay valid because no block is added or dropped. Leaves
// with 5 and 3 keys differ by 2, so one key moves and both end with 4.
int16_t bpt_redistribute(IndexFile* ix, IndexNode* left, IndexNode* right, IndexNode* parent, int k,
                         uint32_t parent_block) {
  if (k < 1 || k > parent->count) return bpt_corrupt(parent_block);
  bool leaf = bpt_is_leaf(left);
  bool toward_right = right->count < left->count;
  if (!leaf) {
    // Between internal nodes the separator first comes down into the lighter side with right's
    // first child, so that keys and children stay paired across the boundary.
    KeyChild down{bpt_key_at(ix, parent, k), right->children[0]};
    if (toward_right) {
      if (bpt_node_insert(ix, right, 1, &down) != 0) return -1;
      // The boundary child now stands in both nodes, as left's last and right's first; one copy
      // goes when a key returns to the parent.
      right->children[0] = left->children[left->count];
    } else if (bpt_node_insert(ix, left, left->count + 1, &down) != 0) {
      return -1;
    }
  }
  // For internal nodes these counts include the separator brought down: 5 and 3 have become 5 and
  // 4, n is 0, and sending left's last key up still leaves 4 and 4.
  int diff = left->count - right->count;
  int n = (diff < 0 ? -diff : diff) / 2;
  if (toward_right ? bpt_move_keys_right(ix, left, right, n) != 0 : bpt_move_keys_left(ix, left, right, n) != 0)
    return -1;
  size_t ks = (size_t)ix->header.key_size;
  if (leaf) {
    if (right->count < 1) return bpt_corrupt(parent->children[k]);
    memcpy(bpt_key_at(ix, parent, k), bpt_key_at(ix, right, 1), ks);
  } else if (right->count < left->count) {
    memcpy(bpt_key_at(ix, parent, k), bpt_key_at(ix, left, left->count), ks);
    if (bpt_node_remove(ix, left, left->count) != 0) return -1;
  } else {
    if (right->count < 1) return bpt_corrupt(parent->children[k]);
    memcpy(bpt_key_at(ix, parent, k), bpt_key_at(ix, right, 1), ks);
    // Left keeps the boundary child, so right's copy is overwritten by child 1, which would
    // otherwise be lost with slot 1.
    right->children[0] = right->children[1];
    if (bpt_node_remove(ix, right, 1) != 0) return -1;
  }
  if (bpt_node_write(ix, parent->children[k - 1], left) != 0 || bpt_node_write(ix, parent->children[k], right) != 0 ||
      bpt_node_write(ix, parent_block, parent) != 0)
    return -1;
  return 0;
}

// Splits the overfull node at block b; the pending pair becomes the key that
// goes up and the new node's block.
static int16_t bpt_split(IndexFile* ix, uint32_t b, IndexNode* node, IndexNode* fresh, KeyChild* pending) {
  // This node may still hold the right sibling that had no room.
  bpt_node_clear(ix, fresh);
  bool leaf = bpt_is_leaf(node);
  uint32_t nb;
  if (blk_alloc_block(ix->block_file, &nb) != 0) return -1;
  fresh->next = node->next;
  node->next = nb;
  fresh->previous = b;
  if (fresh->next != 0) {
    uint8_t link[4];
    put_u32(link, nb);
    // A node block begins with its previous link, so the neighbour is patched without rewriting
    // the rest of it.
    if (blk_put_block_field(ix->block_file, fresh->next, 0, link, 4) != 0) {
      int16_t code = error_word;
      blk_free_block(ix->block_file, nb);
      return engine_fail(code);
    }
  } else if (leaf) {
    ix->header.last_leaf = nb;
  }
  int n = node->count;
  // With 5 keys c is 3: a leaf splits into 2 and 3 keys with key 3 copied up, an internal node
  // into 2 and 2 with key 3 moved up.
  int c = n / 2 + 1;
  // Must precede the moves, which zero the slots they empty. The buffer can be reused because the
  // previous pending key is already in the node.
  memcpy(ix->pending_key, bpt_key_at(ix, node, c), (size_t)ix->header.key_size);
  pending->key = ix->pending_key;
  pending->child = nb;
  if (leaf) {
    if (bpt_move_keys_right(ix, node, fresh, n - c + 1) != 0) return -1;
  } else {
    // Child c is by now also fresh's child 0, so removing slot c drops only the duplicate.
    if (bpt_move_keys_right(ix, node, fresh, n - c) != 0 || bpt_node_remove(ix, node, c) != 0) return -1;
  }
  if (bpt_node_write(ix, b, node) != 0 || bpt_node_write(ix, nb, fresh) != 0) return -1;
  return 0;
}

// A new root above the old one, holding the pending pair.
static int16_t bpt_grow(IndexFile* ix, const KeyChild* pending) {
  uint32_t height = ix->header.height;
  if (height >= (uint32_t)BPT_MAX_HEIGHT) return bpt_corrupt(ix->header.root);
  uint32_t nb;
  if (blk_alloc_block(ix->block_file, &nb) != 0) return -1;
  uint32_t old_root = ix->header.root;
  IndexNode* root = &ix->work[PARENT_NODE];
  bpt_node_clear(ix, root);
  // In an empty tree this is 0, which is what marks the new root as a leaf.
  root->children[0] = old_root;
  if (bpt_node_insert(ix, root, 1, pending) != 0 || bpt_node_write(ix, nb, root) != 0) {
    int16_t code = error_word;
    blk_free_block(ix->block_file, nb);
    return engine_fail(code);
  }
  ix->header.root = nb;
  ix->path[height] = NodeSlot{nb, 1};
  ix->header.height = height + 1;
  ix->path[height + 1] = NodeSlot{0, 0};
  if (old_root == 0) {
    ix->header.first_leaf = nb;
    ix->header.last_leaf = nb;
  }
  return 0;
}

// After a split or shift at the leaf level: the cursor on the new key.
static void bpt_fix_cursor(IndexFile* ix, const IndexNode* left, const IndexNode* right) {
  // The slot counts through left's keys and on into right's: slot 4 with 2 keys in left is slot 2
  // of right. The block numbers come from the two nodes' links to each other.
  int slot = ix->path[0].slot;
  if (slot > left->count) {
    bpt_node_copy(ix, &ix->cursor, right);
    ix->cursor_node = left->next;
    ix->cursor_slot = (int16_t)(slot - left->count);
  } else {
    bpt_node_copy(ix, &ix->cursor, left);
    ix->cursor_node = right->previous;
    ix->cursor_slot = (int16_t)slot;
  }
}

// One level of the insertion: 1 when the pending pair must go one level up.
static int16_t insert_level(IndexFile* ix, uint32_t level, KeyChild* pending, bool* grow) {
  int m = bpt_order(ix);
  IndexNode* node = &ix->work[THIS_NODE];
  IndexNode* parent = &ix->work[PARENT_NODE];
  uint32_t block = ix->path[level].node;
  if (bpt_node_insert(ix, node, ix->path[level].slot, pending) != 0) return -1;
  // A block holds at most m - 1 keys; beyond this point the node has m and cannot be written as it
  // is.
  if (node->count <= m - 1) {
    if (bpt_node_write(ix, block, node) != 0) return -1;
    if (level == 0) {
      bpt_node_copy(ix, &ix->cursor, node);
      ix->cursor_node = ix->path[0].node;
      ix->cursor_slot = ix->path[0].slot;
    }
    return 0;
  }
  IndexNode* fresh = &ix->work[RIGHT_NODE];
  if (level + 1 == ix->header.height) {
    if (bpt_split(ix, block, node, fresh, pending) != 0) return -1;
    if (level == 0) bpt_fix_cursor(ix, node, fresh);
    *grow = true;
    return 0;
  }
  uint32_t parent_block = ix->path[level + 1].node;
  int s = ix->path[level + 1].slot;
  if (bpt_node_read(ix, parent_block, parent) != 0) return -1;
  // Slot s both names the child descended into, s - 1, and is where a pair coming up from it would
  // be inserted.
  if (s < 1 || s > parent->count + 1 || parent->children[s - 1] != block) return bpt_corrupt(parent_block);
  uint32_t right_block = s <= parent->count ? parent->children[s] : 0;
  uint32_t left_block = s > 1 ? parent->children[s - 2] : 0;
  if (right_block != 0) {
    IndexNode* right = &ix->work[RIGHT_NODE];
    if (right_block != node->next) return bpt_corrupt(block);
    if (bpt_node_read(ix, right_block, right) != 0) return -1;
    if (right->previous != block || bpt_is_leaf(right) != bpt_is_leaf(node)) return bpt_corrupt(right_block);
    // The node has m keys, so this holds only if the sibling has at least one free slot.
    if (node->count + right->count <= 2 * (m - 1)) {
      if (bpt_redistribute(ix, node, right, parent, s, parent_block) != 0) return -1;
      if (level == 0) bpt_fix_cursor(ix, node, right);
      return 0;
    }
  }
  if (left_block != 0) {
    IndexNode* left = &ix->work[LEFT_NODE];
    if (left_block != node->previous) return bpt_corrupt(block);
    if (bpt_node_read(ix, left_block, left) != 0) return -1;
    if (left->next != block || bpt_is_leaf(left) != bpt_is_leaf(node)) return bpt_corrupt(left_block);
    if (left->count + node->count <= 2 * (m - 1)) {
      // Renumbers the slot across both nodes for bpt_fix_cursor; it must happen before the shift
      // changes left's count.
      ix->path[level].slot = (int16_t)(ix->path[level].slot + left->count);
      if (bpt_redistribute(ix, left, node, parent, s - 1, parent_block) != 0) return -1;
      if (level == 0) bpt_fix_cursor(ix, left, node);
      return 0;
    }
  }
  if (bpt_split(ix, block, node, fresh, pending) != 0) return -1;
  if (level == 0) bpt_fix_cursor(ix, node, fresh);
  // The parent becomes the node in hand for the next level, as the loop in bpt_insert expects.
  bpt_node_copy(ix, node, parent);
  return 1;
}

int16_t bpt_insert(IndexFile* ix, const void* key) {
  if (bpt_check_handle(ix) != 0) return -1;
  if (!key) return engine_fail(ERR_BAD_ARGUMENT);
  if (!(ix->state & BPT_WRITE_LOCKED)) return engine_fail(BPT_ERR_NOT_LOCKED);
  if (ix->state & BPT_FAILED) return engine_fail(BPT_ERR_CORRUPT);
  int16_t found = bpt_search(ix, (const uint8_t*)key);
  if (found < 0) return -1;
  if (found) return engine_fail(BPT_ERR_DUPLICATE);
  IndexNode* node = &ix->work[THIS_NODE];
  bpt_node_copy(ix, node, &ix->cursor);
  if (ix->header.height == 0) bpt_node_clear(ix, node);
  uint8_t* key_copy = ix->pending_key;
  memcpy(key_copy, key, (size_t)ix->header.key_size);
  // Child 0 keeps the leaf's children all zero.
  KeyChild pending{key_copy, 0};
  if (bpt_begin_change(ix) != 0) return -1;
  // An empty tree has no leaf to insert into, so the loop is skipped and bpt_grow builds the first
  // one.
  bool grow = ix->header.height == 0;
  for (uint32_t level = 0; !grow && level < ix->header.height; ++level) {
    int16_t r = insert_level(ix, level, &pending, &grow);
    if (r < 0) {
      bpt_fail_change(ix);
      return -1;
    }
    if (r == 0) break;
  }
  if (grow) {
    bool was_empty = ix->header.height == 0;
    if (bpt_grow(ix, &pending) != 0) {
      bpt_fail_change(ix);
      return -1;
    }
    if (was_empty) {
      bpt_node_copy(ix, &ix->cursor, &ix->work[PARENT_NODE]);
      ix->cursor_node = ix->header.root;
      ix->cursor_slot = 1;
    }
  }
  // Raised before the bracket closes, because bpt_end_change writes the header from this copy.
  ++ix->header.key_count;
  return bpt_end_change(ix);
}
