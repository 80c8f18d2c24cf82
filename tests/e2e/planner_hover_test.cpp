// Mouse help on the planner's screens: with mouse help on, the pointer over
// a phase-screen field, a bar key and the plan list's up arrow shows the
// prompt of its code, and moving away puts the picture back exactly.
#include "tests/e2e/planner_run.h"

namespace {

using planner_e2e::PlannerDir;

bool has_piece(const PlannerDir& d, const std::string& piece) { return d.shown_containing(piece); }

// Steps that let the program finish what it draws before the next snapshot
// (every poll takes one step).
std::string settle() {
  std::string steps;
  for (int i = 0; i < 30; i++) steps += "wait 1\n";
  return steps;
}

// New plan, mouse help on (argv[4] "1"), the Prospect entry screen.
std::vector<std::string> new_plan_args() { return {"TORVA11.EXE", "0", "15", "1", "1", "ACME", "1", "1"}; }

TEST(PlannerHover, PhaseScreenPromptsShowAndLeaveThePictureAsItWas) {
  struct Case {
    const char* what;
    const char* screen;   // keys from the phase menu to the screen
    const char* at;       // "x y" over the zone
    const char* pieces[2];
  };
  const Case cases[] = {
      {"Products field 1", "key 1\n", "200 122", {"Product ", "in Box"}},
      {"Purchase Timeframe", "key 1\n", "400 168", {"Purchase", "Timeframe "}},
      {"Influencer 2 title", "key 1\n", "500 260", {"Influencer ", "Title "}},
      {"Esc bar key", "key 1\n", "100 310", {"Sales Cycle", "Main Menu"}},
      {"F9 bar key", "key 1\n", "430 310", {"Switch", "Qualify"}},
      {"Qualify second name of the first row", "key 2\n", "350 228", {"Name ", "in Box"}},
      {"Qualify sixth question", "key 2\n", "560 250", {"Status", "in Box"}},
      {"Verify eighth question", "key 3\n", "560 272", {"Status", "in Box"}},
      {"Closing third question", "key 5\n", "560 234", {"Status", "in Box"}},
  };
  // (300, 95) lies in no zone of any phase screen.
  for (const Case& c : cases) {
    PlannerDir d;
    std::string script = std::string(c.screen) + "move 300 95\n" + settle() + "snap before.png\nmove " + c.at +
                         "\n" + settle() +
                         "snap during.png\nmove 300 95\n" + settle() + "snap after.png\nkey ESC\n";
    d.run(new_plan_args(), script);
    for (const char* piece : c.pieces) EXPECT_TRUE(has_piece(d, piece)) << c.what << ": " << piece;
    std::string before = d.read("before.png");
    ASSERT_FALSE(before.empty()) << c.what;
    EXPECT_TRUE(d.read("during.png") != before) << c.what;
    EXPECT_TRUE(d.read("after.png") == before) << c.what;
  }
}

TEST(PlannerHover, ThePlanListsEntriesKeysAndArrowShowTheirPrompts) {
  PlannerDir d;
  for (int n = 0; n < 17; n++) ASSERT_EQ(d.new_plan("CUST " + std::to_string(10 + n)), 0);
  struct Case {
    const char* what;
    const char* at;
    const char* piece;
  };
  const Case cases[] = {
      {"up arrow", "610 100", "Up Arrow to Scroll Up"},
      {"entry c", "100 130", "Click Left Mouse"},
      {"F6 bar key", "380 310", "Customer"},
  };
  for (const Case& c : cases) {
    d.run({"TORVA11.EXE", "0", "5", "1", "1", "", "1", "1"},
          "move 300 270\n" + settle() + "snap before.png\nmove " + c.at + "\n" + settle() +
              "snap during.png\nmove 300 270\n" + settle() + "snap after.png\nkey ESC\n");
    EXPECT_TRUE(has_piece(d, c.piece)) << c.what;
    EXPECT_TRUE(d.read("during.png") != d.read("before.png")) << c.what;
    EXPECT_TRUE(d.read("after.png") == d.read("before.png")) << c.what;
  }
}

TEST(PlannerHover, WithMouseHelpOffNothingIsShown) {
  PlannerDir d;
  d.run({"TORVA11.EXE", "0", "15", "0", "1", "ACME", "1", "1"}, "key 1\nmove 200 122\nwait 2\nkey ESC\n");
  EXPECT_FALSE(has_piece(d, "in Box"));
}

}  // namespace
