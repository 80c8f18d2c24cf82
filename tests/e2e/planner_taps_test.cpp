// Quick clicks on the phase screens: a press and release that both fall
// between two polls of the field editor (a touchpad tap) pick a field, press
// a bar key or an icon just as a slow click does.
#include "tests/e2e/planner_run.h"

namespace {

using planner_e2e::PlannerDir;
using planner_e2e::record_item;

constexpr size_t PROSPECT = 74;

// A new plan from the shell with mouse help off, then the Prospect screen.
const std::vector<std::string> NEW_PLAN = {"TORVA11.EXE", "0", "15", "0", "1", "ACME", "1", "1"};

struct TapCase {
  const char* what;
  const char* script;   // after the Prospect screen is open; must end the program
  int item;             // the Prospect item that holds "Funded q3", 0 none
  const char* mouse_help;   // handed back to the shell
};

const TapCase tap_cases[] = {
    {"a field", "tap 400 145\ntype Funded q3\nkey F2\n", 5, "0"},
    {"a bar key", "type Funded q3\ntap 206 315\n", 1, "0"},
    {"an icon", "tap 600 60\ntype Funded q3\nkey F2\n", 1, "1"},
};

TEST(PlannerTaps, TapOnAFieldABarKeyAndAnIcon) {
  for (const TapCase& c : tap_cases) {
    SCOPED_TRACE(c.what);
    PlannerDir d;
    ASSERT_EQ(d.run(NEW_PLAN, std::string("key 1\n") + c.script), 0);
    auto records = d.records();
    ASSERT_EQ(records.size(), 1u);
    for (int item = 1; item <= 6; ++item)
      EXPECT_EQ(record_item(records[0], PROSPECT, item), item == c.item ? "Funded q3" : "") << item;
    std::vector<std::string> back = d.exec_vector();
    ASSERT_GE(back.size(), 5u);
    EXPECT_EQ(back[4], c.mouse_help);
  }
}

}  // namespace
