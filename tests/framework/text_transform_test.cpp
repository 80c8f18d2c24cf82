// transform_text with the flags its callers use and each bit on its own,
// quoted text, sizes and failures; move_first_word_last and its inverse.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/engine_error.h"
#include "framework/frame/text_transform.h"

namespace {

// `size` counts the terminator, so at most size - 1 characters of `expected` can be filled.
struct TransformCase {
  const char* src;
  int16_t flags;
  int16_t size;
  const char* expected;
};

// 0x98 joins three bits: 0x08 drops leading blanks, 0x10 shrinks inner runs to one blank, 0x80
// trims the end. Trimming comes after the cut to size: with size 25, "Call the customer about the
// new order" is cut to 24 characters, the last a blank, and ends as "Call the customer about". Bit
// 0x100 protects quoted text; 0x120 keeps "a  b" where 0x020 raises it to capitals, and a quote
// never closed protects the rest of the text.
const TransformCase transform_cases[] = {
    // The calendar and tickler lines (0x98) and the planner's plan lines (0x80).
    {"  A   B\t", 0x98, 41, "A B"},
    {"\t Meet  \t Jones\t at  noon   ", 0x98, 41, "Meet Jones at noon"},
    {"", 0x98, 41, ""},
    {"     ", 0x98, 41, ""},
    {"Call the customer about the new order", 0x98, 25, "Call the customer about"},
    {"Plan line   ", 0x80, 25, "Plan line"},
    {"  keeps  inner  blanks  ", 0x80, 25, "  keeps  inner  blanks"},
    {"abcdefghijklmnopqrstuvwxyz0123", 0x80, 25, "abcdefghijklmnopqrstuvwx"},
    {"abcdefghijklmnopqrstuvw   xyz", 0x80, 25, "abcdefghijklmnopqrstuvw"},
    // Each bit alone.
    {"\xC1\xE2z", 0x01, 10, "Abz"},
    {" a\tb c ", 0x02, 10, "abc"},
    {"a\tb\x01\x1F\x7F" "c", 0x04, 10, "a bc"},
    {" \t x y", 0x08, 10, "x y"},
    {"a \t b  c", 0x10, 10, "a b c"},
    {"ab[Cd]", 0x20, 10, "AB[CD]"},
    {"[x] ]y[", 0x40, 10, "(x) )y("},
    {"none", 0x00, 10, "none"},
    {"longer than size", 0x00, 7, "longer"},
    // Quoted text passes unchanged through bits 0, 1, 2, 4, 5, 6.
    {"say \"a  b\" now", 0x120, 20, "SAY \"a  b\" NOW"},
    {"x 'q [r]' [s]", 0x140, 20, "x 'q [r]' (s)"},
    {"a  \"b  c  d", 0x110, 20, "a \"b  c  d"},
    {"say \"a  b\" now", 0x020, 20, "SAY \"A  B\" NOW"},
    {"  'lead'", 0x108, 20, "'lead'"},
};

TEST(TransformText, FlagsAsCallersUseThem) {
  for (const TransformCase& c : transform_cases) {
    char dst[64];
    // The Z bytes show exactly what was written: the result is padded with zeros up to `size`, and
    // the byte after that must still be Z. For "none" with size 10, bytes 4 to 9 are zero and byte
    // 10 is Z.
    memset(dst, 'Z', sizeof dst);
    // A nonzero start value proves that success clears error_word, not merely that it leaves it
    // alone.
    error_word = 99;
    EXPECT_EQ(transform_text(dst, c.src, c.flags, c.size), 0) << c.src;
    EXPECT_STREQ(dst, c.expected) << "flags " << c.flags << " src '" << c.src << "'";
    EXPECT_EQ(error_word, 0);
    for (int i = static_cast<int>(strlen(dst)); i < c.size; ++i) EXPECT_EQ(dst[i], '\0') << c.src;
    EXPECT_EQ(dst[c.size], 'Z') << "wrote past size: " << c.src;
  }
}

// A null pointer, a negative size or a flag above 0x1FF gives -1 and error 22 before anything is
// written.
TEST(TransformText, FailuresLeaveTheDestination) {
  struct Case {
    bool null_dst, null_src;
    int16_t flags, size;
    int16_t error;
  };
  const Case cases[] = {
      {true, false, 0x98, 10, 22}, {false, true, 0x98, 10, 22}, {false, false, 0x98, -1, 22},
      {false, false, 0x200, 10, 22}, {false, false, static_cast<int16_t>(0x8000), 10, 22},
  };
  for (const Case& c : cases) {
    char dst[16] = "untouched";
    error_word = 0;
    EXPECT_EQ(transform_text(c.null_dst ? nullptr : dst, c.null_src ? nullptr : "abc", c.flags, c.size), -1);
    EXPECT_EQ(error_word, c.error);
    EXPECT_STREQ(dst, "untouched");
  }
  char dst[16] = "untouched";
  // Size 0 is no error: the call succeeds but has no room even for a terminator, so nothing is
  // written.
  EXPECT_EQ(transform_text(dst, "abc", 0x98, 0), 0);
  EXPECT_STREQ(dst, "untouched");
}

// There is room for the terminator only, so the following byte keeps its old value.
TEST(TransformText, SizeOneGivesAnEmptyText) {
  char dst[4] = "xyz";
  EXPECT_EQ(transform_text(dst, "abc", 0x98, 1), 0);
  EXPECT_EQ(dst[0], '\0');
  EXPECT_EQ(dst[1], 'y');
}

// The word moves first and the cut to size follows: "Smith John" with size 8 becomes "John Sm".
// The blank after "Trailing" counts as the separator, which puts it in front of the word.
TEST(MoveFirstWordLast, RotatesTheFirstWord) {
  struct Case {
    const char* src;
    int16_t size;
    const char* expected;
  };
  const Case cases[] = {
      {"Smith John", 31, "John Smith"},
      {"A B C", 31, "B C A"},
      {"Single", 31, "Single"},
      {"Single", 4, "Sin"},
      {"Smith John", 8, "John Sm"},
      {"", 31, ""},
      {"Trailing ", 31, " Trailing"},
  };
  for (const Case& c : cases) {
    char dst[40];
    memset(dst, 'Z', sizeof dst);
    EXPECT_EQ(move_first_word_last(dst, c.src, c.size), 0);
    EXPECT_STREQ(dst, c.expected) << c.src;
  }
  char dst[8] = "keep";
  // Here a size of 1 succeeds without touching the destination, unlike transform_text, which
  // writes the terminator.
  EXPECT_EQ(move_first_word_last(dst, "a b", 1), 0);
  EXPECT_STREQ(dst, "keep");
  error_word = 0;
  EXPECT_EQ(move_first_word_last(nullptr, "a b", 8), -1);
  EXPECT_EQ(error_word, 22);
}

// Rotating there and back must return each key exactly, including leading, trailing and double
// blanks. The longest key has 25 characters and just fits the 26 bytes of `back`.
TEST(MoveLastWordFirst, UndoesTheRotation) {
  const char* keys[] = {"one two three", "Smith John", "Single", "", "Trailing ", " Leading", "a  b",
                        "Very Long Name With Words"};
  for (const char* key : keys) {
    char shown[31];
    ASSERT_EQ(move_first_word_last(shown, key, sizeof shown), 0);
    char back[26];
    ASSERT_EQ(move_last_word_first(back, shown, sizeof back), 0);
    EXPECT_STREQ(back, key) << "[" << shown << "]";
    // Source and destination are the same buffer, so the function may not overwrite characters it
    // has yet to read.
    ASSERT_EQ(move_last_word_first(shown, shown, sizeof shown), 0);   // in place
    EXPECT_STREQ(shown, key);
  }
  char dst[8];
  // The whole result would be "one two three"; seven characters and the terminator fit.
  EXPECT_EQ(move_last_word_first(dst, "two three one", sizeof dst), 0);
  EXPECT_STREQ(dst, "one two");
  error_word = 0;
  EXPECT_EQ(move_last_word_first(dst, nullptr, 8), -1);
  EXPECT_EQ(error_word, 22);
}

}  // namespace
