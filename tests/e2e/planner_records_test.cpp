// The planner's plan file end to end: a new plan from the shell, the lowest
// free plan number, a changed plan keeping its key, a declined and an
// accepted deletion.
#include <algorithm>

#include "tests/e2e/planner_run.h"

namespace {

using planner_e2e::PlannerDir;
using planner_e2e::plan_key;
using planner_e2e::record_item;
using planner_e2e::record_key;

// Byte offsets into the 1192-byte record. The key takes the first 74 bytes and each item a slot of
// 26, so the offsets differ by whole slots: 464 - 74 is 15 slots, 620 - 464 is 6, and the 78 bytes
// from 1114 to the end hold the three Closing items.
constexpr size_t PROSPECT = 74, QUALIFY = 464, QUALIFY_NAMES = 620, CLOSING = 1114;

// Edit mode from the shell: plan list, the entry's letter, the phase menu's
// digit, then the keys on the phase screens.
std::vector<std::string> edit_args() { return {"TORVA11.EXE", "0", "5", "0", "1", "", "1", "1"}; }

TEST(PlannerRecords, NewPlanFromTheShellIsStoredWithItsKeyAndItems) {
  PlannerDir d;
  // F9 goes on from Prospect to Qualify. The two F8 then go back to Prospect and, wrapping, to
  // Closing, so "Paid" lands in the first Closing item.
  int status = d.new_plan("ACME CORP",
                          "type Widgets\nkey ENTER\ntype Gears\nkey ENTER\n"
                          "key F9\ntype Yes\nkey ENTER\nkey F8\nkey F8\ntype Paid\nkey ENTER\n");
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(d.exists("SALESPLN.TDB"));
  ASSERT_TRUE(d.exists("SALESPLN.TDX"));
  auto records = d.records();
  ASSERT_EQ(records.size(), 1u);
  const std::string& r = records[0];
  // Nine characters of name, the 0x7F separator and five digits make 15; the 16th byte is the NUL
  // that ends the key.
  EXPECT_EQ(r.substr(0, 16), plan_key("ACME CORP", 1) + '\0');
  EXPECT_EQ(record_item(r, PROSPECT, 1), "Widgets");
  EXPECT_EQ(record_item(r, PROSPECT, 2), "Gears");
  EXPECT_EQ(record_item(r, QUALIFY, 1), "Yes");
  EXPECT_EQ(record_item(r, CLOSING, 1), "Paid");
  EXPECT_EQ(record_item(r, QUALIFY_NAMES, 1), "");
  // The planner ends by replacing itself with the shell, so exit status 0 above comes from the
  // stub. In this vector "9" tells the shell that the planner is returning, and the "0" after it
  // is the mouse help switch.
  std::vector<std::string> back = {"0", "TORVA.EXE", "10", "9", "0", "0", "0", "1"};
  EXPECT_EQ(d.exec_vector(), back);
}

TEST(PlannerRecords, TextsAreTrimmedAndCutTo24Characters) {
  PlannerDir d;
  // Y is the 25th letter and is lost. No ENTER stands between the two texts, so overfilling the
  // first field must itself move the input on to the second.
  d.new_plan("ACME CORP", "type ABCDEFGHIJKLMNOPQRSTUVWXY\ntype Tail   \nkey ENTER\n");
  auto records = d.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(record_item(records[0], PROSPECT, 1), "ABCDEFGHIJKLMNOPQRSTUVWX");
  EXPECT_EQ(record_item(records[0], PROSPECT, 2), "Tail");
}

TEST(PlannerRecords, NextPlanTakesTheLowestFreeNumber) {
  PlannerDir d;
  for (int i = 0; i < 3; i++) ASSERT_EQ(d.new_plan("ACME CORP", "type Plan\nkey ENTER\n"), 0);
  ASSERT_EQ(d.records().size(), 3u);
  // Delete plan 2: the list shows ACME CORP, ACME CORP-2, ACME CORP-3.
  d.run(edit_args(), "key b\nkey 1\nkey F1\nkey Y\n");
  std::vector<std::string> keys;
  for (const std::string& r : d.records()) keys.push_back(record_key(r));
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), plan_key("ACME CORP", 2)), 0);
  d.new_plan("ACME CORP", "type Again\nkey ENTER\n");
  // Stays false both when no record has number 2 and when that record holds another text, so one
  // flag checks number and content.
  bool found = false;
  for (const std::string& r : d.records())
    if (record_key(r) == plan_key("ACME CORP", 2)) found = record_item(r, PROSPECT, 1) == "Again";
  EXPECT_TRUE(found);
  EXPECT_EQ(d.record_count(), 3u);
}

TEST(PlannerRecords, EditingAStoredPlanKeepsItsKeyAndTheCount) {
  PlannerDir d;
  d.new_plan("ACME CORP", "type Widgets\nkey ENTER\n");
  d.new_plan("BETA", "type One\nkey ENTER\n");
  ASSERT_EQ(d.record_count(), 2u);
  // The last text, "Ok", is left without ENTER; F2 must take it over from the open field and store
  // the items of both phases.
  d.run(edit_args(), "key a\nkey 1\nkey DOWN\ntype Gears\nkey ENTER\nkey F9\ntype Ok\nkey F2\n");
  EXPECT_EQ(d.record_count(), 2u);
  bool found = false;
  for (const std::string& r : d.records()) {
    if (record_key(r) != plan_key("ACME CORP", 1)) continue;
    found = true;
    EXPECT_EQ(record_item(r, PROSPECT, 1), "Widgets");
    EXPECT_EQ(record_item(r, PROSPECT, 2), "Gears");
    EXPECT_EQ(record_item(r, QUALIFY, 1), "Ok");
  }
  // Without this check the test would pass with no item compared if the key had changed, since the
  // loop skips records with other keys.
  EXPECT_TRUE(found);
}

TEST(PlannerRecords, DecliningTheDeleteLeavesBothFilesAsTheyWere) {
  PlannerDir d;
  d.new_plan("ACME CORP", "type Widgets\nkey ENTER\n");
  std::string tdb = d.read("SALESPLN.TDB"), tdx = d.read("SALESPLN.TDX");
  d.run(edit_args(), "key a\nkey 1\nkey F1\nkey N\nkey ESC\n");
  EXPECT_EQ(d.read("SALESPLN.TDB"), tdb);
  EXPECT_EQ(d.read("SALESPLN.TDX"), tdx);
  // Must come before the next run, which removes text.log first.
  EXPECT_TRUE(d.shown("Are You Sure"));
  d.run(edit_args(), "key a\nkey 1\nkey F1\nkey Y\n");
  // The count comes from the file header and records() follows the links between blocks, so the
  // two checks show that both agree on an empty file.
  EXPECT_EQ(d.record_count(), 0u);
  EXPECT_TRUE(d.records().empty());
}

TEST(PlannerRecords, EscOnAPhaseScreenLeavesWithoutStoring) {
  PlannerDir d;
  d.new_plan("ACME CORP", "type Widgets\nkey ENTER\n");
  d.run(edit_args(), "key a\nkey 1\nkey DOWN\ntype Lost\nkey ESC\n");
  EXPECT_EQ(record_item(d.records().at(0), PROSPECT, 2), "");
  EXPECT_TRUE(d.shown("Returning To"));
}

TEST(PlannerRecords, F9OnClosingWrapsToProspect) {
  PlannerDir d;
  // Does not use new_plan(), whose script opens Prospect with "key 1"; this plan has to start on
  // Closing with "key 5".
  ASSERT_EQ(d.run({"TORVA11.EXE", "0", "15", "0", "1", "ACME", "1", "1"},
                  "key 5\ntype Booked\nkey ENTER\nkey F9\ntype Widgets\nkey F2\n"),
            0);
  auto records = d.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(record_item(records[0], CLOSING, 1), "Booked");
  EXPECT_EQ(record_item(records[0], PROSPECT, 1), "Widgets");
}

TEST(PlannerRecords, ANameThatIsAPrefixOfAnotherSortsAfterIt) {
  PlannerDir d;
  ASSERT_EQ(d.new_plan("ACME"), 0);
  ASSERT_EQ(d.new_plan("ACME CORP"), 0);
  // The keys differ first at offset 4, where "ACME" has the separator 0x7F and "ACME CORP" a
  // blank, 0x20. The blank is lower, so "ACME CORP" is entry a, and the first line of the export
  // tells which plan was opened.
  d.run(edit_args(), "key a\nkey 1\nkey F4\nkey ESC\n");
  EXPECT_EQ(d.read("SALESPLN.TXT").substr(0, 10), "ACME CORP\n");
}

TEST(PlannerRecords, TextTypedIntoAFieldIsKeptByEveryWayOfLeavingItButEsc) {
  struct Case {
    const char* leave;   // the steps after "Kept" was typed into Prospect field 2
    const char* stored;
  };
  // Except for F2 and ESC themselves, each way of leaving is followed by F2, which ends the
  // program and stores the plan. A null `stored` means that the field must still be empty.
  const Case cases[] = {
      {"key F2\n", "Kept"},
      {"key F4\nkey F2\n", "Kept"},
      {"key F9\nkey F2\n", "Kept"},
      {"key F8\nkey F2\n", "Kept"},
      {"key UP\nkey F2\n", "Kept"},
      {"key SHIFT-TAB\nkey F2\n", "Kept"},
      {"key TAB\nkey F2\n", "Kept"},
      {"click 480 120\nkey F2\n", "Kept"},
      {"key ESC\n", nullptr},
  };
  for (const Case& c : cases) {
    // A fresh directory for each case, so that entry a is the one plan just made and no text is
    // left from the case before.
    PlannerDir d;
    d.new_plan("ACME CORP", "type First\nkey ENTER\n");
    d.run(edit_args(), std::string("key a\nkey 1\nkey DOWN\ntype Kept\n") + c.leave);
    auto records = d.records();
    ASSERT_EQ(records.size(), 1u) << c.leave;
    EXPECT_EQ(record_key(records[0]), plan_key("ACME CORP", 1)) << c.leave;
    EXPECT_EQ(record_item(records[0], PROSPECT, 1), "First") << c.leave;
    EXPECT_EQ(record_item(records[0], PROSPECT, 2), c.stored == nullptr ? "" : c.stored) << c.leave;
  }
}

TEST(PlannerRecords, ALongCustomerNameFromTheShellIsCutToFitTheKey) {
  PlannerDir d;
  std::string name = "NORTHERN REGIONAL DISTRIBUTION AND WAREHOUSING COOPERATIVE OF THE GREAT LAKES";
  ASSERT_GT(name.size(), 67u);
  std::string sent = name;
  // The shell sends blanks in a name as 0x1F; the stored key must hold blanks again.
  for (char& c : sent)
    if (c == ' ') c = 0x1F;
  ASSERT_EQ(d.run({"TORVA11.EXE", "0", "15", "0", "1", sent, "3", "1"}, "key 1\ntype Widgets\nkey F2\n"), 0);
  auto records = d.records();
  ASSERT_EQ(records.size(), 1u);
  // The name has 77 characters and is cut after 67, at the G of GREAT. With the separator, five
  // digits and the NUL that makes 74, so the key ends just where the Prospect items begin.
  EXPECT_EQ(records[0].substr(0, 74), plan_key(name.substr(0, 67), 1) + '\0');
  EXPECT_EQ(record_item(records[0], PROSPECT, 1), "Widgets");
}

TEST(PlannerRecords, AnUnknownRunModeEditsAStoredPlanLikeMode5) {
  PlannerDir d;
  d.new_plan("ACME CORP", "type Widgets\nkey ENTER\n");
  // The shell starts the planner with modes 5, 10 and 15; 7 is none of these and must lead to the
  // customer list and the edit screens.
  d.run({"TORVA11.EXE", "0", "7", "0", "1", "", "1", "1"}, "key a\nkey 1\nkey DOWN\ntype Gadgets\nkey F2\n");
  EXPECT_TRUE(d.shown_containing("Select Customer"));
  EXPECT_TRUE(d.shown(" Edit Prospect Information "));
  EXPECT_EQ(d.record_count(), 1u);
  auto records = d.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(record_key(records[0]), plan_key("ACME CORP", 1));
  EXPECT_EQ(record_item(records[0], PROSPECT, 1), "Widgets");
  EXPECT_EQ(record_item(records[0], PROSPECT, 2), "Gadgets");
}

// On a new plan a field that already holds text is edited like a stored
// one, yet F2 still stores a new plan; F1 asks nothing there.
TEST(PlannerRecords, ANewPlanStaysNewOnAFilledFieldAndF1DeletesNothing) {
  PlannerDir d;
  d.new_plan("ACME CORP", "type Old\nkey ENTER\n");
  // The literal is split because C is a hex digit and would otherwise be read as part of the \x1f
  // escape. UP returns to the first field, now filled with "New", before F1 and F2 are pressed.
  ASSERT_EQ(d.run({"TORVA11.EXE", "0", "15", "0", "1", "ACME\x1f" "CORP", "1", "1"},
                  "key 1\ntype New\nkey ENTER\nkey UP\nkey F1\nkey F2\n"),
            0);
  EXPECT_FALSE(d.shown("Are You Sure"));
  EXPECT_EQ(d.record_count(), 2u);
  std::vector<std::string> keys, firsts;
  for (const std::string& r : d.records()) {
    keys.push_back(record_key(r));
    firsts.push_back(record_item(r, PROSPECT, 1));
  }
  // Both lists are sorted so that the order of the records in the file does not matter.
  std::sort(keys.begin(), keys.end());
  std::sort(firsts.begin(), firsts.end());
  EXPECT_EQ(keys, (std::vector<std::string>{plan_key("ACME CORP", 1), plan_key("ACME CORP", 2)}));
  EXPECT_EQ(firsts, (std::vector<std::string>{"New", "Old"}));
}

}  // namespace
