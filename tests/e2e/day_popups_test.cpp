// The desk accessories over the day screens of the activity tickler and the
// calendar programs: the form keeps its own date however the accessory moved
// through the days, an accessory never opens over its own program, and
// without any store the day screen is drawn again when the accessory ends.
#include "tests/e2e/day_run.h"

namespace {

using day_e2e::CALENDAR;
using day_e2e::DayDir;
using day_e2e::TICKLER;

// The last long date drawn in the day screens' heading.
std::string last_heading(const DayDir& d) {
  std::string last;
  for (const std::string& t : d.texts())
    if (t.find(", 1998") != std::string::npos) last = t;
  return last;
}

TEST(DayPopups, TheFormKeepsItsDateWhileTheCalendarMoves) {
  DayDir d;
  ASSERT_EQ(d.today(TICKLER, "1998-12-19",
                    "snap before.png\nkey F11\nkey 1\nkey F8\nkey F8\nsnap moved.png\nkey ESC\nkey ESC\n"
                    "snap after.png\nkey F8\nsnap next.png\nkey ESC\n"),
            0);
  EXPECT_TRUE(d.shown("Monday - December 21, 1998"));   // the calendar's third day
  EXPECT_TRUE(d.read("before.png") == d.read("after.png"));
  EXPECT_EQ(last_heading(d), "Sunday - December 20, 1998");   // F8 on the tickler's own 19th
}

TEST(DayPopups, AnAccessoryNeverOpensOverItsOwnProgram) {
  struct Case {
    const day_e2e::Program* program;
    const char* key;
  } cases[] = {{&CALENDAR, "F11"}, {&TICKLER, "F12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    DayDir d;
    d.today(*c.program, "1998-12-19", std::string("snap before.png\nkey ") + c.key + "\nsnap after.png\nkey ESC\n");
    EXPECT_TRUE(d.read("before.png") == d.read("after.png"));
    EXPECT_FALSE(d.shown_containing("  Main Menu"));   // the accessory menus' titles
  }
}

TEST(DayPopups, WithoutAStoreTheDayScreenIsDrawnAgain) {
  DayDir d;
  torva_test::write_file(d.dir / "VIDEOBUF", "a plain file");
  ASSERT_EQ(d.today(TICKLER, "1998-12-19", "snap before.png\nkey F11\nkey ESC\nsnap after.png\nkey ESC\n",
                    {"TORVA_XMS_KB=0"}),
            0);
  EXPECT_TRUE(d.shown_containing("Calendar  Main Menu"));
  EXPECT_EQ(d.pixels_differing("before.png", "after.png"), 0);
  EXPECT_EQ(d.read("VIDEOBUF"), "a plain file");
}

}  // namespace
