// The date lists over scripted keys and clicks: groups of sixteen in key
// order, F4 and F6 bounded by the first and last group, picks by letter and
// by click, the box for an empty entry, Esc, files that are missing, empty
// or damaged, and the mouse-help prompts over the entries and scroll bar.
#include <gtest/gtest.h>

#include <fstream>

#include "accessories/date_list.h"
#include "accessory_fixture.h"

namespace {

using accessory_test::count_logged;
using accessory_test::keys;

// Twenty dates of 1995, written out of order; in key order they are the
// 1st to 20th of March.
std::vector<std::string> twenty_dates() {
  std::vector<std::string> dates;
  for (int d = 20; d >= 1; --d) {
    char text[9];
    std::snprintf(text, sizeof text, "03-%02d-95", d);
    dates.push_back(text);
  }
  return dates;
}

// Runs the calendar's list as a pop-up (so that an error box returns here).
void run_list(int16_t kind) {
  accessory_active[kind == DAY_KIND_TICKLER ? 0 : 1] = 1;
  select_date_from_list(kind, 0);
}

TEST(DateList, PicksByLetterInKeyOrder) {
  struct Case {
    std::vector<std::string> keys;
    const char* picked;
    int select_boxes;
  };
  const Case cases[] = {
      {{"c"}, "03-03-95", 0},
      {{"P"}, "03-16-95", 0},
      {{"F6", "a"}, "03-17-95", 0},
      {{"F6", "F6", "F6", "d"}, "03-20-95", 0},   // F6 stops at the last group
      {{"F6", "e", "SPACE", "b"}, "03-18-95", 1},   // an empty entry
      {{"F4", "F6", "F4", "b"}, "03-02-95", 0},     // F4 on the first group does nothing
  };
  for (const Case& c : cases) {
    accessory_test::start(keys(c.keys));
    accessory_test::write_day_file(DAY_KIND_CALENDAR, twenty_dates());
    run_mode = RUN_MODE_EDIT;
    run_list(DAY_KIND_CALENDAR);
    std::string what = c.keys[0] + "..." + c.keys.back();
    ASSERT_GE(name_slot, 'a') << what;
    ASSERT_LE(name_slot, 'p') << what;
    EXPECT_STREQ(name_slots[name_slot - 'a'].second, c.picked) << what;
    EXPECT_EQ(run_mode, RUN_MODE_EDIT) << what;
    EXPECT_EQ(count_logged("Select an Entry with"), c.select_boxes) << what;
  }
  EXPECT_EQ(count_logged("20 Records Found") + count_logged("20"), 1);
  EXPECT_GE(count_logged("March 17, 1995"), 1);
}

TEST(DateList, PicksByClickAndShowsLongDates) {
  // Rows from y 110, 17 apart; the eighth row holds o and p.
  const struct {
    const char* click;
    const char* picked;
  } cases[] = {{"click 100 234\n", "03-15-95"}, {"click 400 234\n", "03-16-95"}, {"click 300 120\nclick 70 115\n", "03-01-95"}};
  for (const auto& c : cases) {
    accessory_test::start(c.click);
    accessory_test::write_day_file(DAY_KIND_CALENDAR, twenty_dates());
    run_list(DAY_KIND_CALENDAR);
    ASSERT_GE(name_slot, 'a');
    EXPECT_STREQ(name_slots[name_slot - 'a'].second, c.picked) << c.click;
  }
  EXPECT_GE(count_logged("March 1, 1995"), 1);
  EXPECT_GE(count_logged(" Edit Calendar Select Date Menu "), 1);
}

TEST(DateList, TicklerListAndSharedKey) {
  // 31 December 1996 and 1 January 1997 share a key: only one can be stored.
  accessory_test::start(keys({"a"}), PROGRAM_TICKLER);
  accessory_test::write_day_file(DAY_KIND_TICKLER, {"12-31-96", "01-02-00", "07-04-09"});
  run_mode = RUN_MODE_PRINT;
  run_list(DAY_KIND_TICKLER);
  EXPECT_STREQ(name_slots[0].second, "12-31-96");
  EXPECT_STREQ(name_slots[1].second, "01-02-00");
  EXPECT_STREQ(name_slots[2].second, "07-04-09");
  EXPECT_GE(count_logged("December 31, 1996"), 1);
  EXPECT_GE(count_logged("July 4, 2009"), 1);
  EXPECT_GE(count_logged(" Print Activity Tickler Select Date Menu "), 1);
}

TEST(DateList, EscShowsOneReturnBox) {
  for (const std::string& script : {std::string("key ESC\n"), std::string("click 120 310\n")}) {
    accessory_test::start(script);
    accessory_test::write_day_file(DAY_KIND_CALENDAR, twenty_dates());
    marked_line_count = 2;
    event_transfer_state = 7777;
    run_list(DAY_KIND_CALENDAR);
    EXPECT_EQ(run_mode, RUN_MODE_LEAVE) << script;
    EXPECT_EQ(marked_line_count, 0);
    EXPECT_EQ(event_transfer_state, 0);
    EXPECT_EQ(count_logged("Returning To"), 1) << script;
  }
}

TEST(DateList, MissingEmptyAndDamagedFiles) {
  struct Case {
    const char* what;
    int16_t kind;
    const char* shown;
  };
  const Case cases[] = {
      {"missing", DAY_KIND_CALENDAR, "Calendar Dates"},
      {"empty", DAY_KIND_CALENDAR, "Calendar Dates"},
      {"missing", DAY_KIND_TICKLER, "Tickler Dates"},
      {"damaged", DAY_KIND_CALENDAR, "Opening"},
  };
  for (const Case& c : cases) {
    accessory_test::start("key SPACE\n");
    const DayFile& file = day_files[c.kind];
    std::string name = c.what;
    if (name != "missing") accessory_test::write_day_file(c.kind, name == "empty" ? std::vector<std::string>{} : twenty_dates());
    if (name == "damaged") {
      std::ofstream index(file.index_name, std::ios::binary | std::ios::trunc);
      index << "not an index";
    }
    std::string before = torva_test::slurp(file.data_name);
    run_list(c.kind);
    EXPECT_EQ(run_mode, RUN_MODE_LEAVE) << c.what;
    EXPECT_GE(count_logged(c.shown), 1) << c.what;
    EXPECT_EQ(count_logged("Status Window") > 0, name == "damaged") << c.what;
    EXPECT_EQ(torva_test::slurp(file.data_name), before) << c.what;
  }
}

// Mouse help over an entry, the scroll bar and a bar key shows the prompts;
// moving away puts back exactly the picture of a run without hovering.
TEST(DateList, MouseHelpPromptsRestoreThePicture) {
  const std::string moves =
      "move 100 130\nwait 1\nmove 10 280\nwait 1\n"
      "move 610 170\nwait 1\nmove 10 280\nwait 1\n"
      "move 120 310\nwait 1\nmove 10 280\nwait 1\n";
  accessory_test::start(moves + "key b\n");
  accessory_test::write_day_file(DAY_KIND_CALENDAR, twenty_dates());
  mouse_help_on = 1;
  run_list(DAY_KIND_CALENDAR);
  const std::vector<uint8_t> hovered = frame_test::page_copy(0);
  EXPECT_GE(count_logged("to Select "), 1);
  EXPECT_GE(count_logged("Date '"), 1);
  accessory_test::start("key b\n");
  accessory_test::write_day_file(DAY_KIND_CALENDAR, twenty_dates());
  mouse_help_on = 1;
  run_list(DAY_KIND_CALENDAR);
  EXPECT_TRUE(forms_test::region_equal(hovered, frame_test::page_copy(0), 0, 0, 639, 349));
}

}  // namespace
