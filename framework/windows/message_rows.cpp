// The rows of the message catalogue of the framework's build (the sales
// cycle planner's rows, with the return notice of the phone list from the
// suite's shared numbering).
#include "framework/windows/message_rows.h"

namespace {

// A piece carries its own blanks: "Type " ends with one so that it does not touch the next piece.
// When a line is split differently, the blanks have to move with the words.
constexpr TextPiece ink(const char* text) { return {text, INK}; }
// Differs from ink only in the colour, so both kinds can stand in any order within one line, as in
// red("Save "), ink("or "), red("Exit").
constexpr TextPiece red(const char* text) { return {text, RED_INK}; }
// The body-style counterpart of line_at, with the inter-character value chosen per line instead of
// fixed at 3, and at most three pieces. Pieces left out have a null text, where draw_message_lines
// stops counting: body_at(16, 3, ink("Are You Sure")) is drawn as a single piece.
constexpr MessageLine body_at(int16_t dy, int16_t inter, TextPiece a, TextPiece b = {}, TextPiece c = {}) {
  return {dy, STYLE_BODY, inter, {a, b, c}};
}

// Code 5 stands here three times and is told apart by nav: with nav_code 81 the search passes the
// row for 83 and takes the Save or Exit question, and with a nav_code of none of the three it
// finds no row. The other codes occur once, so their order is free, as 403 after 500 shows. Rows
// 398, 399 and 500 have no lines because their flag has draw_no_selection_text supply the text;
// 314 holds just its heading and leaves the rest to draw_not_influencer_text. Row 7 needs its bell
// flag, since its code is outside the ranges that ring by themselves.
const MessageRow rows[] = {
    {1, 0, 0, {{31, STYLE_HEADING, 3, {red("Illegal Input")}}}},
    {2, 0, 0,
     {{14, STYLE_HEADING, 3, {red("Illegal Input")}},
      body_at(37, 4, ink("Type "), red("\"CR\" "), ink("To")),
      line_at(52, red("Exit "), ink("Date Selection"))}},
    {3, 0, 0, {line_at(22, ink("Please Select a")), line_at(44, red("Customer "), ink("First"))}},
    {4, 0, 0, {line_at(22, ink("Please Select a")), line_at(44, red("Day "), ink("First"))}},
    {5, 83, 0,
     {body_at(16, 3, ink("Are You Sure")), body_at(33, 3, ink("That You Want to")),
      body_at(50, 3, red("Delete "), ink("This Entry ?"))}},
    {5, 81, 0,
     {line_at(22, red("Save "), ink("or "), red("Exit"), ink(" ?")), body_at(44, 2, ink("(Exit Does Not Save Input)"))}},
    {5, 181, 0,
     {line_at(22, red("Save "), ink("or "), red("Print"), ink(" ?")), body_at(44, 2, ink("(Save Also Prints Input)"))}},
    busy_row(6, "Creating", "Sales Cycle Planner", "Database"),
    {7, 0, MSG_STATUS_TITLE | MSG_EXTRA_BELLS,
     {line_at(22, ink("No "), red("Information "), ink("on ")), line_at(44, red("File "), ink("for Selection"))}},
    loading_row(9, "Phone List", ink("Customer"), {}, "Selection Menu"),
    loading_row(14, "Activity Tickler", ink("Date"), {}, "Selection Menu"),
    busy_row(16, "Returning To", "Phone List", "Main Menu"),
    busy_row(21, "Returning To", "Calendar", "Main Menu"),
    busy_row(22, "Returning To", "Activity Tickler", "Main Menu"),
    busy_row(23, "Loading the", "Calendar", "Main Menu"),
    busy_row(24, "Loading the", "Activity Tickler", "Main Menu"),
    busy_row(26, "Loading the", "Phone Dialing", "Main Menu"),
    busy_row(30, "Creating", "Customer List", "Database"),
    busy_row(31, "Creating", "Phone List", "Database"),
    busy_row(36, "Creating", "Calendar", "Database"),
    busy_row(37, "Creating", "Activity Tickler", "Database"),
    busy_row(81, "Loading the", "Customer List", "Database"),
    busy_row(82, "Loading the", "Phone List", "Database"),
    busy_row(86, "Loading the", "Activity Tickler", "Database"),
    busy_row(87, "Loading the", "Calendar", "Database"),
    busy_row(90, "Loading the", "Product", "Database"),
    {95, 0, MSG_STAYS_OPEN,
     {line_at(16, ink("Loading "), red("Calendar")), line_at(48, ink("Selection Menu"))}},
    loading_row(96, "Sales Cycle", red("Planner "), ink("Customer"), "Selection Menu"),
    busy_row(97, "Returning To", "Sales Cycle Planner", "Main Menu"),
    busy_row(99, "Returning To", "Sales TORVA Organizer", "Main Menu"),
    error_row(300, line_at(33, ink("Customer List")), line_at(50, ink("Program Not Installed"))),
    error_row(301, line_at(33, ink("Phone List")), line_at(50, ink("Program Not Installed"))),
    error_row(306, line_at(33, ink("Calendar")), line_at(50, ink("Program Not Installed"))),
    error_row(307, line_at(33, ink("Activity Tickler")), line_at(50, ink("Program Not Installed"))),
    error_row(308, line_at(33, ink("Sales Cycle Planner")), line_at(50, ink("Program Not Installed"))),
    error_row(309, line_at(33, ink("Select an Entry with")), line_at(50, ink("a "), red("Name "), ink("Displayed"))),
    error_row(310, line_at(33, ink("Select an Entry with")), line_at(50, ink("a "), red("Date "), ink("Displayed"))),
    error_row(313, line_at(33, ink("Select an Entry with")),
              line_at(50, ink("a "), red("Product "), ink("Displayed"))),
    {314, 0, MSG_NOT_INFLUENCER, {{13, STYLE_HEADING, 3, {red("Error")}}}},
    error_row(316, line_at(33, ink("Not "), ink("a")), line_at(50, red("Product "), ink("Field"))),
    error_row(319, line_at(33, ink("Not "), ink("a"), red(" Product")), line_at(50, red("Transfer "), ink("Field"))),
    error_row(320, line_at(33, ink("Not "), ink("the"), red(" Customer")), line_at(50, red("Name "), ink("Field"))),
    none_on_file_row(364, line_at(22, ink("No "), red("Products")), line_at(44, ink("on File"))),
    none_on_file_row(365, line_at(22, ink("No "), red("Calendar Dates")), line_at(44, ink("on File"))),
    none_on_file_row(366, line_at(22, ink("No "), red("Tickler Dates")), line_at(44, ink("on File"))),
    none_on_file_row(370, line_at(22, ink("No "), red("Customers "), ink("on ")), line_at(44, ink("File"))),
    none_on_file_row(371, line_at(22, ink("No "), red("Sales Cycle Plans")), line_at(44, ink("on File"))),
    {398, 0, MSG_NO_SELECTION, {}},
    {399, 0, MSG_NO_SELECTION, {}},
    {500, 0, MSG_NO_SELECTION, {}},
    busy_row(403, "Loading the", "Calendar", "Select Date Menu"),
    busy_row(404, "Loading the", "Activity Tickler", "Select Date Menu"),
    busy_row(405, "Loading the", "Sales Cycle Planner", "Select Date Menu"),
    busy_row(410, "Creating", "Product", "Database"),
    {650, 83, 0,
     {body_at(16, 3, ink("Schedule "), ink("for this Date")), body_at(33, 3, ink("Already in Database")),
      body_at(50, 3, red("Replace This "), red("Schedule "), red("?"))}},
};

}  // namespace

// The count is taken from the array, so a new row needs no other change. The rows themselves are
// private to this source and are reached through this table. A const object at namespace scope
// would be private too; the extern declaration in the included header is what makes this name
// visible to other sources.
const MessageTable framework_message_rows = {rows, static_cast<int>(sizeof rows / sizeof rows[0])};
// A catalogue of one table, so the pointer to the single object serves as an array of length 1.
// The date-range painter is left at its nullptr default, so a row flagged MSG_DATE_RANGE would get
// no range text from this catalogue; no row above carries that flag.
const MessageCatalogue framework_messages = {&framework_message_rows, 1};
