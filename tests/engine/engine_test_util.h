// Helpers of the engine tests: field tables shaped like the suite's files
// and records built from a key text.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/keyed_db.h"

// A database of one unique string key field at offset 0 and one text field.
struct DbShape {
  const char* name;        // data file
  const char* index;       // index file of the key field
  uint16_t record_size;
  int16_t key_length;
};

inline const DbShape CALENDAR_SHAPE = {"CALENDAR.TDB", "CALENDAR.TDX", 670, 5};
inline const DbShape PLAN_SHAPE = {"SALESPLN.TDB", "SALESPLN.TDX", 1192, 74};
inline const DbShape SMALL_SHAPE = {"SMALL.TDB", "SMALL.TDX", 16, 8};

// body_key: the body field has an index of its own (not unique).
inline void shape_fields(const DbShape& s, FieldDef fields[2], bool body_key = false) {
  memset(fields, 0, 2 * sizeof(FieldDef));
  fields[0].offset = 0;
  fields[0].length = s.key_length;
  fields[0].type = FT_STRING;
  fields[0].flags = FIELD_KEY | FIELD_UNIQUE;
  snprintf(fields[0].index_name, sizeof fields[0].index_name, "%s", s.index);
  fields[1].offset = s.key_length;
  fields[1].length = (int16_t)(s.record_size - s.key_length);
  fields[1].type = FT_STRING;
  if (body_key) {
    fields[1].flags = FIELD_KEY;
    snprintf(fields[1].index_name, sizeof fields[1].index_name, "BODY.TDX");
  }
}

// A record whose key field holds key (NUL-padded) and whose body repeats
// body's text.
inline std::vector<uint8_t> make_record(const DbShape& s, const std::string& key, const std::string& body) {
  std::vector<uint8_t> r(s.record_size, 0);
  memcpy(r.data(), key.data(), key.size() < (size_t)s.key_length ? key.size() : (size_t)s.key_length);
  for (size_t i = s.key_length; i < r.size() && !body.empty(); ++i) r[i] = (uint8_t)body[(i - s.key_length) % body.size()];
  return r;
}
