// The expense date list of TORVA8 end to end: more days than one group
// holds (F6 and F4 between the groups, F6 stopping at the last), picks by
// letter and by click, an empty file and a missing one.
#include "tests/e2e/expense_run.h"

namespace expense_e2e {
namespace {

// The day that the pick opened, told by the edit its script made: line 2
// typed as 1 and the day saved.
const char* const EDIT_AND_SAVE = "key DOWN\ntype 1\nkey ENTER\nkey F2\n";

std::string edited_day(const ExpenseDir& d) {
  std::string edited;
  for (const std::string& r : d.stored())
    if (std::strcmp(r.c_str() + 24 + 16, "1.00") == 0) edited += r.substr(6, 8) + " ";
  return edited;
}

TEST(ExpenseList, TwentyDaysShowInTwoGroupsAndEveryWayPicksItsDay) {
  struct Case {
    const char* what;
    const char* steps;   // in the list, before the pick
    const char* picked;  // the edited day ("" none)
  };
  const Case cases[] = {
      {"letter in the first group", "key c\n", "01-03-96 "},
      {"capital letter", "key P\n", "01-16-96 "},
      {"second group", "key F6\nkey a\n", "01-17-96 "},
      {"F4 back to the first", "key F6\nkey F4\nkey b\n", "01-02-96 "},
      // F6 stops at the last group: F4 then goes back to the first.
      {"F6 bounded", "key F6\nkey F6\nkey F6\nkey F4\nkey a\n", "01-01-96 "},
      // F4 on the first group does nothing.
      {"F4 on the first group", "key F4\nkey d\n", "01-04-96 "},
      {"click left column, row 8", "click 150 234\n", "01-15-96 "},
      {"click right column, row 1", "click 400 115\n", "01-02-96 "},
      {"click right column, row 8", "click 400 234\n", "01-16-96 "},
      {"bar key F6 clicked", "click 387 315\nclick 400 115\n", "01-18-96 "},
      // Entry e of the second group holds no date: message 310, the wait
      // goes on.
      {"empty entry", "key F6\nkey e\nkey SPACE\nkey d\n", "01-20-96 "},
  };
  for (const Case& c : cases) {
    ExpenseDir d;
    d.seed(january_days(20));
    ASSERT_EQ(d.listed(std::string(c.steps) + EDIT_AND_SAVE), 0) << c.what;
    EXPECT_EQ(edited_day(d), c.picked) << c.what;
    EXPECT_EQ(d.stored().size(), 20u) << c.what;
    EXPECT_EQ(d.shown("Select an Entry with"), std::strcmp(c.what, "empty entry") == 0) << c.what;
  }
}

TEST(ExpenseList, TheGroupsListTheirOwnDates) {
  ExpenseDir d;
  d.seed(january_days(20));
  ASSERT_EQ(d.listed("key ESC\n"), 0);
  EXPECT_TRUE(d.shown("January 16, 1996"));
  EXPECT_FALSE(d.shown("January 17, 1996"));
  ASSERT_EQ(d.listed("key F6\nkey ESC\n"), 0);
  EXPECT_TRUE(d.shown("January 20, 1996"));
  // Esc leaves without a change and goes back to the shell.
  EXPECT_EQ(d.exec_vector().at(3), "6");
}

TEST(ExpenseList, AnEmptyFileListsNothingAndAMissingOneSaysSo) {
  ExpenseDir d;
  d.seed({});
  ASSERT_EQ(d.listed("key a\nkey SPACE\nkey p\nkey SPACE\nkey ESC\n"), 0);
  EXPECT_TRUE(d.shown("Select an Entry with"));
  EXPECT_TRUE(d.shown("Loading the"));
  EXPECT_FALSE(d.shown("Reports"));
  EXPECT_FALSE(d.exec_vector().empty());

  ExpenseDir e;
  ASSERT_EQ(e.listed("key SPACE\n"), 0);
  EXPECT_TRUE(e.shown("Reports"));
  EXPECT_TRUE(e.shown("on File"));
  EXPECT_FALSE(e.shown("Loading the"));
  EXPECT_FALSE(e.exists("EXPENSE.TDB"));
  EXPECT_EQ(e.exec_vector().at(3), "6");
}

}  // namespace
}  // namespace expense_e2e
