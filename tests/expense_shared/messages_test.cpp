// The message boxes of the expense build: its rows in front of the
// framework's (one that holds for the expense program only, the replace
// question of a report, the date-range rows), the database error boxes of
// the suite's other files, and the start messages naming every program.
#include <gtest/gtest.h>

#include <functional>

#include "framework/frame/frame.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "tests/framework/frame_fixture.h"

namespace {

// One box to check: show makes the call and sets program_number where the text depends on it,
// shown lists texts that must reach the text log and not_shown texts that must stay out of it.
struct Case {
  const char* what;
  std::function<void()> show;
  std::vector<const char*> shown;
  std::vector<const char*> not_shown;
};

// Restarts the headless session for every row, so a refusal concerns this row's box alone:
// "Reports" is wanted by the first 364 row and refused by the next. A row's own assignment runs
// inside show(), after the start; a row without one takes program_number as it finds it.
void expect_texts(const Case& c) {
  frame_test::start_headless("key N\nkey SPACE\n");
  c.show();
  for (const char* t : c.shown) EXPECT_TRUE(frame_test::logged(t)) << c.what << ": " << t;
  for (const char* t : c.not_shown) EXPECT_FALSE(frame_test::logged(t)) << c.what << ": " << t;
}

TEST(ExpenseMessages, RowsOfTheBuild) {
  // 364 and 317 are each shown twice with only program_number changed: the expense program must
  // get "Reports" without "Products", and "Name" without "Customer Name".
  const Case cases[] = {
      {"364 in the expense program", [] { program_number = PROGRAM_EXPENSE; show_message(364); },
       {"Expense ", "Reports", "on File"}, {"Products"}},
      {"364 elsewhere", [] { program_number = PROGRAM_TICKLER; show_message(364); }, {"Products"}, {"Reports"}},
      {"framework row", [] { program_number = PROGRAM_CALENDAR; show_message(365); }, {"Calendar Dates"}, {}},
      // The shared rows of the range messages; TORVA8 paints their lines.
      {"date range", [] { show_message(423); }, {"Action Window", "Error", "Expense Report must be", " or Less", "Any Key"}, {}},
      {"busy row", [] { show_message(35); }, {"Creating", "Expense Report", "Database"}, {}},
      {"return", [] { show_return_message(PROGRAM_EXPENSE); }, {"Returning To", "Expense Report", "Main Menu"}, {}},
      {"no influencer lines", [] { show_message(314); }, {"Error"}, {"Influencer"}},
      {"customer name", [] { program_number = 1; show_message(317); }, {"Customer Name", " Entry"}, {}},
      {"name", [] { program_number = PROGRAM_EXPENSE; show_message(317); }, {"Name", " Entry"}, {"Customer Name"}},
  };
  for (const Case& c : cases) expect_texts(c);
}

// nav_code carries the answer back: N leaves 99, Y leaves 97. It is set to 83 before both
// questions so that neither result can be a leftover.
TEST(ExpenseMessages, ReplaceReportQuestion) {
  frame_test::start_headless("key N\n");
  nav_code = 83;
  show_message(655);
  EXPECT_EQ(nav_code, 99);
  EXPECT_TRUE(frame_test::logged("Already in Database"));
  EXPECT_TRUE(frame_test::logged("Replace This "));
  frame_test::start_headless("key Y\n");
  nav_code = 83;
  show_message(55);
  EXPECT_EQ(nav_code, 97);
  EXPECT_TRUE(frame_test::logged("Report "));
}

TEST(ExpenseMessages, DatabaseBoxesAndStartMessages) {
  // Row 51 wants "in the Database" but refuses "Database", which can both hold only if logged()
  // compares whole drawn strings, so the trailing space in "Selected " counts too. Rows 198 and
  // 197 make a second call with 201 in the same session; their texts may come from either call.
  const Case cases[] = {
      {"db 6", [] { show_db_error(6); }, {"Opening", "Expense Report", "Database"}, {}},
      {"db 35", [] { show_db_error(35); }, {"Closing", "Sales Call Report"}, {}},
      {"db 17", [] { show_db_error(17); }, {"Locking", "Calendar"}, {}},
      {"db 51", [] { show_db_error(51); }, {"Selected ", "Customer", "is already", "in the Database"}, {"Database", "Error"}},
      {"db 54", [] { show_db_error(54); }, {"Error", "Inserting", "Name ", "in", "Database"}, {}},
      {"db 105", [] { show_db_error(105); }, {"Orders & Quotes", "Database Full", "for This Customer"}, {"Error"}},
      {"db 150", [] { show_db_error(150); }, {"Error", "Mouse Driver Missing", "PATH and restart application"}, {}},
      {"missing 6", [] { show_db_missing(6); }, {"Expense Report ", "Database", "Database Doesn't Exist"}, {}},
      {"missing 11", [] { show_db_missing(11); }, {"Months "}, {}},
      {"start 6", [] { show_start_message(6); }, {"Starting the", "Expense Report", "Program"}, {}},
      {"start 2", [] { show_start_message(2); }, {"Phone List", "Program"}, {}},
      {"start 198", [] { show_start_message(198); show_start_message(201); },
       {"Please Enter Your", "Personal Car Mileage Rate", "$ ."}, {}},
      {"start 197", [] { show_start_message(197); show_start_message(201); },
       {"Personal Car Mileage ", "Miles"}, {}},
  };
  for (const Case& c : cases) expect_texts(c);
}

}  // namespace
