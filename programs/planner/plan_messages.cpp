// The planner's notices for a plan that cannot be read back (the plan file
// cannot be opened or no longer holds the chosen plan), for a customer whose
// 9999 plan numbers are all taken, and for a report file that cannot be
// created. They are rows of the planner's own message table, shown by the
// framework's message box in front of its catalogue.
#include "programs/planner/plan_messages.h"

#include "framework/windows/message_rows.h"
#include "framework/windows/message_table.h"

namespace {

// "Error" over two lines, with the bells of an error notice.
constexpr MessageRow notice_row(int16_t code, MessageLine second, MessageLine third) {
  return {code, 0, MSG_EXTRA_BELLS, {{13, STYLE_HEADING, 3, {{"Error", RED_INK}}}, second, third}};
}

constexpr TextPiece ink(const char* text) { return {text, INK}; }
constexpr TextPiece red(const char* text) { return {text, RED_INK}; }

const MessageRow notice_rows[] = {
    notice_row(PLAN_NOTICE_UNREADABLE, line_at(33, ink("Cannot Read the")), line_at(50, red("Sales Cycle Plan"))),
    notice_row(PLAN_NOTICE_NUMBERS_TAKEN, line_at(33, ink("No "), red("Plan Numbers"), ink(" Left")),
               line_at(50, ink("for this "), red("Customer"))),
    notice_row(PLAN_NOTICE_NO_REPORT_FILE, line_at(33, ink("Cannot Create the")),
               line_at(50, red("Report "), ink("File"))),
};

const MessageTable planner_tables[] = {
    {notice_rows, static_cast<int>(sizeof notice_rows / sizeof notice_rows[0])},
    framework_message_rows,
};
const MessageCatalogue planner_notices = {planner_tables, 2};

}  // namespace

void show_plan_notice(int16_t code) { show_message_from(&planner_notices, code); }
