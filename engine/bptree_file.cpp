// B+-tree index files: creating, opening, locking, closing and the change
// bracket.
//
// Header (30 bytes): free-list head (the block layer's), order m, key size,
// flags (bit 0 HDR_UPDATING), root, first leaf, last leaf, key count,
// height. Node block: previous, next, key count, m - 1 key slots, m children.
//
// A handle is free, open (no cursor), locked or write-locked; the header
// copy is re-read at the first lock and at a raise to a write lock, and is
// checked before use: an order of at least 3, sizes that fit the block
// layer, root, leaves and height that agree and lie inside the file. A
// change runs under HDR_UPDATING as in the record layer; when an enclosing
// change of the data file keeps its own mark on disk (guarded), the index
// is made durable once at the end of its change. A change that fails before
// it has overwritten anything the file held is undone from the block file's
// restore point; one that fails after a live write leaves the mark set and
// the handle refusing further changes. A file whose length ends inside a
// node takes no change. The keyed database owns the changes of its indexes
// (change.owned): it sets their restore points and judges a failure.
#include <cassert>
#include <cstdlib>
#include <cstring>

#include "engine/bptree_internal.h"
#include "engine/byte_order.h"
#include "engine/engine_error.h"

IndexFile index_file_table[BPT_SLOTS];

// The states an open handle can be in (checked in debug builds), as for the
// record layer; a cursor names a node and a slot at most one past its keys.
static void assert_open_state(const IndexFile* ix) {
  [[maybe_unused]] constexpr uint16_t known = BPT_READABLE | BPT_WRITABLE | BPT_LOCKED | BPT_WRITE_LOCKED | BPT_FAILED;
  assert((ix->state & ~known) == 0 && (ix->state & BPT_READABLE));
  assert(!(ix->state & BPT_WRITE_LOCKED) || ((ix->state & BPT_LOCKED) && (ix->state & BPT_WRITABLE)));
  assert(!(ix->state & BPT_FAILED) || (ix->state & BPT_WRITABLE));
  assert(ix->change.depth == 0 || (ix->state & BPT_WRITE_LOCKED));
  assert(ix->cursor_node != 0 || ix->cursor_slot == 0);
  assert(ix->cursor_node == 0 || (ix->cursor_slot >= 0 && ix->cursor_slot <= ix->cursor.count + 1));
  assert(ix->header.height <= (uint32_t)BPT_MAX_HEIGHT);
  assert(ix->block_file >= block_file_table && ix->block_file < block_file_table + BLK_SLOTS);
  (void)ix;
}

int16_t bpt_check_handle(IndexFile* ix) {
  if (ix < index_file_table || ix >= index_file_table + BPT_SLOTS) return engine_fail(ERR_BAD_ARGUMENT);
  if ((ix->state & (BPT_READABLE | BPT_WRITABLE)) == 0) return engine_fail(BPT_ERR_NOT_OPEN);
  assert_open_state(ix);
  return 0;
}

int16_t bpt_check_segments(int16_t key_size, int16_t count, const KeySegment* segments) {
  if (key_size <= 0 || count <= 0 || !segments) return engine_fail(ERR_BAD_ARGUMENT);
  int end = 0;
  for (int i = 0; i < count; ++i) {
    const KeySegment& s = segments[i];
    if (s.offset < end || s.length <= 0 || s.offset + s.length > key_size || !s.compare || s.flags < 0 ||
        s.flags > 3)
      return engine_fail(ERR_BAD_ARGUMENT);
    end = s.offset + s.length;
  }
  return 0;
}

// An order and key size whose node block and cache fit the 16-bit sizes.
static bool sizes_fit(int32_t order, int32_t key_size) {
  if (order < 3 || key_size <= 0) return false;
  uint32_t node = BPT_NODE_HEAD + (uint32_t)(order - 1) * (uint32_t)key_size + 4u * (uint32_t)order;
  return BPT_HEADER_SIZE + (uint32_t)BPT_BUFFERS * node < 65536u;
}

static IndexFile* free_slot() {
  for (int i = 0; i < BPT_SLOTS; ++i)
    if (index_file_table[i].state == 0) return &index_file_table[i];
  return nullptr;
}

static void encode_header(const IndexFileHeader* h, uint8_t* b) {
  put_u32(b + 0, h->free_head);
  put_u16(b + 4, (uint16_t)h->order);
  put_u16(b + 6, (uint16_t)h->key_size);
  put_u16(b + 8, h->flags);
  put_u32(b + 10, h->root);
  put_u32(b + 14, h->first_leaf);
  put_u32(b + 18, h->last_leaf);
  put_u32(b + 22, h->key_count);
  put_u32(b + 26, h->height);
}

static void decode_header(const uint8_t* b, IndexFileHeader* h) {
  h->free_head = get_u32(b + 0);
  h->order = (int16_t)get_u16(b + 4);
  h->key_size = (int16_t)get_u16(b + 6);
  h->flags = get_u16(b + 8);
  h->root = get_u32(b + 10);
  h->first_leaf = get_u32(b + 14);
  h->last_leaf = get_u32(b + 18);
  h->key_count = get_u32(b + 22);
  h->height = get_u32(b + 26);
}

int16_t bpt_write_header(IndexFile* ix) {
  uint8_t b[BPT_HEADER_SIZE];
  encode_header(&ix->header, b);
  return blk_put_header_field(ix->block_file, 4, b + 4, BPT_HEADER_SIZE - 4);
}

void bpt_clear_cursor(IndexFile* ix) {
  ix->cursor_node = 0;
  ix->cursor_slot = 0;
  if (ix->cursor.keys) bpt_node_clear(ix, &ix->cursor);
}

static bool header_agrees(const IndexFileHeader* h, uint32_t end) {
  bool empty = h->height == 0;
  return h->root < end && h->first_leaf < end && h->last_leaf < end && h->height <= (uint32_t)BPT_MAX_HEIGHT &&
         (h->root == 0) == empty && (h->first_leaf == 0) == empty && (h->last_leaf == 0) == empty &&
         (h->flags & ~HDR_UPDATING) == 0;
}

// Checks header bytes b against the open handle and takes them into the copy.
static int16_t take_header(IndexFile* ix, const uint8_t* b) {
  IndexFileHeader h;
  decode_header(b, &h);
  if (h.order != ix->header.order || h.key_size != ix->header.key_size ||
      !header_agrees(&h, ix->block_file->end_block))
    return engine_corrupt(BPT_ERR_CORRUPT, 0);
  if (h.flags & HDR_UPDATING) return engine_corrupt(BPT_ERR_CORRUPT, 0);
  ix->header = h;
  ix->path[h.height] = NodeSlot{0, 0};
  return 0;
}

int16_t bpt_reload_header(IndexFile* ix) {
  uint8_t b[BPT_HEADER_SIZE];
  if (blk_get_header_field(ix->block_file, 0, b, BPT_HEADER_SIZE) != 0) return -1;
  return take_header(ix, b);
}

int16_t bpt_create(const char* path, int16_t order, int16_t key_size, int16_t segment_count,
                   const KeySegment* segments) {
  if (!path || order < 3 || !sizes_fit(order, key_size)) return engine_fail(ERR_BAD_ARGUMENT);
  if (bpt_check_segments(key_size, segment_count, segments) != 0) return -1;
  if (!free_slot()) return engine_fail(BPT_ERR_TOO_MANY_OPEN);
  IndexFileHeader h{};
  h.order = order;
  h.key_size = key_size;
  uint8_t b[BPT_HEADER_SIZE];
  encode_header(&h, b);
  return blk_create_file(path, BPT_HEADER_SIZE, bpt_node_size(order, key_size), b);
}

static void release(IndexFile* ix) {
  bpt_node_free(&ix->cursor);
  for (IndexNode& n : ix->work) bpt_node_free(&n);
  free(ix->segments);
  free(ix->pending_key);
  free(ix->io_buffer);
  free(ix->reuse.low);
  free(ix->reuse.high);
  memset(ix, 0, sizeof *ix);
}

static int16_t alloc_work(IndexFile* ix, int16_t segment_count, const KeySegment* segments) {
  ix->segments = (KeySegment*)calloc((size_t)segment_count, sizeof(KeySegment));
  ix->pending_key = (uint8_t*)calloc((size_t)ix->header.key_size, 1);
  ix->io_buffer = (uint8_t*)calloc(bpt_node_size(ix->header.order, ix->header.key_size), 1);
  ix->reuse.low = (uint8_t*)calloc((size_t)ix->header.key_size, 1);
  ix->reuse.high = (uint8_t*)calloc((size_t)ix->header.key_size, 1);
  if (!ix->segments || !ix->pending_key || !ix->io_buffer || !ix->reuse.low || !ix->reuse.high)
    return engine_fail(ERR_NO_MEMORY);
  memcpy(ix->segments, segments, sizeof(KeySegment) * (size_t)segment_count);
  ix->segment_count = segment_count;
  if (bpt_node_new(ix, &ix->cursor) != 0) return -1;
  for (IndexNode& n : ix->work)
    if (bpt_node_new(ix, &n) != 0) return -1;
  return 0;
}

// A header refused at open: while another process holds the write lock,
// what was read may be the mark of its running change, and the copy takes
// the file's values without the mark (the first lock reads and checks the
// header again); otherwise the header is read afresh and judged as it
// stands.
static int16_t judge_marked_header(IndexFile* ix) {
  bool busy;
  if (blk_refresh_unless_busy(ix->block_file, &busy) != 0) return -1;
  if (!busy) return bpt_reload_header(ix);
  uint8_t b[BPT_HEADER_SIZE];
  if (blk_get_header_field(ix->block_file, 0, b, BPT_HEADER_SIZE) != 0) return -1;
  IndexFileHeader h;
  decode_header(b, &h);
  if (h.order != ix->header.order || h.key_size != ix->header.key_size) return engine_corrupt(BPT_ERR_CORRUPT, 0);
  h.flags &= (uint16_t)~HDR_UPDATING;
  if (!header_agrees(&h, ix->block_file->end_block)) h = IndexFileHeader{0, h.order, h.key_size, 0, 0, 0, 0, 0, 0};
  ix->header = h;
  ix->path[h.height] = NodeSlot{0, 0};
  return 0;
}

IndexFile* bpt_open(const char* path, const char* mode, int16_t segment_count, const KeySegment* segments) {
  if (!path || !mode || !segments || (strcmp(mode, MODE_READ) != 0 && strcmp(mode, MODE_UPDATE) != 0)) {
    engine_fail(ERR_BAD_ARGUMENT);
    return nullptr;
  }
  IndexFile* ix = free_slot();
  if (!ix) {
    engine_fail(BPT_ERR_TOO_MANY_OPEN);
    return nullptr;
  }
  BlockFile* bf = blk_open(path, mode, BPT_HEADER_SIZE, 1, 0);
  if (!bf) return nullptr;
  memset(ix, 0, sizeof *ix);
  ix->block_file = bf;
  uint8_t b[BPT_HEADER_SIZE];
  int16_t r = bf->end_block == 0 ? engine_corrupt(BPT_ERR_EOF, 0) : blk_get_header_field(bf, 0, b, BPT_HEADER_SIZE);
  if (r == 0) {
    decode_header(b, &ix->header);
    if (!sizes_fit(ix->header.order, ix->header.key_size)) r = engine_corrupt(BPT_ERR_CORRUPT, 0);
  }
  if (r == 0) r = bpt_check_segments(ix->header.key_size, segment_count, segments);
  if (r == 0) {
    uint16_t node = bpt_node_size(ix->header.order, ix->header.key_size);
    r = blk_set_buffering(bf, nullptr, node, blk_buffers_that_fit(node, BPT_BUFFERS, BPT_BUFFERS_MOST));
  }
  if (r == 0) r = alloc_work(ix, segment_count, segments);
  // The header read above is judged as it is: the first lock reads it again.
  if (r == 0) {
    r = take_header(ix, b);
    if (r != 0 && error_word == BPT_ERR_CORRUPT) r = judge_marked_header(ix);
  }
  if (r != 0) {
    int16_t code = error_word;
    blk_close(bf);
    release(ix);
    engine_fail(code);
    return nullptr;
  }
  ix->state = strcmp(mode, MODE_READ) == 0 ? BPT_READABLE : (BPT_READABLE | BPT_WRITABLE);
  error_word = 0;
  return ix;
}

int16_t bpt_close(IndexFile* ix) {
  if (bpt_check_handle(ix) != 0) return -1;
  int16_t result = bpt_lock(ix, LOCK_UNLOCK);
  int16_t code = error_word;
  if (blk_close(ix->block_file) != 0 && result == 0) {
    result = -1;
    code = error_word;
  }
  release(ix);
  error_word = result == 0 ? 0 : code;
  return result;
}

int16_t bpt_lock(IndexFile* ix, int16_t type) {
  if (bpt_check_handle(ix) != 0) return -1;
  bool reread;
  ix->reuse.valid = false;
  if (type == LOCK_UNLOCK) bpt_clear_cursor(ix);
  if (blk_lock_handle(ix->block_file, &ix->change, &ix->state, type, BPT_ERR_NOT_OPEN, &reread) != 0) return -1;
  if (reread && bpt_reload_header(ix) != 0) {
    bpt_clear_cursor(ix);
    blk_drop_handle_lock(ix->block_file, &ix->state);
    return -1;
  }
  error_word = 0;
  return 0;
}

int16_t bpt_undo_change(IndexFile* ix) {
  int16_t code = error_word;
  ix->reuse.valid = false;
  if (blk_restore(ix->block_file) != 0) return -1;
  decode_header(ix->block_file->restore.header, &ix->header);
  ix->header.flags &= (uint16_t)~HDR_UPDATING;
  ix->path[ix->header.height] = NodeSlot{0, 0};
  ix->state &= (uint16_t)~BPT_FAILED;
  ix->change.depth = 0;
  ix->change.mark_on_disk = false;
  bpt_clear_cursor(ix);
  error_word = code;
  return 0;
}

void bpt_fail_change(IndexFile* ix) {
  int16_t code = error_word;
  ix->reuse.valid = false;
  if (!ix->change.owned && blk_restorable(ix->block_file) && bpt_undo_change(ix) == 0) {
    error_word = code;
    return;
  }
  ix->state |= BPT_FAILED;
  ix->change.depth = 0;
  ix->header.flags |= HDR_UPDATING;
  bpt_write_header(ix);
  bpt_clear_cursor(ix);
  error_word = code;
}

int16_t bpt_begin_change(IndexFile* ix) {
  if (bpt_check_handle(ix) != 0) return -1;
  if (!(ix->state & BPT_WRITE_LOCKED)) return engine_fail(BPT_ERR_NOT_LOCKED);
  if (ix->state & BPT_FAILED) return engine_fail(BPT_ERR_CORRUPT);
  ix->reuse.valid = false;
  if (ix->change.depth == 0) {
    if (!ix->change.owned) blk_set_restore_point(ix->block_file);
    ix->header.flags |= HDR_UPDATING;
    uint8_t b[BPT_HEADER_SIZE];
    encode_header(&ix->header, b);
    if (blk_begin_change(ix->block_file, &ix->change, b, BPT_HEADER_SIZE) != 0) {
      bpt_fail_change(ix);
      return -1;
    }
  }
  ++ix->change.depth;
  error_word = 0;
  return 0;
}

int16_t bpt_end_change(IndexFile* ix) {
  if (bpt_check_handle(ix) != 0) return -1;
  if (ix->state & BPT_FAILED) return engine_fail(BPT_ERR_CORRUPT);
  if (ix->change.depth == 0 || --ix->change.depth > 0) {
    error_word = 0;
    return 0;
  }
  ix->header.flags &= (uint16_t)~HDR_UPDATING;
  uint8_t b[BPT_HEADER_SIZE];
  encode_header(&ix->header, b);
  if (blk_end_change(ix->block_file, &ix->change, b, BPT_HEADER_SIZE) != 0) {
    bpt_fail_change(ix);
    return -1;
  }
  if (!ix->change.owned) blk_clear_restore_point(ix->block_file);
  error_word = 0;
  return 0;
}
