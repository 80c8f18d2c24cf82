// The mouse-help dispatcher of the expense build and the expense program's
// key and list painters: the phase families are frames only, the texts
// that differ from the shared ones, the phone list's Esc, and the picture
// put back exactly by the erase.
#include <gtest/gtest.h>

#include "framework/frame/run_state.h"
#include "framework/windows/mouse_help.h"
#include "tests/framework/frame_fixture.h"

namespace {

struct Case {
  int16_t code, program, run_mode;
  std::vector<const char*> shown;
  std::vector<const char*> not_shown;
};

TEST(ExpensePrompts, TextsByCode) {
  const Case cases[] = {
      {98, PROGRAM_EXPENSE, RUN_MODE_NEW, {"mouse help"}, {"Phase"}},
      {905, PROGRAM_EXPENSE, RUN_MODE_NEW, {"mouse help"}, {"Phase"}},
      {8, PROGRAM_EXPENSE, RUN_MODE_NEW, {"SAVE", "and  ", "EXIT ", "Information", "Entry Screen"}, {}},
      {20, PROGRAM_EXPENSE, RUN_MODE_NEW, {"Expense Report", "Main Menu"}, {"Selection "}},
      {20, PROGRAM_PHONE, RUN_MODE_NEW, {"EXIT", "Selection "}, {"Expense Report"}},
      {3103, PROGRAM_PHONE, RUN_MODE_PRINT, {"Print ", "Report(s)"}, {"Transfer "}},
      {3101, PROGRAM_EXPENSE, RUN_MODE_NEW, {"Print ", "Calendar Events"}, {"Transfer "}},
      {3022, PROGRAM_EXPENSE, RUN_MODE_NEW, {"Print", "Employee Information", "Without Saving"}, {}},
      {21, PROGRAM_EXPENSE, RUN_MODE_NEW, {"SAVE", "Entry Screen"}, {"Information"}},
      {400, PROGRAM_EXPENSE, RUN_MODE_NEW, {"Up Arrow to Scroll Up", "Names "}, {"Customer Name List"}},
      {403, PROGRAM_EXPENSE, RUN_MODE_NEW, {"Dates ", "Date List"}, {}},
      {33, PROGRAM_EXPENSE, RUN_MODE_NEW, {"HELP "}, {}},
  };
  for (const Case& c : cases) {
    frame_test::start_headless("");
    program_number = c.program;
    run_mode = c.run_mode;
    frame_test::paint_pattern(0);
    const std::vector<uint8_t> before = frame_test::page_copy(0);
    show_mouse_help(c.code, 200, 150);
    for (const char* t : c.shown) EXPECT_TRUE(frame_test::logged(t)) << c.code << ": " << t;
    for (const char* t : c.not_shown) EXPECT_FALSE(frame_test::logged(t)) << c.code << ": " << t;
    show_mouse_help(MH_ERASE, 200, 150);
    EXPECT_EQ(frame_test::page_copy(0), before) << c.code;
  }
}

}  // namespace
