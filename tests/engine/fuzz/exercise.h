// What a program does with a database, run on files that may be damaged:
// open for update, walk in key order, find, insert, replace, delete, walk
// again, close; then open read-only and walk, and walk the data file in file
// order through the record layer. Every failure must carry a known engine
// code, every walk must end within what the file can hold, and every slot
// must be free afterwards. Shared by the damaged-file tests, the fuzz target
// and the replay of its findings.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "engine/keyed_db.h"

constexpr int EXERCISE_REC = 24;
constexpr int EXERCISE_KEY = 8;
inline const char* const EXERCISE_TDB = "FZ.TDB";
inline const char* const EXERCISE_TDX = "FZ.TDX";

inline const FieldDef* exercise_fields() {
  static const FieldDef fields[2] = {
      {0, EXERCISE_KEY, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "FZ.TDX"},
      {EXERCISE_KEY, EXERCISE_REC - EXERCISE_KEY, FT_STRING, 0, ""},
  };
  return fields;
}

struct ExerciseResult {
  int failures = 0;       // calls that reported a failure
  int bad_codes = 0;      // failures whose error_word is 0 or no engine code
  int last_bad_code = 0;
  int first_code = 0;     // error_word of the first failure
  int endless = 0;        // walks that went past what the file can hold
  int leaked_slots = 0;   // slots of any layer still in use at the end
  int wrong_size = 0;     // opens that accepted a record size other than the table's
  long walked = 0;        // keys seen by the first key-order walk
  bool opened = false;    // the update open and its write lock succeeded
};

inline bool exercise_code_known(int code) {
  static const int codes[] = {2,   5,   11,  12,  13,  17,  22,  28,  -1,  -2,  -5,  -6,  -7,  -8,  -21, -22, -23,
                              -25, -26, -27, -41, -42, -43, -45, -46, -47, -48, -49, -61, -62, -63, -64, -65, -66,
                              -67, -69};
  for (int c : codes)
    if (c == code) return true;
  return false;
}

inline long exercise_file_size(const char* name) {
  struct stat st;
  return stat(name, &st) == 0 ? (long)st.st_size : 0;
}

// Counts one call; ok says whether it succeeded.
inline bool exercise_note(ExerciseResult* r, bool ok) {
  if (ok) return true;
  if (r->failures++ == 0) r->first_code = error_word;
  if (!exercise_code_known(error_word)) {
    r->bad_codes++;
    r->last_bad_code = error_word;
  }
  return false;
}

// The most entries the index can hold: its bytes on disk divided by the entry
// size, or its blocks (those appended in the cache included) times the keys
// a node of its order holds, whichever is more.
inline long exercise_walk_limit(KeyedDb* db) {
  long on_disk = exercise_file_size(EXERCISE_TDX) / (EXERCISE_KEY + 4);
  IndexFile* ix = db->indexes ? db->indexes[0] : nullptr;
  long per_node = ix && ix->header.order > 0 ? ix->header.order : 1;
  long in_cache = ix && ix->block_file ? (long)ix->block_file->end_block * per_node : 0;
  return (on_disk > in_cache ? on_disk : in_cache) + 2;
}

// A key-order walk; keeps the first keys it sees.
inline long exercise_walk(KeyedDb* db, ExerciseResult* r, std::vector<std::string>* keys) {
  long limit = exercise_walk_limit(db);
  char rec[EXERCISE_REC];
  long n = 0;
  if (!exercise_note(r, kdb_first_by_key(db, 0) == 0)) return 0;
  while (kdb_has_current_key(db, 0)) {
    if (exercise_note(r, kdb_get_record(db, rec) == 0) && keys && keys->size() < 4)
      keys->push_back(std::string(rec, EXERCISE_KEY));
    if (++n > limit) {
      r->endless++;
      break;
    }
    if (!exercise_note(r, kdb_next_by_key(db, 0) == 0)) break;
  }
  return n;
}

// A record whose key field holds the text of key (up to its NUL), NUL-padded.
inline void exercise_record(const std::string& key, char fill, char* rec) {
  memset(rec, fill, EXERCISE_REC);
  memset(rec, 0, EXERCISE_KEY);
  memcpy(rec, key.data(), strnlen(key.data(), key.size() < EXERCISE_KEY ? key.size() : EXERCISE_KEY - 1));
  rec[EXERCISE_REC - 1] = 0;
}

inline void exercise_changes(KeyedDb* db, ExerciseResult* r, const std::vector<std::string>& keys) {
  char rec[EXERCISE_REC];
  // Enough new keys in one leaf to make it split or shift.
  for (int i = 0; i < 12; ++i) {
    char key[EXERCISE_KEY];
    snprintf(key, sizeof key, "NEW%02d", i);
    exercise_record(std::string(key, EXERCISE_KEY), 'n', rec);
    exercise_note(r, kdb_insert(db, rec) == 0);
  }
  for (const std::string& k : keys) {
    int16_t found = kdb_find_by_key(db, 0, k.data());
    exercise_note(r, found >= 0);
    if (found == 1) {
      exercise_note(r, kdb_get_record(db, rec) == 0);
      // A replace: delete the current record, insert the new one.
      if (exercise_note(r, kdb_delete(db) == 0)) {
        exercise_record(k, 'r', rec);
        exercise_note(r, kdb_insert(db, rec) == 0);
      }
    }
  }
  if (!keys.empty() && kdb_find_by_key(db, 0, keys[0].data()) == 1) exercise_note(r, kdb_delete(db) == 0);
}

// The record layer knows no table: the walk reads what the file's own
// record size gives, and is bounded by the blocks of that size.
inline void exercise_file_order(ExerciseResult* r) {
  RecordFile* rf = seq_open(EXERCISE_TDB, "r");
  if (!exercise_note(r, rf != nullptr)) return;
  long blocks = exercise_file_size(EXERCISE_TDB) / (rf->header.record_size + 8);
  long limit = (blocks > (long)rf->block_file->end_block ? blocks : (long)rf->block_file->end_block) + 2;
  if (exercise_note(r, seq_lock(rf, LOCK_READ) == 0)) {
    for (long n = 0;; ++n) {
      if (n > limit) {
        r->endless++;
        break;
      }
      if (!exercise_note(r, seq_next(rf) == 0)) break;
      uint32_t pos = 0;
      if (!exercise_note(r, seq_get_position(rf, &pos) == 0) || pos == 0) break;
      char rec[EXERCISE_REC];
      exercise_note(r, seq_get_field(rf, 0, rec, EXERCISE_REC) == 0);
    }
  }
  exercise_note(r, seq_close(rf) == 0);
}

inline int exercise_slots_in_use() {
  int n = 0;
  for (int i = 0; i < KDB_SLOTS; ++i) n += keyed_db_table[i].state != 0;
  for (int i = 0; i < SEQ_SLOTS; ++i) n += record_file_table[i].state != 0;
  for (int i = 0; i < BPT_SLOTS; ++i) n += index_file_table[i].state != 0;
  for (int i = 0; i < BLK_SLOTS; ++i) n += block_file_table[i].state != 0;
  return n;
}

inline void exercise_probe(KeyedDb* db, ExerciseResult* r, const std::vector<std::string>& probes) {
  char rec[EXERCISE_REC];
  for (const std::string& k : probes) {
    int16_t found = kdb_find_by_key(db, 0, k.data());
    if (exercise_note(r, found >= 0) && found == 1) exercise_note(r, kdb_get_record(db, rec) == 0);
  }
}

// Records are read and written through buffers of the table's record size;
// an open that accepts a data file whose header says another size would copy
// past them, so the exercise counts it and goes no further with that handle.
inline bool exercise_size_right(KeyedDb* db, ExerciseResult* r) {
  if (db->record_file && db->record_file->header.record_size == EXERCISE_REC) return true;
  r->wrong_size++;
  return false;
}

// Runs the whole exercise on FZ.TDB and FZ.TDX of the current directory;
// the read-only part also looks up each of the probe keys (EXERCISE_KEY bytes).
inline ExerciseResult exercise_database(const std::vector<std::string>& probes = {}) {
  ExerciseResult r;
  int slots_before = exercise_slots_in_use();
  KeyedDb* db = kdb_open(EXERCISE_TDB, "r+", 2, exercise_fields());
  if (exercise_note(&r, db != nullptr)) {
    if (exercise_size_right(db, &r) && exercise_note(&r, kdb_lock(db, LOCK_WRITE_ALT) == 0)) {
      r.opened = true;
      std::vector<std::string> keys;
      r.walked = exercise_walk(db, &r, &keys);
      exercise_changes(db, &r, keys);
      exercise_walk(db, &r, nullptr);
      exercise_note(&r, kdb_lock(db, LOCK_UNLOCK) == 0);
    }
    exercise_note(&r, kdb_close(db) == 0);
  }
  db = kdb_open(EXERCISE_TDB, "r", 2, exercise_fields());
  if (exercise_note(&r, db != nullptr)) {
    if (exercise_size_right(db, &r) && exercise_note(&r, kdb_lock(db, LOCK_READ_ALT) == 0)) {
      exercise_walk(db, &r, nullptr);
      exercise_probe(db, &r, probes);
    }
    exercise_note(&r, kdb_close(db) == 0);
  }
  exercise_file_order(&r);
  r.leaked_slots = exercise_slots_in_use() - slots_before;
  return r;
}

// The two images of one fuzz input: a 2-byte little-endian length of the
// data file's image, that image, then the index file's image.
inline void exercise_split(const uint8_t* data, size_t size, std::string* tdb, std::string* tdx) {
  size_t len = size >= 2 ? (size_t)(data[0] | data[1] << 8) : 0;
  size_t rest = size >= 2 ? size - 2 : 0;
  if (len > rest) len = rest;
  tdb->assign((const char*)data + (size >= 2 ? 2 : size), len);
  tdx->assign((const char*)data + (size >= 2 ? 2 : size) + len, rest - len);
}

inline std::string exercise_join(const std::string& tdb, const std::string& tdx) {
  std::string out;
  out += (char)(tdb.size() & 0xFF);
  out += (char)(tdb.size() >> 8 & 0xFF);
  return out + tdb + tdx;
}

inline bool exercise_write_file(const char* name, const std::string& bytes) {
  FILE* f = fopen(name, "wb");
  if (!f) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return fclose(f) == 0 && ok;
}

inline std::string exercise_read_file(const char* name) {
  std::string out;
  FILE* f = fopen(name, "rb");
  if (!f) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  fclose(f);
  return out;
}

// Builds a database of `records` records in the current directory with the
// engine itself and deletes every `delete_every`-th of them (0: none), so
// that the free lists are in use.
inline bool exercise_build(int records, int delete_every) {
  std::remove(EXERCISE_TDB);
  std::remove(EXERCISE_TDX);
  if (kdb_create(EXERCISE_TDB, EXERCISE_REC, 2, exercise_fields()) != 0) return false;
  KeyedDb* db = kdb_open(EXERCISE_TDB, "r+", 2, exercise_fields());
  if (!db) return false;
  bool ok = kdb_lock(db, LOCK_WRITE_ALT) == 0;
  char rec[EXERCISE_REC];
  for (int i = 0; ok && i < records; ++i) {
    char key[EXERCISE_KEY + 1];
    // Keys in a scrambled order, so that inserts land all over the tree.
    snprintf(key, sizeof key, "K%05d", (i * 7919) % 100000);
    exercise_record(std::string(key), (char)('a' + i % 26), rec);
    ok = kdb_insert(db, rec) == 0;
  }
  for (int i = 0; ok && delete_every > 0 && i < records; i += delete_every) {
    char key[EXERCISE_KEY] = {};
    snprintf(key, sizeof key, "K%05d", (i * 7919) % 100000);
    ok = kdb_find_by_key(db, 0, key) == 1 && kdb_delete(db) == 0;
  }
  ok = kdb_lock(db, LOCK_UNLOCK) == 0 && ok;
  ok = kdb_close(db) == 0 && ok;
  return ok;
}
