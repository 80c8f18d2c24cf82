// Field compare routines, one per field type code. Values are read byte by
// byte from wherever they lie (unaligned inside records and keys), multi-
// byte values little-endian. Scalar routines compare one value and ignore
// the length; array routines compare length / element size elements and
// leave a remainder uncompared.
#include <cstring>

#include "engine/byte_order.h"
#include "engine/field_compare.h"

// Compares instead of subtracting, because a difference may not fit the result: the longs 70000
// and 4464 differ by 65536, which cut to 16 bits would be 0, while this gives 1.
template <typename T>
static int16_t order_of(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

static const uint8_t* bytes(const void* p) { return (const uint8_t*)p; }

// The cast makes the byte signed whatever the compiler's plain char is: 0xFF counts as -1 and
// sorts before 0, whereas cmp_uchar takes it as 255.
static int16_t cmp_char(const uint8_t* a, const uint8_t* b) { return order_of((int8_t)*a, (int8_t)*b); }
static int16_t cmp_uchar(const uint8_t* a, const uint8_t* b) { return order_of(*a, *b); }
static int16_t cmp_short(const uint8_t* a, const uint8_t* b) {
  // The sign comes from the cast after the two bytes are joined: FF FF is -1 here and 65535 in
  // cmp_ushort.
  return order_of((int16_t)get_u16(a), (int16_t)get_u16(b));
}
static int16_t cmp_ushort(const uint8_t* a, const uint8_t* b) { return order_of(get_u16(a), get_u16(b)); }
static int16_t cmp_long(const uint8_t* a, const uint8_t* b) {
  return order_of((int32_t)get_u32(a), (int32_t)get_u32(b));
}
static int16_t cmp_ulong(const uint8_t* a, const uint8_t* b) { return order_of(get_u32(a), get_u32(b)); }

// Unordered values (a NaN on either side) give -1 for singles.
static int16_t cmp_float(const uint8_t* a, const uint8_t* b) {
  float x, y;
  // The bits are assembled as an integer and then copied into the float, so neither the alignment
  // of the field nor the host's byte order matters.
  uint32_t ua = get_u32(a), ub = get_u32(b);
  memcpy(&x, &ua, 4);
  memcpy(&y, &ub, 4);
  if (x < y) return -1;
  if (x > y) return 1;
  // Equality is the floating-point one, so +0 and -0 compare equal although their bytes differ.
  return x == y ? 0 : -1;
}

// Unordered values give 1 for doubles.
static int16_t cmp_double(const uint8_t* a, const uint8_t* b) {
  // The low 32 bits lie first in the field, the high 32 bits four bytes on.
  uint64_t ua = (uint64_t)get_u32(a) | ((uint64_t)get_u32(a + 4) << 32);
  uint64_t ub = (uint64_t)get_u32(b) | ((uint64_t)get_u32(b + 4) << 32);
  double x, y;
  memcpy(&x, &ua, 8);
  memcpy(&y, &ub, 8);
  if (x < y) return -1;
  if (x > y) return 1;
  return x == y ? 0 : 1;
}

// An x87 extended real: 64-bit significand (explicit integer bit), then 15
// exponent bits and the sign. Unordered values give 1.
static int16_t cmp_ldouble(const uint8_t* a, const uint8_t* b) {
  // The value takes 10 bytes and is compared through integers alone, so the routine does not
  // depend on the compiler's long double having this format.
  uint64_t ma = (uint64_t)get_u32(a) | ((uint64_t)get_u32(a + 4) << 32);
  uint64_t mb = (uint64_t)get_u32(b) | ((uint64_t)get_u32(b + 4) << 32);
  uint16_t ea = get_u16(a + 8), eb = get_u16(b + 8);
  // An exponent of all ones is a NaN only if some bit below the integer bit is set. With those
  // bits clear it is an infinity, which goes on to the ordinary comparison and outranks finite
  // values by its exponent.
  bool nan_a = (ea & 0x7FFF) == 0x7FFF && (ma & 0x7FFFFFFFFFFFFFFFull) != 0;
  bool nan_b = (eb & 0x7FFF) == 0x7FFF && (mb & 0x7FFFFFFFFFFFFFFFull) != 0;
  if (nan_a || nan_b) return 1;
  bool zero_a = (ea & 0x7FFF) == 0 && ma == 0, zero_b = (eb & 0x7FFF) == 0 && mb == 0;
  if (zero_a && zero_b) return 0;
  // A negative zero counts as not negative, so it sorts above negative values and below positive
  // ones, just as +0 does.
  bool neg_a = (ea & 0x8000) != 0 && !zero_a, neg_b = (eb & 0x8000) != 0 && !zero_b;
  if (neg_a != neg_b) return neg_a ? -1 : 1;
  // The exponent decides first and the significand only between equal exponents. For 1.5 and 2.0
  // the exponents are 0x3FFF and 0x4000, giving -1; for -1.5 and -2.0 the same magnitude result is
  // negated to 1.
  int16_t magnitude = (ea & 0x7FFF) != (eb & 0x7FFF) ? order_of(ea & 0x7FFF, eb & 0x7FFF) : order_of(ma, mb);
  return neg_a ? (int16_t)-magnitude : magnitude;
}

// Only the first 16-bit word of a 4-byte pointer value compares.
static int16_t cmp_pointer(const uint8_t* a, const uint8_t* b) { return order_of(get_u16(a), get_u16(b)); }

using ElementFn = int16_t (*)(const uint8_t*, const uint8_t*);

// Goes through the elements in order and returns the first nonzero result. A length shorter than
// one element compares nothing and gives 0.
static int16_t cmp_array(const void* a, const void* b, int16_t length, ElementFn element, unsigned size) {
  // The length is in bytes and is taken as unsigned, so 40000, which arrives in an int16_t as
  // -25536, still counts as 40000. Seven bytes of 2-byte elements give 3 elements.
  unsigned count = (unsigned)(uint16_t)length / size;
  for (unsigned i = 0; i < count; ++i) {
    int16_t r = element(bytes(a) + i * size, bytes(b) + i * size);
    if (r != 0) return r;
  }
  return 0;
}

// These wrappers give every element routine the CompareFn signature that type_compare_table needs.
// The scalar forms leave the length unnamed because the type fixes the size.
int16_t kdb_cmp_char(const void* a, const void* b, int16_t) { return cmp_char(bytes(a), bytes(b)); }
// Unlike kdb_cmp_string, a character array does not end at a NUL: bytes after it still count, and
// they compare as signed.
int16_t kdb_cmp_char_array(const void* a, const void* b, int16_t n) { return cmp_array(a, b, n, cmp_char, 1); }
int16_t kdb_cmp_uchar(const void* a, const void* b, int16_t) { return cmp_uchar(bytes(a), bytes(b)); }
int16_t kdb_cmp_uchar_array(const void* a, const void* b, int16_t n) { return cmp_array(a, b, n, cmp_uchar, 1); }
int16_t kdb_cmp_short(const void* a, const void* b, int16_t) { return cmp_short(bytes(a), bytes(b)); }
int16_t kdb_cmp_short_array(const void* a, const void* b, int16_t n) { return cmp_array(a, b, n, cmp_short, 2); }
int16_t kdb_cmp_ushort(const void* a, const void* b, int16_t) { return cmp_ushort(bytes(a), bytes(b)); }
int16_t kdb_cmp_ushort_array(const void* a, const void* b, int16_t n) { return cmp_array(a, b, n, cmp_ushort, 2); }
// An int in the files is 16 bits wide, so int and uint share the element routines of short and
// ushort.
int16_t kdb_cmp_int(const void* a, const void* b, int16_t) { return cmp_short(bytes(a), bytes(b)); }
int16_t kdb_cmp_int_array(const void* a, const void* b, int16_t n) { return cmp_array(a, b, n, cmp_short, 2); }
int16_t kdb_cmp_uint(const void* a, const void* b, int16_t) { return cmp_ushort(bytes(a), bytes(b)); }
int16_t kdb_cmp_uint_array(const void* a, const void* b, int16_t n) { return cmp_array(a, b, n, cmp_ushort, 2); }
int16_t kdb_cmp_long(const void* a, const void* b, int16_t) { return cmp_long(bytes(a), bytes(b)); }
int16_t kdb_cmp_long_array(const void* a, const void* b, int16_t n) { return cmp_array(a, b, n, cmp_long, 4); }
int16_t kdb_cmp_ulong(const void* a, const void* b, int16_t) { return cmp_ulong(bytes(a), bytes(b)); }
int16_t kdb_cmp_ulong_array(const void* a, const void* b, int16_t n) { return cmp_array(a, b, n, cmp_ulong, 4); }
int16_t kdb_cmp_float(const void* a, const void* b, int16_t) { return cmp_float(bytes(a), bytes(b)); }
int16_t kdb_cmp_float_array(const void* a, const void* b, int16_t n) { return cmp_array(a, b, n, cmp_float, 4); }
int16_t kdb_cmp_double(const void* a, const void* b, int16_t) { return cmp_double(bytes(a), bytes(b)); }
int16_t kdb_cmp_double_array(const void* a, const void* b, int16_t n) { return cmp_array(a, b, n, cmp_double, 8); }
int16_t kdb_cmp_ldouble(const void* a, const void* b, int16_t) { return cmp_ldouble(bytes(a), bytes(b)); }
int16_t kdb_cmp_ldouble_array(const void* a, const void* b, int16_t n) {
  // The step is the 10 bytes stored in the file, not sizeof(long double), which is often 12 or 16.
  return cmp_array(a, b, n, cmp_ldouble, 10);
}
int16_t kdb_cmp_pointer(const void* a, const void* b, int16_t) { return cmp_pointer(bytes(a), bytes(b)); }
int16_t kdb_cmp_pointer_array(const void* a, const void* b, int16_t n) {
  // The step is the full 4 bytes of a pointer, although cmp_pointer looks at only the first two of
  // them.
  return cmp_array(a, b, n, cmp_pointer, 4);
}

// The bounded string compare: stops at the first difference (unsigned) or
// at a NUL common to both, after at most length characters.
int16_t kdb_cmp_string(const void* a, const void* b, int16_t length) {
  const uint8_t *x = bytes(a), *y = bytes(b);
  for (int i = 0; i < (uint16_t)length; ++i) {
    if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    if (x[i] == 0) return 0;
  }
  return 0;
}

// Folds only ASCII a to z, independent of the locale; bytes above 127 stay as they are.
static uint8_t upper(uint8_t c) { return c >= 'a' && c <= 'z' ? (uint8_t)(c - 32) : c; }

// Folding to upper case also fixes where letters stand among other characters: "a" counts as 65
// and sorts before "_" (95), while kdb_cmp_string puts it after, as 97.
int16_t kdb_cmp_string_nocase(const void* a, const void* b, int16_t length) {
  const uint8_t *x = bytes(a), *y = bytes(b);
  for (int i = 0; i < (uint16_t)length; ++i) {
    uint8_t ca = upper(x[i]), cb = upper(y[i]);
    // The result is a byte difference between -255 and 255, so callers may rely on its sign but
    // not on -1 or 1.
    if (ca != cb) return (int16_t)(ca - cb);
    // Only 0 folds to 0, so when the folded bytes are equal and x ends here, y ends here too.
    if (x[i] == 0) return 0;
  }
  return 0;
}

// Compares all length bytes as unsigned and does not stop at a NUL. The result is the difference
// of the first unequal pair, as 3 for bytes 8 and 5.
int16_t kdb_cmp_binary(const void* a, const void* b, int16_t length) {
  const uint8_t *x = bytes(a), *y = bytes(b);
  for (int i = 0; i < (uint16_t)length; ++i)
    if (x[i] != y[i]) return (int16_t)(x[i] - y[i]);
  return 0;
}

// Indexed by FieldType, so the entries must stand in the order of the enum: entry 4 is
// kdb_cmp_short for FT_SHORT, entry 24 kdb_cmp_string for FT_STRING. An entry left out would shift
// the later ones and leave a null pointer at the end.
const CompareFn type_compare_table[FIELD_TYPE_COUNT] = {
    kdb_cmp_char,         kdb_cmp_char_array,   kdb_cmp_uchar,          kdb_cmp_uchar_array,
    kdb_cmp_short,        kdb_cmp_short_array,  kdb_cmp_ushort,         kdb_cmp_ushort_array,
    kdb_cmp_int,          kdb_cmp_int_array,    kdb_cmp_uint,           kdb_cmp_uint_array,
    kdb_cmp_long,         kdb_cmp_long_array,   kdb_cmp_ulong,          kdb_cmp_ulong_array,
    kdb_cmp_float,        kdb_cmp_float_array,  kdb_cmp_double,         kdb_cmp_double_array,
    kdb_cmp_ldouble,      kdb_cmp_ldouble_array, kdb_cmp_pointer,       kdb_cmp_pointer_array,
    kdb_cmp_string,       kdb_cmp_string_nocase, kdb_cmp_binary,
};
