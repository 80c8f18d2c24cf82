// A page moved to another date by a click on its date heading: saved under
// the new date with the old record gone, kept where it was after Esc in the
// date menu, and asking before it replaces the page of the new date.
#include "tests/e2e/day_run.h"

namespace day_e2e {
namespace {

// The date heading, then 21 December 1998 in the date menu (year E, month
// L, day 2 and 1).
const char* const MOVE_TO_21ST = "click 320 90\nkey E\nkey L\nkey 2\nkey 1\n";

TEST(DayMove, APageMovedToAnotherDateLeavesNoRecordBehind) {
  for (const Program* p : {&CALENDAR, &TICKLER}) {
    DayDir d;
    ASSERT_EQ(d.today(*p, "1998-12-19", "type Moving\nkey F2\n"), 0);
    ASSERT_EQ(d.today(*p, "1998-12-19", std::string("key E\n") + MOVE_TO_21ST + "key F2\n"), 0);
    EXPECT_TRUE(d.shown("Monday - December 21, 1998")) << p->exe;
    std::vector<Page> pages = d.pages(*p);
    ASSERT_EQ(pages.size(), 1u) << p->exe;
    EXPECT_EQ(pages[0].date, "12-21-98") << p->exe;
    EXPECT_EQ(pages[0].key, "1816") << p->exe;
    EXPECT_EQ(pages[0].lines[0], "Moving") << p->exe;
  }
}

TEST(DayMove, EscInTheDateMenuKeepsTheDate) {
  for (const Program* p : {&CALENDAR, &TICKLER}) {
    DayDir d;
    ASSERT_EQ(d.today(*p, "1998-12-19", "type Staying\nkey F2\n"), 0);
    const std::string data = d.read(p->data);
    ASSERT_EQ(d.today(*p, "1998-12-19", "key E\nclick 320 90\nkey ESC\nkey F2\n"), 0);
    std::vector<Page> pages = d.pages(*p);
    ASSERT_EQ(pages.size(), 1u) << p->exe;
    EXPECT_EQ(pages[0].date, "12-19-98") << p->exe;
    EXPECT_EQ(pages[0].lines[0], "Staying") << p->exe;
  }
}

TEST(DayMove, MovingOntoAStoredPageAsksFirst) {
  for (const Program* p : {&CALENDAR, &TICKLER}) {
    DayDir d;
    ASSERT_EQ(d.today(*p, "1998-12-21", "type The 21st\nkey F2\n"), 0);
    ASSERT_EQ(d.today(*p, "1998-12-19", "type The 19th\nkey F2\n"), 0);
    const std::string data = d.read(p->data);
    ASSERT_EQ(d.today(*p, "1998-12-19", std::string("key E\n") + MOVE_TO_21ST + "key F2\nkey N\nkey ESC\n"), 0);
    EXPECT_TRUE(d.shown("Already in Database")) << p->exe;
    EXPECT_EQ(d.read(p->data), data) << p->exe;
    ASSERT_EQ(d.today(*p, "1998-12-19", std::string("key E\n") + MOVE_TO_21ST + "key F2\nkey Y\n"), 0);
    std::vector<Page> pages = d.pages(*p);
    ASSERT_EQ(pages.size(), 1u) << p->exe;
    EXPECT_EQ(pages[0].date, "12-21-98") << p->exe;
    EXPECT_EQ(pages[0].lines[0], "The 19th") << p->exe;
  }
}

TEST(DayMove, APageMovedToTheOtherDayOfItsKeyReplacesItself) {
  DayDir d;
  ASSERT_EQ(d.today(CALENDAR, "1996-12-31", "type Eve\nkey F2\n"), 0);
  // 1 January 1997: year D (1997), month A, day 1 and Enter.
  ASSERT_EQ(d.today(CALENDAR, "1996-12-31", "key E\nclick 320 90\nkey D\nkey A\nkey 1\nkey ENTER\nkey F2\n"), 0);
  EXPECT_FALSE(d.shown("Already in Database"));
  std::vector<Page> pages = d.pages(CALENDAR);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].key, "1097");
  EXPECT_EQ(pages[0].date, "01-01-97");
  EXPECT_EQ(pages[0].lines[0], "Eve");
}

}  // namespace
}  // namespace day_e2e
