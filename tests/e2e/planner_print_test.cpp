// The plan report end to end: SALESPLN.PRN for one phase and for all phases,
// SALESPLN.TXT from the edit screens' F4, a long customer name, and the way
// to the printer (ready: handed to LPT1 and removed; printing to file: kept).
#include <algorithm>

#include "tests/e2e/planner_run.h"

namespace {

using planner_e2e::PlannerDir;

std::string blanks(int n) { return std::string(n, ' '); }
std::string lf(int n) { return std::string(n, '\n'); }
// Pads with blanks so that the value starts at offset `column` of the line, counted from 0.
// "Products of Interest:" with its two leading blanks takes 23 characters, so column 27 gives 4
// blanks. The label must not reach past the column, as a negative count would turn into a huge
// string size. An empty value still leaves the padding at the end of the line.
std::string item(const std::string& label, int column, const std::string& value) {
  std::string line = "  " + label;
  return line + blanks(column - static_cast<int>(line.size())) + value + "\n";
}
// Headings are centred on 80 columns: these 16 characters get 32 blanks in front, the 13 of
// CLOSING PHASE get 34 and the 14 of PROSPECT PHASE get 33.
const std::string PAGE_HEAD = "\n" + blanks(32) + "SALES CYCLE PLAN\n" + lf(3);

// customer_line brings its own newlines, because a long name takes two lines. Two empty lines
// separate the items here, where the report of all phases has one.
std::string closing_report(const std::string& customer_line) {
  return PAGE_HEAD + blanks(34) + "CLOSING PHASE\n" + lf(3) + customer_line + lf(2) +
         item("Purchase order received and booked ?:", 43, "") + lf(2) +
         item("Shipment date(s) scheduled ?:", 43, "") + lf(2) + item("Payment(s) scheduled ?:", 43, "Paid") + lf(1) +
         "\f";
}

// A plan with a Prospect item and the last Closing item.
void make_plan(PlannerDir& d, const std::string& name) {
  // F8 on Prospect wraps back to Closing, where two DOWNs reach the third item. A failed ASSERT
  // leaves only this helper, not the test that called it.
  ASSERT_EQ(d.new_plan(name, "type Widgets\nkey ENTER\nkey F8\nkey DOWN\nkey DOWN\ntype Paid\nkey ENTER\n"), 0);
}

// Run mode 10 is the plan report; printer is "1" for LPT1 and "2" for the file.
std::vector<std::string> print_args(const char* printer) {
  return {"TORVA11.EXE", "0", "10", "0", printer, "", "1", "1"};
}

TEST(PlannerPrint, OnePhaseToTheFileWhenPrintingGoesToTheFile) {
  PlannerDir d;
  make_plan(d, "ACME CORP");
  d.run(print_args("2"), "key a\nkey 5\n");
  EXPECT_EQ(d.read("SALESPLN.PRN"), closing_report("  Customer Name:   ACME CORP\n"));
  EXPECT_TRUE(d.shown("Printing to File"));
  EXPECT_EQ(d.read("command.log"), "");
  EXPECT_FALSE(d.exists("lpt1.out"));
}

TEST(PlannerPrint, AllPhasesGiveTwoPages) {
  PlannerDir d;
  make_plan(d, "ACME CORP");
  d.run(print_args("2"), "key a\nkey 6\n");
  std::string prn = d.read("SALESPLN.PRN");
  ASSERT_FALSE(prn.empty());
  // Each page is closed by a form feed, the last one too, so two pages give two feeds.
  EXPECT_EQ(std::count(prn.begin(), prn.end(), '\f'), 2);
  EXPECT_EQ(prn.back(), '\f');
  std::string head = PAGE_HEAD + "  Customer Name:   ACME CORP\n" + lf(3) + blanks(33) + "PROSPECT PHASE\n" +
                     lf(2) + item("Products of Interest:", 27, "Widgets");
  EXPECT_EQ(prn.substr(0, head.size()), head);
  std::string tail = blanks(34) + "CLOSING PHASE\n" + lf(2) + item("Purchase order received and booked ?:", 43, "") +
                     lf(1) + item("Shipment date(s) scheduled ?:", 43, "") + lf(1) +
                     item("Payment(s) scheduled ?:", 43, "Paid") + lf(1) + "\f";
  EXPECT_EQ(prn.substr(prn.size() - tail.size()), tail);
  size_t page2 = prn.find('\f') + 1;
  EXPECT_EQ(prn.substr(page2, PAGE_HEAD.size()), PAGE_HEAD);
}

TEST(PlannerPrint, ALongNameWrapsInThePrintAndNotInTheExport) {
  PlannerDir d;
  std::string name = "ABCDEFGHIJ KLMNOPQRST UVWXYZABCD EFGHIJKLMN OPQRSTUVWX ABCDEFGHIJKL";
  ASSERT_EQ(name.size(), 67u);
  make_plan(d, name);
  d.run(print_args("2"), "key a\nkey 5\n");
  // The label takes 19 columns, so 61 of the 67 characters fill the line up to column 80. The
  // other six, "GHIJKL", go below the start of the name, although this splits a word.
  EXPECT_EQ(d.read("SALESPLN.PRN"),
            closing_report("  Customer Name:   " + name.substr(0, 61) + "\n" + blanks(19) + name.substr(61) + "\n"));
  d.run({"TORVA11.EXE", "0", "5", "0", "1", "", "1", "1"}, "key a\nkey 1\nkey F4\nkey ESC\n");
  // Items without text leave no line: the Closing heading is followed at once by its third item.
  EXPECT_EQ(d.read("SALESPLN.TXT"), name + "\nPROSPECT PHASE\nWidgets\nQUALIFY PHASE\nVERIFY PHASE\n"
                                           "COMMIT PHASE\nCLOSING PHASE\nPaid\n\n\n\n");
}

TEST(PlannerPrint, AReadyPrinterGetsTheFileAndThePrintFileGoes) {
  PlannerDir d;
  make_plan(d, "ACME CORP");
  d.run(print_args("1"), "key a\nkey 5\n");
  EXPECT_EQ(d.read("command.log"), "TYPE SALESPLN.PRN>LPT1\n");
  EXPECT_EQ(d.read("lpt1.out"), closing_report("  Customer Name:   ACME CORP\n"));
  EXPECT_FALSE(d.exists("SALESPLN.PRN"));
  EXPECT_TRUE(d.shown("Printing"));
}

TEST(PlannerPrint, ThePrinterIconOfAnEditScreenPrintsThatPhase) {
  PlannerDir d;
  make_plan(d, "ACME CORP");
  // The edit screen stays open after the print, so the script needs ESC to end the program.
  d.run({"TORVA11.EXE", "0", "5", "0", "1", "", "1", "1"}, "key a\nkey 5\nclick 500 60\nkey ESC\n");
  EXPECT_EQ(d.read("lpt1.out"), closing_report("  Customer Name:   ACME CORP\n"));
  EXPECT_FALSE(d.exists("SALESPLN.PRN"));
  EXPECT_TRUE(d.shown("Returning To"));
}

TEST(PlannerPrint, ACancelledPrintFromThePrinterIconKeepsTheScreenAndItsEdits) {
  PlannerDir d;
  make_plan(d, "ACME CORP");
  // Printer off: make it available (Y), it stays off, the hint (any key):
  // the print is cancelled and the screen goes on; F2 then saves.
  d.run({"TORVA11.EXE", "0", "5", "0", "1", "", "1", "1"}, "key a\nkey 1\nkey DOWN\ntype Kept\nclick 500 60\nkey Y\nkey ENTER\nkey F2\n",
        {"TORVA_LPT1_STATUS=0x00"});
  EXPECT_FALSE(d.exists("SALESPLN.PRN"));
  EXPECT_FALSE(d.exists("lpt1.out"));
  auto records = d.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(planner_e2e::record_item(records[0], 74, 1), "Widgets");
  // "Kept" was not confirmed with ENTER before the click on the icon, so this also covers text
  // still open in the field.
  EXPECT_EQ(planner_e2e::record_item(records[0], 74, 2), "Kept");
}

}  // namespace
