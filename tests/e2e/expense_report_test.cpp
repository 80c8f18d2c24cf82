// The weekly report EXPENSE.PRN and the text export EXPENSE.TXT of TORVA8
// byte for byte: ranges of one, three and seven days (over 29 February and
// over the year end, where two days share a serial), a day without a record,
// a negative balance, the refused eight-day range, and printing with the
// printer ready and not ready.
#include "tests/e2e/expense_run.h"

namespace expense_e2e {
namespace {

// Amounts follow the form's line order: index 0 is Air/Train, 3 Personal Car, 15 Other3 and 16 the
// Advance. Entries left out or empty are stored as 0.00 by day_bytes(). The keys run one ahead
// from March: 28 February is 0789 and 1 March is 0792, although only one day lies between them.
// That is how 31 December 1996 reaches 1097, the key that 1 January 1997 has too. Changing an
// amount here changes the expected texts of several tests below.
const std::vector<Day> DAYS = {
    {"1083", "12-17-96", "31", "120", {"250.00", "", "12.50", "37.20", "89.00", "", "", "", "", "", "", "", "", "", "", "", "100.00"}, "288.70"},
    {"0789", "02-28-96", "29", "", {"0.45", "", "", "", "", "", "", "", "", "7.10"}, "7.55"},
    {"0792", "03-01-96", "29", "12", {"", "", "", "3.48", "", "12345.67", "", "", "", "", "", "", "", "", "", "9.99"}, "12359.14"},
    {"1094", "12-28-96", "31", "", {"10.00"}, "490.00"},
    {"1097", "12-31-96", "31", "", {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "500.00"}, "500.00"},
};

// The personal information typed, then Save (which also prints).
const char* const INFO = "type Pat Smith\nkey ENTER\ntype 4711\nkey ENTER\ntype Sales 9\nkey ENTER\ntype Boston\nkey ENTER\nkey S\n";

// The heading is split in two because the line with the date range, which differs per test, goes
// between HEAD and PERSON. PERSON must repeat the four texts typed by INFO.
const char* const HEAD =
    "                                 EXPENSE REPORT\n\n";
const char* const PERSON =
    "Expense Report for:      Pat Smith\nEmployee #:              4711\nDepartment or Cost #:    Sales 9\nOffice:                  Boston\n";

// The range menu is answered twice, first day then last, so a one-day report picks the same date
// both times.
TEST(ExpenseReport, OneDayIsPrintedByteForByte) {
  ExpenseDir d;
  d.seed(DAYS);
  ASSERT_EQ(d.report(pick("C", "L", "17") + pick("C", "L", "17") + INFO), 0);
  // The advance stays out of the subtotal: 250.00 + 12.50 + 37.20 + 89.00 = 388.70, and 388.70 -
  // 100.00 leaves the 288.70 owed. Miles are printed as a whole number and are not part of the
  // sum.
  const std::string expected = std::string(HEAD) + "December 17, 1996 - December 17, 1996\n\n" + PERSON +
      "\n                Tues\n"
      "Date:          12/17  Totals\n"
      "\nAir/Train:    250.00  250.00\n"
      "\nLuggage:        0.00    0.00\n"
      "\nTaxi:          12.50   12.50\n"
      "\nPersonal:      37.20   37.20\nCar\n"
      "(Mileage)        120     120\n"
      "\nHotel:         89.00   89.00\n"
      "\nRental Car:     0.00    0.00\nCar\n"
      "\nGas:            0.00    0.00\n"
      "\nParking:        0.00    0.00\n"
      "\nRoad Tolls:     0.00    0.00\n"
      "\nBreakfast:      0.00    0.00\n"
      "\nLunch:          0.00    0.00\n"
      "\nDinner:         0.00    0.00\n"
      "\nEntertain:      0.00    0.00\n"
      "\nOther1:         0.00    0.00\n"
      "\nOther2:         0.00    0.00\n"
      "\nOther3:         0.00    0.00\n"
      "\nExpense:      388.70  388.70\nSubtotal\n"
      "\nAdvance:      100.00  100.00\n\n"
      "\nTotal Expense Amount:        $        388.70\n\n"
      "Total Advance Amount:        $        100.00\n\n"
      "Amount Company Owes You:     $        288.70\n\f\n";
  EXPECT_EQ(d.read("lpt1.out"), expected);
  // run() deletes command.log before it starts the program, so exactly one print command must come
  // from this run.
  EXPECT_EQ(torva_test::lines_of(d.read("command.log")), (std::vector<std::string>{"TYPE EXPENSE.PRN>LPT1"}));
  EXPECT_FALSE(d.exists("EXPENSE.PRN"));
}

// The one-digit day "1" makes pick() add an ENTER, which a two-digit day does not need. 29
// February has no entry in DAYS and must still get its own column, filled with zeros.
TEST(ExpenseReport, ThreeDaysOverTheLeapDayWithADayWithoutARecord) {
  ExpenseDir d;
  d.seed(DAYS);
  ASSERT_EQ(d.report(pick("C", "B", "28") + pick("C", "C", "1") + INFO), 0);
  // A value too wide for its seven-character column is printed as xxxxxxx: 12345.67 takes eight
  // characters, and so does the subtotal 12359.14. The summary lines have more room and show the
  // true sum, 7.55 + 12359.14 = 12366.69. The empty miles of 28 February are printed as 0.
  const std::string expected = std::string(HEAD) + "February 28, 1996 - March 1, 1996\n\n" + PERSON +
      "\n                 Wed    Thur     Fri\n"
      "Date:           2/28    2/29    3/01  Totals\n"
      "\nAir/Train:      0.45    0.00    0.00    0.45\n"
      "\nLuggage:        0.00    0.00    0.00    0.00\n"
      "\nTaxi:           0.00    0.00    0.00    0.00\n"
      "\nPersonal:       0.00    0.00    3.48    3.48\nCar\n"
      "(Mileage)                  0      12      12\n"
      "\nHotel:          0.00    0.00    0.00    0.00\n"
      "\nRental Car:     0.00    0.00 xxxxxxx xxxxxxx\nCar\n"
      "\nGas:            0.00    0.00    0.00    0.00\n"
      "\nParking:        0.00    0.00    0.00    0.00\n"
      "\nRoad Tolls:     0.00    0.00    0.00    0.00\n"
      "\nBreakfast:      7.10    0.00    0.00    7.10\n"
      "\nLunch:          0.00    0.00    0.00    0.00\n"
      "\nDinner:         0.00    0.00    0.00    0.00\n"
      "\nEntertain:      0.00    0.00    0.00    0.00\n"
      "\nOther1:         0.00    0.00    0.00    0.00\n"
      "\nOther2:         0.00    0.00    0.00    0.00\n"
      "\nOther3:         0.00    0.00    9.99    9.99\n"
      "\nExpense:        7.55    0.00 xxxxxxx xxxxxxx\nSubtotal\n"
      "\nAdvance:        0.00    0.00    0.00    0.00\n\n"
      "\nTotal Expense Amount:        $      12366.69\n\n"
      "Total Advance Amount:        $          0.00\n\n"
      "Amount Company Owes You:     $      12366.69\n\f\n";
  EXPECT_EQ(d.read("lpt1.out"), expected);
}

// A lookup by key alone would give 1 January the advance of 31 December, so the record's date has
// to decide as well.
TEST(ExpenseReport, SevenDaysOverTheYearEndTakeEachDaysOwnRecord) {
  ExpenseDir d;
  d.seed(DAYS);
  ASSERT_EQ(d.report(pick("C", "L", "28") + pick("D", "A", "3") + INFO), 0);
  const std::string printed = d.read("lpt1.out");
  const std::string expected = std::string(HEAD) + "December 28, 1996 - January 3, 1997\n\n" + PERSON +
      "\n                 Sat     Sun     Mon    Tues     Wed    Thur     Fri\n"
      "Date:          12/28   12/29   12/30   12/31    1/01    1/02    1/03  Totals\n"
      "\nAir/Train:     10.00    0.00    0.00    0.00    0.00    0.00    0.00   10.00\n";
  // Only the start of the report is compared here; the rows that matter further down are searched
  // for one by one, and the end is checked separately.
  EXPECT_EQ(printed.substr(0, expected.size()), expected);
  // 1 January 1997 shares 31 December's key but not its record.
  EXPECT_NE(printed.find("\nAdvance:        0.00    0.00    0.00  500.00    0.00    0.00    0.00  500.00\n"), std::string::npos)
      << printed;
  // The 500.00 of 31 December is an advance, so that day's subtotal stays 0.00.
  EXPECT_NE(printed.find("\nExpense:       10.00    0.00    0.00    0.00    0.00    0.00    0.00   10.00\n"),
            std::string::npos);
  // 10.00 spent less 500.00 advanced is -490.00. The sign is not printed; the label changes to
  // "You Owe Company" instead.
  const std::string summary =
      "\nTotal Expense Amount:        $         10.00\n\n"
      "Total Advance Amount:        $        500.00\n\n"
      "Amount You Owe Company:      $        490.00\n\f\n";
  EXPECT_EQ(printed.substr(printed.size() - summary.size()), summary);
}

// Both ends of the range count: 25 to 31 December is seven days, and 1 January makes eight.
TEST(ExpenseReport, EightDaysAreRefusedAndSevenOverTheLeapDayAccepted) {
  ExpenseDir d;
  d.seed(DAYS);
  // 25 December to 1 January: eight days, refused; the menu is left.
  ASSERT_EQ(d.report(pick("C", "L", "25") + pick("D", "A", "1") + "key SPACE\nkey ESC\n"), 0);
  EXPECT_TRUE(d.shown("Expense Report must be"));
  // These absence checks must come before the second run, which prints to lpt1.out; run() clears
  // its logs but not the printer output.
  EXPECT_FALSE(d.exists("lpt1.out"));
  EXPECT_FALSE(d.exists("EXPENSE.PRN"));
  // 23 to 29 February 1996: seven days.
  ASSERT_EQ(d.report(pick("C", "B", "23") + pick("C", "B", "29") + INFO), 0);
  EXPECT_NE(d.read("lpt1.out").find("Date:           2/23    2/24    2/25    2/26    2/27    2/28    2/29  Totals\n"),
            std::string::npos);
}

TEST(ExpenseReport, WithoutAPrinterOrNotReadyTheReportStaysInItsFile) {
  ExpenseDir d;
  d.seed(DAYS);
  // Printing to the file (argv[5] 0): the file is left.
  ASSERT_EQ(d.report(pick("C", "L", "17") + pick("C", "L", "17") + "key ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey P\n",
                     {}, "0"),
            0);
  EXPECT_TRUE(d.exists("EXPENSE.PRN"));
  EXPECT_FALSE(d.exists("lpt1.out"));
  // run() does not delete an earlier print file, so without this the check after the second run
  // could pass on the first run's file.
  fs::remove(d.dir / "EXPENSE.PRN");
  // Ready for the first check, not ready once the file is written.
  ASSERT_EQ(d.report(pick("C", "L", "17") + pick("C", "L", "17") + "key ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey P\n"
                                                                     "key N\nkey SPACE\n",
                     {"TORVA_LPT1_STATUS=0x90,0x00"}),
            0);
  // The two status values are used up in order, one per check; the second makes the program ask,
  // and N sends the report to the file.
  EXPECT_TRUE(d.shown("Printing to File"));
  EXPECT_TRUE(d.exists("EXPENSE.PRN"));
  EXPECT_FALSE(d.exists("lpt1.out"));
  EXPECT_NE(d.read("EXPENSE.PRN").find("December 17, 1996 - December 17, 1996"), std::string::npos);
}

TEST(ExpenseReport, PrintingFromAStoredDayComesBackToThatDay) {
  ExpenseDir d;
  d.seed(DAYS);
  // 28 February 1996 (entry a), line 2 entered, then the printer icon: the
  // range, the personal information, the report; then the same day again.
  const std::string print = "click 505 59\n" + pick("C", "L", "17") + pick("C", "L", "17") + INFO;
  ASSERT_EQ(d.listed("key a\nkey DOWN\ntype 5\nkey ENTER\nsnap before.png\n" + print + "snap after.png\nkey F2\n"), 0);
  EXPECT_NE(d.read("lpt1.out").find("December 17, 1996 - December 17, 1996"), std::string::npos);
  // Two empty reads would compare equal, so this keeps the picture comparison below from passing
  // without a snapshot.
  EXPECT_FALSE(d.read("before.png").empty());
  EXPECT_TRUE(d.read("after.png") == d.read("before.png"));
  // The day saved afterwards is the one on the screen, under its own key.
  ASSERT_EQ(d.stored().size(), DAYS.size());
  Day edited = DAYS[1];
  edited.amounts[1] = "5.00";
  edited.total = "12.55";
  EXPECT_EQ(d.stored_day("02-28-96"), day_bytes(edited));
  // 17 December was the date picked for the report, so its record would show it if the save had
  // gone to the reported day.
  EXPECT_EQ(d.stored_day("12-17-96"), day_bytes(DAYS[0]));
  // A text typed but not entered before the print is kept.
  ASSERT_EQ(d.listed("key a\nkey DOWN\nkey DOWN\ntype 7\nclick 505 59\n" + pick("C", "L", "17") + pick("C", "L", "17") +
                     "key F9\nkey F2\n"),
            0);
  // This builds on the record saved by the first run, so the order of the two runs matters: 12.55
  // + 7.00 = 19.55.
  edited.amounts[2] = "7.00";
  edited.total = "19.55";
  EXPECT_EQ(d.stored_day("02-28-96"), day_bytes(edited));
}

TEST(ExpenseReport, TheExportOfADayIsWrittenByteForByte) {
  ExpenseDir d;
  d.seed(DAYS);
  ASSERT_EQ(d.listed("key a\nkey F4\nkey ESC\n"), 0);
  // Unlike the printed report, the export leaves empty miles blank instead of writing 0, and gives
  // the date both as stored and spelled out.
  const std::string expected =
      "02-28-96\nFebruary 28, 1996\n"
      "Air/Train:       0.45\nLuggage:         0.00\nTaxi:            0.00\nPersonal Car:    0.00\n"
      "(Mileage)        \nHotel:           0.00\nRental Car:      0.00\nGas:             0.00\n"
      "Parking:         0.00\nRoad Tolls:      0.00\nBreakfast:       7.10\nLunch:           0.00\n"
      "Dinner:          0.00\nEntertainment:   0.00\nOther1:          0.00\nOther2:          0.00\n"
      "Other3:          0.00\nAdvance:         0.00\nTotal            7.55\n\n\n";
  EXPECT_EQ(d.read("EXPENSE.TXT"), expected);
}

}  // namespace
}  // namespace expense_e2e
