// The message boxes of the expense build, which the tickler and the
// calendar carry too: the shared routines over a catalogue that holds this
// build's rows in front of the framework's, the database names and special
// rows of the suite's other programs, and the start messages that name
// every program of the suite.
#include "framework/frame/run_state.h"
#include "framework/windows/message_rows.h"
#include "programs/expense/shared/expense_shared.h"

namespace {

// Data tables here turn message codes and program numbers into text for the shared box routines,
// which reach them through the records at the end. The small constexpr builders put each row
// together from coloured pieces. The catalogue lists this build's rows before the framework's, and
// that is the search order, so a code present in both shows this build's wording. The database and
// start-message records point to the name tables in the same way, and the one function hands its
// own record to the shared start-message routine. The records hold pointers and counts, so a table
// and its count must change together.
constexpr TextPiece ink(const char* text) { return {text, INK}; }
constexpr TextPiece red(const char* text) { return {text, RED_INK}; }
// Pieces that a caller leaves out stay empty, so a body line may have one, two or three of them.
// The style and the 3 after it are fixed; a line that needs another value there is written out in
// full, as in row 150 of the special rows.
constexpr MessageLine body_at(int16_t dy, TextPiece a, TextPiece b = {}, TextPiece c = {}) {
  return {dy, STYLE_BODY, 3, {a, b, c}};
}

// The row comes in by value, so the program number is set on a copy and any of the row builders
// can be wrapped. Use it where a code belongs to one program or has a different text there, as 317
// does.
constexpr MessageRow only_in(int16_t program, MessageRow row) {
  row.program = program;
  return row;
}

// "Error" over "Select an Entry with" and what the entry must show.
constexpr MessageRow select_entry_row(int16_t code, const char* article, const char* subject) {
  // The blanks between words belong to the arguments: "a " and "Report " give "a Report Displayed"
  // for code 312. An argument without its trailing blank would run into the next word.
  return error_row(code, line_at(33, ink("Select an Entry with")), line_at(50, ink(article), red(subject), ink("Displayed")));
}

// "No " + the red subject + " on" (and " File" in red on the same line, or
// "File " leading the second line) + "for " + the purpose.
constexpr MessageRow none_for_row(int16_t code, const char* subject, bool file_first_line, const char* purpose) {
  // Two examples show the break: 361 passes true and reads "No Customers on File" over "for
  // Customer Transfer"; 359 passes false and reads "No Customers on" over "File for Editing". With
  // false, an empty piece fills the fourth place of the first line.
  return none_on_file_row(
      code, line_at(22, ink("No "), red(subject), ink(" on"), file_first_line ? red(" File") : TextPiece{}),
      file_first_line ? line_at(44, ink("for "), ink(purpose)) : line_at(44, ink("File "), ink("for "), ink(purpose)));
}

// Order matters where a code occurs twice: 317 for program 1 ("Customer Name Entry") stands before
// the general 317 ("Name Entry"), which would otherwise be met first and hide it. The codes need
// not ascend. Rows 420 to 425 carry a flag and no lines, because their text comes from a
// date-range painter. Rows 55 and 655 hold the same question and should be edited together.
const MessageRow rows[] = {
    busy_row(20, "Returning To", "Expense Report", "Main Menu"),
    busy_row(35, "Creating", "Expense Report", "Database"),
    busy_row(85, "Loading the", "Expense Report", "Database"),
    only_in(PROGRAM_EXPENSE,
            none_on_file_row(364, line_at(22, ink("No "), red("Expense "), red("Reports")), line_at(44, ink("on File")))),
    busy_row(402, "Loading the", "Expense Report", "Select Date Menu"),
    {420, 0, MSG_DATE_RANGE, {}},
    {421, 0, MSG_DATE_RANGE, {}},
    {422, 0, MSG_DATE_RANGE, {}},
    {423, 0, MSG_DATE_RANGE, {}},
    {424, 0, MSG_DATE_RANGE, {}},
    {425, 0, MSG_DATE_RANGE, {}},
    {655, 83, 0,
     {body_at(16, ink("Report "), ink("for this Date")), body_at(33, ink("Already in Database")),
      body_at(50, red("Replace This "), red("Report "), red("?"))}},
    {55, 83, 0,
     {body_at(16, ink("Report "), ink("for this Date")), body_at(33, ink("Already in Database")),
      body_at(50, red("Replace This "), red("Report "), red("?"))}},
    // The influencer lines of 314 are the planner's: here the box has only
    // its heading.
    {314, 0, 0, {{13, STYLE_HEADING, 3, {red("Error")}}}},
    // The rest of the suite's numbering.
    loading_row(10, "Orders & Quotes", {}, {}, "Selection Menu"),
    loading_row(11, "Sales Forecaster", {}, {}, "Selection Menu"),
    loading_row(25, "Sales Forecaster", {}, {}, "Selection Menu"),
    loading_row(12, "Sales Call", red("Report "), ink("Customer"), "Selection Menu"),
    loading_row(13, "Expense ", red("Report "), ink("Date"), "Selection Menu"),
    busy_row(83, "Loading the", "Sales Forecaster", "Database"),
    busy_row(84, "Loading the", "Sales Call Report", "Database"),
    busy_row(89, "Loading the", "Orders & Quotes", "Database"),
    busy_row(15, "Returning To", "Customer List", "Main Menu"),
    busy_row(17, "Returning To", "Order Manager", "Main Menu"),
    busy_row(18, "Returning To", "Sales Forecaster", "Main Menu"),
    busy_row(406, "Returning To", "Quote Manager", "Main Menu"),
    busy_row(407, "Returning To", "Product Manager", "Main Menu"),
    busy_row(400, "Loading the", "Orders & Quotes", "Select Date Menu"),
    busy_row(401, "Loading the", "Sales Call Report", "Select Date Menu"),
    busy_row(32, "Creating", "Orders & Quotes", "Database"),
    busy_row(33, "Creating", "Sales Forecaster", "Database"),
    busy_row(34, "Creating", "Sales Call Report", "Database"),
    busy_row(510, "Creating", "Organizer Parameters", "Database"),
    error_row(302, line_at(33, ink("Orders & Quotes")), line_at(50, ink("Program Not Installed"))),
    error_row(303, line_at(33, ink("Sales Forecaster")), line_at(50, ink("Program Not Installed"))),
    error_row(304, line_at(33, ink("Sales Call Report")), line_at(50, ink("Program Not Installed"))),
    error_row(305, line_at(33, ink("Expense Report")), line_at(50, ink("Program Not Installed"))),
    {8, 0, MSG_STATUS_TITLE | MSG_EXTRA_BELLS,
     {line_at(22, ink("No "), red("Reports "), ink("on "), red(" File")), line_at(44, ink("for this Customer"))}},
    select_entry_row(311, "an ", "Order "),
    select_entry_row(312, "a ", "Report "),
    only_in(1, error_row(317, line_at(33, ink("Customer Name"), red(" Entry")), line_at(50, ink("is Required")))),
    error_row(317, line_at(33, ink("Name"), red(" Entry")), line_at(50, ink("is Required"))),
    error_row(318, line_at(33, ink("Order Number"), red(" Entry")), line_at(50, ink("is Required"))),
    none_for_row(359, "Customers", false, "Editing"),
    none_for_row(360, "Customers", false, "Forecasts"),
    none_for_row(361, "Customers", true, "Customer Transfer"),
    none_for_row(362, "Customers", false, "Orders"),
    none_for_row(363, "Customers", true, "Sales Call Reports"),
    none_for_row(367, "Products", false, "Editing"),
    none_for_row(368, "Products", false, "Printing"),
    none_for_row(369, "Products", false, "Transfering"),
    none_on_file_row(110, line_at(22, ink("No "), red("Orders "), ink("Filed")), line_at(44, ink("for this Customer"))),
    {700, 0, 0, {line_at(22, ink("Select an "), red("Expense")), line_at(44, ink("Type "), ink("to Delete"))}},
};


// The numbers are those of the programs table below, so 5 means the Sales Call Report in both. A
// database that gets a new name needs it in the missing table too.
const DbName databases[] = {
    {3, "Orders & Quotes"}, {4, "Sales Forecaster"}, {5, "Sales Call Report"}, {6, "Expense Report"},
};

// These lines lie at offsets from 131 to 172, where the ordinary rows above stay between 13 and
// 50, so a line can't be moved from one table to the other without a new offset.
const MessageRow specials[] = {
    {51, 0, 0,
     {line_at(131, ink("Selected "), red("Customer")), line_at(148, red("Name "), ink("is already")),
      line_at(165, ink("in the Database"))}},
    {54, 0, 0, {line_at(148, red("Name "), ink("in"))}},
    {105, 0, 0,
     {line_at(131, ink("Orders & Quotes")), line_at(148, ink("Database Full")), line_at(165, ink("for This Customer"))}},
    {150, 0, 0,
     {line_at(143, ink("Mouse Driver Missing")), {162, STYLE_BODY, 1, {ink("Install Mouse Driver in MS-DOS")}},
      {172, STYLE_BODY, 1, {ink("PATH and restart application")}}}},
};

// The same four numbers as in the databases table, but each name ends in a blank. That difference
// is why the two tables can't be merged.
const DbName missing[] = {
    {3, "Orders & Quotes "}, {4, "Sales Forecaster "}, {5, "Sales Call Report "}, {6, "Expense Report "},
};

const DbName programs[] = {
    {1, "Customer List"},     {2, "Phone List"}, {3, "Orders & Quotes"},   {4, "Sales Forecaster"},
    {5, "Sales Call Report"}, {6, "Expense Report"}, {7, "Calendar"}, {8, "Activity Tickler"},
    {9, "Sales Cycle Planner"},
};

// The parameter is a reference to the array, so sizeof still sees the whole table. Taken by
// pointer, it would divide the size of a pointer and give a wrong count.
constexpr int count_of(const auto& table) { return static_cast<int>(sizeof table / sizeof table[0]); }

}  // namespace

// A const object at namespace scope is private to its source file unless declared extern first;
// the declaration in the included header makes this one visible to other programs' catalogues. It
// stands above the array because the array copies its pointer and count.
const MessageTable expense_shared_message_rows = {rows, static_cast<int>(sizeof rows / sizeof rows[0])};
const MessageTable expense_message_tables[2] = {expense_shared_message_rows, framework_message_rows};
// The 2 is the length of the array above, which the header declares as well; a third table means
// changing all three places.
const MessageCatalogue expense_messages = {expense_message_tables, 2};
const DbErrorBuild expense_db_errors = {databases, count_of(databases), specials, count_of(specials),
                                        missing,   count_of(missing),   &framework_db_errors};
const StartMessageBuild expense_start_messages = {programs, count_of(programs), true};

// The family record has room for a function that takes just a code, so this wrapper supplies the
// build's names.
void expense_show_start_message(int16_t code) { show_start_message_from(&expense_start_messages, code); }
