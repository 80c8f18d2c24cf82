// The keyed record database: finding, stepping in key order, reading,
// inserting and deleting records.
//
// The current record is the record layer's; each key field's index keeps
// its own cursor. An insert and a delete run inside one change of the data
// file, index updates included: the data file's mark reaches the disk first
// and is cleared only after the indexes and the record blocks have reached
// it. Key sizes are checked before anything is written.
#include <cstring>

#include "engine/bptree_internal.h"
#include "engine/byte_order.h"
#include "engine/keyed_internal.h"
#include "engine/record_internal.h"

int16_t kdb_compare_positions(const void* a, const void* b, int16_t) {
  uint32_t x = get_u32((const uint8_t*)a), y = get_u32((const uint8_t*)b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

int16_t kdb_get_position(KeyedDb* db, uint32_t* position) {
  if (seq_get_position(db->record_file, position) != 0)
    return engine_fail(error_word == SEQ_ERR_NOT_LOCKED ? KDB_ERR_NOT_LOCKED : error_word);
  return 0;
}

int16_t kdb_set_position(KeyedDb* db, const uint32_t* position) {
  if (seq_set_position(db->record_file, position) != 0)
    return engine_fail(error_word == SEQ_ERR_NOT_LOCKED ? KDB_ERR_NOT_LOCKED : error_word);
  return 0;
}

int16_t kdb_check_key_field(KeyedDb* db, int16_t field) {
  if (kdb_check_handle(db) != 0) return -1;
  if (field < 0 || field >= db->field_count) return engine_fail(ERR_BAD_ARGUMENT);
  if (!(db->fields[field].flags & FIELD_KEY) || !db->indexes[field]) return engine_fail(KDB_ERR_NOT_KEY);
  if (!(db->state & KDB_LOCKED)) return engine_fail(KDB_ERR_NOT_LOCKED);
  if (db->indexes[field]->header.key_size != db->fields[field].length + 4) return engine_corrupt(KDB_ERR_INTERNAL, 0);
  return 0;
}

// Makes the record of the index entry under field's cursor current, or
// leaves no current record when the cursor stands on none.
static int16_t follow_cursor(KeyedDb* db, int16_t field) {
  IndexFile* ix = db->indexes[field];
  if (ix->cursor_node == 0) return kdb_set_position(db, nullptr);
  if (bpt_get_key(ix, db->key_buffer) != 0) return -1;
  uint32_t position = get_u32(db->key_buffer + db->fields[field].length);
  if (position == 0) return engine_corrupt(KDB_ERR_INTERNAL, ix->cursor_node);
  return kdb_set_position(db, &position);
}

// The index key of field for a record's bytes at position.
static void build_key(KeyedDb* db, int16_t field, const uint8_t* record, uint32_t position) {
  const FieldDef& f = db->fields[field];
  memcpy(db->key_buffer, record + f.offset, (size_t)f.length);
  put_u32(db->key_buffer + f.length, position);
}

int16_t kdb_find_by_key(KeyedDb* db, int16_t field, const void* value) {
  if (kdb_check_handle(db) != 0) return -1;
  if (!value) return engine_fail(ERR_BAD_ARGUMENT);
  if (kdb_check_key_field(db, field) != 0) return -1;
  const FieldDef& f = db->fields[field];
  memcpy(db->key_buffer, value, (size_t)f.length);
  put_u32(db->key_buffer + f.length, 0);
  if (bpt_find(db->indexes[field], db->key_buffer) < 0) return -1;
  if (follow_cursor(db, field) != 0) return -1;
  if (db->indexes[field]->cursor_node == 0) return 0;
  error_word = 0;
  return type_compare_table[f.type](value, db->key_buffer, f.length) == 0 ? 1 : 0;
}

int16_t kdb_first_by_key(KeyedDb* db, int16_t field) {
  if (kdb_check_key_field(db, field) != 0) return -1;
  if (db->record_file->header.count == 0) return engine_fail(KDB_ERR_NO_RECORD);
  if (bpt_first(db->indexes[field]) != 0) return -1;
  if (follow_cursor(db, field) != 0) return -1;
  error_word = 0;
  return 0;
}

int16_t kdb_next_by_key(KeyedDb* db, int16_t field) {
  if (kdb_check_key_field(db, field) != 0) return -1;
  if (bpt_next(db->indexes[field]) != 0) return -1;
  if (follow_cursor(db, field) != 0) return -1;
  error_word = 0;
  return 0;
}

static int16_t read_code(int16_t code) {
  if (code == SEQ_ERR_NOT_LOCKED) return KDB_ERR_NOT_LOCKED;
  if (code == SEQ_ERR_NO_RECORD) return KDB_ERR_NO_RECORD;
  return code;
}

int16_t kdb_get_record(KeyedDb* db, void* buffer) {
  if (kdb_check_handle(db) != 0) return -1;
  if (!buffer) return engine_fail(ERR_BAD_ARGUMENT);
  if (!(db->state & KDB_LOCKED)) return engine_fail(KDB_ERR_NOT_LOCKED);
  if (seq_get_record(db->record_file, buffer) != 0) return engine_fail(read_code(error_word));
  return 0;
}

int16_t kdb_get_field(KeyedDb* db, int16_t field, void* buffer) {
  if (kdb_check_handle(db) != 0) return -1;
  if (!buffer || field < 0 || field >= db->field_count) return engine_fail(ERR_BAD_ARGUMENT);
  if (!(db->state & KDB_LOCKED)) return engine_fail(KDB_ERR_NOT_LOCKED);
  const FieldDef& f = db->fields[field];
  if (seq_get_field(db->record_file, (uint16_t)f.offset, buffer, (uint16_t)f.length) != 0)
    return engine_fail(read_code(error_word));
  return 0;
}

static int16_t change_checks(KeyedDb* db) {
  if (kdb_check_handle(db) != 0) return -1;
  if (!(db->state & KDB_WRITE_LOCKED)) return engine_fail(KDB_ERR_NOT_LOCKED);
  if (db->state & KDB_FAILED) return engine_fail(KDB_ERR_CORRUPT);
  for (int i = 0; i < db->field_count; ++i)
    if (db->indexes[i] && db->indexes[i]->header.key_size != db->fields[i].length + 4)
      return engine_corrupt(KDB_ERR_INTERNAL, 0);
  return 0;
}

// The unique check of an insert: 1 when a record holds value in field, and
// that record becomes current; 0 when none does, the current record staying
// as it was.
static int16_t value_taken(KeyedDb* db, int16_t field, const uint8_t* value) {
  if (kdb_check_key_field(db, field) != 0) return -1;
  const FieldDef& f = db->fields[field];
  IndexFile* ix = db->indexes[field];
  memcpy(db->key_buffer, value, (size_t)f.length);
  put_u32(db->key_buffer + f.length, 0);
  if (bpt_find(ix, db->key_buffer) < 0) return -1;
  if (ix->cursor_node == 0) return 0;
  if (bpt_get_key(ix, db->key_buffer) != 0) return -1;
  if (type_compare_table[f.type](value, db->key_buffer, f.length) != 0) return 0;
  return follow_cursor(db, field) == 0 ? 1 : -1;
}

// Restore points of every file of a change, set when the change begins and
// cleared when its last step has reached the disk.
static void set_restore_points(KeyedDb* db) {
  blk_set_restore_point(db->record_file->block_file);
  for (int16_t i = 0; i < db->field_count; ++i)
    if (db->indexes[i]) blk_set_restore_point(db->indexes[i]->block_file);
}

static void clear_restore_points(KeyedDb* db) {
  blk_clear_restore_point(db->record_file->block_file);
  for (int16_t i = 0; i < db->field_count; ++i)
    if (db->indexes[i]) blk_clear_restore_point(db->indexes[i]->block_file);
}

// Undoes a failed change when none of its files has had a byte it held
// overwritten: then every file is as it was before the change.
static bool undo_change(KeyedDb* db) {
  RecordFile* rf = db->record_file;
  if (!blk_restorable(rf->block_file)) return false;
  for (int16_t i = 0; i < db->field_count; ++i)
    if (db->indexes[i] && !blk_restorable(db->indexes[i]->block_file)) return false;
  for (int16_t i = 0; i < db->field_count; ++i)
    if (db->indexes[i] && bpt_undo_change(db->indexes[i]) != 0) return false;
  return seq_undo_change(rf) == 0;
}

// A failed change: undone when it had overwritten nothing, the files as they
// were; otherwise the data file stays marked and the handle refuses further
// changes.
static int16_t change_failed(KeyedDb* db, int16_t code) {
  error_word = code;
  if (undo_change(db)) {
    db->state &= (uint16_t)~KDB_DELETE_HELD;
    return engine_fail(code);
  }
  db->state |= KDB_FAILED;
  db->state &= (uint16_t)~KDB_DELETE_HELD;
  seq_fail_change(db->record_file);
  return engine_fail(code);
}

// Opens the change of an insert or a delete, unless a delete holds it open.
static int16_t begin_change(KeyedDb* db) {
  if (db->state & KDB_DELETE_HELD) return 0;
  set_restore_points(db);
  if (seq_begin_change(db->record_file) != 0) return change_failed(db, error_word);
  return 0;
}

int16_t kdb_insert(KeyedDb* db, const void* record) {
  if (kdb_check_handle(db) != 0) return -1;
  if (!record) return engine_fail(ERR_BAD_ARGUMENT);
  if (change_checks(db) != 0) return -1;
  const uint8_t* r = (const uint8_t*)record;
  RecordFile* rf = db->record_file;
  for (int16_t i = 0; i < db->field_count; ++i) {
    const FieldDef& f = db->fields[i];
    if ((f.flags & (FIELD_KEY | FIELD_UNIQUE)) != (FIELD_KEY | FIELD_UNIQUE)) continue;
    int16_t taken = value_taken(db, i, r + f.offset);
    if (taken < 0) return -1;
    if (taken == 1) return engine_fail(KDB_ERR_DUPLICATE);
  }
  if (begin_change(db) != 0) return -1;
  if (seq_begin_change(rf) != 0) return change_failed(db, error_word);
  if (seq_insert(rf, r) != 0) return change_failed(db, error_word);
  // The new record block reaches the file before any index node changes.
  if (blk_write_new_blocks(rf->block_file) != 0) return change_failed(db, error_word);
  uint32_t position = rf->current;
  for (int16_t i = 0; i < db->field_count; ++i) {
    if (!db->indexes[i]) continue;
    build_key(db, i, r, position);
    if (bpt_insert(db->indexes[i], db->key_buffer) != 0) return change_failed(db, error_word);
  }
  if (seq_end_change(rf) != 0) return change_failed(db, error_word);
  db->state &= (uint16_t)~KDB_DELETE_HELD;
  if (seq_end_change(rf) != 0) return change_failed(db, error_word);
  clear_restore_points(db);
  error_word = 0;
  return 0;
}

int16_t kdb_delete(KeyedDb* db) {
  if (change_checks(db) != 0) return -1;
  RecordFile* rf = db->record_file;
  if (rf->current == 0) return engine_fail(KDB_ERR_NO_RECORD);
  uint32_t position = rf->current;
  if (begin_change(db) != 0) return -1;
  db->state |= KDB_DELETE_HELD;
  for (int16_t i = 0; i < db->field_count; ++i) {
    if (!db->indexes[i]) continue;
    build_key(db, i, rf->cursor.data, position);
    if (bpt_delete(db->indexes[i], db->key_buffer) != 0) {
      if (error_word == BPT_ERR_NO_KEY) engine_corrupt(KDB_ERR_CORRUPT, position);
      return change_failed(db, error_word);
    }
  }
  if (seq_delete(rf) != 0) return change_failed(db, error_word);
  error_word = 0;
  return 0;
}

int16_t kdb_sync_key_cursor(KeyedDb* db, int16_t field) {
  if (kdb_check_key_field(db, field) != 0) return -1;
  RecordFile* rf = db->record_file;
  IndexFile* ix = db->indexes[field];
  if (rf->current == 0) return bpt_set_cursor(ix, nullptr);
  build_key(db, field, rf->cursor.data, rf->current);
  int16_t found = bpt_find(ix, db->key_buffer);
  if (found < 0) return -1;
  if (found == 0) {
    bpt_set_cursor(ix, nullptr);
    return engine_corrupt(KDB_ERR_CORRUPT, rf->current);
  }
  error_word = 0;
  return 0;
}

uint32_t kdb_record_count(KeyedDb* db) {
  if (db < keyed_db_table || db >= keyed_db_table + KDB_SLOTS || db->state == 0) return 0;
  return db->record_file->header.count;
}

bool kdb_has_current_key(KeyedDb* db, int16_t field) {
  if (db < keyed_db_table || db >= keyed_db_table + KDB_SLOTS || db->state == 0) return false;
  if (field < 0 || field >= db->field_count || !db->indexes[field]) return false;
  return db->indexes[field]->cursor_node != 0;
}
