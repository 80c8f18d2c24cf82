// The personal information screen of TORVA8 end to end: EXPENINF.TDB
// created by the first save, shown and edited on the next run, a second
// name added beside the first, each box picked with the mouse, and the
// texts on screen printed at the head of the report with or without a save.
#include "tests/e2e/expense_run.h"

namespace expense_e2e {
namespace {

// A report of 17 December 1996 (no day records), the personal information
// screen then run by `info`.
std::string report_of(const std::string& info) { return pick("C", "L", "17") + pick("C", "L", "17") + info; }

// The 94 bytes of a personal information record.
std::string info_bytes(const std::string& name, const std::string& employee, const std::string& department,
                       const std::string& office) {
  ExpenseInfoRecord r{};
  std::memcpy(r.name, name.data(), std::min<size_t>(name.size(), 30));
  std::memcpy(r.employee, employee.data(), std::min<size_t>(employee.size(), 15));
  std::memcpy(r.department, department.data(), std::min<size_t>(department.size(), 15));
  std::memcpy(r.office, office.data(), std::min<size_t>(office.size(), 30));
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

std::vector<std::string> stored_info(const ExpenseDir& d) { return d.records("EXPENINF.TDB", sizeof(ExpenseInfoRecord)); }

// The head of the printed report with these four texts.
std::string person(const std::string& name, const std::string& employee, const std::string& department,
                   const std::string& office) {
  return "Expense Report for:      " + name + "\nEmployee #:              " + employee +
         "\nDepartment or Cost #:    " + department + "\nOffice:                  " + office + "\n";
}

std::string backspaces(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "key BACKSPACE\n";
  return s;
}

TEST(ExpenseInfo, TheRecordIsCreatedReloadedEditedAndASecondNameAdded) {
  ExpenseDir d;
  ASSERT_EQ(d.report(report_of("type Pat Smith\nkey ENTER\ntype 4711\nkey ENTER\ntype Sales 9\nkey ENTER\n"
                               "type Boston\nkey ENTER\nkey S\n")),
            0);
  EXPECT_TRUE(d.shown("Creating"));
  EXPECT_EQ(stored_info(d), (std::vector<std::string>{info_bytes("Pat Smith", "4711", "Sales 9", "Boston")}));
  EXPECT_NE(d.read("lpt1.out").find(person("Pat Smith", "4711", "Sales 9", "Boston")), std::string::npos);

  // The stored texts are shown and each box starts with its own text: Enter
  // keeps the name, the employee number is corrected, Enter keeps the rest.
  ASSERT_EQ(d.report(report_of("key ENTER\n" + backspaces(2) + "type 15\nkey ENTER\nkey ENTER\nkey ENTER\nkey S\n")), 0);
  for (const char* text : {"Pat Smith", "4711", "Sales 9", "Boston"}) EXPECT_TRUE(d.shown(text)) << text;
  EXPECT_FALSE(d.shown("Creating"));
  EXPECT_EQ(stored_info(d), (std::vector<std::string>{info_bytes("Pat Smith", "4715", "Sales 9", "Boston")}));
  EXPECT_NE(d.read("lpt1.out").find(person("Pat Smith", "4715", "Sales 9", "Boston")), std::string::npos);

  // Another name is a record of its own; F2 saves it as typed. The name that
  // sorts first is shown the next time.
  ASSERT_EQ(d.report(report_of(backspaces(9) + "type Adams\nkey F2\n")), 0);
  ASSERT_EQ(stored_info(d).size(), 2u);
  EXPECT_EQ(d.report(report_of("key F9\n")), 0);
  EXPECT_TRUE(d.shown("Adams"));
  EXPECT_FALSE(d.shown("Pat Smith"));
  EXPECT_NE(d.read("lpt1.out").find(person("Adams", "4715", "Sales 9", "Boston")), std::string::npos);
}

TEST(ExpenseInfo, ALongNameIsStoredWholeAndShownCutToItsBox) {
  ExpenseDir d;
  const std::string name(29, 'W');
  ASSERT_EQ(d.report(report_of("type " + name + "\nkey F2\n")), 0);
  EXPECT_EQ(stored_info(d), (std::vector<std::string>{info_bytes(name, "", "", "")}));
  EXPECT_NE(d.read("lpt1.out").find(person(name, "", "", "")), std::string::npos);
  ASSERT_EQ(d.report(report_of("key ESC\n")), 0);
  std::string shown;
  for (const std::string& t : d.texts())
    if (!t.empty() && t.find_first_not_of('W') == std::string::npos && t.size() > shown.size()) shown = t;
  EXPECT_FALSE(shown.empty());
  EXPECT_LT(shown.size(), name.size());
}

TEST(ExpenseInfo, EachBoxIsPickedWithTheMouseDownToItsLastRow) {
  // The clicks land on the bottom row of each box (y 129 + 45 r).
  ExpenseDir d;
  ASSERT_EQ(d.report(report_of("click 300 174\ntype 4711\nkey ENTER\n"
                               "click 250 129\ntype Pat Smith\nkey ENTER\n"
                               "click 500 219\ntype Sales 9\nkey ENTER\n"
                               "click 400 264\ntype Boston\nkey ENTER\nkey S\n")),
            0);
  EXPECT_EQ(stored_info(d), (std::vector<std::string>{info_bytes("Pat Smith", "4711", "Sales 9", "Boston")}));
  // Between the boxes nothing is picked: the text goes on in the box being
  // edited.
  ExpenseDir e;
  ASSERT_EQ(e.report(report_of("type Pat\nclick 300 140\ntype  Smith\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey S\n")),
            0);
  EXPECT_EQ(stored_info(e), (std::vector<std::string>{info_bytes("Pat Smith", "", "", "")}));
}

TEST(ExpenseInfo, PrintWithoutSavingAndEscLeaveTheFileAsItWas) {
  ExpenseDir d;
  // Print: the texts on screen head the report, nothing is stored.
  ASSERT_EQ(d.report(report_of("type Pat Smith\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey P\n")), 0);
  EXPECT_FALSE(d.exists("EXPENINF.TDB"));
  EXPECT_NE(d.read("lpt1.out").find(person("Pat Smith", "", "", "")), std::string::npos);
  fs::remove(d.dir / "lpt1.out");
  // Esc: no report at all.
  ASSERT_EQ(d.report(report_of("type Pat Smith\nkey ESC\n")), 0);
  EXPECT_FALSE(d.exists("EXPENINF.TDB"));
  EXPECT_FALSE(d.exists("lpt1.out"));
  EXPECT_FALSE(d.exists("EXPENSE.PRN"));
  // Up on the first box stays there.
  ASSERT_EQ(d.report(report_of("key UP\ntype Pat\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey S\n")), 0);
  EXPECT_EQ(stored_info(d), (std::vector<std::string>{info_bytes("Pat", "", "", "")}));
}

}  // namespace
}  // namespace expense_e2e
