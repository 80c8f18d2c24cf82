// The calendar and tickler reports byte for byte: the text export (F4 on a
// stored page) and the print from the printer icon, with the printer ready
// and not ready.
#include "tests/e2e/day_run.h"

namespace day_e2e {
namespace {

std::string calendar_lines_print(const std::vector<std::string>& texts) {
  static const char* const hours[16] = {"5:00  AM", "6:00  AM",  "7:00  AM", "8:00  AM", "9:00  AM", "10:00 AM",
                                        "11:00 AM", "12:00 PM", "1:00  PM", "2:00  PM", "3:00  PM", "4:00  PM",
                                        "5:00  PM", "6:00  PM", "7:00  PM", "8:00  PM"};
  std::string out;
  for (int k = 0; k < 16; k++) {
    out += "\n\n\n";
    if (k == 0) out += "\n";
    out += std::string("     ") + hours[k] + "     " + (k < static_cast<int>(texts.size()) ? texts[k] : "");
  }
  return out + "\n\n\f";
}

const char* const CALENDAR_PAGE = "type Breakfast\nkey ENTER\nkey ENTER\ntype 1234567890123456789012345678901234567890\n";

TEST(DayReports, CalendarExportAndPrintAreWrittenByteForByte) {
  DayDir d;
  ASSERT_EQ(d.today(CALENDAR, "1996-12-17", std::string(CALENDAR_PAGE) + "key F2\n"), 0);
  ASSERT_EQ(d.today(CALENDAR, "1996-12-17", "key E\nkey F4\nkey ESC\n"), 0);
  std::string txt = "12-17-96\nTuesday - December 17, 1996";
  const std::vector<std::string> texts = {"Breakfast", "", "1234567890123456789012345678901234567890"};
  for (int k = 0; k < 16; k++) {
    char hour[8];
    snprintf(hour, sizeof hour, "%2d:00 ", k + 5);
    txt += std::string("\n") + hour + "\t" + (k < 3 ? texts[k] : "");
  }
  txt += "\n\n\n";
  EXPECT_EQ(d.read("CALENDAR.TXT"), txt);

  // The printer icon prints the page and hands it to LPT1.
  ASSERT_EQ(d.today(CALENDAR, "1996-12-17", "key E\nclick 500 58\nkey ESC\n"), 0);
  const std::string prn = "\n\n" + std::string(31, ' ') + "CALENDAR INFORMATION\n\n\n\n     Calendar for Tuesday - December 17, 1996" +
                          calendar_lines_print(texts);
  EXPECT_EQ(d.read("lpt1.out"), prn);
  EXPECT_EQ(torva_test::lines_of(d.read("command.log")), (std::vector<std::string>{"TYPE CALENDAR.PRN>LPT1"}));
  EXPECT_FALSE(d.exists("CALENDAR.PRN"));
}

TEST(DayReports, TicklerExportAndPrintAreWrittenByteForByte) {
  DayDir d;
  const std::string sixty(60, 'q');
  ASSERT_EQ(d.today(TICKLER, "1998-12-19", "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\ntype " +
                                               sixty + "\nkey F2\n"),
            0);
  ASSERT_EQ(d.today(TICKLER, "1998-12-19", "key E\nkey F4\nkey ESC\n"), 0);
  std::string txt = "12-19-98\nSaturday - December 19, 1998";
  for (int j = 1; j <= 8; j++) txt += "\n" + std::to_string(j) + "\t" + (j == 8 ? sixty : "");
  txt += "\n\n\n";
  EXPECT_EQ(d.read("TICKLER.TXT"), txt);

  ASSERT_EQ(d.today(TICKLER, "1998-12-19", "key E\nclick 500 58\nkey ESC\n"), 0);
  std::string prn = "\n\n" + std::string(32, ' ') + "ACTIVITY REPORT\n\n\n\n  Activity Tickler for Saturday - December 19, 1998";
  for (int j = 1; j <= 8; j++)
    prn += std::string("\n") + (j == 1 ? "\n\n" : "") + "\n\n  Activity " + std::to_string(j) + ":   " + (j == 8 ? sixty : "");
  prn += "\n\n\f";
  EXPECT_EQ(d.read("lpt1.out"), prn);
  EXPECT_FALSE(d.exists("TICKLER.PRN"));
}

TEST(DayReports, PrintingWithoutAPrinterLeavesThePrintFile) {
  DayDir d;
  ASSERT_EQ(d.today(TICKLER, "1998-12-19", "type Only\nkey F2\n"), 0);
  // No printer (argv[6] 0): the icon makes the print go to the file.
  ASSERT_EQ(d.run(TICKLER, {"1", "15", "0", "0", "0", "0", "1"}, "1998-12-19", "key E\nclick 500 58\nkey SPACE\nkey ESC\n"),
            0);
  EXPECT_TRUE(d.exists("TICKLER.PRN"));
  EXPECT_FALSE(d.exists("lpt1.out"));
  EXPECT_TRUE(d.read("command.log").empty());
  EXPECT_NE(d.read("TICKLER.PRN").find("Activity 1:   Only"), std::string::npos);
}

TEST(DayReports, APrinterNotReadyLeavesThePrintFileAndSaysSo) {
  DayDir d;
  ASSERT_EQ(d.today(CALENDAR, "1998-12-19", "type Only\nkey F2\n"), 0);
  // Not ready: "Make Printer Available ?" answered No, then the notice.
  ASSERT_EQ(d.today(CALENDAR, "1998-12-19", "key E\nclick 500 58\nkey N\nkey SPACE\nkey ESC\n", {"TORVA_LPT1_STATUS=0x00"}),
            0);
  EXPECT_TRUE(d.shown("Not Available"));
  EXPECT_TRUE(d.shown("Printing to File"));
  EXPECT_TRUE(d.shown("CALENDAR.PRN"));
  EXPECT_TRUE(d.exists("CALENDAR.PRN"));
  EXPECT_FALSE(d.exists("lpt1.out"));
  EXPECT_TRUE(d.read("command.log").empty());
}

TEST(DayReports, ACancelledPrinterCheckWritesNothing) {
  DayDir d;
  ASSERT_EQ(d.today(CALENDAR, "1998-12-19", "type Only\nkey F2\n"), 0);
  // "Make Printer Available ?" Yes, but it stays not ready: the print ends.
  ASSERT_EQ(d.today(CALENDAR, "1998-12-19", "key E\nclick 500 58\nkey Y\nkey SPACE\nkey ESC\n", {"TORVA_LPT1_STATUS=0x00"}),
            0);
  EXPECT_TRUE(d.shown("Properly Connected"));
  EXPECT_FALSE(d.exists("CALENDAR.PRN"));
  EXPECT_FALSE(d.exists("lpt1.out"));
}

TEST(DayReports, AnExportFileThatCannotBeMadeIsReported) {
  DayDir d;
  ASSERT_EQ(d.today(TICKLER, "1998-12-19", "type Only\nkey F2\n"), 0);
  fs::create_directory(d.dir / "TICKLER.TXT");
  const std::string data = d.read("TICKLER.TDB");
  ASSERT_EQ(d.today(TICKLER, "1998-12-19", "key E\nkey F4\nkey SPACE\nkey ESC\n"), 0);
  EXPECT_TRUE(d.shown("Cannot Create the"));
  EXPECT_TRUE(fs::is_directory(d.dir / "TICKLER.TXT"));
  EXPECT_EQ(d.read("TICKLER.TDB"), data);
}

}  // namespace
}  // namespace day_e2e
