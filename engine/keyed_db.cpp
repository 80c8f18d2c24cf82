// The keyed record database: creating, opening, locking and closing.
//
// A database is one record file plus one index file per key field; the
// field table is the caller's and is stored nowhere but in the handle. An
// index key is the field's bytes followed by the record's position, so
// entries are unique even when values repeat.
//
// A handle is free, open, locked (read) or write-locked. Locking takes the
// data file first, then each index in field order; a lock that cannot be
// had in full leaves the handle unlocked. A handle whose change failed
// part-way refuses further changes (KDB_FAILED) until it is closed; one that
// failed before it had overwritten anything in any of its files is undone,
// every file as it was (the handle owns the restore points of its files).
// After a delete the data file stays marked (KDB_DELETE_HELD) until the next insert
// has finished or the handle is unlocked, so that a replace interrupted
// between its delete and its insert leaves a refused file, never a clean one
// that lost the record.
#include <cassert>
#include <cstdlib>
#include <cstring>

#include "engine/keyed_internal.h"
#include "platform/dos_file.h"

KeyedDb keyed_db_table[KDB_SLOTS];

// The states an open handle can be in (checked in debug builds): a write
// lock is a lock of a writable handle, a lock holds the data file locked,
// a delete held open holds the data file's change open, and a failed change
// belongs to a writable handle.
static void assert_open_state(const KeyedDb* db) {
  [[maybe_unused]] constexpr uint16_t known =
      KDB_READABLE | KDB_WRITABLE | KDB_LOCKED | KDB_WRITE_LOCKED | KDB_FAILED | KDB_DELETE_HELD;
  assert((db->state & ~known) == 0 && (db->state & KDB_READABLE));
  assert(!(db->state & KDB_WRITE_LOCKED) || ((db->state & KDB_LOCKED) && (db->state & KDB_WRITABLE)));
  assert(!(db->state & KDB_LOCKED) || (db->record_file->state & SEQ_LOCKED));
  assert(!(db->state & KDB_DELETE_HELD) || ((db->state & KDB_WRITE_LOCKED) && db->record_file->change.depth > 0));
  assert(!(db->state & KDB_FAILED) || (db->state & KDB_WRITABLE));
  assert(db->field_count > 0 && db->fields && db->indexes);
  (void)db;
}

int16_t kdb_check_handle(KeyedDb* db) {
  if (db < keyed_db_table || db >= keyed_db_table + KDB_SLOTS) return engine_fail(ERR_BAD_ARGUMENT);
  if ((db->state & (KDB_READABLE | KDB_WRITABLE)) == 0) return engine_fail(KDB_ERR_NOT_OPEN);
  assert_open_state(db);
  return 0;
}

// The bytes one value of each type takes: a field must hold at least one.
static const uint8_t type_value_size[FIELD_TYPE_COUNT] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4,
                                                          4, 4, 4, 4, 8, 8, 10, 10, 4, 4, 1, 1, 1};

// The longest key whose index nodes and cache fit the 16-bit sizes.
static bool key_fits(int32_t key_size) {
  int32_t m = KDB_INDEX_ORDER;
  int32_t node = BPT_NODE_HEAD + (m - 1) * key_size + 4 * m;
  return BPT_HEADER_SIZE + BPT_BUFFERS * node < 65536;
}

int16_t kdb_check_fields(uint16_t record_size, int16_t count, const FieldDef* fields) {
  if (record_size < 4 || count <= 0 || !fields) return engine_fail(ERR_BAD_ARGUMENT);
  int end = 0;
  for (int i = 0; i < count; ++i) {
    const FieldDef& f = fields[i];
    if (f.offset < end || f.length <= 0 || f.offset + f.length > record_size || f.type < 0 ||
        f.type >= FIELD_TYPE_COUNT || f.flags < 0 || f.flags > 3 || f.length < type_value_size[f.type])
      return engine_fail(ERR_BAD_ARGUMENT);
    if (f.flags & FIELD_KEY) {
      size_t name = strnlen(f.index_name, KDB_INDEX_NAME_SIZE);
      if (name == 0 || name == KDB_INDEX_NAME_SIZE || !key_fits(f.length + 4)) return engine_fail(ERR_BAD_ARGUMENT);
    }
    end = f.offset + f.length;
  }
  return 0;
}

void kdb_segments(const FieldDef* field, KeySegment segments[2]) {
  segments[0] = KeySegment{0, field->length, type_compare_table[field->type], KEY_ASCENDING};
  segments[1] = KeySegment{field->length, 4, kdb_compare_positions, KEY_ASCENDING};
}

int16_t kdb_create(const char* path, uint16_t record_size, int16_t field_count, const FieldDef* fields) {
  if (!path || kdb_check_fields(record_size, field_count, fields) != 0) return engine_fail(ERR_BAD_ARGUMENT);
  if (seq_create(path, record_size) != 0) return -1;
  for (int i = 0; i < field_count; ++i) {
    if (!(fields[i].flags & FIELD_KEY)) continue;
    KeySegment segments[2];
    kdb_segments(&fields[i], segments);
    if (bpt_create(fields[i].index_name, KDB_INDEX_ORDER, (int16_t)(fields[i].length + 4), 2, segments) != 0) {
      int16_t code = error_word;
      for (int j = i - 1; j >= 0; --j)
        if (fields[j].flags & FIELD_KEY) dos_delete(fields[j].index_name);
      dos_delete(path);
      return engine_fail(code);
    }
  }
  error_word = 0;
  return 0;
}

// The programs read and write whole records through buffers of the size
// their table describes: the table ends at the record's end, or one byte
// before it when the record is padded to an even size. A data file whose
// header gives any other size is not this table's file.
static bool record_size_matches(uint16_t record_size, int16_t count, const FieldDef* fields) {
  int end = fields[count - 1].offset + fields[count - 1].length;
  return record_size == end || (end % 2 == 1 && record_size == end + 1);
}

static void release(KeyedDb* db) {
  free(db->fields);
  free(db->indexes);
  free(db->key_buffer);
  memset(db, 0, sizeof *db);
}

// Closes what an open has opened so far, last first.
static void close_files(KeyedDb* db, int opened) {
  for (int j = opened - 1; j >= 0; --j)
    if (db->indexes[j]) bpt_close(db->indexes[j]);
  seq_close(db->record_file);
}

KeyedDb* kdb_open(const char* path, const char* mode, int16_t field_count, const FieldDef* fields) {
  if (!path || !mode || !fields || field_count <= 0 ||
      (strcmp(mode, MODE_READ) != 0 && strcmp(mode, MODE_UPDATE) != 0)) {
    engine_fail(ERR_BAD_ARGUMENT);
    return nullptr;
  }
  KeyedDb* db = nullptr;
  for (int i = 0; i < KDB_SLOTS && !db; ++i)
    if (keyed_db_table[i].state == 0) db = &keyed_db_table[i];
  if (!db) {
    engine_fail(KDB_ERR_TOO_MANY_OPEN);
    return nullptr;
  }
  RecordFile* rf = seq_open(path, mode);
  if (!rf) {
    if (error_word == SEQ_ERR_CORRUPT) error_word = KDB_ERR_CORRUPT;
    return nullptr;
  }
  memset(db, 0, sizeof *db);
  db->record_file = rf;
  rf->change.owned = true;
  if (kdb_check_fields(rf->header.record_size, field_count, fields) != 0 ||
      !record_size_matches(rf->header.record_size, field_count, fields)) {
    seq_close(rf);
    release(db);
    engine_fail(ERR_BAD_ARGUMENT);
    return nullptr;
  }
  int longest = 0;
  for (int i = 0; i < field_count; ++i)
    if (fields[i].length > longest) longest = fields[i].length;
  db->fields = (FieldDef*)calloc((size_t)field_count, sizeof(FieldDef));
  db->indexes = (IndexFile**)calloc((size_t)field_count, sizeof(IndexFile*));
  db->key_buffer = (uint8_t*)calloc((size_t)longest + 4, 1);
  if (!db->fields || !db->indexes || !db->key_buffer) {
    seq_close(rf);
    release(db);
    engine_fail(ERR_NO_MEMORY);
    return nullptr;
  }
  memcpy(db->fields, fields, sizeof(FieldDef) * (size_t)field_count);
  db->field_count = field_count;
  for (int i = 0; i < field_count; ++i) {
    if (!(fields[i].flags & FIELD_KEY)) continue;
    KeySegment segments[2];
    kdb_segments(&fields[i], segments);
    IndexFile* ix = bpt_open(fields[i].index_name, mode, 2, segments);
    if (!ix) {
      // A data file without its index is damaged, not missing.
      if (error_word == ERR_NO_FILE) engine_corrupt(KDB_ERR_CORRUPT, 0);
      int16_t code = error_word == BPT_ERR_CORRUPT || error_word == ERR_NO_FILE ? KDB_ERR_CORRUPT : error_word;
      close_files(db, i);
      release(db);
      engine_fail(code);
      return nullptr;
    }
    ix->change.guarded = true;
    ix->change.owned = true;
    db->indexes[i] = ix;
  }
  db->state = strcmp(mode, MODE_READ) == 0 ? KDB_READABLE : (KDB_READABLE | KDB_WRITABLE);
  error_word = 0;
  return db;
}

// Unlocks every file, keeping the first error.
static int16_t unlock_all(KeyedDb* db) {
  int16_t result = 0, code = 0;
  for (int i = db->field_count - 1; i >= 0; --i) {
    if (db->indexes[i] && bpt_lock(db->indexes[i], LOCK_UNLOCK) != 0 && result == 0) {
      result = -1;
      code = error_word;
    }
  }
  if (db->state & KDB_DELETE_HELD) {
    db->state &= (uint16_t)~KDB_DELETE_HELD;
    if (!(db->state & KDB_FAILED) && seq_end_change(db->record_file) != 0 && result == 0) {
      db->state |= KDB_FAILED;
      result = -1;
      code = error_word;
    }
  }
  if (seq_lock(db->record_file, LOCK_UNLOCK) != 0 && result == 0) {
    result = -1;
    code = error_word;
  }
  db->state &= (uint16_t)~(KDB_LOCKED | KDB_WRITE_LOCKED);
  error_word = code;
  return result;
}

int16_t kdb_lock(KeyedDb* db, int16_t type) {
  if (kdb_check_handle(db) != 0) return -1;
  if (type < LOCK_UNLOCK || type > LOCK_WRITE_ALT) return engine_fail(ERR_BAD_ARGUMENT);
  if (type == LOCK_UNLOCK) return unlock_all(db);
  bool write = type == LOCK_WRITE || type == LOCK_WRITE_ALT;
  if (!(db->state & (write ? KDB_WRITABLE : KDB_READABLE))) return engine_fail(KDB_ERR_NOT_OPEN);
  // Lowered to a read lock, the handle can no longer finish a replace.
  if (!write && (db->state & KDB_DELETE_HELD)) {
    db->state &= (uint16_t)~KDB_DELETE_HELD;
    if (!(db->state & KDB_FAILED) && seq_end_change(db->record_file) != 0) {
      db->state |= KDB_FAILED;
      return -1;
    }
  }
  if (seq_lock(db->record_file, type) != 0) {
    int16_t code = error_word == SEQ_ERR_CORRUPT ? KDB_ERR_CORRUPT : error_word;
    unlock_all(db);
    return engine_fail(code);
  }
  for (int i = 0; i < db->field_count; ++i) {
    if (db->indexes[i] && bpt_lock(db->indexes[i], type) != 0) {
      int16_t code = error_word;
      unlock_all(db);
      return engine_fail(code);
    }
  }
  db->state |= KDB_LOCKED;
  if (write) db->state |= KDB_WRITE_LOCKED;
  else db->state &= (uint16_t)~KDB_WRITE_LOCKED;
  error_word = 0;
  return 0;
}

int16_t kdb_close(KeyedDb* db) {
  if (kdb_check_handle(db) != 0) return -1;
  int16_t result = kdb_lock(db, LOCK_UNLOCK);
  int16_t code = error_word;
  if (seq_close(db->record_file) != 0 && result == 0) {
    result = -1;
    code = error_word;
  }
  for (int i = 0; i < db->field_count; ++i) {
    if (db->indexes[i] && bpt_close(db->indexes[i]) != 0 && result == 0) {
      result = -1;
      code = error_word;
    }
  }
  release(db);
  error_word = result == 0 ? 0 : code;
  return result;
}
