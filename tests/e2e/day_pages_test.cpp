// Calendar and tickler pages end to end: typed and saved with their exact
// record bytes, reopened, replaced, deleted, stepped across month, year and
// range ends, the shared key of two days, and the save question.
#include "tests/e2e/day_run.h"

namespace day_e2e {
namespace {

TEST(DayPages, TodaysTicklerPageIsStoredWithItsKeyDateAndLines) {
  DayDir d;
  const std::string sixty(60, 'x');
  ASSERT_EQ(d.today(TICKLER, "1997-12-30", "type Call the bank\nkey ENTER\ntype " + sixty + "\nkey F2\n"), 0);
  EXPECT_EQ(d.exec_vector(), return_vector(8));
  std::vector<Page> pages = d.pages(TICKLER);
  ASSERT_EQ(pages.size(), 1u);
  std::string expected(502, '\0');
  expected.replace(0, 4, "1460");
  expected.replace(5, 8, "12-30-97");
  expected.replace(14, 13, "Call the bank");
  expected.replace(14 + 61, 60, sixty);
  EXPECT_EQ(pages[0].bytes, expected);
  EXPECT_TRUE(d.shown("Tuesday - December 30, 1997"));
}

TEST(DayPages, TodaysCalendarPageKeepsFortyCharactersAndShowsTheCutText) {
  DayDir d;
  const std::string forty(40, 'W');
  ASSERT_EQ(d.today(CALENDAR, "1996-12-17", "type " + forty + "Z\nkey ENTER\ntype Dentist\nkey F2\n"), 0);
  EXPECT_EQ(d.exec_vector(), return_vector(7));
  std::vector<Page> pages = d.pages(CALENDAR);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].key, "1083");
  EXPECT_EQ(pages[0].date, "12-17-96");
  EXPECT_EQ(pages[0].lines[0], forty);
  EXPECT_EQ(pages[0].bytes.substr(14, 41), forty + '\0');
  bool cut_shown = false;
  for (const std::string& t : d.texts())
    if (t.size() < 40 && t.size() > 10 && t.find_first_not_of('W') == std::string::npos) cut_shown = true;
  EXPECT_TRUE(cut_shown);
}

TEST(DayPages, EscLeavesWithoutStoringAndWithoutAQuestion) {
  DayDir d;
  ASSERT_EQ(d.today(TICKLER, "1998-03-02", "type Never kept\nkey ENTER\nkey ESC\n"), 0);
  EXPECT_FALSE(d.exists("TICKLER.TDB"));
  EXPECT_FALSE(d.shown("(Exit Does Not Save Input)"));
  EXPECT_EQ(d.exec_vector(), return_vector(8));
}

// F7 and F8 step one day; the next page is stored under its own date.
struct Step {
  const char* today;
  const char* key;
  const char* heading;
  const char* date;
};

class DayStep : public ::testing::TestWithParam<Step> {};

TEST_P(DayStep, MovesToTheNeighbouringDay) {
  const Step& s = GetParam();
  for (const Program* p : {&CALENDAR, &TICKLER}) {
    DayDir d;
    ASSERT_EQ(d.today(*p, s.today, std::string("key ") + s.key + "\ntype Stepped\nkey F2\n"), 0);
    EXPECT_TRUE(d.shown(s.heading)) << p->exe;
    std::vector<Page> pages = d.pages(*p);
    ASSERT_EQ(pages.size(), 1u) << p->exe;
    EXPECT_EQ(pages[0].date, s.date) << p->exe;
    EXPECT_EQ(pages[0].lines[0], "Stepped") << p->exe;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, DayStep,
    ::testing::Values(Step{"1998-01-31", "F8", "Sunday - February 1, 1998", "02-01-98"},
                      Step{"1998-03-01", "F7", "Saturday - February 28, 1998", "02-28-98"},
                      Step{"1997-12-31", "F8", "Thursday - January 1, 1998", "01-01-98"},
                      Step{"1998-01-01", "F7", "Wednesday - December 31, 1997", "12-31-97"},
                      Step{"1996-02-28", "F8", "Thursday - February 29, 1996", "02-29-96"}));

TEST(DayPages, RangeEndsDoNotMoveAndRingTheBell) {
  const Step ends[] = {{"1994-01-01", "F7", "Saturday - January 1, 1994", "01-01-94"},
                       {"2009-12-31", "F8", "Thursday - December 31, 2009", "12-31-09"}};
  for (const Step& s : ends) {
    DayDir d;
    ASSERT_EQ(d.today(TICKLER, s.today, std::string("key ") + s.key + "\ntype Stays\nkey F2\n"), 0);
    std::vector<Page> pages = d.pages(TICKLER);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].date, s.date);
    EXPECT_NE(d.read("stdout.txt").find('\x07'), std::string::npos);
  }
}

TEST(DayPages, ChangedPageAsksBeforeTheNextDayAndSavesOnYes) {
  DayDir d;
  // Save: the page is stored, then the next day shows and is left.
  ASSERT_EQ(d.today(CALENDAR, "1998-05-04", "type Kept\nkey F8\nkey S\nkey ESC\n"), 0);
  EXPECT_TRUE(d.shown("(Exit Does Not Save Input)"));
  EXPECT_TRUE(d.shown("Tuesday - May 5, 1998"));
  std::vector<Page> pages = d.pages(CALENDAR);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].date, "05-04-98");
  // F7 asks too.
  DayDir f;
  ASSERT_EQ(f.today(TICKLER, "1998-05-04", "type Kept\nkey F7\nkey S\nkey ESC\n"), 0);
  EXPECT_TRUE(f.shown("(Exit Does Not Save Input)"));
  EXPECT_TRUE(f.shown("Sunday - May 3, 1998"));
  ASSERT_EQ(f.pages(TICKLER).size(), 1u);
  // Exit: nothing stored.
  DayDir e;
  ASSERT_EQ(e.today(TICKLER, "1998-05-04", "type Dropped\nkey F8\nkey E\nkey ESC\n"), 0);
  EXPECT_TRUE(e.shown("(Exit Does Not Save Input)"));
  EXPECT_FALSE(e.exists("TICKLER.TDB"));
}

TEST(DayPages, AStoredPageOpensForEditingThenIsReplacedOrDeleted) {
  for (const Program* p : {&CALENDAR, &TICKLER}) {
    DayDir d;
    ASSERT_EQ(d.today(*p, "1998-06-10", "type First\nkey ENTER\ntype Second\nkey F2\n"), 0);
    // Edit Existing, change line 2, save: one record with the new text.
    ASSERT_EQ(d.today(*p, "1998-06-10", "key E\nkey DOWN\ntype  again\nkey F2\n"), 0);
    EXPECT_TRUE(d.shown_containing("Existing")) << p->exe;
    std::vector<Page> pages = d.pages(*p);
    ASSERT_EQ(pages.size(), 1u) << p->exe;
    EXPECT_EQ(pages[0].lines[0], "First") << p->exe;
    EXPECT_EQ(pages[0].lines[1], "Second again") << p->exe;
    // Delete declined, then done.
    const std::string before = d.read(p->data);
    ASSERT_EQ(d.today(*p, "1998-06-10", "key E\nkey F1\nkey N\nkey ESC\n"), 0);
    EXPECT_EQ(d.read(p->data), before) << p->exe;
    ASSERT_EQ(d.today(*p, "1998-06-10", "key E\nkey F1\nkey Y\n"), 0);
    EXPECT_TRUE(d.pages(*p).empty()) << p->exe;
  }
}

TEST(DayPages, ANewPageOverAStoredOneAsksBeforeReplacing) {
  DayDir d;
  ASSERT_EQ(d.today(TICKLER, "1998-06-10", "type Old\nkey F2\n"), 0);
  const std::string data = d.read("TICKLER.TDB");
  const std::string index = d.read("TICKLER.TDX");
  // "Other Key" at Edit Existing gives a new empty page; its save asks 650.
  ASSERT_EQ(d.today(TICKLER, "1998-06-10", "key X\ntype New\nkey F2\nkey N\nkey ESC\n"), 0);
  EXPECT_TRUE(d.shown("Already in Database"));
  EXPECT_EQ(d.read("TICKLER.TDB"), data);
  EXPECT_EQ(d.read("TICKLER.TDX"), index);
  ASSERT_EQ(d.today(TICKLER, "1998-06-10", "key X\ntype New\nkey F2\nkey Y\n"), 0);
  std::vector<Page> pages = d.pages(TICKLER);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].lines[0], "New");
}

TEST(DayPages, TheTwoDaysOfASharedKeyKeepTheirOwnPages) {
  for (const Program* p : {&CALENDAR, &TICKLER}) {
    DayDir d;
    ASSERT_EQ(d.today(*p, "1996-12-31", "type New Year's Eve\nkey F2\n"), 0);
    const std::string data = d.read(p->data);
    // 1 January 1997 has the same key: its page opens empty, without the
    // Edit Existing question, and its save asks before replacing.
    ASSERT_EQ(d.today(*p, "1997-01-01", "type New Year\nkey F2\nkey N\nkey ESC\n"), 0);
    EXPECT_FALSE(d.shown_containing("Existing")) << p->exe;
    EXPECT_FALSE(d.shown("New Year's Eve")) << p->exe;
    EXPECT_TRUE(d.shown("Already in Database")) << p->exe;
    EXPECT_EQ(d.read(p->data), data) << p->exe;
    // F8 from 31 December shows 1 January as a page of its own, empty.
    ASSERT_EQ(d.today(*p, "1996-12-31", "key E\nkey F8\nkey ESC\n"), 0);
    EXPECT_TRUE(d.shown("Wednesday - January 1, 1997")) << p->exe;
    int eve_shown = 0;
    for (const std::string& t : d.texts()) eve_shown += t == "New Year's Eve" ? 1 : 0;
    EXPECT_EQ(eve_shown, 1) << p->exe;
    EXPECT_EQ(d.read(p->data), data) << p->exe;
  }
}

}  // namespace
}  // namespace day_e2e

namespace day_e2e {
namespace {

TEST(DayFiles, ADamagedFileShowsTheDatabaseErrorAndStaysAsItWas) {
  for (const Program* p : {&CALENDAR, &TICKLER}) {
    DayDir d;
    const std::string junk(700, 'x');
    torva_test::write_file(d.dir / p->data, junk);
    ASSERT_EQ(d.today(*p, "1998-12-19", "key SPACE\nkey ESC\n"), 0);
    EXPECT_TRUE(d.shown_containing("Opening")) << p->exe;
    EXPECT_FALSE(d.shown_containing("on File")) << p->exe;
    EXPECT_EQ(d.read(p->data), junk) << p->exe;
    EXPECT_EQ(d.exec_vector(), return_vector(p == &CALENDAR ? 7 : 8)) << p->exe;
  }
}

TEST(DayFiles, AFileWithNoPagesOpensANewPageWithoutAnError) {
  DayDir d;
  ASSERT_EQ(d.today(TICKLER, "1998-12-19", "type Gone soon\nkey F2\n"), 0);
  ASSERT_EQ(d.today(TICKLER, "1998-12-19", "key E\nkey F1\nkey Y\n"), 0);
  ASSERT_TRUE(d.exists("TICKLER.TDB"));
  ASSERT_EQ(d.today(TICKLER, "1998-12-19", "type Back\nkey F2\n"), 0);
  EXPECT_FALSE(d.shown("Error"));
  std::vector<Page> pages = d.pages(TICKLER);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].lines[0], "Back");
}

}  // namespace
}  // namespace day_e2e
