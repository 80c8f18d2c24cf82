// Routines shared by the source files of the keyed database layer.
#pragma once
#include <cstdint>

#include "engine/keyed_db.h"

int16_t kdb_check_handle(KeyedDb* db);   // 0, or -1 with 22 / -63
int16_t kdb_check_fields(uint16_t record_size, int16_t count, const FieldDef* fields);
void kdb_segments(const FieldDef* field, KeySegment segments[2]);
int16_t kdb_get_position(KeyedDb* db, uint32_t* position);
int16_t kdb_set_position(KeyedDb* db, const uint32_t* position);
int16_t kdb_check_key_field(KeyedDb* db, int16_t field);   // range, FIELD_KEY, lock
