// The plan list over forty plans: groups of sixteen, F4 and F6, letters and
// clicks pick the right plan, the scroll bar's arrows and thumb move through
// the groups (a thumb dragged past the last group comes back to it), a letter
// with no entry shown is refused. The picked plan is read
// back through its export (phase menu, Prospect screen, F4).
#include <algorithm>
#include <sstream>

#include "tests/e2e/planner_run.h"

namespace {

using planner_e2e::PlannerDir;

std::string customer(int n) {
  char name[16];
  snprintf(name, sizeof name, "CUST %02d", n);
  return name;
}

class PlannerList : public ::testing::Test {
 protected:
  static PlannerDir* dir;

  static void SetUpTestSuite() {
    dir = new PlannerDir;
    for (int n = 1; n <= 40; n++) ASSERT_EQ(dir->new_plan(customer(n), "type P" + std::to_string(n) + "\nkey ENTER\n"), 0);
  }
  static void TearDownTestSuite() { delete dir; }

  // Runs the list with the picking steps; the name of the exported plan.
  std::string pick(const std::string& steps) {
    dir->run({"TORVA11.EXE", "0", "5", "0", "1", "", "1", "1"}, steps + "key 1\nkey F4\nkey ESC\n");
    std::string text = dir->read("SALESPLN.TXT");
    std::filesystem::remove(dir->dir / "SALESPLN.TXT");
    return text.substr(0, text.find('\n'));
  }
};

PlannerDir* PlannerList::dir = nullptr;

TEST_F(PlannerList, KeysAndClicksPickThePlanOfTheGroupShown) {
  ASSERT_EQ(dir->record_count(), 40u);
  struct Case {
    const char* steps;
    int plan;
  };
  const Case cases[] = {
      {"key a\n", 1},
      {"key B\n", 2},
      {"key p\n", 16},
      {"key F6\nkey b\n", 18},
      {"key F6\nkey F6\nkey a\n", 33},
      {"key F6\nkey F6\nkey F6\nkey h\n", 40},
      {"key F6\nkey F4\nkey c\n", 3},
      {"key F4\nkey d\n", 4},
      {"click 400 130\n", 4},
      {"click 100 232\n", 15},
      {"click 610 240\nclick 100 115\n", 17},
      {"click 610 240\nclick 610 100\nclick 400 115\n", 2},
      {"click 390 315\nclick 390 315\nkey e\n", 37},
      {"click 250 315\nkey a\n", 1},
      {"press 610 112\nmove 610 200\nrelease 610 200\nkey a\n", 33},
      {"press 610 112\nmove 610 200\nrelease 610 200\nkey F4\nkey b\n", 18},
  };
  for (const Case& c : cases) EXPECT_EQ(pick(c.steps), customer(c.plan)) << c.steps;
}

TEST_F(PlannerList, ALetterWithoutAnEntryIsRefused) {
  EXPECT_EQ(pick("key F6\nkey F6\nkey i\nkey ENTER\nkey a\n"), customer(33));
  EXPECT_TRUE(dir->shown("Select an Entry with"));
  EXPECT_EQ(pick("key 7\nkey ENTER\nkey a\n"), customer(1));
  EXPECT_TRUE(dir->shown("Illegal Input"));
}

TEST_F(PlannerList, EscLeavesTheListForTheShell) {
  dir->run({"TORVA11.EXE", "0", "5", "0", "1", "", "1", "1"}, "key ESC\n");
  EXPECT_TRUE(dir->shown("Returning To"));
  EXPECT_FALSE(dir->exists("SALESPLN.TXT"));
  EXPECT_EQ(dir->exec_vector().at(3), "9");
  EXPECT_TRUE(dir->shown("40"));
}

// A name too long for its column stops short of the next column (and of the
// scroll bar) and still shows its plan number.
TEST(PlannerListEntries, ALongNameStaysInsideItsColumnAndKeepsItsNumber) {
  PlannerDir d;
  const std::string name = "WORLDWIDE MEGA WAREHOUSING COMPANY";
  ASSERT_EQ(d.new_plan(name), 0);
  ASSERT_EQ(d.new_plan(name), 0);
  d.run({"TORVA11.EXE", "0", "5", "0", "1", "", "1", "1"}, "key ESC\n");
  std::istringstream log(d.read("text.log"));
  std::string line;
  int left_max = 0, right_max = 0;
  std::string right_text;
  while (std::getline(log, line)) {
    int x = 0, y = 0;
    char font[16] = {};
    if (sscanf(line.c_str(), "%d\t%d\t%15s", &x, &y, font) != 3 || y != 110 || std::string(font) != "HLV13") continue;
    std::string text = line.substr(line.rfind('\t') + 1);
    if (x >= 85 && x < 340) left_max = std::max(left_max, x);
    if (x >= 350) {
      right_max = std::max(right_max, x);
      right_text += text;
    }
  }
  EXPECT_GT(left_max, 250);
  EXPECT_LT(left_max, 320);
  EXPECT_LT(right_max, 596);
  ASSERT_GE(right_text.size(), 2u);
  EXPECT_EQ(right_text.substr(right_text.size() - 2), "-2");
  EXPECT_EQ(right_text.substr(0, 10), name.substr(0, 10));
}

}  // namespace
