// The daily expense entry of TORVA8 end to end: a new day typed and saved
// byte for byte, the money input, reopening from the date list, replacing,
// moving and stepping days.
#include "tests/e2e/expense_run.h"

namespace expense_e2e {
namespace {

// Lines 1 to 3, the personal car (rate 31 asked first, 123 miles), line 5.
const char* const TYPED_DAY =
    "type 12.5\nkey ENTER\ntype 1,234\nkey ENTER\ntype 3\nkey ENTER\n"
    "type 31\ntype 123\nkey ENTER\ntype 99.999\nkey ENTER\n";

const Day TYPED = {"1083", "12-17-96", "31", "123", {"12.50", "1234.00", "3.00", "38.13", "99.99"}, "1387.62"};

TEST(ExpenseDay, ANewDayTypedAndSavedIsStoredByteForByte) {
  ExpenseDir d;
  ASSERT_EQ(d.today("1996-12-17", std::string(TYPED_DAY) + "key F2\n"), 0);
  const std::vector<std::string> days = d.stored();
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0], day_bytes(TYPED));
  EXPECT_TRUE(d.shown("Today's Expense Report") || d.shown(" Today's Expense Report "));
  EXPECT_EQ(d.exec_vector(), (std::vector<std::string>{"0", "TORVA.EXE", "10", "6", "0", "0", "0", "1"}));
  // The rate went to the organizer parameters: the next day asks miles only.
  ASSERT_EQ(d.today("1996-12-18", "key ENTER\nkey ENTER\nkey ENTER\ntype 10\nkey ENTER\nkey F2\n"), 0);
  EXPECT_EQ(d.stored_day("12-18-96").substr(15, 9), std::string("31\0" "10\0\0\0\0", 9));
}

struct MoneyCase {
  const char* typed;
  const char* stored;
};

TEST(ExpenseDay, TypedAmountsAreStoredAsTheFormKeepsThem) {
  const MoneyCase cases[] = {
      {"12", "12.00"},        {"12.5", "12.50"},     {"12.", "12.00"},  {"12.345", "12.34"},
      {"1,234.5", "1234.50"}, {"1,234", "1234.00"},  {".5", ".50"},     {"", "0.00"},
      {"1a\nkey SPACE\ntype 2", "12.00"},
  };
  for (const MoneyCase& c : cases) {
    ExpenseDir d;
    ASSERT_EQ(d.today("1996-12-17", std::string("type ") + c.typed + "\nkey ENTER\nkey F2\n"), 0) << c.typed;
    const std::string day = d.stored_day("12-17-96");
    ASSERT_EQ(day.size(), sizeof(ExpenseRecord)) << c.typed;
    EXPECT_STREQ(day.c_str() + 24, c.stored) << c.typed;
    EXPECT_STREQ(day.c_str() + 296, c.stored[0] == '.' ? "0.50" : c.stored) << c.typed;
    if (std::strchr(c.typed, 'a') != nullptr) {
      EXPECT_TRUE(d.shown("Illegal Input"));
    }
  }
}

TEST(ExpenseDay, ADigitAtTheStartOfAFieldStartsANewAmount) {
  ExpenseDir d;
  ASSERT_EQ(d.today("1996-12-17", "type 77\nkey HOME\ntype 5\nkey ENTER\nkey F2\n"), 0);
  EXPECT_STREQ(d.stored_day("12-17-96").c_str() + 24, "57.00");
}

TEST(ExpenseDay, ManyLinesAndAnAdvanceSumToTheCent) {
  ExpenseDir d;
  std::string script;
  for (int line = 1; line <= 16; ++line) script += line == 4 ? "type 01\ntype 1\nkey ENTER\n" : "type 0.29\nkey ENTER\n";
  script += "type 0.07\nkey ENTER\nkey F2\n";
  ASSERT_EQ(d.today("1996-12-17", script), 0);
  const std::string day = d.stored_day("12-17-96");
  // Fifteen lines of 0.29, one mile at one cent, less 0.07.
  EXPECT_STREQ(day.c_str() + 296, "4.29");
  // An advance larger than the expenses is stored without a sign.
  ExpenseDir e;
  // Line 17 picked with the mouse.
  ASSERT_EQ(e.today("1996-12-17", "type 30\nkey ENTER\nclick 500 255\ntype 50\nkey ENTER\nkey F2\n"), 0);
  EXPECT_STREQ(e.stored_day("12-17-96").c_str() + 296, "20.00");
}

TEST(ExpenseDay, AStoredDayIsReopenedFromTheDateListAndEdited) {
  ExpenseDir d;
  ASSERT_EQ(d.today("1996-12-17", std::string(TYPED_DAY) + "key F2\n"), 0);
  ASSERT_EQ(d.listed("key a\ntype 5\nkey ENTER\nkey F2\n"), 0);
  EXPECT_TRUE(d.shown("December 17, 1996"));
  const std::vector<std::string> days = d.stored();
  ASSERT_EQ(days.size(), 1u);
  Day edited = TYPED;
  edited.amounts[0] = "5.00";
  edited.total = "1380.12";
  EXPECT_EQ(days[0], day_bytes(edited));
}

TEST(ExpenseDay, AStoredDayIsReopenedFromTheDateMenu) {
  ExpenseDir d;
  ASSERT_EQ(d.today("1996-12-17", std::string(TYPED_DAY) + "key F2\n"), 0);
  // Year C (1996), month L, day 1 7: Edit Existing, then a change.
  ASSERT_EQ(d.new_day("1998-12-19", "key C\nkey L\nkey 1\nkey 7\nkey E\nkey DOWN\ntype 1\nkey ENTER\nkey F2\n"), 0);
  const std::string day = d.stored_day("12-17-96");
  EXPECT_STREQ(day.c_str() + 24 + 16, "1.00");
  EXPECT_STREQ(day.c_str() + 296, "154.62");
}

TEST(ExpenseDay, ReplacingAStoredDayAsksFirstAndNoLeavesTheFilesAsTheyWere) {
  ExpenseDir d;
  ASSERT_EQ(d.today("1996-12-17", std::string(TYPED_DAY) + "key F2\n"), 0);
  const std::string data = d.read("EXPENSE.TDB"), index = d.read("EXPENSE.TDX");
  // Not edited (any other key): the lines start at 0.00; the save asks.
  ASSERT_EQ(d.today("1996-12-17", "key X\ntype 1\nkey ENTER\nkey F2\nkey N\nkey ESC\n"), 0);
  EXPECT_TRUE(d.shown("Already in Database"));
  EXPECT_EQ(d.read("EXPENSE.TDB"), data);
  EXPECT_EQ(d.read("EXPENSE.TDX"), index);
  ASSERT_EQ(d.today("1996-12-17", "key X\ntype 1\nkey ENTER\nkey F2\nkey Y\n"), 0);
  ASSERT_EQ(d.stored().size(), 1u);
  EXPECT_EQ(d.stored()[0], day_bytes({"1083", "12-17-96", "31", "", {"1.00"}, "1.00"}));
}

TEST(ExpenseDay, AMovedDayLeavesOnlyItsNewRecord) {
  ExpenseDir d;
  ASSERT_EQ(d.today("1996-12-17", std::string(TYPED_DAY) + "key F2\n"), 0);
  // The date heading clicked, 20 December chosen, the day saved.
  ASSERT_EQ(d.listed("key a\nclick 200 90\nkey C\nkey L\nkey 2\nkey 0\nkey F2\n"), 0);
  const std::vector<std::string> days = d.stored();
  ASSERT_EQ(days.size(), 1u);
  Day moved = TYPED;
  moved.key = "1086";
  moved.date = "12-20-96";
  EXPECT_EQ(days[0], day_bytes(moved));
  // The heading clicked, the menu left with Esc, the day saved: it stays.
  ASSERT_EQ(d.listed("key a\nclick 200 90\nkey ESC\nkey F2\n"), 0);
  ASSERT_EQ(d.stored().size(), 1u);
  EXPECT_EQ(d.stored()[0], day_bytes(moved));
}

TEST(ExpenseDay, PreviousAndNextDayCrossMonthAndYearEnds) {
  ExpenseDir d;
  // F8 from 31 January 1998: 1 February, saved with its own date.
  ASSERT_EQ(d.today("1998-01-31", "key F8\ntype 2\nkey ENTER\nkey F2\n"), 0);
  EXPECT_STREQ(d.stored_day("02-01-98").c_str(), "1493");
  // The day is no longer today: its title says so.
  auto is_title = [](const std::string& t) { return t.size() > 15 && t.compare(t.size() - 15, 15, "Expense Report ") == 0; };
  const std::vector<std::string> texts = d.texts();
  const auto title = std::find_if(texts.rbegin(), texts.rend(), is_title);
  ASSERT_NE(title, texts.rend());
  EXPECT_EQ(*title, " Enter Expense Report ");
  // F7 from 1 January 1998: 31 December 1997 and its own key.
  ASSERT_EQ(d.today("1998-01-01", "type 4\nkey ENTER\nkey F7\nkey S\ntype 3\nkey ENTER\nkey F2\n"), 0);
  EXPECT_STREQ(d.stored_day("01-01-98").c_str(), "1462");
  EXPECT_STREQ(d.stored_day("01-01-98").c_str() + 24, "4.00");
  EXPECT_STREQ(d.stored_day("12-31-97").c_str(), "1461");
  EXPECT_STREQ(d.stored_day("12-31-97").c_str() + 24, "3.00");
}

TEST(ExpenseDay, TwoDaysOfOneSerialKeepTheirOwnDates) {
  ExpenseDir d;
  // 31 December 1996 and 1 January 1997 share the key 1097: the next day
  // opens empty and its save asks before the other day is replaced.
  ASSERT_EQ(d.today("1996-12-31", "type 7\nkey ENTER\nkey F8\nkey S\ntype 8\nkey ENTER\nkey F2\nkey N\nkey ESC\n"), 0);
  ASSERT_EQ(d.stored().size(), 1u);
  EXPECT_STREQ(d.stored_day("12-31-96").c_str(), "1097");
  EXPECT_STREQ(d.stored_day("12-31-96").c_str() + 24, "7.00");
  EXPECT_TRUE(d.shown("Already in Database"));
}

TEST(ExpenseDay, DeletingAStoredDayAsksFirst) {
  ExpenseDir d;
  ASSERT_EQ(d.today("1996-12-17", std::string(TYPED_DAY) + "key F2\n"), 0);
  ASSERT_EQ(d.listed("key a\nkey F1\nkey N\nkey F1\nkey Y\n"), 0);
  EXPECT_TRUE(d.stored().empty());
  // Without a file there is nothing to delete and nothing goes wrong.
  ExpenseDir e;
  ASSERT_EQ(e.today("1996-12-17", "key F8\nkey ESC\n"), 0);
  EXPECT_FALSE(e.exists("EXPENSE.TDB"));
}

}  // namespace
}  // namespace expense_e2e
