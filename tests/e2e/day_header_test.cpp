// The header of the calendar and tickler programs: the keycons hidden and
// shown again, an icon switched to its keycon and back, and the mouse-help
// prompts over the day lines, each leaving the picture as it was.
#include "tests/e2e/day_run.h"

namespace day_e2e {
namespace {

// A snapshot is taken at the program's next poll; two Ins keys first let
// the page be drawn and the field editor wait before the picture is kept.

std::vector<std::string> mouse_help_on(const Program& p) {
  if (&p == &TICKLER) return {"1", "15", "0", "1", "1", "0", "1"};
  return {"2", "15", "1", "1", "1", "0", "1"};
}

TEST(DayHeader, KeyconsHiddenAndShownAgainGiveThePictureBack) {
  for (const Program* p : {&CALENDAR, &TICKLER}) {
    DayDir d;
    ASSERT_EQ(d.today(*p, "1998-12-19", "key INS\nkey INS\nsnap before.png\nclick 550 58\nsnap hidden.png\nclick 600 318\nsnap after.png\nkey ESC\n"), 0);
    EXPECT_EQ(d.pixels_differing("before.png", "after.png"), 0) << p->exe;
    EXPECT_GT(d.pixels_differing("before.png", "hidden.png"), 0) << p->exe;
    // The choice is kept in the organizer parameters: shown again.
    EXPECT_EQ(static_cast<uint8_t>(d.read("TRVPARAM.TDB")[30]), 0u) << p->exe;
  }
}

// The planner's phase screens redraw their header through the same switch.
TEST(DayHeader, ThePlannersHeaderIsRedrawnByTheKeyconSwitch) {
  const Program planner = {"TORVA11.EXE", "SALESPLN.TDB", 1192, 26, 0};
  DayDir d;
  ASSERT_EQ(d.run(planner, {"0", "15", "0", "1", "Acme", "1", "1"}, "1998-12-19",
                  "key 1\nkey INS\nkey INS\nsnap before.png\nclick 550 58\nkey INS\nkey INS\nsnap hidden.png\n"
                  "click 600 318\nkey INS\nkey INS\nsnap after.png\nkey ESC\nkey ESC\n"),
            0);
  EXPECT_GT(d.pixels_differing("before.png", "hidden.png"), 0);
  EXPECT_EQ(d.pixels_differing("before.png", "after.png"), 0);
}

TEST(DayHeader, HiddenKeyconsAreKeptAndTheIconsAnswerInTheBottomRow) {
  DayDir d;
  ASSERT_EQ(d.today(TICKLER, "1998-12-19", "click 550 58\nkey ESC\n"), 0);
  ASSERT_EQ(d.today(TICKLER, "1998-12-19", "key INS\nkey INS\nsnap hidden.png\nrclick 320 318\nsnap keycon.png\nrclick 320 318\nsnap back.png\nkey ESC\n"),
            0);
  EXPECT_GT(d.pixels_differing("hidden.png", "keycon.png"), 0);
  EXPECT_EQ(d.pixels_differing("hidden.png", "back.png"), 0);
}

TEST(DayHeader, ARightClickSwitchesAnIconToItsKeyconAndBack) {
  for (const Program* p : {&CALENDAR, &TICKLER}) {
    for (int x : {120, 170, 50}) {
      DayDir d;
      const std::string at = std::to_string(x) + " 58";
      ASSERT_EQ(d.today(*p, "1998-12-19", "key INS\nkey INS\nsnap before.png\nrclick " + at + "\nsnap keycon.png\nrclick " + at + "\nsnap after.png\nkey ESC\n"),
                0);
      EXPECT_GT(d.pixels_differing("before.png", "keycon.png"), 0) << p->exe << " x " << x;
      EXPECT_EQ(d.pixels_differing("before.png", "after.png"), 0) << p->exe << " x " << x;
    }
  }
}

TEST(DayHeader, MouseHelpOverTheLinesShowsTheLinePromptAndLeavesNoTrace) {
  for (const Program* p : {&CALENDAR, &TICKLER}) {
    DayDir d;
    const int y = p == &TICKLER ? 113 : 120;
    // A prompt is drawn after the mouse query that saw the pointer move, so
    // a second small move comes before each snapshot.
    const std::string line = std::to_string(y);
    const std::string script = "move 600 250\nkey INS\nkey INS\nsnap before.png\nmove 200 " + line + "\nmove 201 " + line +
                               "\nsnap line.png\nmove 200 " + std::to_string(y + 22) +
                               "\nmove 600 250\nmove 601 250\nsnap after.png\nkey ESC\n";
    ASSERT_EQ(d.run(*p, mouse_help_on(*p), "1998-12-19", script), 0);
    EXPECT_GT(d.pixels_differing("before.png", "line.png"), 0) << p->exe;
    EXPECT_EQ(d.pixels_differing("before.png", "after.png"), 0) << p->exe;
  }
}

// The tickler program draws the plain words of its own prompts in colour 8,
// the calendar program in colour 5: the dialer icon's prompt, and the
// "Type " of the previous-day key (its other words are the shared lines').
TEST(DayHeader, TheProgramsOwnPromptsUseTheirPlainColour) {
  struct Place {
    int x, y, box_x, box_y;
  };
  for (const Place& at : {Place{170, 58, 100, 81}, Place{260, 310, 196, 240}}) {
    for (const Program* p : {&CALENDAR, &TICKLER}) {
      DayDir d;
      const std::string move = std::to_string(at.x) + " " + std::to_string(at.y);
      const std::string again = std::to_string(at.x + 1) + " " + std::to_string(at.y);
      ASSERT_EQ(d.run(*p, mouse_help_on(*p), "1998-12-19",
                      "move 600 250\nkey INS\nkey INS\nmove " + move + "\nmove " + again + "\nsnap box.png\nkey ESC\n"),
                0);
      const long grey = d.pixels_of_colour("box.png", 0x555555, at.box_x + 4, at.box_y + 13, at.box_x + 146, at.box_y + 53);
      const long plain = d.pixels_of_colour("box.png", 0xAA00AA, at.box_x + 4, at.box_y + 13, at.box_x + 146, at.box_y + 53);
      if (p == &TICKLER)
        EXPECT_GT(grey, 0) << p->exe << " at " << move;
      else
        EXPECT_EQ(grey, 0) << p->exe << " at " << move;
      if (at.y == 310) { EXPECT_GT(plain, 0) << p->exe; }
    }
  }
}

}  // namespace
}  // namespace day_e2e
