// Conversion between the current date (month, day, year_index) and its day
// of the year, within the sixteen years of the date model (index 1..16;
// leap years are the indices 3, 7, 11 and 15).
#pragma once
#include <cstdint>

int16_t is_leap_index(int16_t index);
void compute_day_of_year();
void day_of_year_to_date();
