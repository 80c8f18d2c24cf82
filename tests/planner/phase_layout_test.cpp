// The labels of the phase screens and where their fields lie.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/frame/run_state.h"
#include "programs/planner/phase_screens.h"
#include "programs/planner/plan_records.h"

namespace {

// Items count from 0 within a set. A label may be spread over two items, as "Products of" and
// "Interest:" are in set 1, so a change to one half must keep the other in step.
TEST(PhaseLabels, AreComposedFromTheirStoredTexts) {
  run_state_reset();
  struct Case {
    int16_t item, set;
    const char* label;
  };
  const Case cases[] = {
      {0, 0, "Customer Name:"},
      {0, 1, "Products of"},
      {1, 1, "Interest:"},
      {3, 1, "Decision Maker 1:"},
      {5, 1, "Decision Maker 2:"},
      {9, 1, "Influencer 2:"},
      {10, 1, "Title:"},
      {5, 2, "Competition identified and analyzed ?:"},
      {1, 4, "Contract signed ?:"},
      {2, 5, "Payment(s) scheduled ?:"},
  };
  for (const Case& c : cases) EXPECT_STREQ(phase_item_label(c.item, c.set), c.label) << c.item << "/" << c.set;
}

TEST(PhaseLayout, FieldsLieWhereTheirBoxesAreAndEditTheirItems) {
  run_state_reset();
  // Gives each label its own width, so that a place computed from the wrong label shows up as a
  // wrong number.
  for (int16_t k = 0; k < 8; k++) plan_label_widths[k] = static_cast<int16_t>(100 + k);
  struct Case {
    int16_t phase, field;
    PhaseFieldPlace place;
  };
  // Phases count from 0, fields and items from 1. Phase 1 draws on two record fields: its field 8
  // is item 3 of record field 3, field 9 goes back to item 6 of record field 2, and field 10 is
  // item 4 of record field 3. With label width 105, field 9 starts at 45 + 105 + 12 = 162 and
  // shows 547 - 105 = 442.
  const Case cases[] = {
      {0, 1, {1, 1, 166, 116, 304, 137}},
      {0, 6, {1, 6, 476, 139, 614, 137}},
      {0, 7, {1, 7, 166, 162, 614, 447}},
      {0, 11, {1, 11, 466, 208, 614, 147}},
      {1, 1, {2, 1, 45 + 100 + 12, 112, 600, 547 - 100}},
      {1, 8, {3, 3, 45 + 62 + 350, 222, 45 + 210 + 350, 147}},
      {1, 9, {2, 6, 45 + 105 + 12, 244, 600, 547 - 105}},
      {1, 10, {3, 4, 45 + 62, 266, 45 + 210, 147}},
      {2, 8, {4, 8, 34 + 107 + 12, 266, 600, 553 - 107}},
      {3, 2, {5, 2, 34 + 101 + 12, 165, 600, 553 - 101}},
      {4, 3, {6, 3, 34 + 102 + 12, 228, 600, 553 - 102}},
  };
  for (const Case& c : cases) {
    PhaseFieldPlace p = phase_field_place(c.phase, c.field);
    EXPECT_EQ(p.record_field, c.place.record_field) << c.phase << "/" << c.field;
    EXPECT_EQ(p.item, c.place.item) << c.phase << "/" << c.field;
    EXPECT_EQ(p.text_x, c.place.text_x) << c.phase << "/" << c.field;
    EXPECT_EQ(p.text_y, c.place.text_y) << c.phase << "/" << c.field;
    EXPECT_EQ(p.right_limit, c.place.right_limit) << c.phase << "/" << c.field;
    EXPECT_EQ(p.shown_width, c.place.shown_width) << c.phase << "/" << c.field;
  }
}

TEST(PlanKeys, HoldTheCutNameTheSeparatorAndFiveDigits) {
  run_state_reset();
  char key[PLAN_KEY_SIZE];
  build_plan_key(key, "ACME CORP", 7);
  // Nine letters, the separator and five digits make 15 characters; the 16th byte compared is the
  // terminator. The literal is split because the hex escape would otherwise take in the digits
  // that follow it.
  EXPECT_EQ(std::string(key, 16), std::string("ACME CORP\x7f" "00007", 15) + '\0');
  std::string long_name(80, 'L');
  build_plan_key(key, long_name.c_str(), 9999);
  // The name gives way, never the number: 80 letters are cut to 67, and 9999 is still padded to
  // five digits.
  EXPECT_EQ(std::string(key), std::string(67, 'L') + "\x7f" "09999");
  char name[PLAN_KEY_SIZE];
  plan_key_name(key, name, sizeof name, PLAN_SHOWN_NAME_MAX);
  EXPECT_EQ(std::string(name), std::string(67, 'L'));
  // The result counts from 0, like the phase given to phase_field_place, and is -1 for a screen of
  // no phase.
  EXPECT_EQ(phase_of_screen(942), 3);
  EXPECT_EQ(phase_of_screen(911), 0);
  EXPECT_EQ(phase_of_screen(99), -1);
}

}  // namespace
