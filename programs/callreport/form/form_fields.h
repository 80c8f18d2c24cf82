// Where each field of the two edit screens lives: its text in the record,
// its box and how the field editor takes it.
#pragma once
#include <cstdint>

constexpr int16_t FIRST_SCREEN_FIELDS = 13;
constexpr int16_t SECOND_SCREEN_FIELDS = 9;

struct FormField {
  char* text;            // the field's text in call_report_record
  int16_t size;          // its bytes, the NUL included
  int16_t x, y;          // where the text starts
  int16_t right;         // the editor's right limit
  int16_t shown_width;   // the pixels the box shows of it
};

// Field n (1..13) of screen 1, line n (1..9) of screen 2.
FormField form_field(int16_t screen, int16_t n);

// A text that starts with a letter, digit, punctuation mark or blank (an
// empty field does not).
bool starts_printable(const char* text);
