// The planner's start and its Select Phase Menu: launch code "49", the
// digits each form of the menu takes, clicks on its boxes, Esc.
#include <algorithm>

#include "tests/e2e/planner_run.h"

namespace {

using planner_e2e::PlannerDir;

// The script is empty, so the run must end by itself, without a key, and hand back exactly this
// exec vector.
TEST(PlannerMenu, LaunchCode49ReturnsAtOnce) {
  PlannerDir d;
  EXPECT_EQ(d.run({"TORVA11.EXE", "49", "5", "1", "1", "", "1", "2"}, ""), 0);
  std::vector<std::string> back = {"0", "TORVA.EXE", "10", "9", "1", "0", "0", "2"};
  EXPECT_EQ(d.exec_vector(), back);
  EXPECT_TRUE(d.shown("Returning To"));
  EXPECT_FALSE(d.shown("Please Make a Selection"));
}

// ENTER answers the box that key 6 brings up, so that ESC reaches the menu. Nothing was saved on
// the way, so no plan file may exist afterwards.
TEST(PlannerMenu, DigitSixIsRefusedOutsidePrintingAndEscLeaves) {
  PlannerDir d;
  EXPECT_EQ(d.run({"TORVA11.EXE", "0", "15", "0", "1", "ACME", "1", "1"}, "key 6\nkey ENTER\nkey ESC\n"), 0);
  EXPECT_TRUE(d.shown("Illegal Input"));
  EXPECT_TRUE(d.shown("Returning To"));
  EXPECT_FALSE(d.exists("SALESPLN.TDB"));
}

TEST(PlannerMenu, ClicksOnThePrintMenusBoxesChooseTheirPhase) {
  PlannerDir d;
  ASSERT_EQ(d.new_plan("ACME", "type Widgets\nkey ENTER\n"), 0);
  struct Case {
    const char* clicks;
    int form_feeds;
    const char* heading;
  };
  // In the last case the two clicks must print nothing: key 4 accounts for the single form feed.
  const Case cases[] = {
      {"click 460 219\n", 2, "PROSPECT PHASE"},
      {"click 180 219\n", 1, "CLOSING PHASE"},
      {"click 320 145\nclick 320 230\nkey 4\n", 1, "COMMIT PHASE"},
  };
  for (const Case& c : cases) {
    // The cases share one folder, so a print file left by the case before could pass for this
    // one's output.
    std::filesystem::remove(d.dir / "SALESPLN.PRN");
    d.run({"TORVA11.EXE", "0", "10", "0", "2", "", "1", "1"}, std::string("key a\n") + c.clicks);
    std::string prn = d.read("SALESPLN.PRN");
    EXPECT_EQ(std::count(prn.begin(), prn.end(), '\f'), c.form_feeds) << c.clicks;
    EXPECT_NE(prn.find(c.heading), std::string::npos) << c.clicks;
  }
}

// BETA is saved first, so getting ACME's text shows that key order decides, not the order of
// saving.
TEST(PlannerMenu, RunMode20EditsTheFirstPlanInKeyOrder) {
  PlannerDir d;
  ASSERT_EQ(d.new_plan("BETA", "type Second\nkey ENTER\n"), 0);
  ASSERT_EQ(d.new_plan("ACME", "type First\nkey ENTER\n"), 0);
  d.run({"TORVA11.EXE", "0", "20", "0", "1", "", "1", "1"}, "key 1\nkey F4\nkey ESC\n");
  const std::string start = "ACME\nPROSPECT PHASE\nFirst\nQUALIFY PHASE\n";
  // Only the start is compared; a missing or shorter export simply fails to match.
  EXPECT_EQ(d.read("SALESPLN.TXT").substr(0, start.size()), start);
  EXPECT_FALSE(d.shown_containing("Select Customer"));
}

}  // namespace
