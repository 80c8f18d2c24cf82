// The accessory sub-menu of the expense build: the calendar's and the
// tickler's main menus, the Exit box at x 220 whatever the run mode, '5'
// refused, no phase menu for the host program's own number.
#include <gtest/gtest.h>

#include "framework/frame/run_state.h"
#include "framework/menus/accessory_menu.h"
#include "tests/framework/frame_fixture.h"

namespace {

TEST(ExpenseAccessoryMenu, FormsKeysAndTheExitBox) {
  struct Case {
    int16_t program, run_mode;
    const char* script;
    int16_t chosen_mode, submode;
    const char* title;
    const char* item;
    bool illegal;
  };
  const Case cases[] = {
      {PROGRAM_CALENDAR, RUN_MODE_PRINT, "click 300 215\n", RUN_MODE_LEAVE, 0, " Calendar  Main Menu ", "Today's Calendar", false},
      {PROGRAM_CALENDAR, RUN_MODE_EDIT, "click 300 215\n", RUN_MODE_LEAVE, 0, " Calendar  Main Menu ", "Today's Calendar", false},
      {PROGRAM_TICKLER, RUN_MODE_PRINT, "click 300 215\n", RUN_MODE_LEAVE, 0, " Activity Tickler  Main Menu ", "Print Tickler",
       false},
      {PROGRAM_CALENDAR, RUN_MODE_NEW, "key 5\nkey SPACE\nkey 1\n", RUN_MODE_NEW, 1, " Calendar  Main Menu ", "Today's Calendar",
       true},
      {PROGRAM_TICKLER, RUN_MODE_NEW, "key 2\n", RUN_MODE_NEW, 6, " Activity Tickler  Main Menu ", "Print Tickler", false},
      // The host's own number has no phase menu here: the tickler's form.
      {PROGRAM_EXPENSE, RUN_MODE_NEW, "key ESC\n", RUN_MODE_LEAVE, 0, " Activity Tickler  Main Menu ", "Print Tickler", false},
  };
  for (const Case& c : cases) {
    frame_test::start_headless(c.script);
    program_number = c.program;
    run_mode = c.run_mode;
    accessory_submode = 42;
    EXPECT_EQ(run_main_menu(), 0) << c.script;
    EXPECT_EQ(run_mode, c.chosen_mode) << c.program << " " << c.script;
    EXPECT_EQ(accessory_submode, c.submode) << c.program << " " << c.script;
    EXPECT_TRUE(frame_test::logged(c.title)) << c.title;
    EXPECT_TRUE(frame_test::logged(c.item)) << c.item;
    EXPECT_EQ(frame_test::logged("Illegal Input"), c.illegal) << c.script;
    EXPECT_EQ(hover_row, 0);
  }
}

}  // namespace
