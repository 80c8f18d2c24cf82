// The pieces of the phone list shared by its drawing and its input loop.
#pragma once
#include <cstdint>

int16_t phone_entry_x(int16_t i);   // left edge of entry i's text
int16_t phone_entry_y(int16_t i);   // top of entry i's text
// True when slot i holds no name.
bool phone_slot_empty(int16_t i);
// Title, header and bar of the list, and the scroll bars' starting state.
void draw_phone_list_screen();
// Fills the sixteen entries of the group shown; false when the list ends
// (no file: the message said so; a database error: its box, run_mode 99).
bool fill_phone_list(int32_t count);
