// B+-tree deletion.
//
// The key leaves its leaf; a node left with fewer than (m + 1) / 2 - 1 keys
// borrows from a sibling under the same parent (right before left) and is
// merged with one only when neither can spare keys. Merges may cascade up
// to the root; a root left without keys is replaced by its only child.
// Separators are not rewritten when the key they copy leaves its leaf. Like
// insertion, the change runs under the header mark and ends with the cursor
// cleared.
#include <cstring>

#include "engine/bptree_internal.h"
#include "engine/byte_order.h"
#include "engine/engine_error.h"

enum { THIS_NODE, LEFT_NODE, RIGHT_NODE, PARENT_NODE };

// Right (the parent's child k) goes into left (child k - 1).
static int16_t bpt_merge(IndexFile* ix, IndexNode* left, IndexNode* right, IndexNode* parent, int k) {
  if (k < 1 || k > parent->count) return bpt_corrupt(parent->children[0]);
  bool leaf = bpt_is_leaf(left);
  uint32_t left_block = parent->children[k - 1], right_block = parent->children[k];
  if (!leaf) {
    KeyChild down{bpt_key_at(ix, parent, k), right->children[0]};
    if (bpt_node_insert(ix, left, left->count + 1, &down) != 0) return -1;
  }
  if (bpt_move_keys_left(ix, left, right, right->count) != 0) return -1;
  if (blk_free_block(ix->block_file, right_block) != 0) return -1;
  left->next = right->next;
  if (left->next != 0) {
    uint8_t link[4];
    put_u32(link, left_block);
    if (blk_put_block_field(ix->block_file, left->next, 0, link, 4) != 0) return -1;
  } else if (leaf) {
    ix->header.last_leaf = left_block;
  }
  bpt_node_clear(ix, right);
  if (bpt_node_remove(ix, parent, k) != 0) return -1;
  return bpt_node_write(ix, left_block, left);
}

// The root has no key left: its only child becomes the root.
static int16_t bpt_shrink(IndexFile* ix, const IndexNode* root) {
  uint32_t old_root = ix->header.root, old_height = ix->header.height;
  ix->header.root = root->children[0];
  ix->header.height = old_height - 1;
  ix->path[ix->header.height] = NodeSlot{0, 0};
  if (blk_free_block(ix->block_file, old_root) != 0) {
    ix->header.root = old_root;
    ix->header.height = old_height;
    return -1;
  }
  if (ix->header.root == 0) {
    ix->header.first_leaf = 0;
    ix->header.last_leaf = 0;
  }
  return 0;
}

static int16_t read_sibling(IndexFile* ix, uint32_t block, IndexNode* sibling, const IndexNode* node,
                            bool is_right, uint32_t node_block) {
  if (block != (is_right ? node->next : node->previous)) return bpt_corrupt(node_block);
  if (bpt_node_read(ix, block, sibling) != 0) return -1;
  if ((is_right ? sibling->previous : sibling->next) != node_block || bpt_is_leaf(sibling) != bpt_is_leaf(node))
    return bpt_corrupt(block);
  return 0;
}

// One level of the deletion: 1 when the parent lost a key and must be fixed.
static int16_t remove_level(IndexFile* ix, uint32_t level) {
  int min = bpt_min_keys(ix);
  IndexNode* node = &ix->work[THIS_NODE];
  IndexNode* parent = &ix->work[PARENT_NODE];
  uint32_t block = ix->path[level].node;
  if (node->count >= min) return bpt_node_write(ix, block, node);
  if (level + 1 == ix->header.height) return node->count == 0 ? bpt_shrink(ix, node) : bpt_node_write(ix, block, node);
  uint32_t parent_block = ix->path[level + 1].node;
  int s = ix->path[level + 1].slot;
  if (bpt_node_read(ix, parent_block, parent) != 0) return -1;
  if (s < 1 || s > parent->count + 1 || parent->children[s - 1] != block) return bpt_corrupt(parent_block);
  uint32_t left_block = s > 1 ? parent->children[s - 2] : 0;
  uint32_t right_block = s <= parent->count ? parent->children[s] : 0;
  IndexNode* left = &ix->work[LEFT_NODE];
  IndexNode* right = &ix->work[RIGHT_NODE];
  if (right_block != 0) {
    if (read_sibling(ix, right_block, right, node, true, block) != 0) return -1;
    if (right->count + node->count >= 2 * min) return bpt_redistribute(ix, node, right, parent, s, parent_block);
  }
  if (left_block != 0) {
    if (read_sibling(ix, left_block, left, node, false, block) != 0) return -1;
    if (left->count + node->count >= 2 * min) return bpt_redistribute(ix, left, node, parent, s - 1, parent_block);
  }
  int16_t r;
  if (right_block != 0) r = bpt_merge(ix, node, right, parent, s);
  else if (left_block != 0) r = bpt_merge(ix, left, node, parent, s - 1);
  else r = engine_corrupt(BLK_ERR_INTERNAL, block);
  if (r != 0) return -1;
  bpt_node_copy(ix, node, parent);
  return 1;
}

static int16_t bpt_remove_at_cursor(IndexFile* ix) {
  IndexNode* node = &ix->work[THIS_NODE];
  bpt_node_copy(ix, node, &ix->cursor);
  if (bpt_node_remove(ix, node, ix->cursor_slot) != 0) return -1;
  if (bpt_begin_change(ix) != 0) return -1;
  for (uint32_t level = 0; level < ix->header.height; ++level) {
    int16_t r = remove_level(ix, level);
    if (r < 0) {
      bpt_fail_change(ix);
      return -1;
    }
    if (r == 0) break;
  }
  --ix->header.key_count;
  bpt_clear_cursor(ix);
  return bpt_end_change(ix);
}

int16_t bpt_delete(IndexFile* ix, const void* key) {
  if (bpt_check_handle(ix) != 0) return -1;
  if (!key) return engine_fail(ERR_BAD_ARGUMENT);
  if (!(ix->state & BPT_WRITE_LOCKED)) return engine_fail(BPT_ERR_NOT_LOCKED);
  if (ix->state & BPT_FAILED) return engine_fail(BPT_ERR_CORRUPT);
  int16_t found = bpt_find(ix, key);
  if (found < 0) return -1;
  if (!found) {
    bpt_clear_cursor(ix);
    return engine_fail(BPT_ERR_NO_KEY);
  }
  return bpt_remove_at_cursor(ix);
}
