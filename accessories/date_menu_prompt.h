// The mouse-help painter of the date menu panels, the lists' name selection
// and the dialer's Dial key (codes 990..992, 299, 231).
#pragma once
#include <cstdint>

void draw_date_menu_prompt(int16_t code, int16_t x, int16_t y);
