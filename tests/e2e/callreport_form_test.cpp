// The call report's edit screens end to end: a new report typed on both
// screens and saved byte for byte, the keys that leave a field (which keep
// the typed text and which drop it), the F3 chain, editing a stored report,
// the picks of the boxes, the pop-ups over the forms and the mouse help.
#include "tests/e2e/callreport_run.h"

namespace callreport_e2e {
namespace {

// 12-17-96 in the date menu: year C, month L, day 1 7 (day serial 1083).
const char* const DECEMBER_17 = "key C\nkey L\nkey 1\nkey 7\n";
const char* const NAME = "ACME  TOOL CO";

std::string participant(const std::string& r, int i) { return text_at(r, AT_PARTICIPANTS + SHORT * i); }

// The customer's report 01 of 12-17-96 as an earlier run stored it.
Report december_report(const std::vector<std::string>& participants = {}) {
  Report r;
  r.key = report_key(NAME, "1083", "01");
  r.serial = "1083";
  r.date = "12-17-96";
  r.participants = participants;
  return r;
}

TEST(CallReportForm, ANewReportTypedOnBothScreensIsStoredByteForByte) {
  CallReportDir d;
  const std::string thirty(30, 'P');
  const std::string sixty(60, 'L');
  std::string script = DECEMBER_17;
  // Screen 1: participant 1 and its title with blanks to squeeze, a full
  // participant 2, product 1 (box 9, picked), the business potential (box
  // 13, picked) left with F6 (kept).
  script += "type   John    Smith  \nkey ENTER\ntype Vice President\nkey ENTER\n";
  script += "type " + thirty + "\nkey ENTER\n";
  script += "click 200 222\ntype Drill presses\nkey TAB\n";
  script += "click 300 265\ntype " + sixty + "\nkey F6\n";
  // Screen 2: action item 1, summary line 6 (line 9, picked) left with F2.
  script += "type Send the quote\nkey DOWN\nclick 300 277\ntype Good meeting\nkey F2\n";
  ASSERT_EQ(d.new_report(NAME, script), 0);
  Report want;
  want.key = report_key("ACME  TOOL CO", "1083", "01");
  want.serial = "1083";
  want.date = "12-17-96";
  want.participants = {"John Smith", thirty.substr(0, 29)};
  want.titles = {"Vice President"};
  want.products = {"Drill presses"};
  want.potential = sixty.substr(0, 59);
  want.action_items = {"Send the quote"};
  want.summary = {"", "", "", "", "", "Good meeting"};
  EXPECT_EQ(d.only(), report_bytes(want));
  // Participant 2 is cut at its box on the screen, whole in the record.
  size_t shown = 0;
  for (const torva_test::TextLine& l : d.text_lines())
    if (l.x == 172 && l.y == 151 && !l.text.empty() && l.text.find_first_not_of('P') == std::string::npos)
      shown = l.text.size();
  EXPECT_GT(shown, 0u);
  EXPECT_LT(shown, 29u);
}

TEST(CallReportForm, ACallDateClickComesBackToTheFieldWithItsText) {
  CallReportDir d;
  // "Jo" typed, the call date changed to 12-20-96, "hn" typed on.
  const std::string script = std::string(DECEMBER_17) + "type Jo\nclick 200 110\nkey C\nkey L\nkey 2\nkey 0\n" +
                             "type hn\nkey ENTER\nkey F2\n";
  ASSERT_EQ(d.new_report(NAME, script), 0);
  const std::string r = d.only();
  ASSERT_EQ(r.size(), sizeof(CallReportRecord));
  EXPECT_EQ(participant(r, 0), "John");
  EXPECT_EQ(text_at(r, AT_DATE), "12-20-96");
  EXPECT_EQ(text_at(r, AT_SERIAL), "1086");
  // The key keeps the day it was given when the report was started.
  EXPECT_EQ(text_at(r, AT_KEY), report_key(NAME, "1083", "01"));
}

// Steps that let the program poll a few times.
const std::string RESTS = "wait 1\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\n";

struct LeavingKey {
  const char* keys;   // after "Typed" in participant 1
  bool stored;        // the report holds "Typed"
};

TEST(CallReportForm, TheKeysThatLeaveAFieldKeepOrDropItsText) {
  const LeavingKey cases[] = {
      {"key ENTER\nkey F2\n", true},
      {"key TAB\nkey F2\n", true},
      {"key DOWN\nkey F2\n", true},
      {"key F2\n", true},
      {"key F6\nkey F6\nkey F2\n", true},
      // Up steps back without storing; a click on another box moves there
      // without storing.
      {"key UP\nkey F2\n", false},
      {"click 450 134\nkey F2\n", false},
  };
  for (const LeavingKey& c : cases) {
    CallReportDir d;
    ASSERT_EQ(d.new_report(NAME, std::string(DECEMBER_17) + "type Typed\n" + c.keys), 0) << c.keys;
    const std::string r = d.only();
    ASSERT_EQ(r.size(), sizeof(CallReportRecord)) << c.keys;
    EXPECT_EQ(participant(r, 0), c.stored ? "Typed" : "") << c.keys;
  }
}

TEST(CallReportForm, EscLeavesWithoutStoringAnything) {
  CallReportDir d;
  ASSERT_EQ(d.new_report(NAME, std::string(DECEMBER_17) + "type Typed\nkey ENTER\ntype More\nkey ESC\n"), 0);
  EXPECT_FALSE(d.exists(CALL_REPORT_FILE));
  EXPECT_EQ(d.exec_vector().size(), 8u);
}

TEST(CallReportForm, F3StoresTheReportAndStartsAnEmptyNextOneOfTheSameCustomer) {
  CallReportDir d;
  std::string script = DECEMBER_17;
  script += "type First\nkey ENTER\ntype Boss\nkey F6\ntype Follow up\nkey F3\n";
  // The next report: 12-18-96, nothing of the first one on its screens.
  script += "key C\nkey L\nkey 1\nkey 8\nkey ENTER\nkey F6\nkey ENTER\ntype Second\nkey F2\n";
  ASSERT_EQ(d.new_report(NAME, script), 0);
  std::vector<std::string> all = d.stored();
  ASSERT_EQ(all.size(), 2u);
  std::sort(all.begin(), all.end());
  Report first;
  first.key = report_key(NAME, "1083", "01");
  first.serial = "1083";
  first.date = "12-17-96";
  first.participants = {"First"};
  first.titles = {"Boss"};
  first.action_items = {"Follow up"};
  Report second;
  second.key = report_key(std::string(NAME) + "\x7F" "1083", "1084", "01");
  second.serial = "1084";
  second.date = "12-18-96";
  second.action_items = {"", "Second"};
  EXPECT_EQ(all[0], report_bytes(first));
  EXPECT_EQ(all[1], report_bytes(second));
}

TEST(CallReportForm, TextsAreSqueezedAndCutToTheirFields) {
  CallReportDir d;
  // The editor takes 30 characters; leading, repeated and trailing blanks
  // go.
  const std::string typed = "  a  b   " + std::string(20, 'c') + "   more";
  ASSERT_EQ(d.new_report(NAME, std::string(DECEMBER_17) + "type " + typed + "\nkey F2\n"), 0);
  EXPECT_EQ(participant(d.only(), 0), "a b " + std::string(20, 'c'));
}

TEST(CallReportForm, EnterWithNothingTypedOnTheLastFieldStaysThere) {
  const struct {
    const char* steps;   // to the last field
    size_t offset;
  } cases[] = {
      {"click 300 265\n", AT_POTENTIAL},
      {"key F6\nclick 300 277\n", AT_SUMMARY + 5 * LINE},
  };
  for (const auto& c : cases) {
    CallReportDir d;
    ASSERT_EQ(d.new_report(NAME, std::string(DECEMBER_17) + c.steps + "key ENTER\nkey ENTER\ntype Last\nkey F2\n"), 0);
    EXPECT_EQ(text_at(d.only(), c.offset), "Last") << c.steps;
  }
}

struct Pick {
  int x, y;
  size_t offset;   // where the typed text lands, 0: nowhere
};

TEST(CallReportForm, ClicksPickTheBoxesOfTheFirstScreen) {
  const Pick cases[] = {
      {200, 175, AT_PARTICIPANTS + 2 * SHORT},   // participant 3
      {400, 175, AT_TITLES + 2 * SHORT},         // its title, from x 385
      {590 - 1, 243, AT_PRODUCTS + 3 * SHORT},   // product 4
      {200, 265, AT_POTENTIAL},                  // the potential, left column
      {500, 265, AT_POTENTIAL},                  // and right column
  };
  for (const Pick& c : cases) {
    CallReportDir d;
    const std::string script = std::string(DECEMBER_17) + "click " + std::to_string(c.x) + " " +
                               std::to_string(c.y) + "\ntype Here\nkey F2\n";
    ASSERT_EQ(d.new_report(NAME, script), 0) << c.x << "," << c.y;
    EXPECT_EQ(text_at(d.only(), c.offset), "Here") << c.x << "," << c.y;
  }
  // The gap between the columns picks nothing: the text goes to box 1.
  CallReportDir gap;
  ASSERT_EQ(gap.new_report(NAME, std::string(DECEMBER_17) + "click 380 175\ntype Here\nkey F2\n"), 0);
  EXPECT_EQ(participant(gap.only(), 0), "Here");
  EXPECT_EQ(participant(gap.only(), 2), "");
}

TEST(CallReportForm, KeysThatDoNothingOnTheNewReportsScreens) {
  CallReportDir d;
  // F1 (delete), F4 (export), F8 and PgUp change nothing on a new report.
  ASSERT_EQ(d.new_report(NAME, std::string(DECEMBER_17) + "type Ab\nkey F1\nkey F4\nkey F8\nkey PGUP\ntype c\nkey F2\n"), 0);
  EXPECT_EQ(participant(d.only(), 0), "Abc");
  EXPECT_FALSE(d.exists(CALL_EXPORT_FILE));
}

TEST(CallReportForm, AStoredReportIsEditedUnderItsKey) {
  CallReportDir d;
  Report stored = december_report({"John Smith"});
  stored.action_items = {"Call"};
  d.seed({stored});
  // F3 does nothing on a stored report; the first field keeps its text and
  // the cursor at its end.
  ASSERT_EQ(d.edit(NAME, "key a\nkey F3\ntype  Jr\nkey ENTER\nkey F6\nkey DOWN\ntype Memo\nkey F2\n"), 0);
  Report edited = stored;
  edited.participants = {"John Smith Jr"};
  edited.action_items = {"Call", "Memo"};
  EXPECT_EQ(d.only(), report_bytes(edited));
  EXPECT_TRUE(d.shown(" Edit Sales Call Report "));
}

TEST(CallReportForm, AStoredReportIsDeletedOnlyWhenTheUserSaysSo) {
  CallReportDir d;
  Report stored = december_report({"John Smith"});
  d.seed({stored});
  const std::string data = d.read(CALL_REPORT_FILE), index = d.read("SCALLREP.TDX");
  // F1 asks; No goes back to the form, and Esc leaves.
  ASSERT_EQ(d.edit(NAME, "key a\nkey F1\nkey N\nkey ESC\n"), 0);
  EXPECT_EQ(d.read(CALL_REPORT_FILE), data);
  EXPECT_EQ(d.read("SCALLREP.TDX"), index);
  ASSERT_EQ(d.edit(NAME, "key a\nkey F1\nkey Y\n"), 0);
  EXPECT_TRUE(d.stored().empty());
}


TEST(CallReportForm, AStoredReportIsExportedAndPrintedFromItsScreensAndEditedOn) {
  CallReportDir d;
  Report stored = december_report({"John Smith"});
  d.seed({stored});
  // F4 exports and the form goes on; the printer icon prints and the form
  // goes on; F2 stores what was typed after both (Down leads from the first
  // participant to his title).
  ASSERT_EQ(d.edit(NAME, "key a\nkey F4\nclick 500 60\nkey DOWN\ntype Mary\nkey F2\n"), 0);
  EXPECT_NE(d.read(CALL_EXPORT_FILE).find("John Smith\n"), std::string::npos);
  EXPECT_NE(d.read("lpt1.out").find("John Smith"), std::string::npos);
  Report edited = stored;
  edited.titles = {"Mary"};
  EXPECT_EQ(d.only(), report_bytes(edited));
}

struct OpenCase {
  const char* what;
  const char* open;    // the steps that open the accessory
  const char* leave;   // the steps that leave it again
};

// "Half" typed into the first field of a screen, the accessory opened and
// left, "Done" typed after it and the report saved: the picture is the one
// before the opening and the field goes on with its text.
TEST(CallReportForm, ThePopUpsComeBackToTheSameField) {
  const OpenCase cases[] = {
      {"F5", "key F5\n", "key ESC\n"},
      {"F11", "key F11\n", "key ESC\n"},
      {"F12", "key F12\n", "key ESC\n"},
      {"dialer icon", "click 145 59\n", "key ESC\n"},
      {"calendar icon", "click 95 59\n", "key ESC\n"},
      {"tickler icon", "click 45 59\n", "key ESC\n"},
  };
  for (const char* screen : {"", "key F6\n"}) {
    for (const OpenCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (screen[0] ? " on the second screen" : " on the first screen"));
      CallReportDir d;
      std::string script = std::string(DECEMBER_17) + screen + "type Half\nsnap before.png\n";
      script += std::string(c.open) + c.leave + "snap after.png\ntype Done\nkey F2\n";
      EXPECT_EQ(d.new_report(NAME, script), 0);
      EXPECT_FALSE(d.read("before.png").empty());
      EXPECT_TRUE(d.read("before.png") == d.read("after.png"));
      const std::string r = d.only();
      EXPECT_EQ(r.size(), sizeof(CallReportRecord));
      if (r.size() == sizeof(CallReportRecord)) { EXPECT_EQ(text_at(r, screen[0] ? AT_ACTIONS : AT_PARTICIPANTS), "HalfDone"); }
    }
  }
}

// The texts drawn after the pointer rested at (x, y) with mouse help on,
// from the last prompt box's first line on. The pointer rests a few polls
// before Esc, which a prompt waits for.
std::vector<std::string> prompt_after(CallReportDir& d, const std::string& before, int x, int y) {
  const std::string script = std::string(DECEMBER_17) + before + "move " + std::to_string(x) + " " +
                             std::to_string(y) + "\n" + RESTS + "key ESC\n";
  EXPECT_EQ(d.new_report(NAME, script, "1"), 0);
  const std::vector<std::string> texts = d.texts();
  std::vector<std::string> out;
  for (const std::string& t : texts) {
    if (t == "Enter Sales Call Report" || t == "Type ") out.clear();
    out.push_back(t);
  }
  return out;
}

std::string joined(const std::vector<std::string>& pieces) {
  std::string all;
  for (const std::string& p : pieces) all += p + "|";
  return all;
}

struct HoverCase {
  const char* before;   // steps before the pointer moves
  int x, y;
  const char* shown;    // the prompt's pieces, '|' after each
};

TEST(CallReportForm, MouseHelpNamesTheBoxAndTheKeyUnderThePointer) {
  const HoverCase cases[] = {
      {"", 200, 156, "Enter Sales Call Report|Participant |2| Name|in Box|"},
      {"", 400, 156, "Enter Sales Call Report|Participant |2| Title|in Box|"},
      {"", 200, 222, "Enter Sales Call Report|Product |1|in Box|"},
      {"", 400, 244, "Enter Sales Call Report|Product |4|in Box|"},
      {"", 380, 266, "Enter Sales Call Report|Business Potential|in Box|"},
      {"key F6\n", 300, 110, "Enter Sales Call Report|Action Item Line |1|in Box|"},
      {"key F6\n", 300, 277, "Enter Sales Call Report|Meeting Summary Line |6|in Box|"},
      {"", 430, 310, "Type |F6 |key to go|to |Next |Sales Call|Report |screen|"},
      {"key F6\n", 430, 310, "Type |F6 |key to go|to |Previous |Sales Call|Report |screen|"},
      {"", 100, 310, "Type |Esc |key to|EXIT |to |Sales Call|Report |Main Menu|"},
  };
  for (const HoverCase& c : cases) {
    CallReportDir d;
    const std::string shown = joined(prompt_after(d, c.before, c.x, c.y));
    EXPECT_NE(shown.find(c.shown), std::string::npos) << c.x << "," << c.y << ": " << shown;
  }
  // The gap between the columns shows nothing.
  CallReportDir gap;
  ASSERT_EQ(gap.new_report(NAME, std::string(DECEMBER_17) + "move 380 156\n" + RESTS + "key ESC\n", "1"), 0);
  EXPECT_FALSE(gap.shown("in Box"));
}

TEST(CallReportForm, APromptBoxOpenOverOneBoxIsRepaintedForItsNeighbour) {
  CallReportDir d;
  // Participant 2's name, then its title beside it: one box, two texts.
  ASSERT_EQ(d.new_report(NAME, std::string(DECEMBER_17) + "move 200 156\n" + RESTS + "move 400 156\n" + RESTS +
                                   "key ESC\n", "1"),
            0);
  const std::vector<std::string> texts = d.texts();
  const auto frame = std::find(texts.begin(), texts.end(), "mouse help");
  ASSERT_NE(frame, texts.end());
  EXPECT_EQ(std::count(frame, texts.end(), "mouse help"), 1);
  const auto name = std::find(frame, texts.end(), " Name");
  EXPECT_NE(name, texts.end());
  EXPECT_NE(std::find(name, texts.end(), " Title"), texts.end());
}

TEST(CallReportForm, AStoredReportsPromptsSayEdit) {
  CallReportDir d;
  const Report stored = december_report();
  d.seed({stored});
  ASSERT_EQ(d.edit(NAME, "key a\nmove 200 134\n" + RESTS + "move 75 310\n" + RESTS + "key ESC\n", "1"), 0);
  EXPECT_TRUE(d.shown("Edit Sales Call Report"));
  EXPECT_FALSE(d.shown("Enter Sales Call Report"));
}

TEST(CallReportForm, TheReportListsKeysAndScrollBarNameTheReports) {
  std::vector<Report> reports;
  for (int n = 1; n <= 17; ++n) {
    Report r;
    const std::string sequence = (n < 10 ? "0" : "") + std::to_string(n);
    r.key = report_key(NAME, "1083", sequence);
    r.serial = "1083";
    r.date = "12-17-96";
    reports.push_back(r);
  }
  struct ListHover {
    int x, y;
    const char* shown;
  } cases[] = {
      {250, 310, "Type |F4 |key to |go to |to |Previous |Report|Selection |screen|"},
      {380, 310, "Type |F6 |key to go|to |Next |Report|Selection |screen|"},
      {120, 310, "Type |Esc |key to|EXIT |to |Sales Call|Report |Main Menu|"},
      {610, 100, "Click on Scroll Bar or|Up Arrow to Scroll Up|16 New |Reports |from|Sales Call Report List|"},
      {610, 244, "Click on Scroll Bar or|Down Arrow to Scroll|Down |16 New |Reports |from|Sales Call Report List|"},
  };
  for (const ListHover& c : cases) {
    CallReportDir d;
    d.seed(reports);
    const std::string script = "move " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n" + RESTS + "key ESC\n";
    ASSERT_EQ(d.edit(NAME, script, "1"), 0);
    std::vector<std::string> pieces;
    for (const std::string& t : d.texts()) {
      if (t == "Type " || t == "Click on Scroll Bar or") pieces.clear();
      pieces.push_back(t);
    }
    const std::string shown = joined(pieces);
    EXPECT_NE(shown.find(c.shown), std::string::npos) << c.x << "," << c.y << ": " << shown;
  }
}

struct Drawn {
  int x, y;
  const char* text;
};

bool drawn(const CallReportDir& d, const Drawn& w) {
  for (const torva_test::TextLine& l : d.text_lines())
    if (l.x == w.x && l.y == w.y && l.text == w.text) return true;
  return false;
}

TEST(CallReportForm, TheCommandBarsShowTheirKeysAndCaptions) {
  CallReportDir d;
  ASSERT_EQ(d.new_report(NAME, std::string(DECEMBER_17) + "key F6\nkey ESC\n"), 0);
  const Drawn new_report[] = {
      {88, 291, "Exit"},         {176, 291, "Save & Exit"}, {282, 291, "Save & Return"}, {395, 291, "Next Screen"},
      {526, 291, "Help"},        {384, 291, "Previous Screen"},
      // Raised key labels: Esc, F2, F3, F6, F10 at 80, 190, 300, 410, 520.
      {86, 309, "ESC"},          {201, 309, "F2"},          {311, 309, "F3"},           {421, 309, "F6"},
      {528, 309, "F10"},
  };
  for (const Drawn& w : new_report) EXPECT_TRUE(drawn(d, w)) << w.text << " at " << w.x;
  CallReportDir e;
  const Report stored = december_report();
  e.seed({stored});
  ASSERT_EQ(e.edit(NAME, "key a\nkey F6\nkey ESC\n"), 0);
  const Drawn stored_report[] = {
      {71, 291, "Exit"},   {159, 291, "Delete"},       {240, 291, "Save & Exit"}, {350, 291, "Export"},
      {428, 291, "Next Screen"}, {416, 291, "Previous Screen"}, {544, 291, "Help"},
      {169, 309, "F1"},    {359, 309, "F4"},           {454, 309, "F6"},
      // F6 pressed: its label drawn pressed, then raised again.
      {451, 312, "F6"},
  };
  for (const Drawn& w : stored_report) EXPECT_TRUE(drawn(e, w)) << w.text << " at " << w.x;
}

TEST(CallReportForm, TheKeyconsHiddenAndShownAgainGiveEachScreenItsOwnBar) {
  CallReportDir d;
  // Hidden on the first screen, shown again on the second.
  ASSERT_EQ(d.new_report(NAME, std::string(DECEMBER_17) + "click 555 59\nkey F6\nclick 600 319\nkey ESC\n"), 0);
  EXPECT_TRUE(drawn(d, {384, 291, "Previous Screen"}));
  EXPECT_TRUE(drawn(d, {421, 309, "F6"}));
}

}  // namespace
}  // namespace callreport_e2e
