// F10 in the built programs: on a screen of each program and of each desk
// accessory the screen's own help opens, and after Esc the screen goes on
// where it was: what is typed before and after the help ends up in the same
// field. Without TRVHELP.TDB the box says the help file does not exist and
// the screen goes on all the same.
#include <gtest/gtest.h>

#include "tests/e2e/callreport_run.h"
#include "tests/e2e/day_run.h"
#include "tests/e2e/expense_run.h"
#include "tests/e2e/planner_run.h"

namespace {

using planner_e2e::PlannerDir;
using planner_e2e::record_item;

// Passed to record_item to read back the field the planner tests type into.
constexpr size_t PROSPECT = 74;
// Copied by each test that opens a help; the test of the missing help file depends on leaving this
// copy out.
const std::vector<std::string> HELP_FILES = {"TRVHELP.TDB", "TRVHELP.TDX"};

struct PlannerCase {
  const char* what;
  // The steps must close whatever they open, because the pictures taken before and after them are
  // compared and the typing then goes on.
  const char* between;   // the steps between "Half" and "Done" on the first Prospect field
  // One case can open several helps: the calendar menu case expects a line from the menu's help
  // and one from the date menu's.
  std::vector<const char*> shown;   // a line of each help that must have been shown
};

// In the accessory cases each Esc closes one layer. After F11, F10 and Esc open and close the
// menu's help, 2 leads to the date menu, whose help is opened and closed the same way, and the
// last two Escs lead back to the form. One Esc too few would send "Done" to the accessory.
const PlannerCase planner_cases[] = {
    {"the phase screen", "key F10\nkey ESC\n", {"Type the plan's answers for the Prospect phase into the boxes. A box"}},
    {"the help keycon with the keycons hidden", "click 545 59\nwait 1\nclick 555 59\nkey ESC\nclick 605 319\nwait 1\n",
     {"Type the plan's answers for the Prospect phase into the boxes. A box"}},
    {"the calendar menu and its date menu",
     "key F11\nkey F10\nkey ESC\nkey 2\nkey F10\nkey ESC\nkey ESC\nkey ESC\n",
     {"Calendar Main Menu", "Date Menu: Choose a Date"}},
    {"the calendar's today page", "key F11\nkey 1\nkey F10\nkey ESC\nkey ESC\nkey ESC\n", {"Calendar Day Page"}},
    {"the tickler menu and its today page", "key F12\nkey F10\nkey ESC\nkey 1\nkey F10\nkey ESC\nkey ESC\nkey ESC\n",
     {"Activity Tickler Main Menu", "Activity Tickler: Today"}},
    // No area code on file: its entry opens with the dial window.
    {"the phone list and the dialer window", "key F5\nkey F10\nkey ESC\nkey a\nkey ESC\nkey F10\nkey ESC\nkey ESC\n",
     {"The people of your phone list in the order of their surnames, sixteen",
      "Click SET AREA CODE to type the three digits of your own area code."}},
};

class PlannerHelp : public ::testing::TestWithParam<PlannerCase> {};

// Types Half, takes a picture, runs the case's steps, takes a second picture, types Done and saves
// with F2. The pictures show that the screen came back, the stored record that the input position
// did too.
TEST_P(PlannerHelp, OpensTheScreensOwnHelpAndGoesOnInTheSameField) {
  const PlannerCase& c = GetParam();
  PlannerDir d;
  torva_test::copy_files(TORVA_BIN_DIR, d.dir, HELP_FILES);
  torva_test::copy_files(TORVA_BIN_DIR, d.dir, {"PHONE.TDB", "PHONE.TDX", "MONTHS.TDB", "MONTHS.TDX"});
  const std::string script = "key 1\ntype Half\nsnap before.png\n" + std::string(c.between) +
                             "snap after.png\ntype Done\nkey F2\n";
  ASSERT_EQ(d.run({"TORVA11.EXE", "0", "15", "0", "1", "ACME", "1", "1"}, script), 0);
  for (const char* line : c.shown) EXPECT_TRUE(d.shown(line)) << line;
  // Compared inside EXPECT_TRUE so that a failure prints the message and not the bytes of two PNG
  // files.
  EXPECT_TRUE(d.read("before.png") == d.read("after.png")) << "the form is not back as it was";
  auto records = d.records();
  // Must hold before records[0] is read.
  ASSERT_EQ(records.size(), 1u);
  // The two halves stand together only if the field stayed open and kept its text and its place
  // across the help.
  EXPECT_EQ(record_item(records[0], PROSPECT, 1), "HalfDone");
}

// The case texts hold blanks and apostrophes, which gtest names may not, so the index serves as
// the name.
INSTANTIATE_TEST_SUITE_P(Screens, PlannerHelp, ::testing::ValuesIn(planner_cases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The help opens in the middle of a number: 12 before it and 3 after it must give 123.00, not two
// amounts.
TEST(ProgramHelp, TheExpenseDayGoesOnInTheSameLine) {
  expense_e2e::ExpenseDir d;
  torva_test::copy_files(TORVA_BIN_DIR, d.dir, HELP_FILES);
  ASSERT_EQ(d.today("1996-12-17", "type 12\nkey F10\nkey ESC\ntype 3\nkey ENTER\nkey F2\n"), 0);
  EXPECT_TRUE(d.shown("Today's expenses: type each amount on its line and press Enter;"));
  // The amount is read from byte 24 of the stored day up to the next NUL.
  EXPECT_STREQ(d.stored_day("12-17-96").c_str() + 24, "123.00");
}

struct DayCase {
  const day_e2e::Program* program;
  const char* heading;
};

TEST(ProgramHelp, TheCalendarAndTicklerDaysGoOnInTheSameLine) {
  // The type is spelled out in each element because the loop cannot deduce it from bare nested
  // braces.
  for (const DayCase& c : {DayCase{&day_e2e::CALENDAR, "Calendar Day Page"},
                           DayCase{&day_e2e::TICKLER, "Activity Tickler: Today"}}) {
    SCOPED_TRACE(c.program->exe);
    // A new directory for each program, so exactly one page is expected in each round.
    day_e2e::DayDir d;
    torva_test::copy_files(TORVA_BIN_DIR, d.dir, HELP_FILES);
    ASSERT_EQ(d.today(*c.program, "1996-12-17", "type Half\nkey F10\nkey ESC\ntype Done\nkey ENTER\nkey F2\n"), 0);
    EXPECT_TRUE(d.shown(c.heading));
    const std::vector<day_e2e::Page> pages = d.pages(*c.program);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines[0], "HalfDone");
  }
}

// No help file is copied here. F10 brings up the message box instead, and Enter closes it; the
// form must then look as before and take Done in the same field.
TEST(ProgramHelp, WithoutTheHelpFileItsBoxShowsAndTheScreenGoesOn) {
  PlannerDir d;
  const std::string script = "key 1\ntype Half\nsnap before.png\nkey F10\nkey ENTER\nsnap after.png\ntype Done\nkey F2\n";
  ASSERT_EQ(d.run({"TORVA11.EXE", "0", "15", "0", "1", "ACME", "1", "1"}, script), 0);
  EXPECT_TRUE(d.shown("Database Doesn't Exist"));
  EXPECT_TRUE(d.read("before.png") == d.read("after.png"));
  auto records = d.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(record_item(records[0], PROSPECT, 1), "HalfDone");
}

// Help is opened twice, first in the date menu before anything is chosen, then in the middle of a
// field of the meeting screen. The four date keys work only if the menu is back in its first state
// after the help.
TEST(ProgramHelp, TheCallReportsDateMenuAndMeetingScreenGoOnInTheSameField) {
  callreport_e2e::CallReportDir d;
  torva_test::copy_files(TORVA_BIN_DIR, d.dir, HELP_FILES);
  // 12-17-96 in the date menu: year C, month L, day 1 7.
  ASSERT_EQ(d.new_report("ACME  TOOL CO", "key F10\nkey ESC\nkey C\nkey L\nkey 1\nkey 7\ntype Half\nkey F10\n"
                                          "key ESC\ntype Done\nkey ENTER\nkey F2\n"),
            0);
  EXPECT_TRUE(d.shown("Choose the date of the call: the year, then the month, then the day."));
  EXPECT_TRUE(d.shown("The meeting: who you met and their titles, the products you discussed"));
  EXPECT_EQ(callreport_e2e::text_at(d.only(), callreport_e2e::AT_PARTICIPANTS), "HalfDone");
}

TEST(ProgramHelp, TheTicklerDateListGoesOnAfterItsHelp) {
  day_e2e::DayDir d;
  torva_test::copy_files(TORVA_BIN_DIR, d.dir, HELP_FILES);
  // The first run stores a page for 12-17-96, which gives the date list of the second run an entry
  // to open.
  ASSERT_EQ(d.today(day_e2e::TICKLER, "1996-12-17", "type Half\nkey ENTER\nkey F2\n"), 0);
  ASSERT_EQ(d.run(day_e2e::TICKLER, {"3", "5", "0", "0", "1", "0", "1"}, "1996-12-18",
                  "key F10\nkey ESC\nkey a\nkey ESC\n"),
            0);
  EXPECT_TRUE(d.shown("Every day that has a tickler page is listed here, sixteen at a time."));
  EXPECT_TRUE(d.shown("Half")) << "the letter after the help opens the page";
}

}  // namespace
