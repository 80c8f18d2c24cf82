// Helpers of the data tool for the pair of files of one keyed database.
#include "data/data_tool.h"

#include "engine/keyed_db.h"
#include "platform/dos_file.h"

// Treats a data file and its index as one unit: either one on disk counts as the pair being
// present, both are removed together, and records go in through a single locked open of the
// database.
bool delivered_file_present(const char* data_file, const char* index_file) {
  return dos_exists(data_file) || dos_exists(index_file);
}

void remove_delivered_file(const char* data_file, const char* index_file) {
  if (dos_exists(data_file)) dos_delete(data_file);
  if (dos_exists(index_file)) dos_delete(index_file);
}

int write_delivered_records(const char* data_file, int16_t field_count, const FieldDef* fields, const void* records,
                            size_t size, size_t count) {
  KeyedDb* db = kdb_open(data_file, "r+", field_count, fields);
  if (db == nullptr) return -1;
  int result = kdb_lock(db, LOCK_WRITE_ALT) == 0 ? 0 : -1;
  const char* record = static_cast<const char*>(records);
  // A failed lock skips the loop and a failed insert ends it, but the database is closed below
  // either way.
  for (size_t i = 0; result == 0 && i < count; ++i, record += size)
    if (kdb_insert(db, record) != 0) result = -1;
  if (kdb_close(db) != 0) result = -1;
  return result;
}
