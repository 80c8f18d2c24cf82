// Consistency checker: walks the bytes of record and index files on its own,
// without the engine's routines, so that it judges what the engine wrote.
#include "tests/engine/checker.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "platform/dos_file.h"

namespace {

// The checks read a whole file into memory and decode its header, free list and links by fixed
// offsets, returning an empty string when all is well or the first problem found. Record files are
// walked along their linked list, and index files down the tree from the root. Both walks collect
// the blocks they reach and require these and the free blocks to make up the whole file, so lost
// blocks show up too. The database check runs the record check first, then matches every key of
// each index against the records that it gathered.
uint16_t u16(const std::vector<uint8_t>& b, size_t at) { return (uint16_t)(b[at] | (b[at + 1] << 8)); }
// Like u16, reads the lowest byte first and does not check the length, so callers must know that
// the bytes are there.
uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t)b[at] | ((uint32_t)b[at + 1] << 8) | ((uint32_t)b[at + 2] << 16) | ((uint32_t)b[at + 3] << 24);
}

// The two numbers give the place, as a rule the block first and then the slot, count or limit
// involved. The result is never empty, which is what sets it apart from success.
std::string fail(const char* what, uint32_t a = 0, uint32_t b = 0) {
  char text[200];
  snprintf(text, sizeof text, "%s (%u, %u)", what, a, b);
  return text;
}

// Covers from up to but not including to; an empty range counts as zero.
bool all_zero(const std::vector<uint8_t>& b, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i)
    if (b[i]) return false;
  return true;
}

// The free list: a chain of distinct blocks inside the file, each zero but
// for its link.
std::string check_free_list(const std::vector<uint8_t>& b, size_t header, size_t block, uint32_t blocks,
                            std::set<uint32_t>* free_blocks) {
  // In both file kinds the first four header bytes hold the first free block, with 0 for none.
  uint32_t at = u32(b, 0);
  while (at != 0) {
    if (at > blocks) return fail("free block outside the file", at, blocks);
    // A block that is already in the set means the chain has turned back on itself. Refusing it
    // bounds the loop by the number of blocks.
    if (!free_blocks->insert(at).second) return fail("free list cycle", at);
    size_t off = header + (size_t)(at - 1) * block;
    // The first 4 bytes are skipped because they hold the link to the next free block.
    if (!all_zero(b, off + 4, off + block)) return fail("free block not zero", at);
    at = u32(b, off);
  }
  return "";
}

}  // namespace

// A file that cannot be opened gives an empty vector, which the checks then report as shorter than
// its header.
std::vector<uint8_t> read_file_bytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  FILE* f = dos_fopen(path.c_str(), "rb");
  if (!f) return bytes;
  uint8_t chunk[65536];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  fclose(f);
  return bytes;
}

// The records map may be null. It is filled during the walk, so after a failure it can hold the
// records met up to that point.
std::string check_record_file(const std::string& path, RecordMap* records) {
  std::vector<uint8_t> b = read_file_bytes(path);
  if (b.size() < 20) return fail("record file shorter than its header", (uint32_t)b.size());
  uint32_t size = u16(b, 4);
  if (size < 4) return fail("record size below 4", size);
  if (u16(b, 6) != 0) return fail("record file flags set", u16(b, 6));
  // Each block has a next and a previous link of 4 bytes before the data. With records of 12 bytes
  // a block is 20, and a file of 80 bytes holds (80 - 20) / 20 = 3 blocks.
  size_t block = size + 8;
  if ((b.size() - 20) % block != 0) return fail("partial record block", (uint32_t)b.size());
  uint32_t blocks = (uint32_t)((b.size() - 20) / block);
  std::set<uint32_t> free_blocks;
  std::string problem = check_free_list(b, 20, block, blocks, &free_blocks);
  if (!problem.empty()) return problem;
  uint32_t first = u32(b, 8), last = u32(b, 12), count = u32(b, 16);
  std::set<uint32_t> live;
  uint32_t previous = 0;
  for (uint32_t at = first; at != 0;) {
    // The range has to be checked before the offset is worked out, or the reads below could run
    // past the end of the bytes.
    if (at > blocks) return fail("record link outside the file", at, blocks);
    if (free_blocks.count(at)) return fail("record on the free list", at);
    if (!live.insert(at).second) return fail("record list cycle", at);
    size_t off = 20 + (size_t)(at - 1) * block;
    // Following the next links while comparing each previous link proves both directions in one
    // pass. The first record must have 0 here.
    if (u32(b, off + 4) != previous) return fail("previous link wrong", at, u32(b, off + 4));
    if (records) (*records)[at] = std::vector<uint8_t>(b.begin() + (long)off + 8, b.begin() + (long)(off + block));
    previous = at;
    at = u32(b, off);
  }
  // In an empty list previous is still 0, so the header's last record must be 0 as well.
  if (previous != last) return fail("last record wrong", last, previous);
  if (live.size() != count) return fail("record count wrong", count, (uint32_t)live.size());
  // The two sets share no block and hold only numbers within the file, so their sizes add up to
  // the block count only if each block is in exactly one.
  if (live.size() + free_blocks.size() != blocks) return fail("blocks neither live nor free", blocks);
  return "";
}

namespace {

struct IndexWalk {
  // Held by reference, so the bytes must outlive the walk; key() also returns pointers into them.
  const std::vector<uint8_t>& b;
  // The order m allows m - 1 keys and m children per node; ks is the key size in bytes, and min is
  // the fewest keys a node other than the root may have.
  int m, ks, min;
  size_t node_size;
  uint32_t blocks;
  int16_t segment_count;
  const KeySegment* segments;
  std::set<uint32_t> seen;
  std::vector<std::vector<uint32_t>> levels;   // nodes of each level in key order
  std::vector<std::vector<uint8_t>> keys;      // leaf keys in order

  size_t node_at(uint32_t n) const { return 30 + (size_t)(n - 1) * node_size; }
  // Keys count from 1 and children from 0, so child i holds the keys from key i up to but not
  // including key i + 1.
  const uint8_t* key(uint32_t n, int i) const { return b.data() + node_at(n) + 10 + (size_t)(i - 1) * ks; }
  uint32_t child(uint32_t n, int i) const { return u32(b, node_at(n) + 10 + (size_t)(m - 1) * ks + 4 * (size_t)i); }

  // The first segment that differs decides, and a descending one turns its result round.
  int order(const uint8_t* x, const uint8_t* y) const {
    for (int s = 0; s < segment_count; ++s) {
      const KeySegment& seg = segments[s];
      int r = seg.compare(x + seg.offset, y + seg.offset, seg.length);
      if (r != 0) return (seg.flags & KEY_DESCENDING) ? -r : r;
    }
    return 0;
  }

  // Every key of node n lies in [low, high); low and high may be null.
  std::string walk(uint32_t n, uint32_t level, const uint8_t* low, const uint8_t* high, bool root) {
    if (n == 0 || n > blocks) return fail("child outside the file", n, blocks);
    // Catches both a loop and a node with two parents.
    if (!seen.insert(n).second) return fail("node reached twice", n);
    size_t off = node_at(n);
    // Read as signed, so a damaged count such as 0xFFFF becomes -1 and fails the lower limit. The
    // limits must hold before any key is read by its slot.
    int count = (int16_t)u16(b, off + 8);
    if (count < (root ? 1 : min) || count > m - 1) return fail("node fill wrong", n, (uint32_t)count);
    if (!all_zero(b, off + 10 + (size_t)count * ks, off + 10 + (size_t)(m - 1) * ks))
      return fail("key slot past the count not zero", n);
    // Children are visited from left to right, so each level's list comes out in key order, ready
    // for comparison with the sibling links.
    levels[level].push_back(n);
    for (int i = 1; i <= count; ++i) {
      // Equal neighbours fail too: keys within an index are unique.
      if (i > 1 && order(key(n, i - 1), key(n, i)) >= 0) return fail("keys out of order", n, (uint32_t)i);
      // A key may equal its separator but need not: a separator can outlive the key it was copied
      // from.
      if (low && order(key(n, i), low) < 0) return fail("key below its separator", n, (uint32_t)i);
      if (high && order(key(n, i), high) >= 0) return fail("key not below the next separator", n, (uint32_t)i);
    }
    if (level == 0) {
      // Nodes at level 0 may have no children, while a 0 child higher up fails on entry to the
      // walk. Together these force all leaves to the same depth.
      for (int i = 0; i < m; ++i)
        if (child(n, i) != 0) return fail("leaf with a child", n, (uint32_t)i);
      for (int i = 1; i <= count; ++i) keys.emplace_back(key(n, i), key(n, i) + ks);
      return "";
    }
    for (int i = count + 1; i < m; ++i)
      if (child(n, i) != 0) return fail("child past the count", n, (uint32_t)i);
    for (int i = 0; i <= count; ++i) {
      // The outer children take over the bounds of their parent. With 60 as the only key of the
      // root, child 0 is held to keys below 60 and child 1 to keys from 60 up.
      const uint8_t* lo = i == 0 ? low : key(n, i);
      const uint8_t* hi = i == count ? high : key(n, i + 1);
      std::string problem = walk(child(n, i), level - 1, lo, hi, false);
      if (!problem.empty()) return problem;
    }
    return "";
  }
};

}  // namespace

// The segments must be those the index was built with, since the order of the keys is judged by
// them. The keys are handed out only when every check has passed.
std::string check_index_file(const std::string& path, int16_t segment_count, const KeySegment* segments,
                             std::vector<std::vector<uint8_t>>* keys) {
  std::vector<uint8_t> b = read_file_bytes(path);
  if (b.size() < 30) return fail("index file shorter than its header", (uint32_t)b.size());
  int m = (int16_t)u16(b, 4), ks = (int16_t)u16(b, 6);
  // Must come before the sizes are computed: a negative value converted to size_t would become
  // huge.
  if (m < 3 || ks <= 0) return fail("order or key size wrong", (uint32_t)m, (uint32_t)ks);
  if (u16(b, 8) != 0) return fail("index flags set", u16(b, 8));
  size_t node_size = 10 + (size_t)(m - 1) * ks + 4 * (size_t)m;
  if ((b.size() - 30) % node_size != 0) return fail("partial node block", (uint32_t)b.size());
  uint32_t blocks = (uint32_t)((b.size() - 30) / node_size);
  std::set<uint32_t> free_blocks;
  std::string problem = check_free_list(b, 30, node_size, blocks, &free_blocks);
  if (!problem.empty()) return problem;
  uint32_t root = u32(b, 10), first = u32(b, 14), last = u32(b, 18), count = u32(b, 22), height = u32(b, 26);
  // The values follow the order of the struct's fields. The minimum is half the order rounded up,
  // less one: 5 for order 11 and 1 for order 3.
  IndexWalk w{b, m, ks, (m + 1) / 2 - 1, node_size, blocks, segment_count, segments, {}, {}, {}};
  if (height == 0) {
    // With no nodes in use the set of seen nodes stays empty, so the final count requires every
    // block to be on the free list.
    if (root || first || last || count) return fail("empty tree with nodes", root, count);
  } else {
    // Limits both the table of levels and the depth of the recursion before a damaged header can
    // set them.
    if (height > 64) return fail("height too great", height);
    w.levels.resize(height);
    problem = w.walk(root, height - 1, nullptr, nullptr, true);
    if (!problem.empty()) return problem;
    for (uint32_t level = 0; level < height; ++level) {
      const std::vector<uint32_t>& nodes = w.levels[level];
      for (size_t j = 0; j < nodes.size(); ++j) {
        size_t off = w.node_at(nodes[j]);
        // The links are checked on every level, not just among the leaves. The ends of each chain
        // must hold 0.
        uint32_t want_prev = j == 0 ? 0 : nodes[j - 1], want_next = j + 1 == nodes.size() ? 0 : nodes[j + 1];
        if (u32(b, off) != want_prev) return fail("previous sibling wrong", nodes[j], u32(b, off));
        if (u32(b, off + 4) != want_next) return fail("next sibling wrong", nodes[j], u32(b, off + 4));
      }
    }
    if (first != w.levels[0].front() || last != w.levels[0].back()) return fail("first or last leaf wrong", first, last);
    if (w.keys.size() != count) return fail("key count wrong", count, (uint32_t)w.keys.size());
  }
  // Free and used nodes must not overlap, or the sum below could come out right by chance.
  for (uint32_t n : w.seen)
    if (free_blocks.count(n)) return fail("node on the free list", n);
  if (w.seen.size() + free_blocks.size() != blocks) return fail("blocks neither live nor free", blocks);
  if (keys) *keys = w.keys;
  return "";
}

// Index files are opened by the names in the field definitions, not by a path derived from
// data_path.
std::string check_database(const std::string& data_path, int16_t field_count, const FieldDef* fields) {
  RecordMap records;
  std::string problem = check_record_file(data_path, &records);
  if (!problem.empty()) return data_path + ": " + problem;
  for (int i = 0; i < field_count; ++i) {
    const FieldDef& f = fields[i];
    if (!(f.flags & FIELD_KEY)) continue;
    // An index key is the field's value followed by the 4-byte position of its record. The
    // position settles the order among equal values, so records sharing a value still have
    // distinct keys.
    KeySegment segments[2] = {{0, f.length, type_compare_table[f.type], KEY_ASCENDING},
                              {f.length, 4, kdb_compare_positions, KEY_ASCENDING}};
    std::vector<std::vector<uint8_t>> keys;
    problem = check_index_file(f.index_name, 2, segments, &keys);
    if (!problem.empty()) return std::string(f.index_name) + ": " + problem;
    std::vector<uint8_t> b = read_file_bytes(f.index_name);
    if ((int16_t)u16(b, 6) != f.length + 4) return fail("index key size is not the field's length + 4");
    std::set<uint32_t> indexed;
    for (const std::vector<uint8_t>& key : keys) {
      uint32_t position = u32(key, (size_t)f.length);
      auto it = records.find(position);
      if (it == records.end()) return fail("index entry without its record", position);
      // The value is compared byte for byte with the one in the record, so a record changed
      // without its index shows up here.
      if (memcmp(it->second.data() + f.offset, key.data(), (size_t)f.length) != 0)
        return fail("index entry differs from its record", position);
      if (!indexed.insert(position).second) return fail("record indexed twice", position);
    }
    // Every entry has named an existing record and none twice, so equal counts mean that each
    // record is indexed exactly once.
    if (indexed.size() != records.size()) return fail("record without an index entry", (uint32_t)records.size());
  }
  return "";
}
