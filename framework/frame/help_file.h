// The help file TRVHELP.TDB (index TRVHELP.TDX), delivered with the suite and
// only ever read: one 2554-byte record per help screen, keyed by its help id
// (three digits and a NUL), holding 30 line codes of four characters and 30
// text lines of 80 characters and a NUL. A line code's first character is its
// kind, the second its modifier, the third its key character; the fourth is
// not read.
#pragma once
#include <cstdint>

#include "engine/keyed_db.h"

constexpr const char* HELP_FILE = "TRVHELP.TDB";
constexpr const char* HELP_INDEX_FILE = "TRVHELP.TDX";

constexpr int HELP_LINES = 30;
constexpr int HELP_CODE_SIZE = 4;
constexpr int HELP_TEXT_SIZE = 81;

struct HelpRecord {
  char key[4];
  char codes[HELP_LINES][HELP_CODE_SIZE];
  char texts[HELP_LINES][HELP_TEXT_SIZE];
};
static_assert(sizeof(HelpRecord) == 2554, "a help record is 2554 bytes");

constexpr int16_t HELP_FIELD_COUNT = 3;
inline constexpr FieldDef HELP_FIELDS[HELP_FIELD_COUNT] = {
    {0, 4, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "TRVHELP.TDX"},
    {4, 120, FT_STRING, 0, ""},
    {124, 2430, FT_STRING, 0, ""},
};

// Line kinds (the first character of a code).
constexpr char HELP_TEXT = '0';
constexpr char HELP_HEADING = '1';
constexpr char HELP_KEY = '2';          // a function, digit or letter key cap
constexpr char HELP_WIDE_KEY = '3';     // Enter, Backspace, Tab, Shift-Tab
constexpr char HELP_CHAR_KEY = '4';     // a small character cap; starts the character-key test
constexpr char HELP_SCROLL_BAR = '5';   // the scroll bar picture and its three lines
constexpr char HELP_PAGE_END = '8';     // the following lines are page 2
constexpr char HELP_END = '9';          // the end of the record's lines
