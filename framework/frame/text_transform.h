// Text cleaning of edited lines and the word rotation of the phone list.
#pragma once
#include <cstdint>

constexpr int16_t TT_7BIT = 0x01;          // high bit cleared
constexpr int16_t TT_NO_BLANKS = 0x02;     // blanks and tabs removed
constexpr int16_t TT_NO_CONTROLS = 0x04;   // tab -> blank, other controls removed
constexpr int16_t TT_NO_LEADING = 0x08;    // leading blanks and tabs removed
constexpr int16_t TT_COLLAPSE = 0x10;      // runs of blanks and tabs -> one blank
constexpr int16_t TT_UPPER = 0x20;         // 'a'..'z' -> 'A'..'Z'
constexpr int16_t TT_BRACKETS = 0x40;      // '[' -> '(', ']' -> ')'
constexpr int16_t TT_NO_TRAILING = 0x80;   // trailing blanks and tabs removed, cut to size - 1
constexpr int16_t TT_KEEP_QUOTED = 0x100;  // quoted text passes bits 0, 1, 2, 4, 5, 6 unchanged

int16_t transform_text(char* dst, const char* src, int16_t flags, int16_t size);   // 0 / -1
int16_t move_first_word_last(char* dst, const char* src, int16_t size);            // 0 / -1
// The inverse: the last word moved to the front ("two three one" gives
// "one two three"). dst may be src.
int16_t move_last_word_first(char* dst, const char* src, int16_t size);            // 0 / -1
