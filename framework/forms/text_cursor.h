// The field editor's text cursor cell and the text right of the cursor,
// moved with block copies between the shown page 0 and page 1 (scratch).
#pragma once
#include <cstdint>

#include "framework/frame/run_state.h"

// Height of the cursor cell: 10 when cursor_height_flag is 1, else 12.
inline int16_t cursor_cell_height() { return cursor_height_flag == 1 ? 10 : 12; }

// The pixels between the characters of field text: 2 on the dialer's area
// code, 3 on the box-field screens, else 1. The editor draws its text with
// it, and places the cursor and the tail helpers' copies with it, so that a
// character stands where the same text drawn in one piece puts it.
int16_t field_text_spacing();

void save_cursor_cell(int16_t x, int16_t y);
void restore_cursor_cell(int16_t x, int16_t y);   // erases the cursor

// Keeps the text after the character of width w at x (up to x_right - 1) in
// row 0 of page 1.
void save_text_tail(int16_t w, int16_t x, int16_t y, int16_t x_right);

// Puts the kept tail back after a character of new_w replaced one of old_w,
// cut so that it ends at x_right - 1.
void paste_text_tail_resized(int16_t old_w, int16_t new_w, int16_t x, int16_t y, int16_t x_right);
