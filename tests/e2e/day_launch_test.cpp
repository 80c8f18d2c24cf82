// The calendar and tickler programs in each of their launch codes: the
// screen each opens first and the vector each hands back to the shell.
#include "tests/e2e/day_run.h"

namespace day_e2e {
namespace {

struct Launch {
  const Program* program;
  std::vector<std::string> args;   // launch code, run mode, sub-mode, mouse help, printer, import flag, pointer
  const char* script;
  const char* first_screen;        // a text the first screen shows ("" none)
  std::vector<std::string> vector;
  bool returning_message;
};

// Esc at the import's file-name prompt, then a key at its aborted box.
const char* const ABORT_IMPORT = "key ESC\nkey x\n";

class DayLaunch : public ::testing::TestWithParam<Launch> {};

TEST_P(DayLaunch, OpensItsScreenAndReturnsItsVector) {
  const Launch& l = GetParam();
  DayDir d;
  ASSERT_EQ(d.run(*l.program, l.args, "1998-12-19", l.script), 0);
  if (l.first_screen[0] != '\0') { EXPECT_TRUE(d.shown_containing(l.first_screen)) << l.first_screen; }
  EXPECT_EQ(d.exec_vector(), l.vector);
  EXPECT_EQ(d.shown("Returning To"), l.returning_message);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DayLaunch,
    ::testing::Values(
        Launch{&TICKLER, {"1", "15", "0", "0", "1", "0", "1"}, "key ESC\n", "Today's Activity Tickler", return_vector(8), true},
        Launch{&TICKLER, {"1", "15", "6", "0", "1", "0", "1"}, "key ESC\n", "", return_vector(8), true},
        Launch{&TICKLER, {"49", "15", "0", "0", "1", "1", "1"}, ABORT_IMPORT, "", return_vector(8, "49", "1"), true},
        Launch{&TICKLER, {"49", "15", "0", "0", "1", "0", "1"}, ABORT_IMPORT, "", return_vector(8, "49", "0"), true},
        Launch{&CALENDAR, {"2", "15", "1", "0", "1", "0", "1"}, "key ESC\n", "Today's Calendar Information",
               return_vector(7), true},
        Launch{&CALENDAR, {"10", "15", "1", "0", "1", "0", "1"}, "key ESC\n", "Today's Calendar Information",
               return_vector(7), true},
        Launch{&CALENDAR, {"2", "15", "2", "0", "1", "0", "1"}, "key ESC\n", "", return_vector(7), true},
        Launch{&CALENDAR, {"49", "15", "0", "0", "1", "1", "1"}, ABORT_IMPORT, "", return_vector(7, "49", "1"), true}));

TEST(DayLaunch, MouseHelpAndPointerTravelBackToTheShell) {
  DayDir d;
  ASSERT_EQ(d.run(TICKLER, {"1", "15", "0", "1", "1", "0", "2"}, "1998-12-19", "key ESC\n"), 0);
  EXPECT_EQ(d.exec_vector(), (std::vector<std::string>{"0", "TORVA.EXE", "10", "8", "1", "0", "0", "2"}));
}

}  // namespace
}  // namespace day_e2e
