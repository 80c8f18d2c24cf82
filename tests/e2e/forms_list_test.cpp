// The test form's list screen end to end: arrow steps and the thumb drag
// move through the groups, and the hover prompts of the header switches, the
// scroll bar and the bar keys put the picture back when the pointer leaves.
#include "forms_run.h"

using forms_e2e::FormDir;
using forms_e2e::idle;

namespace {

std::vector<std::string> list_args(int count) { return {"99", "5", std::to_string(count), "15", "9"}; }

}  // namespace

TEST(FormsList, ArrowsStepThroughTheGroups) {
  FormDir d;
  ASSERT_EQ(d.run(list_args(40), "click 610 244\nclick 610 244\nclick 610 100\nclick 610 100\nclick 610 100\nkey ESC\n"),
            0);
  const std::vector<std::string> r = d.results();
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0].substr(0, 8), "group=2 ");
  EXPECT_EQ(r[1].substr(0, 8), "group=3 ");
  EXPECT_EQ(r[2].substr(0, 8), "group=2 ");
  EXPECT_EQ(r[3].substr(0, 8), "group=1 ");
  EXPECT_EQ(r[4].substr(0, 8), "group=1 ");   // not above the first
  EXPECT_TRUE(d.shown("Group 3 entry p"));
}

TEST(FormsList, ThumbDragFollowsThePointer) {
  FormDir d;
  ASSERT_EQ(d.run(list_args(2000), "press 610 115\nmove 610 140\nmove 610 170\nrelease 610 170\n" + idle(3) +
                                       "key ESC\n"),
            0);
  const std::vector<std::string> r = d.results();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r[0].substr(0, 9), "group=60 ");
}

TEST(FormsList, HoverPromptsRestoreThePicture) {
  struct Case {
    int x, y;
    const char* prompt;
  } cases[] = {
      {590, 60, "Turns Mouse Help"},          // header icon
      {540, 60, "Turns Keycon Display"},      // keycon switch
      {610, 100, "Up Arrow to Scroll Up"},    // scroll bar
      {120, 300, "Planner "},                 // the Esc bar key
      {380, 300, "Next "},                    // the F6 bar key
  };
  for (const Case& c : cases) {
    FormDir d;
    const std::string a = (d.dir / "a.png").string();
    const std::string b = (d.dir / "b.png").string();
    const std::string script = forms_e2e::hover_script(a, b, c.x, c.y, 300, 260);
    ASSERT_EQ(d.run(list_args(40), script, {"FORMTEST_HELP=1"}), 0);
    EXPECT_TRUE(d.shown(c.prompt)) << c.prompt;
    EXPECT_EQ(forms_e2e::slurp(a), forms_e2e::slurp(b)) << c.prompt;
  }
}
