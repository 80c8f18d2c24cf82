// Day of the year both ways, in common and leap indices and across the ends
// of a year and of the sixteen-year range.
#include <gtest/gtest.h>

#include "framework/frame/day_of_year.h"
#include "framework/frame/run_state.h"

namespace {

// One date, its year index and the day number expected for it; each row is loaded into the shared
// globals, converted forward, then converted back.
struct DateCase {
  int16_t month, day, index, day_of_year;
};

// Around the leap day one number means two dates: day 60 is 3/1 in index 2 but 2/29 in index 3,
// where 3/1 is day 61.
const DateCase dates[] = {
    {1, 1, 1, 1},     {1, 31, 2, 31},   {2, 1, 2, 32},    {2, 28, 2, 59},    {3, 1, 2, 60},
    {2, 29, 3, 60},   {3, 1, 3, 61},    {3, 1, 7, 61},    {3, 1, 8, 60},     {12, 31, 3, 366},
    {12, 31, 4, 365}, {6, 15, 11, 167}, {6, 15, 12, 166}, {9, 30, 15, 274},  {10, 1, 16, 274},
    {11, 30, 7, 335}, {12, 1, 7, 336},  {12, 1, 6, 335},  {4, 30, 15, 121},  {8, 31, 1, 243},
};

TEST(DayOfYear, BothWaysForEveryMonthBoundary) {
  run_state_reset();
  for (const DateCase& c : dates) {
    month = c.month;
    day = c.day;
    year_index = c.index;
    compute_day_of_year();
    EXPECT_EQ(day_of_year, c.day_of_year) << c.month << "/" << c.day << " index " << c.index;
    // Cleared so that the values checked below must come from the reverse conversion and not be
    // left over from the row.
    month = 0;
    day = 0;
    day_of_year_to_date();
    EXPECT_EQ(month, c.month) << c.day_of_year << " index " << c.index;
    EXPECT_EQ(day, c.day) << c.day_of_year << " index " << c.index;
    EXPECT_EQ(year_index, c.index);
    EXPECT_EQ(day_of_year, c.day_of_year);
  }
}

TEST(DayOfYear, EveryDayOfEveryIndexRoundTrips) {
  run_state_reset();
  for (int16_t index = 1; index <= 16; ++index) {
    int16_t days = is_leap_index(index) ? 366 : 365;
    for (int16_t d = 1; d <= days; ++d) {
      year_index = index;
      day_of_year = d;
      day_of_year_to_date();
      ASSERT_EQ(year_index, index);
      compute_day_of_year();
      ASSERT_EQ(day_of_year, d) << "index " << index;
    }
  }
}

TEST(DayOfYear, StepsOverTheEndsOfAYear) {
  run_state_reset();
  struct Case {
    int16_t index, day_of_year;
    int16_t month, day, new_index;
  };
  // Day -3 lands on 12/31 of the index before, just as day 0 does. Index 5 rolls over at 366, leap
  // index 3 only at 367. Indices 1 and 16 have no neighbour on their outer side, so they stay at
  // 1/1 and 12/31.
  const Case cases[] = {
      {5, 0, 12, 31, 4},   {5, -3, 12, 31, 4},  {5, 366, 1, 1, 6}, {3, 366, 12, 31, 3},
      {3, 367, 1, 1, 4},   {1, 0, 1, 1, 1},     {16, 366, 12, 31, 16}, {16, 365, 12, 31, 16},
      {15, 367, 1, 1, 16}, {2, 0, 12, 31, 1},
  };
  for (const Case& c : cases) {
    year_index = c.index;
    day_of_year = c.day_of_year;
    day_of_year_to_date();
    EXPECT_EQ(month, c.month) << c.index << ":" << c.day_of_year;
    EXPECT_EQ(day, c.day) << c.index << ":" << c.day_of_year;
    EXPECT_EQ(year_index, c.new_index) << c.index << ":" << c.day_of_year;
    // The day number keeps its out-of-range value: after day 0 of index 5 it is still 0 although
    // year_index is already 4.
    EXPECT_EQ(day_of_year, c.day_of_year);
  }
}

TEST(DayOfYear, LeapIndices) {
  run_state_reset();
  // Runs one index past each end of 1..16; neither 0 nor 17 may count as leap.
  for (int16_t index = 0; index <= 17; ++index) {
    EXPECT_EQ(is_leap_index(index), (index == 3 || index == 7 || index == 11 || index == 15) ? 1 : 0);
  }
}

}  // namespace
