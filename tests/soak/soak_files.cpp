// Record files of the soak runs: damaging a copy, and reading what a data
// file and its index hold straight from their bytes.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/keyed_db.h"
#include "tests/common/run_dir.h"
#include "tests/engine/checker.h"
#include "tests/soak/soak.h"

namespace soak {

namespace {

// As read below, a data file's header holds the free-list head at byte 0, the record size at 4,
// the flags at 6 and the number of the first record's block at 8. An index header holds the key
// size at byte 6 and the flags at 8.
constexpr size_t DATA_HEAD = 20;
constexpr size_t INDEX_HEAD = 30;

// A missing file reads as an empty string, so callers find it by its length, like a file that was
// cut short.
std::string bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

using torva_test::u32;

// Low byte first: bytes 0x2C 0x01 give 300. The casts to uint8_t keep bytes of 0x80 and above from
// being widened as negative numbers. The caller must make sure that at + 1 lies inside the string.
uint16_t u16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// A number from 0 to n - 1; an n of 0 gives 0 instead of a division by zero.
int below(Rng& rng, size_t n) { return n == 0 ? 0 : static_cast<int>(rng() % n); }

// The index file that goes with a data file: the same name, .TDX.
fs::path index_of(const fs::path& data_file) {
  fs::path index = data_file;
  index.replace_extension(".TDX");
  return index;
}

// Whether the engine opens the file for reading, locks it and walks every
// record in key order, with the field table the files' headers give: the
// key field first, of the index's key size less the position.
bool engine_reads(const fs::path& data_file, const std::string& b, const std::string& x) {
  if (b.size() < DATA_HEAD || x.size() < INDEX_HEAD) return false;
  int16_t key = static_cast<int16_t>(u16(x, 6) - 4);
  int16_t size = static_cast<int16_t>(u16(b, 4));
  std::string index = index_of(data_file).string();
  // The key must leave at least one byte for the second field, and the index name must fit its
  // array together with the closing zero.
  if (key <= 0 || key >= size || index.size() >= KDB_INDEX_NAME_SIZE) return false;
  FieldDef fields[2] = {};
  fields[0] = FieldDef{0, key, FT_STRING, FIELD_KEY | FIELD_UNIQUE, {}};
  std::snprintf(fields[0].index_name, sizeof fields[0].index_name, "%s", index.c_str());
  fields[1] = FieldDef{key, static_cast<int16_t>(size - key), FT_STRING, 0, {}};
  KeyedDb* db = kdb_open(data_file.c_str(), "r", 2, fields);
  if (!db) return false;
  bool ok = kdb_lock(db, LOCK_READ_ALT) == 0;
  if (ok && kdb_record_count(db) > 0) {
    ok = kdb_first_by_key(db, 0) == 0;
    // The step count is bounded by the record count, so an index whose links run in a circle
    // cannot keep the walk going for ever.
    for (uint32_t n = 0; ok && kdb_has_current_key(db, 0) && n <= kdb_record_count(db) + 1; ++n)
      ok = kdb_next_by_key(db, 0) == 0;
  }
  kdb_close(db);
  return ok;
}

}  // namespace

std::vector<fs::path> record_files(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".TDB") out.push_back(e.path());
  // Directory order is not fixed. Sorting makes the same seed choose the same file again.
  std::sort(out.begin(), out.end());
  return out;
}

std::string damage_one_file(const fs::path& dir, Rng& rng) {
  std::vector<fs::path> files;
  for (const fs::path& data : record_files(dir)) {
    files.push_back(data);
    if (fs::exists(index_of(data))) files.push_back(index_of(data));
  }
  if (files.empty()) return "";
  fs::path file = files[below(rng, files.size())];
  bool index = file.extension() == ".TDX";
  std::string b = bytes_of(file);
  std::string what = file.filename().string() + ": ";
  size_t head = index ? INDEX_HEAD : DATA_HEAD;
  switch (below(rng, 6)) {
    case 0:
      for (int n = 1 + below(rng, 3); n > 0 && !b.empty(); --n) b[below(rng, b.size())] ^= static_cast<char>(1 << below(rng, 8));
      what += "bytes flipped";
      break;
    case 1:
      // Sets a bit in the flag word that read_file_state tests for HDR_UPDATING, and leaves files
      // without a full header alone.
      if (b.size() > head) b[index ? 8 : 6] |= 1;
      what += "change mark set";
      break;
    case 2:
      if (b.size() >= 4) {
        // A block number from 1 to 8, stored low byte first, whether or not the file has such a
        // block.
        uint32_t head_block = 1 + static_cast<uint32_t>(below(rng, 8));
        for (int i = 0; i < 4; ++i) b[i] = static_cast<char>(head_block >> (8 * i));
      }
      what += "free-list head moved";
      break;
    case 3:
      b.resize(below(rng, b.size() + 1));
      what += "cut to " + std::to_string(b.size()) + " bytes";
      break;
    case 4:
      b.clear();
      what += "emptied";
      break;
    default:
      if (index) {
        fs::remove(file);
        // Returns at once, because the write after the switch would create the file again.
        return what + "removed";
      }
      if (b.size() > 2) b.resize(b.size() - 2);
      what += "two bytes short";
      break;
  }
  write_bytes(file, b);
  return what;
}

FileState read_file_state(const fs::path& data_file) {
  FileState s;
  s.present = fs::exists(data_file);
  if (!s.present) return s;
  std::string b = bytes_of(data_file);
  if (b.size() < DATA_HEAD) {
    s.problem = "shorter than its header";
    return s;
  }
  // Each block is the record with 8 bytes in front of it, the first four being the number of the
  // next block. Blocks count from 1 and a link of 0 ends the chain: with records of 100 bytes a
  // block takes 108, and block 3 starts at 20 + 2 * 108 = 236.
  size_t block = static_cast<size_t>(u16(b, 4)) + 8;
  uint32_t at = u32(b, 8);
  // The chain cannot be longer than the number of blocks that fit in the file, so this bound ends
  // links that run in a circle. A link leading outside the file stops the walk, and the records
  // read up to there are kept.
  for (size_t guard = 0; at != 0 && guard <= b.size() / block; ++guard) {
    size_t off = DATA_HEAD + static_cast<size_t>(at - 1) * block;
    if (block < 12 || off + block > b.size() || off < DATA_HEAD) break;
    s.records.push_back(b.substr(off + 8, block - 8));
    at = u32(b, off);
  }
  // Each later check runs only while no problem has been found, so the report names the first one.
  s.problem = check_record_file(data_file.string());
  if (s.problem.empty() && (u16(b, 6) & HDR_UPDATING)) s.problem = "data file marked";
  fs::path index = index_of(data_file);
  std::string x = bytes_of(index);
  if (s.problem.empty() && x.size() < INDEX_HEAD) s.problem = "index missing or short";
  if (s.problem.empty()) {
    int16_t key_size = static_cast<int16_t>(u16(x, 6));
    // The index key is the record's key followed by a 4-byte position, which puts entries with
    // equal keys in a definite order.
    KeySegment segments[2] = {{0, static_cast<int16_t>(key_size - 4), type_compare_table[FT_STRING], KEY_ASCENDING},
                              {static_cast<int16_t>(key_size - 4), 4, kdb_compare_positions, KEY_ASCENDING}};
    s.problem = key_size > 4 ? check_index_file(index.string(), 2, segments) : "index key size";
    // Set only when the key is shorter than the record. Otherwise it stays 0, and
    // unexplained_change then does not compare keys.
    if (key_size > 4 && static_cast<size_t>(key_size - 4) < block - 8) s.key_size = static_cast<size_t>(key_size - 4);
    if (s.problem.empty() && (u16(x, 8) & HDR_UPDATING)) s.problem = "index marked";
  }
  s.whole = s.problem.empty();
  s.usable = engine_reads(data_file, b, x);
  return s;
}

// Records of `from` that `in` does not hold, counting repeats.
static std::vector<std::string> missing_from(const std::vector<std::string>& from, const std::vector<std::string>& in) {
  // Counts how often each record occurs, so repeats are matched one for one: with A, A, B in
  // `from` and A, B in `in`, one A is missing.
  std::map<std::string, int> left;
  for (const std::string& r : in) ++left[r];
  std::vector<std::string> out;
  for (const std::string& r : from)
    if (left[r]-- <= 0) out.push_back(r);
  return out;
}

std::string unexplained_change(const FileState& before, const FileState& after) {
  std::vector<std::string> gone = missing_from(before.records, after.records);
  std::vector<std::string> came = missing_from(after.records, before.records);
  if (gone.size() > 1 || came.size() > 1)
    return std::to_string(gone.size()) + " records gone and " + std::to_string(came.size()) + " added in one run";
  size_t key = before.key_size;
  // Only the leading key bytes are compared. The same key with other contents is a record that was
  // replaced, which one piece of work explains.
  if (gone.size() == 1 && came.size() == 1 && key > 0 && gone[0].compare(0, key, came[0], 0, key) != 0)
    return "a record written over by one of another key";
  return "";
}

}  // namespace soak
