// Mouse help on TORVA8's screens: with mouse help on, the pointer over a
// line of the day form, a personal information box, a bar key or an entry
// of the date list shows the prompt of the expense build's own texts, and
// moving away puts the picture back exactly.
#include "tests/e2e/expense_run.h"

namespace expense_e2e {
namespace {

// Steps that let the program finish what it draws before the next snapshot
// (every poll takes one step).
std::string settle() {
  std::string steps;
  for (int i = 0; i < 30; i++) steps += "wait 1\n";
  return steps;
}

// The pointer rests at `rest` (no zone), then at `at`, then at `rest` again,
// with a snapshot after each.
std::string hover(const char* rest, const char* at) {
  const std::string r = std::string("move ") + rest + "\n";
  return r + settle() + "snap before.png\nmove " + at + "\n" + settle() + "snap during.png\n" + r + settle() +
         "snap after.png\n";
}

// Whether the texts were drawn one after the other.
bool drawn_in_order(const ExpenseDir& d, const std::vector<std::string>& pieces) {
  const std::vector<std::string> texts = d.texts();
  return std::search(texts.begin(), texts.end(), pieces.begin(), pieces.end()) != texts.end();
}

struct HoverCase {
  const char* what;
  const char* at;
  std::vector<std::string> pieces;
};

void expect_prompt(const ExpenseDir& d, const HoverCase& c) {
  EXPECT_TRUE(drawn_in_order(d, c.pieces)) << c.what;
  const std::string before = d.read("before.png");
  ASSERT_FALSE(before.empty()) << c.what;
  EXPECT_TRUE(d.read("during.png") != before) << c.what;
  EXPECT_TRUE(d.read("after.png") == before) << c.what;
}

TEST(ExpenseHover, TheDayFormsLinesAndBarKeys) {
  const HoverCase cases[] = {
      {"line 1", "200 112", {"Enter Expense Report", "Air/Train Expense", "Amount ", "in Box"}},
      {"line 14", "500 192", {"Enter Expense Report", "Other3 Expense", "Amount ", "in Box"}},
      {"line 17", "500 255", {"Enter Expense Report", "Travel Advance", "Amount ", "in Box"}},
      {"rate box", "185 175", {"Enter Expense Report", "Personal Car Mileage", "Rate ", "in Box"}},
      {"Esc", "100 310", {"EXIT ", "to ", "Expense Report", "Main Menu"}},
      {"F7", "320 310", {"Type ", "F7 ", "key to go to", "Previous ", "Day's", "Expense Report"}},
  };
  for (const HoverCase& c : cases) {
    ExpenseDir d;
    // Today's day, mouse help on.
    ASSERT_EQ(d.run({"1", "20", "1", "1", "0"}, "1996-12-17", hover("390 200", c.at) + "key ESC\n"), 0) << c.what;
    expect_prompt(d, c);
  }
  // A stored day is edited: the prompts say so.
  ExpenseDir d;
  d.seed({{"1083", "12-17-96", "31", "", {"1.00"}, "1.00"}});
  ASSERT_EQ(d.run({"3", "5", "1", "1", "0"}, "1998-12-19", "key a\n" + hover("390 200", "200 132") + "key ESC\n"), 0);
  expect_prompt(d, {"edited day, line 2", "", {"Edit Expense Report", "Luggage Expense", "Amount ", "in Box"}});
}

TEST(ExpenseHover, ThePersonalInformationBoxesAndBarKeys) {
  const HoverCase cases[] = {
      {"name", "300 120", {"Print Expense Report", "Enter Your Name", "Information ", "in Box"}},
      {"employee", "300 170", {"Print Expense Report", "Enter Employee Number", "Information ", "in Box"}},
      {"department", "300 215", {"Print Expense Report", "Enter Department Number", "Information ", "in Box"}},
      {"office", "300 262", {"Print Expense Report", "Enter Office Location", "Information ", "in Box"}},
      {"F2", "250 310", {"SAVE", "and  ", "Print", "Employee Information"}},
      {"F9", "380 310", {"Employee Information", "Type ", "F9 ", "key to ", "Print", "Without Saving"}},
      {"Esc", "120 310", {"EXIT ", "to ", "Expense Report", "Main Menu"}},
  };
  for (const HoverCase& c : cases) {
    ExpenseDir d;
    ASSERT_EQ(d.run({"4", "10", "1", "1", "0"}, "1998-12-19",
                    pick("C", "L", "17") + pick("C", "L", "17") + hover("580 200", c.at) + "key ESC\n"),
              0)
        << c.what;
    expect_prompt(d, c);
  }
}

TEST(ExpenseHover, TheDateListsEntriesKeysAndScrollBar) {
  const HoverCase cases[] = {
      {"entry a", "100 115", {"Type '", "a", "' or Point and", "Click Left Mouse"}},
      {"entry p", "400 234", {"Type '", "p", "' or Point and", "Click Left Mouse"}},
      {"Esc", "120 315", {"EXIT ", "to ", "Expense Report", "Main Menu"}},
      {"up arrow", "610 100", {"Click on Scroll Bar or", "Up Arrow to Scroll Up", "16 New ", "Dates ", "from", "Date List"}},
  };
  for (const HoverCase& c : cases) {
    ExpenseDir d;
    d.seed(january_days(20));
    // The list's Mouse Help icon switches it on.
    ASSERT_EQ(d.listed("click 595 59\n" + hover("300 270", c.at) + "key ESC\n"), 0) << c.what;
    expect_prompt(d, c);
  }
}

}  // namespace
}  // namespace expense_e2e
