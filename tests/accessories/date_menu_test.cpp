// The date selection menu driven by scripted keys and clicks: the year and
// month buttons, typed days and their refusals, clicks on cells, Esc, the
// days marked from the day files, a month table that is missing or lacks a
// year, and the mouse-help prompts over its panels and bar keys.
#include <gtest/gtest.h>

#include "accessories/date_menu.h"
#include "accessory_fixture.h"

namespace {

using accessory_test::count_logged;
using accessory_test::keys;

struct Chosen {
  int16_t month, day, index;
};

void expect_chosen(const Chosen& c, const std::string& what) {
  EXPECT_EQ(run_mode, RUN_MODE_NEW) << what;
  EXPECT_EQ(return_mode, 0) << what;
  EXPECT_EQ(screen_code, 711) << what;
  EXPECT_EQ(month, c.month) << what;
  EXPECT_EQ(day, c.day) << what;
  EXPECT_EQ(year_index, c.index) << what;
  int16_t m = month, d = day, i = year_index;
  compute_day_of_year();
  int16_t doy = day_of_year;
  compute_day_serial();
  int16_t serial = day_serial;
  month = m;
  day = d;
  year_index = i;
  EXPECT_EQ(day_of_year, doy) << what;
  EXPECT_EQ(day_serial, serial) << what;
}

TEST(DateMenu, ChoosesByKeys) {
  struct Case {
    std::vector<std::string> keys;
    Chosen chosen;
    int illegal;
  };
  const Case cases[] = {
      {{"B", "C", "1", "5"}, {3, 15, 2}, 0},
      {{"b", "c", "5", "7"}, {3, 5, 2}, 0},           // 4..9 take one digit whatever follows
      {{"A", "A", "3", "ENTER"}, {1, 3, 1}, 0},
      {{"F", "F", "A", "B", "2", "8"}, {2, 28, 11}, 0},   // page 2: A is 2004
      {{"F", "F", "F", "L", "3", "1"}, {12, 31, 16}, 0},  // F on page 2 is 2009
      {{"F", "E", "D", "3", "0"}, {4, 30, 10}, 0},
      {{"C", "B", "2", "9"}, {2, 29, 3}, 0},          // 29 February 1996
      {{"D", "B", "2", "9", "SPACE", "8"}, {2, 28, 4}, 1},   // not in 1997; 2 still stands
      {{"A", "D", "3", "1", "SPACE", "0"}, {4, 30, 1}, 1},   // no 31 April
      {{"A", "B", "3", "0", "SPACE", "ENTER"}, {2, 3, 1}, 1},
      {{"A", "B", "5", "7", "SPACE", "ENTER"}, {2, 5, 1}, 1},   // February: no digit after 5
      {{"A", "A", "0", "SPACE", "7", "ENTER"}, {1, 7, 1}, 1},   // day 0
      {{"A", "A", "1", "X", "SPACE", "2"}, {1, 12, 1}, 1},
      {{"A", "A", "3", "2", "SPACE", "1"}, {1, 31, 1}, 1},
      {{"A", "A", "2", "BACKSPACE", "9", "ENTER"}, {1, 9, 1}, 0},
      {{"G", "SPACE", "A", "M", "SPACE", "A", "9", "ENTER"}, {1, 9, 1}, 2},
      {{"F2", "A", "F7", "A", "1", "ENTER"}, {1, 1, 1}, 0},   // other function keys are ignored
  };
  for (const Case& c : cases) {
    accessory_test::start(keys(c.keys));
    run_date_menu();
    std::string what = c.keys[0] + c.keys[1] + c.keys[2] + "...";
    expect_chosen(c.chosen, what);
    EXPECT_EQ(count_logged("Illegal Input"), c.illegal) << what;
  }
}

TEST(DateMenu, ChoosesByClicks) {
  // 1 March 1995 is a Wednesday (column 3): the 15th stands in column 3 of
  // row 2, at (480, 176).
  accessory_test::start("click 150 110\nclick 245 185\nclick 490 186\n");
  run_date_menu();
  expect_chosen({3, 15, 2}, "clicks");
  // A click on no cell, or on a cell of no day, chooses nothing.
  accessory_test::start("click 150 110\nclick 245 185\nclick 395 135\nclick 300 200\nclick 425 158\n");
  run_date_menu();
  expect_chosen({3, 6, 2}, "first cells");
}

TEST(DateMenu, EscAtEveryStage) {
  const std::string scripts[] = {
      "key ESC\n", "key B\nkey ESC\n", "key B\nkey C\nkey ESC\n", "key B\nkey C\nkey 2\nkey ESC\n",
      "key B\nclick 230 310\n",   // the Exit bar key
  };
  for (const std::string& s : scripts) {
    accessory_test::start(s);
    marked_line_count = 3;
    event_transfer_state = 7777;
    run_date_menu();
    EXPECT_EQ(run_mode, RUN_MODE_LEAVE) << s;
    EXPECT_EQ(return_mode, RUN_MODE_LEAVE) << s;
    EXPECT_EQ(nav_code, 11111) << s;
    EXPECT_EQ(marked_line_count, 0) << s;
    EXPECT_EQ(event_transfer_state, 0) << s;
    EXPECT_EQ(screen_code, 999) << s;
  }
}

// The grid cell of a day of March 1995 (first day in column 3).
int16_t march_1995_fill(int16_t d) {
  int16_t x, y;
  day_cell_corner(d, 3, &x, &y);
  return forms_test::pixel(x + 3, y + 3);
}

TEST(DateMenu, MarksTheDaysThatHoldPages) {
  for (int16_t kind : {DAY_KIND_CALENDAR, DAY_KIND_TICKLER}) {
    accessory_test::start(keys({"B", "C", "ESC"}), kind == DAY_KIND_CALENDAR ? PROGRAM_CALENDAR : PROGRAM_TICKLER);
    accessory_test::write_day_file(kind, {"03-05-95", "03-20-95", "04-05-95", "03-31-96", "12-31-96"});
    run_date_menu();
    for (int16_t d = 1; d <= 31; ++d) {
      bool marked = d == 5 || d == 20;
      EXPECT_EQ(day_marks[d], marked ? '1' : '0') << "kind " << kind << " day " << d;
      EXPECT_EQ(march_1995_fill(d), marked ? 13 : 5) << "kind " << kind << " day " << d;
    }
    EXPECT_EQ(count_logged("Status Window"), 0);
  }
}

// 31 December 1996 and 1 January 1997 share a key: each record marks the day
// its date text names.
TEST(DateMenu, SharedKeyMarksOnlyItsOwnDay) {
  accessory_test::start(keys({"D", "A", "ESC"}));
  accessory_test::write_day_file(DAY_KIND_CALENDAR, {"12-31-96"});
  run_date_menu();
  EXPECT_EQ(day_marks[1], '0');
  accessory_test::start(keys({"C", "L", "ESC"}));
  accessory_test::write_day_file(DAY_KIND_CALENDAR, {"12-31-96"});
  run_date_menu();
  EXPECT_EQ(day_marks[31], '1');
}

TEST(DateMenu, EmptyOrMissingDayFileMarksNothing) {
  for (bool empty_file : {true, false}) {
    accessory_test::start(keys({"B", "C", "1", "ENTER"}));
    if (empty_file) accessory_test::write_day_file(DAY_KIND_CALENDAR, {});
    std::memset(day_marks, '1', sizeof day_marks);
    run_date_menu();
    expect_chosen({3, 1, 2}, empty_file ? "empty file" : "no file");
    for (int16_t d = 1; d <= 31; ++d) EXPECT_EQ(day_marks[d], '0') << d;
    EXPECT_EQ(count_logged("Status Window"), 0);
  }
}

TEST(DateMenu, MissingMonthTable) {
  accessory_test::start(keys({"B", "C", "SPACE"}));
  accessory_test::remove_pair("MONTHS.TDB", "MONTHS.TDX");
  run_date_menu();
  EXPECT_EQ(count_logged("Database Doesn't Exist"), 1);
  EXPECT_EQ(run_mode, RUN_MODE_LEAVE);
  EXPECT_EQ(return_mode, RUN_MODE_LEAVE);
}

// A year the table lacks gives the error box; the columns of the year read
// before are never used for it.
TEST(DateMenu, YearMissingFromTheMonthTable) {
  accessory_test::start(keys({"A", "A", "SPACE"}));
  accessory_test::remove_pair("MONTHS.TDB", "MONTHS.TDX");
  ASSERT_EQ(kdb_create(MONTHS_FILE, sizeof(MonthsRecord), MONTHS_FIELD_COUNT, MONTHS_FIELDS), 0);
  months_record.key[0] = 2;
  run_date_menu();
  EXPECT_EQ(count_logged("Searching"), 1);
  EXPECT_EQ(run_mode, RUN_MODE_LEAVE);
  EXPECT_EQ(return_mode, RUN_MODE_LEAVE);
}

// Mouse help over the three panels and the two bar keys shows their
// prompts, and moving away puts back exactly the picture of a run without
// hovering.
TEST(DateMenu, MouseHelpPromptsRestoreThePicture) {
  const std::string moves =
      "move 100 120\nwait 1\nmove 620 200\nwait 1\n"
      "move 100 200\nwait 1\nmove 620 200\nwait 1\n"
      "move 500 200\nwait 1\nmove 620 200\nwait 1\n"
      "move 230 310\nwait 1\nmove 620 200\nwait 1\n"
      "move 380 310\nwait 1\nmove 620 200\nwait 1\n"
      "move 590 60\nwait 1\nmove 620 200\nwait 1\n";
  // The expense program's header prompts come from its hook, which here
  // has nothing to show.
  for (int16_t program : {PROGRAM_CALENDAR, PROGRAM_EXPENSE}) {
    accessory_test::start("key B\n" + moves + "key ESC\n", program);
    mouse_help_on = 1;
    run_date_menu();
    const std::vector<uint8_t> hovered = frame_test::page_copy(0);
    for (const char* line : {"Click Left Mouse Button", "G, H, I, J, K, or L", "Day# ", "EXIT "}) {
      EXPECT_GE(count_logged(line), 1) << line;
    }
    EXPECT_EQ(count_logged("Turns Mouse Help") >= 1, program == PROGRAM_CALENDAR);
    accessory_test::start("key B\nkey ESC\n", program);
    mouse_help_on = 1;
    run_date_menu();
    EXPECT_TRUE(forms_test::region_equal(hovered, frame_test::page_copy(0), 0, 0, 639, 349)) << program;
  }
}

}  // namespace
