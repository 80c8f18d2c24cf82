// Today's local date and time, with the year moved into 1994..2009 keeping the
// same calendar (see clock.cpp).
#pragma once

struct ClockTime {
  int year, month, day;      // year within 1994..2009
  int hour, minute, second;
  int weekday;               // 0 Sunday .. 6 Saturday
};

void clock_now(ClockTime* now);
int clock_map_year(int year, int month, int day);   // the year shown for a real date
