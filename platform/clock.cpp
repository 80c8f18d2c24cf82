// Today's local date and the time of day. The suite's dates run from 1994 to
// 2009, so a year outside that range is shown as a year of the range with the
// same calendar: the same weekday on 1 January and the same leap day. For
// 2022 to 2037 that is 28 years back. A leap year that starts on a Sunday, a
// Wednesday or a Friday has no such year in the range; it becomes 2008 (a
// leap year), so that every day keeps a date of its own and only the weekday
// differs. The date is TORVA_TODAY (YYYY-MM-DD) when set, else the system
// clock; the time of day is the system's, or headless the virtual time that
// starts at 09:00:00 and follows the ticks. No locale is involved.
#include "platform/clock.h"

#include <cstdio>
#include <ctime>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/timer.h"

namespace {

constexpr int FIRST_YEAR = 1994;
constexpr int LAST_YEAR = 2009;
constexpr int FALLBACK_LEAP_YEAR = 2008;
constexpr double TICKS_PER_SECOND = 18.2;

int is_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// 0 Sunday .. 6 Saturday.
int weekday_of(int y, int m, int d) {
  static const int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (m < 3) --y;
  int w = (y + y / 4 - y / 100 + y / 400 + offsets[m - 1] + d) % 7;
  return w < 0 ? w + 7 : w;
}

int same_calendar(int a, int b) { return is_leap(a) == is_leap(b) && weekday_of(a, 1, 1) == weekday_of(b, 1, 1); }

int days_in_month(int y, int m) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap(y) ? 29 : days[m - 1];
}

// TORVA_TODAY as year, month and day; 0 when it is set and valid.
int parse_today(const char* text, int* y, int* m, int* d) {
  char extra;
  if (!text[0] || std::sscanf(text, "%4d-%2d-%2d%c", y, m, d, &extra) != 3) return -1;
  if (*y < 1 || *m < 1 || *m > 12 || *d < 1 || *d > days_in_month(*y, *m)) return -1;
  return 0;
}

}  // namespace

int clock_map_year(int year, int month, int day) {
  (void)month;
  (void)day;
  if (year >= FIRST_YEAR && year <= LAST_YEAR) return year;
  int stepped = year;
  while (stepped > LAST_YEAR) stepped -= 28;
  while (stepped < FIRST_YEAR) stepped += 28;
  if (stepped <= LAST_YEAR && same_calendar(stepped, year)) return stepped;
  for (int y = FIRST_YEAR; y <= LAST_YEAR; ++y)
    if (same_calendar(y, year)) return y;
  return FALLBACK_LEAP_YEAR;
}

void clock_now(ClockTime* now) {
  platform_init();
  time_t t = std::time(nullptr);
  struct tm local;
  localtime_r(&t, &local);
  int y = local.tm_year + 1900, m = local.tm_mon + 1, d = local.tm_mday;
  static int warned;
  if (platform_settings.today[0] && parse_today(platform_settings.today, &y, &m, &d) != 0) {
    if (!warned) std::fprintf(stderr, "torva: TORVA_TODAY is no date YYYY-MM-DD; the system clock is used\n");
    warned = 1;
    y = local.tm_year + 1900;
    m = local.tm_mon + 1;
    d = local.tm_mday;
  }
  now->year = clock_map_year(y, m, d);
  now->month = m;
  now->day = d;
  now->weekday = weekday_of(now->year, m, d);
  if (backend_is_headless()) {
    long seconds = (long)(tmr_ticks() / TICKS_PER_SECOND);
    now->hour = (int)(seconds / 3600 % 24);
    now->minute = (int)(seconds / 60 % 60);
    now->second = (int)(seconds % 60);
  } else {
    backend_idle();
    now->hour = local.tm_hour;
    now->minute = local.tm_min;
    now->second = local.tm_sec;
  }
}
