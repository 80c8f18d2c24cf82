// Day of the year of the current date and back, within year indices 1..16.
#include "framework/frame/day_of_year.h"

#include "framework/frame/run_state.h"

namespace {

constexpr int16_t FIRST_INDEX = 1;
constexpr int16_t LAST_INDEX = 16;
// Counts the days before each month of a year without a leap day; entry 0 is padding, so a month
// number indexes it directly.
constexpr int16_t days_before_month[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace

int16_t is_leap_index(int16_t index) {
  return (index == 3 || index == 7 || index == 11 || index == 15) ? 1 : 0;
}

void compute_day_of_year() {
  // A month outside 1..12 is counted as January so the table lookup stays in bounds; month itself
  // is left alone.
  int16_t m = (month >= 1 && month <= 12) ? month : 1;
  int16_t leap_day = (is_leap_index(year_index) && m >= 3) ? 1 : 0;
  day_of_year = static_cast<int16_t>(day + days_before_month[m] + leap_day);
}

// Moves at most one day out of the year: any overshoot, however large, lands on 31 December before
// or 1 January after, and stops at the first and last index.
void day_of_year_to_date() {
  int16_t leap = is_leap_index(year_index);
  int16_t d = day_of_year;
  if (d <= 0) {
    if (year_index <= FIRST_INDEX) {
      month = 1;
      day = 1;
      year_index = FIRST_INDEX;
    } else {
      month = 12;
      day = 31;
      year_index = static_cast<int16_t>(year_index - 1);
    }
    return;
  }
  if (d > 365 + leap) {
    if (year_index >= LAST_INDEX) {
      month = 12;
      day = 31;
      year_index = LAST_INDEX;
    } else {
      month = 1;
      day = 1;
      year_index = static_cast<int16_t>(year_index + 1);
    }
    return;
  }
  // Day 60 of a leap index fails March (60 <= 59 + 1) and becomes 29 February; otherwise it is 1
  // March.
  int16_t m = 12;
  while (m > 1 && d <= days_before_month[m] + (m >= 3 ? leap : 0)) --m;
  month = m;
  day = static_cast<int16_t>(d - days_before_month[m] - (m >= 3 ? leap : 0));
}
