// The screen-kind tests over the screen codes of the suite.
#include <gtest/gtest.h>

#include "framework/frame/codes.h"
#include "framework/frame/run_state.h"

namespace {

// The answers expected for one screen code. A phase of -1 means that the screen belongs to no
// phase, and is_phase_screen must agree with that.
struct Kinds {
  int16_t screen;
  bool day, review, entry;
  int16_t phase;
  bool box_field;
};

// For the phase screens the tens digit gives the phase, counted from 0, and the last digit the
// kind: 941 is entry in phase 3, 952 is review in phase 4. 920 and 953 sit just outside the pairs
// ending in 1 and 2 and must match nothing. A day screen is also an entry or a review screen.
const Kinds CASES[] = {
    {SCREEN_CALENDAR_ENTRY, true, false, true, -1, false},
    {SCREEN_CALENDAR_REVIEW, true, true, false, -1, false},
    {SCREEN_TICKLER_ENTRY, true, false, true, -1, false},
    {SCREEN_TICKLER_REVIEW, true, true, false, -1, false},
    {SCREEN_CALL_FIRST_NEW, false, false, true, -1, false},
    {SCREEN_CALL_FIRST_STORED, false, true, false, -1, false},
    {SCREEN_CALL_SECOND_NEW, false, false, true, -1, false},
    {SCREEN_CALL_SECOND_STORED, false, true, false, -1, false},
    {911, false, false, true, 0, false},
    {912, false, true, false, 0, false},
    {941, false, false, true, 3, false},
    {952, false, true, false, 4, false},
    {SCREEN_PHASE_MENU, false, false, false, -1, false},
    {920, false, false, false, -1, false},
    {953, false, false, false, -1, false},
    {SCREEN_LIST, false, false, false, -1, false},
    {SCREEN_AREA_CODE, false, false, false, -1, false},
    {SCREEN_BOX_FIELD_FIRST, false, false, false, -1, true},
    {SCREEN_BOX_FIELD_SECOND, false, false, false, -1, true},
    {SCREEN_LOW_BOX, false, false, false, -1, true},
};

// The tests take no argument but read the global screen_code, so it has to be set before each
// group of checks.
TEST(ScreenKinds, EachCodeIsOfItsKinds) {
  run_state_reset();
  for (const Kinds& c : CASES) {
    screen_code = c.screen;
    EXPECT_EQ(is_day_screen(), c.day) << c.screen;
    EXPECT_EQ(is_review_screen(), c.review) << c.screen;
    EXPECT_EQ(is_entry_screen(), c.entry) << c.screen;
    EXPECT_EQ(phase_of_screen(), c.phase) << c.screen;
    EXPECT_EQ(is_phase_screen(), c.phase >= 0) << c.screen;
    EXPECT_EQ(is_box_field_screen(), c.box_field) << c.screen;
  }
}

}  // namespace
