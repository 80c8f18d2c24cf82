// The month table MONTHS.TDB (index MONTHS.TDX), delivered with the suite and
// only ever read: one 26-byte record per year index 1..16, keyed by the index
// as one character (code 1..16) and a NUL, holding twelve 16-bit
// little-endian words, January to December: the grid column of the first of
// the month, 0 Sunday .. 6 Saturday.
#pragma once
#include <cstdint>

#include "engine/keyed_db.h"

constexpr const char* MONTHS_FILE = "MONTHS.TDB";
constexpr const char* MONTHS_INDEX_FILE = "MONTHS.TDX";

struct MonthsRecord {
  char key[2];
  uint8_t first_columns[24];   // twelve little-endian words
};
static_assert(sizeof(MonthsRecord) == 26, "a month record is 26 bytes");

constexpr int16_t MONTHS_FIELD_COUNT = 2;
inline constexpr FieldDef MONTHS_FIELDS[MONTHS_FIELD_COUNT] = {
    {0, 2, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "MONTHS.TDX"},
    {2, 24, FT_STRING, 0, ""},
};

// The column word of a month (1..12) of a record.
inline int16_t months_first_column(const MonthsRecord* record, int16_t month_number) {
  const uint8_t* w = record->first_columns + 2 * (month_number - 1);
  return static_cast<int16_t>(w[0] | (w[1] << 8));
}
inline void set_months_first_column(MonthsRecord* record, int16_t month_number, int16_t column) {
  uint8_t* w = record->first_columns + 2 * (month_number - 1);
  w[0] = static_cast<uint8_t>(column & 0xFF);
  w[1] = static_cast<uint8_t>((column >> 8) & 0xFF);
}
