// Field compare routines: the type code of a field selects the routine that
// orders its values. Values are read byte by byte, little-endian.
#pragma once
#include <cstdint>

using CompareFn = int16_t (*)(const void* a, const void* b, int16_t length);

// Each value is an index into type_compare_table, so a new type goes at the end, with its routine
// at the same place in the table. Up to 23 an even code is a single value and the next odd code
// its array.
enum FieldType : int16_t {
  FT_CHAR = 0,
  FT_CHAR_ARRAY = 1,
  FT_UCHAR = 2,
  FT_UCHAR_ARRAY = 3,
  FT_SHORT = 4,
  FT_SHORT_ARRAY = 5,
  FT_USHORT = 6,
  FT_USHORT_ARRAY = 7,
  // Two bytes, signed, ordered exactly as FT_SHORT.
  FT_INT = 8,
  FT_INT_ARRAY = 9,
  FT_UINT = 10,
  FT_UINT_ARRAY = 11,
  // Four bytes in the file, whatever the size of the host's long.
  FT_LONG = 12,
  FT_LONG_ARRAY = 13,
  FT_ULONG = 14,
  FT_ULONG_ARRAY = 15,
  FT_FLOAT = 16,
  FT_FLOAT_ARRAY = 17,
  FT_DOUBLE = 18,
  FT_DOUBLE_ARRAY = 19,
  FT_LDOUBLE = 20,
  FT_LDOUBLE_ARRAY = 21,
  FT_POINTER = 22,
  FT_POINTER_ARRAY = 23,
  // From here on there is no scalar and array pair; the three routines take the length as a limit
  // in bytes.
  FT_STRING = 24,
  FT_STRING_NOCASE = 25,
  FT_BINARY = 26,
};

// One more than the last code, FT_BINARY (26); it has to grow with the enum.
constexpr int FIELD_TYPE_COUNT = 27;

// A lookup does no range check, so a type code taken from elsewhere must be known to lie in 0 to
// 26 before it is used as the index.
extern const CompareFn type_compare_table[FIELD_TYPE_COUNT];

// In all these routines a negative result puts a first, a positive one puts b first, and 0 means
// equal. Only the sign counts, since some return byte differences.
int16_t kdb_cmp_char(const void* a, const void* b, int16_t length);
// For the array forms length is the size in bytes, not the number of elements.
int16_t kdb_cmp_char_array(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_uchar(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_uchar_array(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_short(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_short_array(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_ushort(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_ushort_array(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_int(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_int_array(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_uint(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_uint_array(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_long(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_long_array(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_ulong(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_ulong_array(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_float(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_float_array(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_double(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_double_array(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_ldouble(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_ldouble_array(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_pointer(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_pointer_array(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_string(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_string_nocase(const void* a, const void* b, int16_t length);
int16_t kdb_cmp_binary(const void* a, const void* b, int16_t length);
