// The form date change of the calendar and tickler day screens: the form
// comes back from its own save slot with a new heading; a chosen date moves
// the page (flag and date text), Esc leaves the date and the flag alone.
#include <gtest/gtest.h>

#include "accessories/form_date.h"
#include "accessory_fixture.h"
#include "framework/windows/screen_stash.h"

namespace {

struct Case {
  int16_t program;
  const char* script;
  bool chosen;
};

TEST(FormDate, DateMenuOverTheDayScreen) {
  const Case cases[] = {
      {PROGRAM_CALENDAR, "key B\nkey C\nkey 1\nkey 5\n", true},
      {PROGRAM_CALENDAR, "key B\nkey ESC\n", false},
      {PROGRAM_TICKLER, "key B\nkey C\nkey 1\nkey 5\n", true},
      {PROGRAM_TICKLER, "key ESC\n", false},
  };
  for (const Case& c : cases) {
    accessory_test::start(c.script, c.program);
    ASSERT_EQ(screen_stash(0, 0), 1);
    bool calendar = c.program == PROGRAM_CALENDAR;
    month = 12;
    day = 17;
    year_index = 3;
    format_calendar_date();
    format_tickler_date();
    calendar_date_moved = tickler_date_moved = 0;
    accessory_submode = 1;
    bar_type = 54;
    run_mode = RUN_MODE_EDIT;
    std::snprintf(help_screen_id, sizeof help_screen_id, "049");
    frame_test::paint_pattern(0);
    date_heading_width = calendar ? build_calendar_header(0) : build_tickler_header(0);
    const std::vector<uint8_t> form = frame_test::page_copy(0);
    const int16_t old_width = date_heading_width;

    change_form_date();
    std::string what = std::string(calendar ? "calendar " : "tickler ") + c.script;
    EXPECT_EQ(run_mode, RUN_MODE_EDIT) << what;
    EXPECT_EQ(screen_code, 711) << what;
    EXPECT_EQ(program_number, c.program) << what;
    EXPECT_EQ(bar_type, 54) << what;
    EXPECT_STREQ(help_screen_id, "049") << what;
    EXPECT_EQ(return_mode, 0) << what;
    const char* text = calendar ? calendar_record.date_text : tickler_record.date_text;
    EXPECT_STREQ(text, c.chosen ? "03-15-95" : "12-17-96") << what;
    EXPECT_EQ(calendar ? calendar_date_moved : tickler_date_moved, c.chosen ? 1 : 0) << what;
    EXPECT_EQ(accessory_submode, c.chosen ? 2 : 1) << what;
    EXPECT_EQ(month * 10000 + day * 100 + year_index, c.chosen ? 31502 : 121703) << what;
    int16_t doy = day_of_year;
    compute_day_of_year();
    EXPECT_EQ(day_of_year, doy) << what;
    // The form is back; only the heading's place has changed.
    const std::vector<uint8_t> after = frame_test::page_copy(0);
    int16_t half = static_cast<int16_t>(std::max(old_width, date_heading_width) / 2 + 6);
    EXPECT_TRUE(forms_test::region_equal(form, after, 0, 0, 639, 82)) << what;
    EXPECT_TRUE(forms_test::region_equal(form, after, 0, 98, 639, 349)) << what;
    EXPECT_TRUE(forms_test::region_equal(form, after, 0, 83, 319 - half, 97)) << what;
    if (calendar) {
      EXPECT_EQ(frame_test::logged(c.chosen ? "Wednesday - March 15, 1995" : "Tuesday - December 17, 1996"), true) << what;
    } else {
      EXPECT_EQ(forms_test::pixel(320, 90), 7) << what;   // the tickler's loop draws its heading
    }
    screen_stash(0, 3);
  }
}

}  // namespace
