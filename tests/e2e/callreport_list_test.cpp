// The list of one customer's call reports in TORVA7 end to end: only the
// customer's own reports beside those of names that start the same, groups
// of sixteen, no file and an empty file; a new report's day with every
// sequence number taken.
#include "tests/e2e/callreport_run.h"

namespace callreport_e2e {
namespace {

Report report(const std::string& prefix, const std::string& serial, const std::string& sequence,
              const std::string& date, const std::string& participant = "") {
  return {report_key(prefix, serial, sequence), serial, date, {participant}, {}, {}, "", {}, {}};
}

const std::vector<std::string> BACK_TO_SHELL = {"0", "TORVA.EXE", "10", "5", "0", "0", "0", "1"};

int times_shown(const CallReportDir& d, const std::string& text) {
  int n = 0;
  for (const std::string& t : d.texts()) n += t == text;
  return n;
}

TEST(CallReportList, LaunchCode49ReturnsAtOnce) {
  CallReportDir d;
  d.seed({report("ACME", "1083", "01", "12-17-96")});
  ASSERT_EQ(d.run("49", "5", "1", "ACME", "1998-12-19", ""), 0);
  EXPECT_EQ(d.exec_vector(), (std::vector<std::string>{"0", "TORVA.EXE", "10", "5", "1", "0", "0", "1"}));
  EXPECT_TRUE(d.shown("Returning To"));
  EXPECT_FALSE(d.shown("December 17, 1996"));
  EXPECT_FALSE(d.shown(" Edit Sales Call Report Select Report Menu "));
}

TEST(CallReportList, OnlyTheCustomersOwnReportsAreListed) {
  CallReportDir d;
  d.seed({report("JOHN SMITH", "1083", "01", "12-17-96"), report("SMITH", "1084", "01", "12-18-96"),
          report("SMITH JR", "1085", "01", "12-19-96"), report("SMITH", "1090", "01", "12-24-96"),
          report("SMITHERS", "1091", "01", "12-25-96"), report("SMITH", "1090", "02", "12-24-96")});
  // An entry without a date picks nothing; a key that is no letter of the
  // list is refused.
  ASSERT_EQ(d.edit("SMITH", "key p\nkey ENTER\nkey 7\nkey ENTER\nkey ESC\n"), 0);
  EXPECT_TRUE(d.shown("Select an Entry with"));
  EXPECT_TRUE(d.shown("Illegal Input"));
  EXPECT_TRUE(d.shown(" Edit Sales Call Report Select Report Menu "));
  EXPECT_TRUE(d.shown("3") && d.shown(" Records Found"));
  EXPECT_EQ(times_shown(d, "December 18, 1996"), 1);
  EXPECT_EQ(times_shown(d, "December 24, 1996"), 2);
  for (const char* other : {"December 17, 1996", "December 19, 1996", "December 25, 1996"})
    EXPECT_FALSE(d.shown(other)) << other;
  EXPECT_EQ(d.exec_vector(), BACK_TO_SHELL);
  EXPECT_TRUE(d.shown("Returning To") && d.shown("Sales Call Report"));
  ASSERT_EQ(d.run("1", "10", "0", "SMITH", "1998-12-19", "key ESC\n"), 0);
  EXPECT_TRUE(d.shown(" Print Sales Call Report Select Report Menu "));
}

TEST(CallReportList, MoreThanSixteenReportsGoInGroups) {
  CallReportDir d;
  std::vector<Report> reports;
  for (int n = 1; n <= 20; ++n) {
    char date[9], serial[5];
    std::snprintf(date, sizeof date, "01-%02d-97", n);
    std::snprintf(serial, sizeof serial, "%04d", 1097 + n);
    reports.push_back(report("ACME CORP", serial, "01", date));
  }
  d.seed(reports);
  // F6 twice (the second finds no further group), F4 back, a click on the
  // bar's F6 key and its F4 key.
  ASSERT_EQ(d.edit("ACME CORP", "key F6\nkey F6\nkey F4\nclick 380 315\nclick 250 315\nkey ESC\n"), 0);
  EXPECT_TRUE(d.shown("20") && d.shown(" Records Found"));
  EXPECT_EQ(times_shown(d, "January 1, 1997"), 3);
  EXPECT_EQ(times_shown(d, "January 16, 1997"), 3);
  EXPECT_EQ(times_shown(d, "January 17, 1997"), 2);
  EXPECT_EQ(times_shown(d, "January 20, 1997"), 2);
  // F4 on the first group does nothing.
  ASSERT_EQ(d.edit("ACME CORP", "key F4\nkey ESC\n"), 0);
  EXPECT_EQ(times_shown(d, "January 1, 1997"), 1);
}

TEST(CallReportList, NoReportOfTheCustomerTellsSoAndGoesBack) {
  enum Kind { NO_FILE, EMPTY_FILE, OTHERS_ONLY };
  for (Kind kind : {NO_FILE, EMPTY_FILE, OTHERS_ONLY}) {
    CallReportDir d;
    if (kind == EMPTY_FILE) d.seed({});
    if (kind == OTHERS_ONLY) d.seed({report("ACME CORP", "1083", "01", "12-17-96")});
    const std::string before = d.exists(CALL_REPORT_FILE) ? d.read(CALL_REPORT_FILE) : "";
    ASSERT_EQ(d.edit("ACME", "key ENTER\n"), 0) << kind;
    EXPECT_TRUE(d.shown("for this Customer")) << kind;
    EXPECT_FALSE(d.shown("December 17, 1996")) << kind;
    EXPECT_EQ(d.exec_vector(), BACK_TO_SHELL) << kind;
    EXPECT_EQ(d.exists(CALL_REPORT_FILE), kind != NO_FILE) << kind;
    if (kind != NO_FILE) { EXPECT_EQ(d.read(CALL_REPORT_FILE), before) << kind; }
  }
}

TEST(CallReportList, AnUnusableFileGivesTheDatabaseErrorBoxAndChangesNothing) {
  const std::string junk(3000, 'x');
  for (const char* mode : {"5", "15"}) {
    CallReportDir d;
    torva_test::write_file(d.dir / CALL_REPORT_FILE, junk);
    ASSERT_EQ(d.run("1", mode, "0", "ACME", "1998-12-19", "key C\nkey L\nkey 1\nkey 7\nkey ENTER\n"), 0) << mode;
    EXPECT_TRUE(torva_test::text_logged_containing(d.dir, "Opening") && d.shown("Sales Call Report")) << mode;
    EXPECT_EQ(d.read(CALL_REPORT_FILE), junk) << mode;
    EXPECT_EQ(d.exec_vector(), BACK_TO_SHELL) << mode;
  }
}

TEST(CallReportList, ADayWithEveryNumberTakenSavesNothing) {
  CallReportDir d;
  std::vector<Report> reports;
  for (int n = 1; n <= 99; ++n) {
    char sequence[3];
    std::snprintf(sequence, sizeof sequence, "%02d", n);
    reports.push_back(report("ACME", "1083", sequence, "12-17-96"));
  }
  d.seed(reports);
  const std::string before = d.read(CALL_REPORT_FILE);
  ASSERT_EQ(d.new_report("ACME", "key C\nkey L\nkey 1\nkey 7\nkey ENTER\n"), 0);
  EXPECT_TRUE(d.shown("this Date are Filed"));
  EXPECT_EQ(d.read(CALL_REPORT_FILE), before);
  EXPECT_EQ(d.exec_vector(), BACK_TO_SHELL);
}

// The fill of a day's cell in the date menu (from x 390 + 30 x column, y 130
// + 23 x row): colour 13 for a day with reports, 5 for one without.
constexpr uint32_t MARKED = 0xFF55FF, UNMARKED = 0xAA00AA;

uint32_t day_fill(const CallReportDir& d, const std::string& snapshot, int column, int row) {
  return d.colour_at(snapshot, 391 + 30 * column, 131 + 23 * row);
}

TEST(CallReportList, TheDateMenuMarksTheDaysThatHoldReports) {
  CallReportDir d;
  // Every customer's reports count.
  d.seed({report("ACME", "1069", "01", "12-03-96"), report("OTHER CO", "1097", "01", "12-31-96"),
          report("ACME", "1043", "01", "11-07-96")});
  for (const char* month : {"L", "K", "J"}) {
    const std::string snapshot = std::string(month) + ".png";
    const std::string script = std::string("key C\nkey ") + month + "\nwait 1\nsnap " + snapshot + "\nkey ESC\n";
    ASSERT_EQ(d.new_report("ACME", script), 0);
    // Leaving the date menu of a new report goes back to the shell.
    EXPECT_EQ(d.exec_vector(), BACK_TO_SHELL);
  }
  // December 1996 starts on a Sunday, November on a Friday, October on a
  // Tuesday.
  EXPECT_EQ(day_fill(d, "L.png", 2, 0), MARKED);     // the 3rd
  EXPECT_EQ(day_fill(d, "L.png", 2, 4), MARKED);     // the 31st
  EXPECT_EQ(day_fill(d, "L.png", 2, 2), UNMARKED);   // the 17th
  EXPECT_EQ(day_fill(d, "K.png", 4, 1), MARKED);     // the 7th
  EXPECT_EQ(day_fill(d, "K.png", 0, 1), UNMARKED);   // the 3rd
  EXPECT_EQ(day_fill(d, "J.png", 4, 0), UNMARKED);   // the 3rd
  EXPECT_EQ(day_fill(d, "J.png", 4, 4), UNMARKED);   // the 31st
}

TEST(CallReportList, AnEmptyFileMarksNoDayAndTakesTheFirstReport) {
  CallReportDir d;
  d.seed({});
  ASSERT_EQ(d.new_report("ACME", "key C\nkey L\nwait 1\nsnap dec.png\nkey 1\nkey 7\ntype Al\nkey F2\n"), 0);
  EXPECT_EQ(day_fill(d, "dec.png", 2, 0), UNMARKED);
  EXPECT_FALSE(d.shown("Error"));
  EXPECT_FALSE(d.shown("Creating"));
  EXPECT_EQ(text_at(d.only(), AT_KEY), report_key("ACME", "1083", "01"));
}

}  // namespace
}  // namespace callreport_e2e
