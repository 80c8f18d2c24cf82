// The menu of boxed numbered choices, driven by scripted keys and clicks:
// the accessory form of the calendar and tickler (choice into run_mode and
// accessory_submode) and the planner's Select Phase Menu (choice returned).
#include <gtest/gtest.h>

#include <string>

#include "framework/menus/accessory_menu.h"
#include "framework/frame/run_state.h"
#include "tests/framework/frame_fixture.h"

namespace {

// In this form the choice comes back through globals while the call itself returns 0, so each row
// lists the globals expected after its script has run.
TEST(AccessoryMenu, ChoicesOfTheCalendarAndTicklerMenus) {
  struct Case {
    int16_t program;
    const char* script;
    int16_t run_mode, submode, done_calendar, done_tickler;
    bool illegal;
  };
  // The same digit means different things per program: 2 gives submode 2 in the calendar and 6 in
  // the tickler. In the last row the right click at 400 160 chooses nothing, although a left click
  // there prints, and the menu waits on until the click at 100 110 picks choice 1.
  const Case cases[] = {
      {PROGRAM_CALENDAR, "key 1\n", RUN_MODE_NEW, 1, 0, 0, false},
      {PROGRAM_CALENDAR, "key 2\n", RUN_MODE_NEW, 2, 0, 0, false},
      {PROGRAM_CALENDAR, "key 3\n", RUN_MODE_EDIT, 3, 0, 0, false},
      {PROGRAM_TICKLER, "key 3\n", RUN_MODE_EDIT, 42, 0, 0, false},
      {PROGRAM_TICKLER, "key 2\n", RUN_MODE_NEW, 6, 0, 0, false},
      {PROGRAM_TICKLER, "key 4\n", RUN_MODE_PRINT, 0, 0, 0, false},
      {PROGRAM_CALENDAR, "key 5\nkey ENTER\nkey ESC\n", RUN_MODE_LEAVE, 0, 1, 0, true},
      {PROGRAM_TICKLER, "key ESC\n", RUN_MODE_LEAVE, 0, 0, 1, false},
      {PROGRAM_TICKLER, "click 300 215\n", RUN_MODE_LEAVE, 0, 0, 1, false},
      {PROGRAM_CALENDAR, "click 400 160\n", RUN_MODE_PRINT, 0, 0, 0, false},
      {PROGRAM_CALENDAR, "rclick 400 160\nclick 300 140\nclick 100 110\n", RUN_MODE_NEW, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    frame_test::start_headless(c.script);
    program_number = c.program;
    run_mode = RUN_MODE_EDIT;
    // A seed that the menu has to overwrite or leave alone. Tickler choice 3 still expects 42
    // afterwards, so an edit there keeps the submode it came in with, while print and leave expect
    // 0.
    accessory_submode = 42;
    accessory_done[0] = accessory_done[1] = 0;
    EXPECT_EQ(run_main_menu(), 0) << c.script;
    EXPECT_EQ(run_mode, c.run_mode) << c.program << ": " << c.script;
    EXPECT_EQ(accessory_submode, c.submode) << c.program << ": " << c.script;
    // Slot 1 belongs to the calendar and slot 0 to the tickler; leaving sets the slot of the
    // running program and the other must stay 0.
    EXPECT_EQ(accessory_done[1], c.done_calendar) << c.script;
    EXPECT_EQ(accessory_done[0], c.done_tickler) << c.script;
    // Compared both ways, so a valid choice that raises the message fails just like a wrong key
    // that passes without it.
    EXPECT_EQ(frame_test::logged("Illegal Input"), c.illegal) << c.script;
    EXPECT_EQ(screen_code, c.program == PROGRAM_CALENDAR ? 81 : 91);
  }
}

// The result is the character of the digit, '6' and not the number 6, and menu_choice must hold
// the same value.
TEST(AccessoryMenu, ThePhaseMenuReturnsTheChosenDigit) {
  struct Case {
    int16_t run_mode;
    const char* script;
    int16_t choice;
    const char* help;
  };
  // Boxes move with the run mode: '5' lies at 180 219 when printing but at 320 219 for a new plan.
  // A 6 is no choice for a new plan, so the menu stays up until the 2.
  const Case cases[] = {
      {RUN_MODE_PRINT, "key 6\n", '6', "088"},
      {RUN_MODE_PRINT, "click 460 219\n", '6', "088"},
      {RUN_MODE_PRINT, "click 180 219\n", '5', "088"},
      {RUN_MODE_NEW, "click 320 219\n", '5', "065"},
      {RUN_MODE_NEW, "key 6\nkey ENTER\nkey 2\n", '2', "065"},
      {RUN_MODE_EDIT, "click 460 315\n", '5', "089"},
      // No help file here: Esc answers the box that says so.
      {RUN_MODE_EDIT, "key F10\nkey ESC\nkey 3\n", '3', "089"},
  };
  for (const Case& c : cases) {
    frame_test::start_headless(c.script);
    program_number = PROGRAM_PLANNER;
    run_mode = c.run_mode;
    // Cleared so that an id left by an earlier case cannot satisfy the help check below.
    help_screen_id[0] = '\0';
    menu_choice = 0;
    EXPECT_EQ(run_main_menu(), c.choice) << c.script;
    EXPECT_EQ(menu_choice, c.choice) << c.script;
    EXPECT_EQ(screen_code, 901);
    // The help id is compared just for scripts that press F10; in the other rows the help column
    // is not tested.
    if (std::string(c.script).find("F10") != std::string::npos) {
      EXPECT_STREQ(help_screen_id, c.help);
    }
  }
}

TEST(AccessoryMenu, ThePhaseMenusBoxesAndBarKeysShowTheirPrompts) {
  std::string settle;
  // Twelve waits keep the pointer resting on its spot before the 6 ends the menu, which gives the
  // prompt time to appear.
  for (int i = 0; i < 12; i++) settle += "wait 1\n";
  struct Case {
    const char* at;        // over the box of item 6 or the bar's '6' key
    const char* source;    // the third line of the prompt
  };
  const Case cases[] = {
      {"460 219", "Button on Menu Box"},
      {"500 310", "Button on the "},
  };
  for (const Case& c : cases) {
    frame_test::start_headless(std::string("move ") + c.at + "\n" + settle + "key 6\n");
    program_number = PROGRAM_PLANNER;
    run_mode = RUN_MODE_PRINT;
    keycon_display = KEYCONS_SHOWN;
    mouse_help_on = 1;
    EXPECT_EQ(run_main_menu(), '6') << c.at;
    // Switched off again because it is a global that would carry over into later tests.
    mouse_help_on = 0;
    EXPECT_TRUE(frame_test::logged(c.source)) << c.at;
    EXPECT_TRUE(frame_test::logged("Print ")) << c.at;
    EXPECT_TRUE(frame_test::logged("All")) << c.at;
  }
}

}  // namespace
