// The date model: day serials of the sixteen years (the stored keys depend
// on their exact values), weekdays against the C library, date texts both
// ways, keys, today's date and the long-date heading.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

#include "accessories/date_model.h"
#include "accessories/day_files.h"
#include "framework/frame/day_of_year.h"
#include "framework/frame/run_state.h"
#include "tests/framework/forms_fixture.h"

namespace {

void set_date(int16_t m, int16_t d, int16_t index) {
  month = m;
  day = d;
  year_index = index;
  compute_day_of_year();
  compute_day_serial();
}

TEST(DateModel, SerialsOfTheKnownDates) {
  run_state_reset();
  struct Case {
    int16_t month, day, index, day_of_year, serial;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 1},         {12, 31, 1, 365, 365},   {1, 1, 2, 1, 366},       {2, 28, 3, 59, 789},
      {2, 29, 3, 60, 791},     {3, 1, 3, 61, 792},      {12, 31, 3, 366, 1097},  {1, 1, 4, 1, 1097},
      {2, 28, 6, 59, 1885},    {3, 1, 6, 60, 1887},     {1, 1, 7, 1, 2193},      {3, 1, 7, 61, 2253},
      {12, 31, 7, 366, 2558},  {1, 1, 8, 1, 2558},      {12, 31, 11, 366, 4019}, {1, 1, 12, 1, 4019},
      {12, 31, 15, 366, 5481}, {1, 1, 16, 1, 5481},     {12, 31, 16, 365, 5845},
  };
  for (const Case& c : cases) {
    set_date(c.month, c.day, c.index);
    EXPECT_EQ(day_of_year, c.day_of_year) << c.month << "/" << c.day << " index " << c.index;
    EXPECT_EQ(day_serial, c.serial) << c.month << "/" << c.day << " index " << c.index;
  }
}

// Every day of 1994..2009 walked with the C library's calendar: the serial
// rises by one a day except at the five skipped serials and the four pairs
// that share one; the weekday is the C library's; the date text reads back
// as the same day.
TEST(DateModel, EveryDayOfTheSixteenYearsAgainstTheCLibrary) {
  run_state_reset();
  const int skipped[] = {790, 1886, 2982, 4078, 5174};
  const int shared[] = {1097, 2558, 4019, 5481};
  std::tm t {};
  t.tm_year = 94;
  t.tm_mon = 0;
  t.tm_mday = 1;
  t.tm_hour = 12;
  int previous = 0;
  int days = 0;
  for (;;) {
    std::tm probe = t;
    std::mktime(&probe);
    if (probe.tm_year + 1900 > 2009) break;
    int16_t m = static_cast<int16_t>(probe.tm_mon + 1), d = static_cast<int16_t>(probe.tm_mday);
    int16_t index = static_cast<int16_t>(probe.tm_year + 1900 - 1993);
    set_date(m, d, index);
    std::string where = std::to_string(probe.tm_year + 1900) + "-" + std::to_string(m) + "-" + std::to_string(d);

    int step = day_serial - previous;
    int expected = 1;
    for (int s : skipped) expected = s == previous + 1 ? 2 : expected;
    for (int s : shared) expected = s == previous && m == 1 && d == 1 ? 0 : expected;
    ASSERT_EQ(step, expected) << where << " serial " << day_serial;
    previous = day_serial;

    // Sunday 0 in the C library, Saturday 0 here.
    ASSERT_EQ(compute_weekday(), (probe.tm_wday + 1) % 7) << where;
    ASSERT_EQ(days_in_month(m, index) >= d, true) << where;

    char text[DATE_TEXT_SIZE];
    write_date_text(text, m, d, index);
    int16_t rm = 0, rd = 0, ri = 0;
    ASSERT_EQ(read_date_text(text, &rm, &rd, &ri), 0) << text;
    ASSERT_EQ(rm * 10000 + rd * 100 + ri, m * 10000 + d * 100 + index) << text;
    ++days;
    ++t.tm_mday;
  }
  EXPECT_EQ(previous, 5845);
  EXPECT_EQ(days, 16 * 365 + 4);
}

TEST(DateModel, MonthLengthsOfEveryYear) {
  run_state_reset();
  for (int16_t index = 1; index <= 16; ++index) {
    for (int16_t m = 1; m <= 12; ++m) {
      std::tm first {};
      first.tm_year = 1993 + index - 1900;
      first.tm_mon = m;   // the 0th of the next month is the last of this one
      first.tm_mday = 0;
      first.tm_hour = 12;
      std::mktime(&first);
      EXPECT_EQ(days_in_month(m, index), first.tm_mday) << m << " index " << index;
    }
  }
  EXPECT_EQ(days_in_month(0, 3), 0);
  EXPECT_EQ(days_in_month(13, 3), 0);
  EXPECT_EQ(days_in_month(2, 17), 0);
}

TEST(DateModel, DateTextsAndKeys) {
  run_state_reset();
  char text[DATE_TEXT_SIZE];
  std::memset(text, 'x', sizeof text);
  write_date_text(text, 1, 1, 7);
  EXPECT_STREQ(text, "01-01-00");
  write_date_text(text, 12, 31, 16);
  EXPECT_STREQ(text, "12-31-09");
  write_date_text(text, 12, 17, 3);
  EXPECT_STREQ(text, "12-17-96");

  int16_t m = 0, d = 0, index = 0;
  ASSERT_EQ(read_date_text("12-31-09", &m, &d, &index), 0);
  EXPECT_EQ(index, 16);
  ASSERT_EQ(read_date_text("01-01-00", &m, &d, &index), 0);
  EXPECT_EQ(index, 7);

  // Texts that name no day of the sixteen years change nothing.
  const char* refused[] = {"02-29-97", "04-31-96", "13-01-96", "00-10-96", "12-00-96",
                           "1a-01-96", "12/31/96", "12-31-93", "01-01-10", "        "};
  for (const char* r : refused) {
    m = d = index = -5;
    EXPECT_EQ(read_date_text(r, &m, &d, &index), -1) << r;
    EXPECT_EQ(m + d + index, -15) << r;
  }

  struct KeyCase {
    int16_t serial;
    const char* key;
  };
  const KeyCase keys[] = {{1, "0001"}, {9, "0009"}, {10, "0010"}, {99, "0099"},
                          {100, "0100"}, {789, "0789"}, {999, "0999"}, {5845, "5845"}};
  for (const KeyCase& k : keys) {
    char key[DAY_KEY_SIZE];
    std::memset(key, 'x', sizeof key);
    day_serial = k.serial;
    write_day_key(key);
    EXPECT_STREQ(key, k.key);
  }
}

TEST(DateModel, WeekdayNames) {
  run_state_reset();
  const char* names[7] = {"Saturday - ", "Sunday - ", "Monday - ", "Tuesday - ",
                          "Wednesday - ", "Thursday - ", "Friday - "};
  for (int16_t w = 0; w < 7; ++w) {
    format_weekday_name(w);
    EXPECT_STREQ(field_buffer, names[w]);
  }
  set_date(1, 1, 8);
  EXPECT_EQ(compute_weekday(), 2);   // 1 January 2001, a Monday
  set_date(3, 1, 3);
  EXPECT_EQ(compute_weekday(), 6);   // 1 March 1996, a Friday
}

// The record parsers: from the date list entry or the record itself; a
// damaged date field leaves the current date as it was.
TEST(DateModel, ParsersOfTheDayRecords) {
  run_state_reset();
  std::strcpy(name_slots[2].second, "02-29-96");
  name_slot = 'c';
  EXPECT_EQ(parse_calendar_date(0), 60);
  EXPECT_STREQ(calendar_record.date_text, "02-29-96");
  EXPECT_STREQ(previous_date_text, "02-29-96");
  EXPECT_EQ(month * 10000 + day * 100 + year_index, 22903);

  std::strcpy(tickler_record.date_text, "12-31-09");
  EXPECT_EQ(parse_tickler_date(1), 365);
  EXPECT_EQ(year_index, 16);

  std::strcpy(tickler_record.date_text, "02-30-97");
  EXPECT_EQ(parse_tickler_date(1), -1);
  EXPECT_EQ(month * 10000 + day * 100 + year_index, 123116);
  name_slot = 'z';
  EXPECT_EQ(parse_calendar_date(0), -1);

  std::memset(&calendar_record, 'x', sizeof calendar_record);
  set_date(7, 4, 9);
  format_calendar_date();
  EXPECT_STREQ(calendar_record.date_text, "07-04-02");
  format_tickler_date();
  EXPECT_STREQ(tickler_record.date_text, "07-04-02");
}

TEST(DateModel, TodayFromTheClock) {
  run_state_reset();
  struct Case {
    const char* clock;
    int16_t month, day, index, day_of_year;
    const char* heading;
  };
  const Case cases[] = {
      {"1996-12-07", 12, 7, 3, 342, "Saturday - December 7, 1996"},
      {"2003-05-20", 5, 20, 10, 140, "Tuesday - May 20, 2003"},
      {"2026-12-19", 12, 19, 5, 353, "Saturday - December 19, 1998"},
      {"2000-02-29", 2, 29, 7, 60, "Tuesday - February 29, 2000"},
  };
  for (const Case& c : cases) {
    forms_test::start("");
    setenv("TORVA_TODAY", c.clock, 1);
    settings_read();
    EXPECT_EQ(read_today(), c.day_of_year) << c.clock;
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(year_index, c.index);
    EXPECT_EQ(today_day_of_year, c.day_of_year);
    run_mode = RUN_MODE_NEW;
    EXPECT_EQ(build_calendar_header(1), 0);
    EXPECT_STREQ(field_buffer, c.heading);
    compute_day_serial();
    char key[DAY_KEY_SIZE];
    write_day_key(key);
    EXPECT_STREQ(calendar_record.key, key);
  }
  setenv("TORVA_TODAY", "1998-12-19", 1);
  settings_read();
}

// Type 0 draws the plate centred on x 320 from y 83 to 97 and the text in
// it; the calendar leaves the plate out when printing. Type 2 puts only the
// key.
TEST(DateModel, HeadingPlate) {
  run_state_reset();
  forms_test::start("");
  set_date(12, 17, 3);
  std::strcpy(tickler_record.date_text, "12-17-96");
  int16_t w = build_tickler_header(0);
  EXPECT_GT(w, 100);
  EXPECT_EQ(text_width_scratch, w);
  EXPECT_STREQ(tickler_record.key, "1083");
  EXPECT_TRUE(frame_test::logged("Tuesday - December 17, 1996"));
  EXPECT_EQ(forms_test::pixel(315 - w / 2, 83), 5);
  EXPECT_EQ(forms_test::pixel(325 + w / 2, 97), 5);
  EXPECT_EQ(forms_test::pixel(316 - w / 2, 84), 15);

  forms_test::start("");
  set_date(12, 17, 3);
  gfx_clear(7);
  run_mode = RUN_MODE_PRINT;
  std::memset(calendar_record.key, 0, sizeof calendar_record.key);
  EXPECT_EQ(build_calendar_header(0), w);
  EXPECT_EQ(forms_test::pixel(315 - w / 2, 83), 7);
  EXPECT_STREQ(calendar_record.key, "1083");

  std::memset(calendar_record.key, 0, sizeof calendar_record.key);
  gfx_clear(7);
  EXPECT_EQ(build_calendar_header(2), 0);
  EXPECT_STREQ(calendar_record.key, "1083");
  EXPECT_EQ(forms_test::count_colour(0, 0, 639, 349, 7), 640 * 350);
}

}  // namespace
