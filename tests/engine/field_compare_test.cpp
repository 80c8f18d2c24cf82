// The field compare routines, one table of cases: two values, a length and
// the sign the routine must give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/field_compare.h"

namespace {

// One row pairs two raw field values with the expected order of a against b. A new row is picked
// up by both tests below, so its sign must also hold negated when the operands are swapped, unless
// its name contains "NaN".
struct CompareCase {
  const char* what;
  int16_t type;
  // The values are field bytes as they lie in a record, so they may contain NULs and need not be
  // text.
  std::string a, b;
  // Counted in bytes, not elements: the short array case passes 4 for two 16-bit values.
  int16_t length;
  int sign;
};

// Takes the low bytes of v, lowest first, whatever the host's byte order: le(0x8000, 2) gives 00
// 80. With bytes at most 8 the shift stays below the width of v.
std::string le(uint64_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += (char)(v >> (8 * i));
  return s;
}
// Copies the bit pattern through an integer, which keeps the sign of -0.0f and the NaN bits that a
// numeric conversion would lose.
std::string f32(float f) {
  uint32_t u;
  memcpy(&u, &f, 4);
  return le(u, 4);
}
std::string f64(double d) {
  uint64_t u;
  memcpy(&u, &d, 8);
  return le(u, 8);
}
// x87 extended real: significand with explicit integer bit, exponent, sign.
std::string f80(uint64_t significand, uint16_t sign_exponent) { return le(significand, 8) + le(sign_exponent, 2); }
// Pads with NULs to n bytes, so text("AB", 5) is AB and three NULs; a text longer than n would be
// cut without a terminator.
std::string text(const char* s, size_t n) {
  std::string t(s, strlen(s));
  t.resize(n, '\0');
  return t;
}

// Reduces a compare result to -1, 0 or 1, so the tests depend on its sign and not on its
// magnitude.
int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// Values with a NUL inside are built with an explicit length, because the plain string constructor
// stops at the first NUL. The same bytes appear under signed and unsigned types with opposite
// signs: FF FF against 01 00 is -1 for FT_SHORT and 1 for FT_USHORT.
const CompareCase cases[] = {
    {"string: bytes after the NUL do not count", FT_STRING, std::string("AB\0xy", 5), std::string("AB\0zz", 5), 5, 0},
    {"string: a prefix orders first", FT_STRING, text("AB", 5), text("ABC", 5), 5, -1},
    {"string: unsigned bytes", FT_STRING, text("\x80", 2), text("\x7f", 2), 2, 1},
    {"string: at most length characters", FT_STRING, "ABCX", "ABCY", 3, 0},
    {"nocase: lower equals upper", FT_STRING_NOCASE, text("report", 8), text("REPORT", 8), 8, 0},
    {"nocase: full length, no NUL", FT_STRING_NOCASE, "ABCD", "abcd", 4, 0},
    {"nocase: order after upper-casing", FT_STRING_NOCASE, text("a", 2), text("B", 2), 2, -1},
    {"char: 0x80 before 0x7f", FT_CHAR, "\x80", "\x7f", 1, -1},
    {"uchar: 0x80 after 0x7f", FT_UCHAR, "\x80", "\x7f", 1, 1},
    {"char array: first difference", FT_CHAR_ARRAY, "a\x80", "a\x01", 2, -1},
    {"short: signed", FT_SHORT, le(0xFFFF, 2), le(1, 2), 2, -1},
    {"ushort: unsigned", FT_USHORT, le(0xFFFF, 2), le(1, 2), 2, 1},
    {"int: 16-bit signed", FT_INT, le(0x8000, 2), le(0x7FFF, 2), 2, -1},
    {"uint: 16-bit unsigned", FT_UINT, le(0x8000, 2), le(0x7FFF, 2), 2, 1},
    {"short array: second element", FT_SHORT_ARRAY, le(5, 2) + le(1, 2), le(5, 2) + le(2, 2), 4, -1},
    {"long: signed", FT_LONG, le(0x80000000u, 4), le(1, 4), 4, -1},
    {"ulong: unsigned", FT_ULONG, le(0x80000000u, 4), le(1, 4), 4, 1},
    {"long array of 10 bytes ignores the last 2", FT_LONG_ARRAY, le(1, 4) + le(2, 4) + "\x01\x00",
     le(1, 4) + le(2, 4) + "\x09\x09", 10, 0},
    {"ulong array: second element", FT_ULONG_ARRAY, le(1, 4) + le(3, 4), le(1, 4) + le(2, 4), 8, 1},
    {"float", FT_FLOAT, f32(-1.5f), f32(2.0f), 4, -1},
    {"float: zeros equal", FT_FLOAT, f32(0.0f), f32(-0.0f), 4, 0},
    {"float: NaN gives -1", FT_FLOAT, f32(NAN), f32(1.0f), 4, -1},
    {"double", FT_DOUBLE, f64(3.25), f64(3.0), 8, 1},
    {"double: NaN gives 1", FT_DOUBLE, f64(1.0), f64(NAN), 8, 1},
    {"double array", FT_DOUBLE_ARRAY, f64(1.0) + f64(2.0), f64(1.0) + f64(2.0), 16, 0},
    {"ldouble: 1 before 2", FT_LDOUBLE, f80(0x8000000000000000ull, 0x3FFF), f80(0x8000000000000000ull, 0x4000), 10, -1},
    {"ldouble: -2 before -1", FT_LDOUBLE, f80(0x8000000000000000ull, 0xC000), f80(0x8000000000000000ull, 0xBFFF), 10, -1},
    {"ldouble: zeros equal", FT_LDOUBLE, f80(0, 0x8000), f80(0, 0), 10, 0},
    {"ldouble: NaN gives 1", FT_LDOUBLE, f80(0xC000000000000000ull, 0x7FFF), f80(0, 0), 10, 1},
    {"ldouble array", FT_LDOUBLE_ARRAY, f80(1, 1) + f80(5, 1), f80(1, 1) + f80(4, 1), 20, 1},
    {"pointer: second word ignored", FT_POINTER, le(0x00010005u, 4), le(0xFFFF0005u, 4), 4, 0},
    {"pointer: first word unsigned", FT_POINTER, le(0x8000, 4), le(0x0001, 4), 4, 1},
    {"pointer array", FT_POINTER_ARRAY, le(7, 4) + le(1, 4), le(7, 4) + le(2, 4), 8, -1},
    {"binary: unsigned bytes", FT_BINARY, std::string("\x00\xff", 2), std::string("\x00\x01", 2), 2, 1},
    {"binary: NUL does not stop it", FT_BINARY, std::string("\x00\x01", 2), std::string("\x00\x02", 2), 2, -1},
};

TEST(FieldCompare, TableOfCases) {
  for (const CompareCase& c : cases) {
    CompareFn fn = type_compare_table[c.type];
    // A type without a routine ends the test here, before the null pointer is called.
    ASSERT_NE(fn, nullptr) << c.what;
    EXPECT_EQ(sign(fn(c.a.data(), c.b.data(), c.length)), c.sign) << c.what;
  }
}

// Swapping the operands must negate the sign. Equal values expect 0 both ways, so a routine that
// breaks ties by argument order fails here.
TEST(FieldCompare, OrderIsAntisymmetricForOrderedValues) {
  for (const CompareCase& c : cases) {
    // NaN is neither less than, equal to nor greater than a number, so a swap need not negate the
    // result. The skip goes by the case's name, which makes the word "NaN" in it significant.
    if (std::string(c.what).find("NaN") != std::string::npos) continue;
    CompareFn fn = type_compare_table[c.type];
    EXPECT_EQ(sign(fn(c.b.data(), c.a.data(), c.length)), -c.sign) << c.what;
  }
}

}  // namespace
