// The keyed record database: one linked record file (.TDB) plus one B+-tree
// index file (.TDX) per key field. This is the interface the programs use.
#pragma once
#include <cstdint>

#include "engine/block_file.h"
#include "engine/engine_error.h"
#include "engine/bptree.h"
#include "engine/field_compare.h"
#include "engine/record_file.h"

constexpr int KDB_SLOTS = 20;
constexpr int16_t KDB_INDEX_ORDER = 11;
constexpr int KDB_INDEX_NAME_SIZE = 64;

// FieldDef flag bits.
constexpr int16_t FIELD_KEY = 0x01;
constexpr int16_t FIELD_UNIQUE = 0x02;

// KeyedDb state bits.
constexpr uint16_t KDB_READABLE = 0x01;
constexpr uint16_t KDB_WRITABLE = 0x02;
constexpr uint16_t KDB_LOCKED = 0x08;
constexpr uint16_t KDB_WRITE_LOCKED = 0x10;
constexpr uint16_t KDB_FAILED = 0x20;      // a change failed part-way: no more changes
constexpr uint16_t KDB_DELETE_HELD = 0x40; // a delete keeps the data file marked

struct FieldDef {
  int16_t offset;
  int16_t length;
  int16_t type;    // FieldType
  int16_t flags;   // FIELD_KEY, FIELD_UNIQUE
  char index_name[KDB_INDEX_NAME_SIZE];
};

struct KeyedDb {
  RecordFile* record_file;
  uint16_t state;
  int16_t field_count;
  FieldDef* fields;
  IndexFile** indexes;   // one per field, null for fields without FIELD_KEY
  uint8_t* key_buffer;   // room for the longest index key
};

extern KeyedDb keyed_db_table[KDB_SLOTS];

int16_t kdb_create(const char* path, uint16_t record_size, int16_t field_count, const FieldDef* fields);
KeyedDb* kdb_open(const char* path, const char* mode, int16_t field_count, const FieldDef* fields);
int16_t kdb_close(KeyedDb* db);
int16_t kdb_lock(KeyedDb* db, int16_t type);
int16_t kdb_find_by_key(KeyedDb* db, int16_t field, const void* value);   // 1 equal, 0 not, -1 error
int16_t kdb_first_by_key(KeyedDb* db, int16_t field);
int16_t kdb_next_by_key(KeyedDb* db, int16_t field);                      // 0 past the last entry too
int16_t kdb_get_record(KeyedDb* db, void* buffer);
int16_t kdb_get_field(KeyedDb* db, int16_t field, void* buffer);
int16_t kdb_insert(KeyedDb* db, const void* record);
int16_t kdb_delete(KeyedDb* db);
int16_t kdb_sync_key_cursor(KeyedDb* db, int16_t field);
uint32_t kdb_record_count(KeyedDb* db);
bool kdb_has_current_key(KeyedDb* db, int16_t field);

// The compare routine of an index key's position segment: two uint32 values
// compared as unsigned numbers; the length is ignored.
int16_t kdb_compare_positions(const void* a, const void* b, int16_t length);
