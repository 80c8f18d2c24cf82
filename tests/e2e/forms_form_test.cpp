// The test form end to end: the field editor's answers as a form loop sees
// them, header switches saved in TRVPARAM.TDB, hover prompts that restore
// the picture, and a report written and printed through LPT1.
#include "forms_run.h"

using forms_e2e::FormDir;
using forms_e2e::idle;

namespace {

const std::vector<std::string> NEW_PLAN = {"912", "11", "25", "15", "9"};

bool has_line_with(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(FormsForm, FieldLoopSeesTheEditorsAnswers) {
  FormDir d;
  ASSERT_EQ(d.run(NEW_PLAN, "type hello\nkey TAB\nkey ENTER\nkey UP\ntype x\nkey ESC\n"), 0);
  const std::vector<std::string> r = d.results();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].substr(0, 40), "exit=0 key=9 prev=0 picked=0 field=1 tex");
  EXPECT_NE(r[0].find("text=[hello]"), std::string::npos);
  EXPECT_NE(r[1].find("exit=3 key=13"), std::string::npos);
  EXPECT_NE(r[2].find("prev=1"), std::string::npos);
  EXPECT_NE(r[2].find("field=3"), std::string::npos);
  EXPECT_NE(r[3].find("exit=2 key=27"), std::string::npos);
  EXPECT_NE(r[3].find("field=2 text=[x]"), std::string::npos);
}

TEST(FormsForm, StoredTextIsKeptAndEditedAtBothEnds) {
  FormDir d;
  std::vector<std::string> args = {"912", "11", "70", "5", "9",
                                   "a long stored text that runs past the right edge of the field box"};
  ASSERT_EQ(d.run(args, "key HOME\ntype A\nkey END\ntype !\nkey ENTER\nkey ESC\n"), 0);
  const std::vector<std::string> r = d.results();
  ASSERT_FALSE(r.empty());
  EXPECT_NE(r[0].find("text=[A long stored text that runs past the right edge of the field box!]"), std::string::npos)
      << r[0];
}

TEST(FormsForm, DigitScreenRefusesLetters) {
  FormDir d;
  ASSERT_EQ(d.run({"1111", "11", "5", "15", "9"}, "type 4a\nkey SPACE\ntype 15\nkey SPACE\nkey ENTER\nkey ESC\n"), 0);
  EXPECT_TRUE(d.shown("Illegal Input"));
  EXPECT_TRUE(has_line_with(d.results(), "text=[415]"));
}

TEST(FormsForm, BarKeyClicksEndInputWithTheirCodes) {
  FormDir d;
  ASSERT_EQ(d.run({"712", "54", "25", "15", "9"}, "click 135 315\nclick 355 315\nclick 60 315\n"), 0);
  const std::vector<std::string> r = d.results();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_NE(r[0].find("exit=2 key=59"), std::string::npos);   // F1
  EXPECT_NE(r[1].find("exit=2 key=65"), std::string::npos);   // F7
  EXPECT_NE(r[2].find("exit=2 key=27"), std::string::npos);
}

TEST(FormsForm, KeyconDisplayIsSavedInTheParameters) {
  FormDir d;
  if (!d.exists("TRVPARAM.TDB")) GTEST_SKIP() << "no delivered TRVPARAM.TDB in the build";
  ASSERT_EQ(d.run(NEW_PLAN, "click 550 60\nkey ESC\n"), 0);
  EXPECT_TRUE(has_line_with(d.results(), "keycons=9"));
  ASSERT_EQ(d.run(NEW_PLAN, "key ESC\n"), 0);
  EXPECT_TRUE(has_line_with(d.results(), "keycons=9"));   // read back at the start
  ASSERT_EQ(d.run(NEW_PLAN, "click 600 318\nkey ESC\n"), 0);
  EXPECT_TRUE(has_line_with(d.results(), "keycons=0"));
  ASSERT_EQ(d.run(NEW_PLAN, "key ESC\n"), 0);
  EXPECT_TRUE(has_line_with(d.results(), "keycons=0"));
}

TEST(FormsForm, MouseHelpIconSwitches) {
  FormDir d;
  ASSERT_EQ(d.run(NEW_PLAN, "click 600 60\nkey ESC\n"), 0);
  EXPECT_TRUE(has_line_with(d.results(), "help=1"));
  ASSERT_EQ(d.run(NEW_PLAN, "click 600 60\nclick 600 60\nkey ESC\n"), 0);
  EXPECT_TRUE(has_line_with(d.results(), "help=0"));
}

// Hovering shows the prompt of the zone's code; moving away puts the
// picture back exactly (the snapshots before and after are the same). The
// bar keys' prompts come from the form's own handlers, which the editor
// calls while the pointer is on the bar.
TEST(FormsForm, HoverPromptsRestoreThePicture) {
  struct Case {
    int x, y;
    const char* prompt;
  } cases[] = {
      {600, 60, "Turns Mouse Help"},        // header icon
      {550, 60, "Turns Keycon Display"},    // keycon
      {200, 122, "Product "},               // a Prospect field
      {100, 310, "Sales Cycle"},            // the Esc bar key
      {200, 310, "SAVE"},                   // the F2 bar key
  };
  for (const Case& c : cases) {
    FormDir d;
    const std::string a = (d.dir / "a.png").string();
    const std::string b = (d.dir / "b.png").string();
    const std::string script = forms_e2e::hover_script(a, b, c.x, c.y, 300, 250);
    ASSERT_EQ(d.run({"911", "11", "25", "15", "9"}, script, {"FORMTEST_HELP=1"}), 0);
    EXPECT_TRUE(d.shown(c.prompt)) << c.prompt;
    EXPECT_EQ(forms_e2e::slurp(a), forms_e2e::slurp(b)) << c.prompt;
  }
}

// F2 writes the report and prints it. A ready printer gets it and the print
// file is gone; declined, the file stays and is named; paper out and back
// prints; a check cancelled (the user makes the printer available but it
// stays off) writes nothing at all.
TEST(FormsPrint, ReportArrivesOrStaysAsThePrinterAllows) {
  struct Case {
    const char* name;
    const char* answers;      // keys after F2
    const char* status;       // TORVA_LPT1_STATUS
    const char* printed;      // what LPT1 got, nullptr for nothing
    bool file_stays;
    const char* shown[2];
  } cases[] = {
      {"ready", "", "0x90", "hello\n\n\n", false, {nullptr, nullptr}},
      {"declined", "key N\n", "0x00", nullptr, true, {"Printing to File", "SALESPLN.PRN"}},
      {"paper_out_then_back", "key SPACE\n", "0x28,0x90", "hello\n\n\n", false, {"Out of Paper", nullptr}},
      {"cancelled", "key Y\nkey SPACE\n", "0x00", nullptr, false, {"Make Sure Printer", nullptr}},
  };
  for (const Case& c : cases) {
    FormDir d;
    const std::string script = std::string("type hello\nkey F2\n") + c.answers + "key ESC\n";
    const std::string status = std::string("TORVA_LPT1_STATUS=") + c.status;
    ASSERT_EQ(d.run(NEW_PLAN, script, {"FORMTEST_PRINTER=1", status}), 0) << c.name;
    if (c.printed) {
      EXPECT_EQ(d.read("lpt1.out"), c.printed) << c.name;
      EXPECT_EQ(d.read("command.log"), "TYPE SALESPLN.PRN>LPT1\n") << c.name;
    } else {
      EXPECT_FALSE(d.exists("lpt1.out")) << c.name;
    }
    EXPECT_EQ(d.exists("SALESPLN.PRN"), c.file_stays) << c.name;
    for (const char* t : c.shown) {
      if (!t) continue;
      EXPECT_TRUE(d.shown(t)) << c.name << ": " << t;
    }
  }
}

TEST(FormsPrint, PrinterIconWithoutPrinterPrintsToFile) {
  FormDir d;
  ASSERT_EQ(d.run({"912", "11", "25", "5", "9", "stored"}, "click 500 60\nkey ESC\n", {"FORMTEST_PRINTER=0"}), 0);
  EXPECT_TRUE(has_line_with(d.results(), "exit=2 key=60"));
  EXPECT_TRUE(has_line_with(d.results(), "printer=2 mode=10"));
  EXPECT_TRUE(d.shown("Printing to File"));
  EXPECT_EQ(d.read("SALESPLN.PRN"), "stored\n\n\n");
  EXPECT_FALSE(d.exists("lpt1.out"));
}
