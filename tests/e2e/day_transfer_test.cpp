// Pages reopened from the date list and the date menu, and the event
// transfer of two marked lines to another day.
#include "tests/e2e/day_run.h"

namespace day_e2e {
namespace {

// The run of a program that opens the date menu first.
std::vector<std::string> date_menu_first(const Program& p) {
  if (&p == &TICKLER) return {"1", "15", "6", "0", "1", "0", "1"};
  return {"2", "15", "2", "0", "1", "0", "1"};
}

std::vector<std::string> date_list_first(const Program& p, const std::string& mode) {
  return {"2", mode, &p == &TICKLER ? "0" : "3", "0", "1", "0", "1"};
}

// The y of a line's box on the screen (left column of the calendar).
int line_y(const Program& p, int line) { return (&p == &TICKLER ? 113 : 120) + 22 * (line - 1); }

TEST(DayReopen, FromTheDateMenuAndTheDateList) {
  for (const Program* p : {&CALENDAR, &TICKLER}) {
    DayDir d;
    // 17 June 1998 from the date menu: year E (1998), month F, day 1 7.
    ASSERT_EQ(d.run(*p, date_menu_first(*p), "1998-12-19", "key E\nkey F\nkey 1\nkey 7\ntype June page\nkey F2\n"), 0);
    ASSERT_EQ(d.today(*p, "1998-12-19", "type December page\nkey F2\n"), 0);
    ASSERT_EQ(d.run(*p, date_menu_first(*p), "1998-12-19", "key E\nkey F\nkey 1\nkey 7\nkey E\nkey ESC\n"), 0);
    EXPECT_TRUE(d.shown("June page")) << p->exe;
    EXPECT_TRUE(d.shown("Wednesday - June 17, 1998")) << p->exe;
    // The date list holds the two dates in key order; b is December's.
    ASSERT_EQ(d.run(*p, date_list_first(*p, "5"), "1998-12-19", "key b\ntype  changed\nkey F2\n"), 0);
    EXPECT_TRUE(d.shown("December page")) << p->exe;
    std::vector<Page> pages = d.pages(*p);
    ASSERT_EQ(pages.size(), 2u) << p->exe;
    bool changed = false;
    for (const Page& page : pages) changed |= page.date == "12-19-98" && page.lines[0] == "December page changed";
    EXPECT_TRUE(changed) << p->exe;
  }
}

TEST(DayReopen, ThePrintRunPrintsTheChosenDate) {
  for (const Program* p : {&CALENDAR, &TICKLER}) {
    DayDir d;
    ASSERT_EQ(d.today(*p, "1998-12-19", "type Printed line\nkey F2\n"), 0);
    ASSERT_EQ(d.run(*p, date_list_first(*p, "10"), "1998-12-19", "key a\n"), 0);
    const std::string printed = d.read("lpt1.out");
    if (p == &CALENDAR) {
      EXPECT_NE(printed.find("Calendar for Saturday - December 19, 1998"), std::string::npos);
      EXPECT_NE(printed.find("5:00  AM     Printed line"), std::string::npos);
    } else {
      EXPECT_NE(printed.find("Activity Tickler for Saturday - December 19, 1998"), std::string::npos);
      EXPECT_NE(printed.find("Activity 1:   Printed line"), std::string::npos);
    }
    EXPECT_EQ(torva_test::lines_of(d.read("command.log")).size(), 1u) << p->exe;
    EXPECT_EQ(d.exec_vector(), return_vector(p == &CALENDAR ? 7 : 8));
  }
}

TEST(DayTransfer, TwoMarkedLinesLandInTheChosenLinesOfAnotherDay) {
  for (const Program* p : {&CALENDAR, &TICKLER}) {
    DayDir d;
    // The target day, 21 December 1998, holds "Busy" in line 3.
    ASSERT_EQ(d.run(*p, date_menu_first(*p), "1998-12-19", "key E\nkey L\nkey 2\nkey 1\nkey DOWN\nkey DOWN\ntype Busy\nkey F2\n"),
              0);
    const int x = 200;
    std::string script = "type Alpha\nkey ENTER\ntype Beta\nkey ENTER\nkey F6\nkey SPACE\n";
    // Line 1 clicked twice is marked once.
    script += "click " + std::to_string(x) + " " + std::to_string(line_y(*p, 1)) + "\n";
    script += "click " + std::to_string(x) + " " + std::to_string(line_y(*p, 1)) + "\n";
    script += "click " + std::to_string(x) + " " + std::to_string(line_y(*p, 2)) + "\n";
    script += "key F9\n";
    // The target day from the date menu, its page opened for editing.
    script += "key E\nkey L\nkey 2\nkey 1\nkey E\nkey SPACE\n";
    // Line 3 holds text: the replace question, answered Yes; then line 5.
    script += "click " + std::to_string(x) + " " + std::to_string(line_y(*p, 3)) + "\nkey Y\n";
    script += "click " + std::to_string(x) + " " + std::to_string(line_y(*p, 5)) + "\n";
    script += "key F2\n";
    ASSERT_EQ(d.today(*p, "1998-12-19", script), 0);
    EXPECT_TRUE(d.shown("Replace Existing")) << p->exe;
    std::vector<Page> pages = d.pages(*p);
    ASSERT_EQ(pages.size(), 1u) << p->exe;
    EXPECT_EQ(pages[0].date, "12-21-98") << p->exe;
    EXPECT_EQ(pages[0].lines[2], "Alpha") << p->exe;
    EXPECT_EQ(pages[0].lines[4], "Beta") << p->exe;
    EXPECT_EQ(pages[0].lines[0], "") << p->exe;
    EXPECT_EQ(d.exec_vector(), return_vector(p == &CALENDAR ? 7 : 8)) << p->exe;
  }
}

}  // namespace
}  // namespace day_e2e
