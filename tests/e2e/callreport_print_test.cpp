// The print and the export of a call report end to end: SCALLREP.PRN and
// SCALLREP.TXT byte for byte, a name of 60 characters and a longer one cut
// to its key's 60, the printer ready (the report sent and its file gone)
// and not ready (the file kept).
#include "tests/e2e/callreport_run.h"

namespace callreport_e2e {
namespace {

const char* const NAME = "ACME TOOL CO";

// The serial and the date name the same day, and the key repeats that serial. Slots left out are
// stored empty, and the blank second summary line is there to tell the page from the export.
Report sample() {
  Report r;
  r.key = report_key(NAME, "1083", "01");
  r.serial = "1083";
  r.date = "12-17-96";
  r.participants = {"John Smith", "Mary Jones"};
  r.titles = {"President", "Buyer"};
  r.products = {"Drill presses"};
  r.potential = "Large";
  r.action_items = {"Send quote"};
  r.summary = {"Good meeting", "", "Call back"};
  return r;
}

// The page prints every slot of the record, filled or not: four participants with titles, four
// products, three action items and six summary lines. An empty one keeps its label or indent, so
// the blank summary line holds its place before "Call back". The weekday and the long date are
// worked out from "12-17-96", and a form feed ends the page.
const std::string SAMPLE_PAGE = std::string("\n\n") + std::string(32, ' ') + "SALES CALL REPORT\n\n\n\n" +
                                "  Customer Name:  ACME TOOL CO\n"
                                "\n  Call Date:      Tuesday - December 17, 1996"
                                "\n\n\n  Participant 1:  John Smith"
                                "\n  Title:          President"
                                "\n\n  Participant 2:  Mary Jones"
                                "\n  Title:          Buyer"
                                "\n\n  Participant 3:  "
                                "\n  Title:          "
                                "\n\n  Participant 4:  "
                                "\n  Title:          "
                                "\n\n\n  Product 1:      Drill presses"
                                "\n  Product 2:      "
                                "\n  Product 3:      "
                                "\n  Product 4:      "
                                "\n\n\n  Business        Large"
                                "\n  Potential:     "
                                "\n\n\n  Action Item 1:  Send quote"
                                "\n\n  Action Item 2:  "
                                "\n\n  Action Item 3:  "
                                "\n\n\n  Meeting         Good meeting"
                                "\n  Summary:        "
                                "\n                  Call back"
                                "\n                  "
                                "\n                  "
                                "\n                  "
                                "\n\f";

// Unlike the page, the export has no labels and drops empty texts: "Call back" follows "Good
// meeting" directly, and two empty lines close the report.
const std::string SAMPLE_TEXT =
    "ACME TOOL CO\nTuesday - December 17, 1996\nJohn Smith\nPresident\nMary Jones\nBuyer\nDrill presses\nLarge\n"
    "Send quote\nGood meeting\nCall back\n\n\n";

// Run mode 10 opens the customer's list for printing. The entries of env follow the run's own
// settings, among them the printer status 0x90.
int print(CallReportDir& d, const std::string& name, const std::string& script,
          const std::vector<std::string>& env = {}) {
  return d.run("1", "10", "0", name, "1998-12-19", script, env);
}

// Each run removes the old log first, so this holds the last run's commands only; with no log it
// is empty, and a search for a command finds nothing.
std::string logged_commands(const CallReportDir& d) { return d.exists("command.log") ? d.read("command.log") : ""; }

TEST(CallReportPrint, AReadyPrinterGetsThePageAndItsFileGoes) {
  CallReportDir d;
  d.seed({sample()});
  ASSERT_EQ(print(d, NAME, "key a\n"), 0);
  EXPECT_EQ(d.read("lpt1.out"), SAMPLE_PAGE);
  EXPECT_NE(logged_commands(d).find("TYPE SCALLREP.PRN>LPT1"), std::string::npos);
  EXPECT_FALSE(d.exists(CALL_PRINT_FILE));
  // Printing must leave the stored record as it was, byte for byte.
  EXPECT_EQ(d.stored(), std::vector<std::string>{report_bytes(sample())});
}

TEST(CallReportPrint, WithoutAReadyPrinterThePageStaysInItsFile) {
  CallReportDir d;
  d.seed({sample()});
  // Not ready: the user is asked to make it available and says no.
  ASSERT_EQ(print(d, NAME, "key a\nkey N\nkey ENTER\n", {"TORVA_LPT1_STATUS=0x00"}), 0);
  EXPECT_EQ(d.read(CALL_PRINT_FILE), SAMPLE_PAGE);
  EXPECT_FALSE(d.exists("lpt1.out"));
  EXPECT_EQ(logged_commands(d).find("TYPE"), std::string::npos);
  EXPECT_TRUE(d.shown("Printing to File"));
}

TEST(CallReportPrint, TheExportListsTheFilledTextsAndIsWrittenAnew) {
  CallReportDir d;
  d.seed({sample()});
  ASSERT_EQ(d.edit(NAME, "key a\nkey F4\nkey ESC\n"), 0);
  EXPECT_EQ(d.read(CALL_EXPORT_FILE), SAMPLE_TEXT);
  // The second export meets the file of the first; appending to it would give the text twice.
  ASSERT_EQ(d.edit(NAME, "key a\nkey F4\nkey ESC\n"), 0);
  EXPECT_EQ(d.read(CALL_EXPORT_FILE), SAMPLE_TEXT);
  EXPECT_EQ(d.stored(), std::vector<std::string>{report_bytes(sample())});
}

TEST(CallReportPrint, ANameIsPrintedAndExportedAsItsKeyHoldsIt) {
  // 58 letters, a blank and "X" make exactly 60 characters, so the cut falls right after the "X";
  // the longer name has 65.
  const std::string sixty = std::string(58, 'N') + " X";
  const std::string longer = sixty + " CORP";
  for (const std::string& name : {sixty, longer}) {
    CallReportDir d;
    // Files a report for December 17, 1996 with the one participant "Al"; the later runs must find
    // it again by the uncut name.
    ASSERT_EQ(d.new_report(name, "key C\nkey L\nkey 1\nkey 7\ntype Al\nkey F2\n"), 0);
    ASSERT_EQ(text_at(d.only(), AT_KEY), report_key(sixty, "1083", "01")) << name.size();
    ASSERT_EQ(print(d, name, "key a\n"), 0);
    const std::string page = d.read("lpt1.out");
    // The line breaks after the name are part of the search, so a page that still printed " CORP"
    // would not match.
    EXPECT_NE(page.find("  Customer Name:  " + sixty + "\n\n  Call Date:"), std::string::npos) << name.size();
    ASSERT_EQ(d.edit(name, "key a\nkey F4\nkey ESC\n"), 0);
    EXPECT_EQ(d.read(CALL_EXPORT_FILE), sixty + "\nTuesday - December 17, 1996\nAl\n\n\n") << name.size();
  }
}

}  // namespace
}  // namespace callreport_e2e
