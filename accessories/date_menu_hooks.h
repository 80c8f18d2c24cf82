// The program hooks the date menu calls (bound per program).
#pragma once
#include <cstdint>

void mark_days_with_records();
int16_t take_range_date();
int16_t hover_date_menu_icons(int16_t x, int16_t y, int16_t hover);
void draw_range_caption();
