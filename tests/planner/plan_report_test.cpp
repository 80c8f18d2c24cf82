// The plan report's bytes: the one-phase print report, the all-phases print
// report and the text export, written from a plan in memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/frame/run_state.h"
#include "programs/planner/plan_records.h"
#include "programs/planner/plan_report.h"

namespace {

// The count must not be negative: it would turn into a huge length and the string constructor
// would throw.
std::string blanks(int n) { return std::string(n, ' '); }

// "  label" padded with blanks to the value column, then the value.
std::string item(const std::string& label, int column, const std::string& value) {
  std::string line = "  " + label;
  // The two leading blanks count towards the column, so "Purchase Timeframe:" takes 21 places and
  // gets 6 blanks to reach column 27, counted from 0. A label with its indent must not be wider
  // than the column. An empty value leaves the padding at the end of the line.
  line += blanks(column - static_cast<int>(line.size()));
  return line + value + "\n";
}

// A further value under the same label. With an empty value the line still holds its blanks, so it
// is not the same as lf(1).
std::string cont(int column, const std::string& value) { return blanks(column) + value + "\n"; }

// After text that already ends its line, n line feeds make n blank lines.
std::string lf(int n) { return std::string(n, '\n'); }

// 32 blanks centre the 16 letters of the title in 80 columns.
const std::string PAGE_HEAD = "\n" + blanks(32) + "SALES CYCLE PLAN\n" + lf(3);

void set_item(int16_t field, int16_t n, const char* text) {
  char* it = plan_item(&plan_record, field, n);
  // A failed assertion here leaves just this helper; the calling test runs on.
  ASSERT_NE(it, nullptr);
  snprintf(it, PLAN_ITEM_SIZE, "%s", text);
}

void set_plan(const char* name) {
  // Wipes the items too, so set_plan has to come before set_item.
  memset(&plan_record, 0, sizeof plan_record);
  build_plan_key(plan_record.key, name, 1);
}

// Runs a writer into a scratch file and returns the bytes.
template <typename Writer>
std::string capture(int16_t mode, Writer writer) {
  // The mode is set before the writer runs, and the writer finds its output through the global
  // text_file rather than an argument.
  run_mode = mode;
  text_file = tmpfile();
  writer();
  fflush(text_file);
  // Reading after writing on one stream needs a flush or a reposition in between, and the bytes
  // have to be read from the start.
  rewind(text_file);
  std::string bytes;
  // An int, so that a byte of 0xFF is not mistaken for EOF.
  int c;
  while ((c = fgetc(text_file)) != EOF) bytes += static_cast<char>(c);
  fclose(text_file);
  // Leaves no pointer to the closed stream for later code to use.
  text_file = nullptr;
  return bytes;
}

// The digit is the character the phase menu returns: '1' for Prospect alone, '6' for all phases.
std::string print_report(uint8_t digit) {
  return capture(RUN_MODE_PRINT, [digit] { write_plan_print_report(digit); });
}

TEST(PlanReport, ClosingPhaseAloneEndsWithOneBlankLineAndAFormFeed) {
  run_state_reset();
  set_plan("ACME CORP");
  set_item(6, 1, "Yes");
  set_item(6, 3, "May 5");
  // Unanswered questions are printed as well: item 2 was never set, yet its label stands there
  // with an empty value.
  std::string expected = PAGE_HEAD + blanks(34) + "CLOSING PHASE\n" + lf(3) + "  Customer Name:   ACME CORP\n" +
                         lf(2) + item("Purchase order received and booked ?:", 43, "Yes") + lf(2) +
                         item("Shipment date(s) scheduled ?:", 43, "") + lf(2) +
                         item("Payment(s) scheduled ?:", 43, "May 5") + lf(1) + "\f";
  EXPECT_EQ(print_report('5'), expected);
}

TEST(PlanReport, ProspectPhaseAloneHasEveryLabelAndNoBlankLineBeforeTheFormFeed) {
  run_state_reset();
  set_plan("ACME CORP");
  set_item(1, 1, "Widgets");
  set_item(1, 6, "Gears");
  set_item(1, 7, "Q3");
  set_item(1, 15, "CFO");
  // Record field 1 is laid out in item order: 1 to 6 are the product lines, 7 the timeframe, then
  // four pairs of a name and a title, which makes 15 the last title.
  std::string expected = PAGE_HEAD + blanks(33) + "PROSPECT PHASE\n" + lf(3) + "  Customer Name:   ACME CORP\n" +
                         lf(2) + item("Products of Interest:", 27, "Widgets") + cont(27, "") + cont(27, "") +
                         cont(27, "") + cont(27, "") + cont(27, "Gears") + lf(2) +
                         item("Purchase Timeframe:", 27, "Q3") + lf(2) + item("Decision Maker 1:", 27, "") +
                         item("Title:", 27, "") + lf(2) + item("Decision Maker 2:", 27, "") + item("Title:", 27, "") +
                         lf(2) + item("Influencer 1:", 27, "") + item("Title:", 27, "") + lf(2) +
                         item("Influencer 2:", 27, "") + item("Title:", 27, "CFO") + "\f";
  EXPECT_EQ(print_report('1'), expected);
}

TEST(PlanReport, QualifyPhaseAloneKeepsTheNamesUnderTheirQuestions) {
  run_state_reset();
  set_plan("ACME CORP");
  set_item(2, 5, "Yes");
  set_item(3, 1, "Ann");
  set_item(3, 4, "Bob");
  set_item(2, 6, "Rival Inc");
  // The answers come from record field 2 and the names from record field 3: names 1 to 3 go under
  // question 5, names 4 to 6 under question 6.
  std::string body = item("All sale requirements identified ?:", 55, "") + lf(2) +
                     item("Product(s) satisfy all functional requirements ?:", 55, "") + lf(2) +
                     item("Purchase is committed and funded ?:", 55, "") + lf(2) +
                     item("Decision date confirmed ?:", 55, "") + lf(2) +
                     item("Inside sales person(s) identified ?:", 55, "Yes") + lf(1) + item("Names:", 55, "Ann") +
                     cont(55, "") + cont(55, "") + lf(2) +
                     item("Competition identified and analyzed ?:", 55, "Rival Inc") + lf(1) +
                     item("Names:", 55, "Bob") + cont(55, "") + cont(55, "") + lf(2);
  std::string expected = PAGE_HEAD + blanks(34) + "QUALIFY PHASE\n" + lf(3) + "  Customer Name:   ACME CORP\n" +
                         lf(2) + body + "\f";
  EXPECT_EQ(print_report('2'), expected);
}

TEST(PlanReport, EveryVerifyValueStartsInColumn54) {
  run_state_reset();
  set_plan("ACME CORP");
  for (int16_t n = 1; n <= 8; n++) set_item(4, n, "X");
  std::string report = print_report('3');
  int values = 0;
  size_t start = 0;
  while (start < report.size()) {
    size_t end = report.find('\n', start);
    // The text after the last line feed, such as the closing form feed, has no line end of its
    // own; taking the report's size as its end lets the loop stop after it.
    if (end == std::string::npos) end = report.size();
    std::string line = report.substr(start, end - start);
    // A value in another column changes the length of its line, so it is not counted and the total
    // below falls short of 8.
    if (line.size() == 55 && line.back() == 'X') {
      EXPECT_EQ(line.find('X'), 54u) << line;
      values++;
    }
    start = end + 1;
  }
  EXPECT_EQ(values, 8);
}

// Question lines of a check list with `between` blank lines between them
// (none after the last); values by index, "" for the rest.
std::string questions(const std::vector<std::string>& labels, int column, const std::vector<std::string>& values,
                      int between) {
  std::string out;
  for (size_t k = 0; k < labels.size(); k++) {
    // The gap goes before each question but the first, so callers add whatever follows the last
    // one.
    if (k > 0) out += lf(between);
    // Values are indexed from 0 while plan items count from 1: the eighth entry stands for item 8.
    out += item(labels[k] + " ?:", column, k < values.size() ? values[k] : "");
  }
  return out;
}

TEST(PlanReport, AllPhasesMakeTwoPagesWithSingleBlankLinesBetweenGroups) {
  run_state_reset();
  set_plan("ACME CORP");
  set_item(1, 1, "Widgets");
  set_item(1, 7, "Q3");
  set_item(2, 6, "Rival");
  set_item(3, 4, "Bob");
  set_item(4, 8, "June");
  set_item(5, 2, "Signed");
  set_item(6, 3, "Paid");
  const std::string customer = "  Customer Name:   ACME CORP\n";
  // Gaps inside a phase shrink from two blank lines to one compared with the one-phase report, but
  // the space after a phase differs: two lines here, three after Verify and Commit.
  std::string prospect = item("Products of Interest:", 27, "Widgets") + cont(27, "") + cont(27, "") + cont(27, "") +
                         cont(27, "") + cont(27, "") + lf(1) + item("Purchase Timeframe:", 27, "Q3") + lf(1) +
                         item("Decision Maker 1:", 27, "") + item("Title:", 27, "") + lf(1) +
                         item("Decision Maker 2:", 27, "") + item("Title:", 27, "") + lf(1) +
                         item("Influencer 1:", 27, "") + item("Title:", 27, "") + lf(1) +
                         item("Influencer 2:", 27, "") + item("Title:", 27, "") + lf(2);
  std::string qualify =
      questions({"All sale requirements identified", "Product(s) satisfy all functional requirements",
                 "Purchase is committed and funded", "Decision date confirmed", "Inside sales person(s) identified"},
                55, {}, 1) +
      lf(1) + item("Names:", 55, "") + cont(55, "") + cont(55, "") + lf(2) +
      item("Competition identified and analyzed ?:", 55, "Rival") + lf(1) + item("Names:", 55, "Bob") +
      cont(55, "") + cont(55, "") + lf(1);
  std::string verify = questions({"All sales requirements met", "All functional requirements met",
                                  "All schedules, dates, and funding confirmed",
                                  "Any new issues identified and satisfied", "Pricing proposal and quotation submitted",
                                  "Contract and purchase terms submitted", "Credit application submitted and approved",
                                  "Sale closing date confirmed within 30-90 days"},
                                 54, {"", "", "", "", "", "", "", "June"}, 1) +
                       lf(3);
  std::string commit = questions({"Contract and purchase terms accepted", "Contract signed",
                                  "Shipment schedule(s) defined", "Payment terms defined and accepted",
                                  "Shipment date committed"},
                                 45, {"", "Signed"}, 1) +
                       lf(3);
  std::string closing = questions({"Purchase order received and booked", "Shipment date(s) scheduled",
                                   "Payment(s) scheduled"},
                                  43, {"", "", "Paid"}, 1) +
                        lf(1);
  // Both pages repeat the head and the customer line and end with their own form feed. The
  // customer stands above the phase headings here, whereas the one-phase report puts it below.
  std::string page1 = PAGE_HEAD + customer + lf(3) + blanks(33) + "PROSPECT PHASE\n" + lf(2) + prospect + blanks(34) +
                      "QUALIFY PHASE\n" + lf(2) + qualify + "\f";
  std::string page2 = PAGE_HEAD + customer + lf(3) + blanks(34) + "VERIFY PHASE\n" + lf(2) + verify + blanks(34) +
                      "COMMIT PHASE\n" + lf(2) + commit + blanks(34) + "CLOSING PHASE\n" + lf(2) + closing + "\f";
  EXPECT_EQ(print_report('6'), page1 + page2);
}

TEST(PlanReport, LongNameWrapsAfter61CharactersInThePrintButNotInTheExport) {
  run_state_reset();
  std::string name(67, 'N');
  // Distinct first letters make a shifted cut visible; the length stays 67, the longest name the
  // key keeps.
  name.replace(0, 10, "ABCDEFGHIJ");
  set_plan(name.c_str());
  std::string report = print_report('5');
  // The label with its blanks takes 19 places, so 61 letters fill the line to 80 and the other 6
  // go below, indented by 19.
  std::string wrapped = "  Customer Name:   " + name.substr(0, 61) + "\n" + blanks(19) + name.substr(61) + "\n";
  EXPECT_NE(report.find(wrapped), std::string::npos);
  std::string text = capture(RUN_MODE_EXPORT, [] { write_plan_export(); });
  // 67 letters and the line feed make the 68 bytes compared.
  EXPECT_EQ(text.substr(0, 68), name + "\n");
}

TEST(PlanReport, ExportWritesOnlyFilledItemsInReportOrder) {
  run_state_reset();
  struct Case {
    const char* what;
    std::vector<std::pair<std::pair<int16_t, int16_t>, const char*>> items;
    std::string expected_body;
  };
  const std::string heads[5] = {"PROSPECT PHASE\n", "QUALIFY PHASE\n", "VERIFY PHASE\n", "COMMIT PHASE\n",
                                "CLOSING PHASE\n"};
  // Phase headings appear even when nothing below them is filled. The second case sets its items
  // out of order to show that the output follows the report: Yes, Ann, Rival, Bob.
  const Case cases[] = {
      {"first Prospect item and last Closing item",
       {{{1, 1}, "Widgets"}, {{6, 3}, "Paid"}},
       heads[0] + "Widgets\n" + heads[1] + heads[2] + heads[3] + heads[4] + "Paid\n"},
      {"Qualify names between the answers",
       {{{2, 6}, "Rival"}, {{3, 4}, "Bob"}, {{3, 1}, "Ann"}, {{2, 1}, "Yes"}},
       heads[0] + heads[1] + "Yes\nAnn\nRival\nBob\n" + heads[2] + heads[3] + heads[4]},
      {"an empty plan", {}, heads[0] + heads[1] + heads[2] + heads[3] + heads[4]},
  };
  for (const Case& c : cases) {
    // Clears the items of the case before, which would otherwise show up in this export.
    set_plan("ACME CORP");
    for (const auto& it : c.items) set_item(it.first.first, it.first.second, it.second);
    std::string text = capture(RUN_MODE_EXPORT, [] { write_plan_export(); });
    EXPECT_EQ(text, "ACME CORP\n" + c.expected_body + "\n\n\n") << c.what;
  }
}

}  // namespace
