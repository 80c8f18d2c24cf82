// Years outside 1994..2009 shown as a year of the range with the same
// calendar, and today's date from TORVA_TODAY.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "script_fixture.h"

namespace {

struct YearCase {
  int real, shown;
};

const YearCase YEARS[] = {
    {1994, 1994}, {2009, 2009}, {2000, 2000},
    {2026, 1998},   // Thursday, common: 28 years back
    {2022, 1994}, {2037, 2009}, {2030, 2002},
    {2024, 1996},   // leap, Monday
    {2028, 2000},   // leap, Saturday
    {2032, 2004}, {2036, 2008},
    {2012, 2008},   // leap, Sunday: no match, 2008
    {2016, 2008},   // leap, Friday
    {2020, 2008},   // leap, Wednesday
    {2010, 1999},   // Friday, common: the first such year of the range
    {2011, 1994},   // Saturday, common
    {1990, 2001},   // Monday, common
    {1992, 2008},   // leap, Wednesday
    {2100, 1999},   // no leap day in 2100; Friday
};

TEST(ClockMap, YearsKeepTheirCalendar) {
  for (const YearCase& c : YEARS) EXPECT_EQ(clock_map_year(c.real, 6, 1), c.shown) << c.real;
}

struct TodayCase {
  const char* today;
  int year, month, day, weekday;
};

const TodayCase TODAYS[] = {
    {"2026-12-19", 1998, 12, 19, 6},   // a Saturday both
    {"2024-02-29", 1996, 2, 29, 4},    // Thursday both
    {"2020-02-29", 2008, 2, 29, 5},    // a Saturday in 2020; the day keeps its date, the weekday differs
    {"1999-07-04", 1999, 7, 4, 0},
};

TEST(ClockMap, TodayFromTheSetting) {
  for (const TodayCase& c : TODAYS) {
    setenv("TORVA_TODAY", c.today, 1);
    start_headless("");
    ClockTime now;
    clock_now(&now);
    EXPECT_EQ(now.year, c.year) << c.today;
    EXPECT_EQ(now.month, c.month) << c.today;
    EXPECT_EQ(now.day, c.day) << c.today;
    EXPECT_EQ(now.weekday, c.weekday) << c.today;
  }
  unsetenv("TORVA_TODAY");
  settings_read();
}

}  // namespace
