// Changes that fail before they have overwritten anything the files held:
// a full disk at any point of an insert or a create, a free-list head that
// points outside the file or at a live block, a file that ends inside a
// block. Afterwards the files are byte for byte as they were and take the
// next change once the cause is gone; nothing is ever written over a live
// record, and the damage found names where it was found.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/dos_file.h"
#include "tests/engine/checker.h"
#include "tests/engine/engine_test_util.h"
#include "tests/engine/test_dir.h"

namespace {

const DbShape& S = SMALL_SHAPE;

// A full disk from the n-th write on: every write that would make its file
// longer fails, writes inside a file go through.
struct FullDisk {
  long writes = 0;
  long from = 0;
};
FullDisk full_disk;

int disk_full_hook(int handle, int is_sync, long offset, long count) {
  if (is_sync) return DOS_FAULT_LOST;
  if (full_disk.writes++ < full_disk.from) return 0;
  struct stat st;
  if (fstat(handle, &st) != 0 || offset + count > (long)st.st_size) return DOS_FAULT_FULL;
  return 0;
}

std::string key_of(int i) {
  char k[16];
  snprintf(k, sizeof k, "k%03d", i % 1000);
  return k;
}

void write_bytes(const char* name, const std::vector<uint8_t>& b) {
  FILE* f = dos_fopen(name, "wb");
  ASSERT_NE(f, nullptr);
  fwrite(b.data(), 1, b.size(), f);
  fclose(f);
}

uint32_t get32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t)b[at] | (uint32_t)b[at + 1] << 8 | (uint32_t)b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (uint8_t)(v >> (8 * i));
}

class UndoneChange : public ::testing::Test {
 protected:
  TestDir dir;
  FieldDef f[2];
  std::vector<uint8_t> tdb, tdx;

  void SetUp() override { shape_fields(S, f); }
  void TearDown() override { dos_fault_hook = nullptr; }

  // A database of the given keys, minus the deleted ones; its bytes kept.
  void build(int count, std::initializer_list<int> deleted = {}) {
    ASSERT_EQ(kdb_create(S.name, S.record_size, 2, f), 0);
    KeyedDb* db = kdb_open(S.name, "r+", 2, f);
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
    for (int i = 0; i < count; ++i) ASSERT_EQ(kdb_insert(db, make_record(S, key_of(i), "x").data()), 0);
    for (int i : deleted) {
      ASSERT_EQ(kdb_find_by_key(db, 0, make_record(S, key_of(i), "").data()), 1);
      ASSERT_EQ(kdb_delete(db), 0);
    }
    ASSERT_EQ(kdb_close(db), 0);
    keep();
  }
  void keep() {
    tdb = read_file_bytes(S.name);
    tdx = read_file_bytes(S.index);
  }
  void put_back() {
    write_bytes(S.name, tdb);
    write_bytes(S.index, tdx);
  }
  bool as_before() { return read_file_bytes(S.name) == tdb && read_file_bytes(S.index) == tdx; }

  // One insert as a program makes it; the result and the code it left.
  int16_t insert(const std::string& key, int16_t* code) {
    KeyedDb* db = kdb_open(S.name, "r+", 2, f);
    if (!db) {
      *code = error_word;
      return -1;
    }
    int16_t r = kdb_lock(db, LOCK_WRITE_ALT);
    if (r == 0) r = kdb_insert(db, make_record(S, key, "new").data());
    *code = error_word;
    kdb_close(db);
    return r;
  }

  // The keys a read-only walk in key order finds, or the code that stopped it.
  std::string walk() {
    KeyedDb* db = kdb_open(S.name, "r", 2, f);
    if (!db) return std::string("open: ") + engine_error_name(error_word);
    std::string keys;
    if (kdb_lock(db, LOCK_READ_ALT) != 0) keys = std::string("lock: ") + engine_error_name(error_word);
    for (int r = keys.empty() && kdb_record_count(db) > 0 ? kdb_first_by_key(db, 0) : -1;
         r == 0 && kdb_has_current_key(db, 0); r = kdb_next_by_key(db, 0)) {
      char k[9] = {};
      if (kdb_get_field(db, 0, k) != 0) return std::string("read: ") + engine_error_name(error_word);
      keys += std::string(k) + " ";
    }
    kdb_close(db);
    return keys;
  }
};

// A full disk from every write of an insert on: the insert either went
// through whole, or failed with the disk-full code and left both files as
// they were; with space back the next insert succeeds. Cases: the record
// appended to the data file, and a free block reused while the index grows.
TEST_F(UndoneChange, FullDiskAtEveryWriteOfAnInsert) {
  struct Case {
    const char* what;
    int count;
    std::initializer_list<int> deleted;
    const char* key;
  };
  const Case cases[] = {
      {"empty file", 0, {}, "k500"},
      {"appended record", 30, {}, "k500"},
      {"reused block, splitting leaf", 11, {0}, "k500"},
      {"first record", 1, {0}, "k500"},
  };
  for (const Case& c : cases) {
    TestDir scratch;
    build(c.count, c.deleted);
    std::string listed = walk();
    long writes = 0;
    for (long from = 0;; ++from) {
      put_back();
      full_disk = FullDisk{0, from};
      dos_fault_hook = disk_full_hook;
      int16_t code;
      int16_t r = insert(c.key, &code);
      dos_fault_hook = nullptr;
      std::string at = std::string(c.what) + ", full from write " + std::to_string(from);
      if (r == 0) {
        EXPECT_EQ(check_database(S.name, 2, f), "") << at;
        writes = full_disk.writes;
        break;
      }
      EXPECT_EQ(code, ERR_DISK_FULL) << at << ": " << engine_error_name(code);
      EXPECT_TRUE(as_before()) << at;
      EXPECT_EQ(walk(), listed) << at;
      int16_t again;
      EXPECT_EQ(insert(c.key, &again), 0) << at << ": " << engine_error_name(again);
      EXPECT_EQ(check_database(S.name, 2, f), "") << at;
    }
    EXPECT_GT(writes, 2) << c.what;
  }
}

// A full disk while the files are created: neither file is left behind,
// and the create succeeds once there is space.
TEST_F(UndoneChange, FullDiskDuringCreate) {
  for (long from : {0L, 1L}) {
    full_disk = FullDisk{0, from};
    dos_fault_hook = disk_full_hook;
    EXPECT_NE(kdb_create(S.name, S.record_size, 2, f), 0) << "full from write " << from;
    EXPECT_EQ(error_word, ERR_DISK_FULL) << engine_error_name(error_word);
    dos_fault_hook = nullptr;
    EXPECT_FALSE(dos_exists(S.name)) << "full from write " << from;
    EXPECT_FALSE(dos_exists(S.index)) << "full from write " << from;
  }
  EXPECT_EQ(kdb_create(S.name, S.record_size, 2, f), 0) << engine_error_name(error_word);
  EXPECT_EQ(check_database(S.name, 2, f), "");
}

// A free-list head that cannot be right: outside the file, or on a block in
// use. The insert is refused with the block layer's damage code, nothing is
// written, the records stay listed, and the damage names the block.
TEST_F(UndoneChange, DamagedFreeListHead) {
  struct Case {
    const char* what;
    bool index;
    uint32_t head;   // 0: the first live block of the file
  };
  const Case cases[] = {
      {"data head past the end", false, 0x00FF0000u},
      {"data head on a live record", false, 0},
      {"index head on a live leaf", true, 0},
  };
  for (const Case& c : cases) {
    TestDir scratch;
    build(10, {3});
    std::string listed = walk();
    std::vector<uint8_t>& file = c.index ? tdx : tdb;
    uint32_t head = c.head ? c.head : (c.index ? get32(tdx, 14) : get32(tdb, 8));
    put32(file, 0, head);
    put_back();
    uint32_t damage_count = engine_damage.count;
    int16_t code = 0;
    // Inserts until one reuses the data file's free block or splits the leaf.
    int16_t r = 0;
    int inserted = 0;
    for (; r == 0 && inserted < 12; ++inserted) {
      keep();
      r = insert(key_of(100 + inserted), &code);
    }
    EXPECT_EQ(r, -1) << c.what;
    EXPECT_EQ(code, BLK_ERR_EOF) << c.what << ": " << engine_error_name(code);
    EXPECT_GT(engine_damage.count, damage_count) << c.what;
    EXPECT_EQ(engine_damage.block, head) << c.what;
    EXPECT_NE(std::string(engine_damage.file).find("block_free"), std::string::npos) << engine_damage.file;
    EXPECT_TRUE(as_before()) << c.what << " after " << inserted << " inserts";
    std::string now = walk();
    EXPECT_EQ(now.substr(0, listed.size() - 5), listed.substr(0, listed.size() - 5)) << c.what;
    EXPECT_EQ(now.size(), listed.size() + 5 * (inserted - 1)) << c.what << ": " << now;
  }
}

// A file that ends inside a block: the whole blocks still read, the cut one
// is damage when it is read, and no change is taken, so nothing is written
// over the cut record.
TEST_F(UndoneChange, PartialLastBlock) {
  for (bool index : {false, true}) {
    TestDir scratch;
    build(6);
    std::vector<uint8_t>& file = index ? tdx : tdb;
    file.resize(file.size() - 2);
    put_back();
    std::string listed = walk();
    // The cut record is never listed: refused at the open, or a damage code
    // where it would be read.
    EXPECT_EQ(listed.find("k005"), std::string::npos) << listed;
    if (!index) {
      EXPECT_TRUE(listed == "open: KDB_ERR_CORRUPT" || listed.find("read: ") != std::string::npos) << listed;
    }
    int16_t code;
    EXPECT_EQ(insert("k500", &code), -1) << (index ? "index" : "data");
    EXPECT_TRUE(code == BLK_ERR_EOF || code == KDB_ERR_CORRUPT || code == BPT_ERR_CORRUPT)
        << engine_error_name(code);
    EXPECT_TRUE(as_before()) << (index ? "index" : "data");
  }
}

// The record layer on its own judges its failed changes: an insert on a
// full disk leaves the file as it was and the handle taking changes.
TEST_F(UndoneChange, RecordFileOnItsOwn) {
  ASSERT_EQ(seq_create("ALONE.TDB", 16), 0);
  RecordFile* rf = seq_open("ALONE.TDB", "r+");
  ASSERT_NE(rf, nullptr);
  ASSERT_EQ(seq_lock(rf, LOCK_WRITE_ALT), 0);
  uint8_t record[16] = {'a'};
  ASSERT_EQ(seq_insert(rf, record), 0);
  std::vector<uint8_t> before = read_file_bytes("ALONE.TDB");
  full_disk = FullDisk{0, 0};
  dos_fault_hook = disk_full_hook;
  EXPECT_EQ(seq_insert(rf, record), -1);
  EXPECT_EQ(error_word, ERR_DISK_FULL) << engine_error_name(error_word);
  dos_fault_hook = nullptr;
  EXPECT_EQ(read_file_bytes("ALONE.TDB"), before);
  EXPECT_EQ(rf->header.count, 1u);
  EXPECT_EQ(seq_insert(rf, record), 0) << engine_error_name(error_word);
  EXPECT_EQ(seq_close(rf), 0);
  EXPECT_EQ(check_record_file("ALONE.TDB"), "");
}

}  // namespace
