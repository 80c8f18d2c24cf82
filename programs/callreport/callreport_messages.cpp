// The message boxes of TORVA7: the shared routines over a catalogue that
// holds the call report's own rows in front of the expense build's and the
// framework's, the expense build's database names, and start messages that
// name the programs this one starts.
#include "framework/frame/frame.h"
#include "framework/windows/message_rows.h"
#include "programs/callreport/callreport.h"
#include "programs/callreport/callreport_build.h"
#include "programs/expense/shared/expense_shared.h"

namespace {

constexpr TextPiece ink(const char* text) { return {text, INK}; }
constexpr TextPiece red(const char* text) { return {text, RED_INK}; }

// "Error" over "Cannot Create the" and the file it names.
constexpr MessageRow cannot_create_row(int16_t code, const char* what) {
  return {code, 0, MSG_EXTRA_BELLS,
          {{13, STYLE_HEADING, 3, {red("Error")}}, line_at(33, ink("Cannot Create the")),
           line_at(50, red(what), ink("File"))}};
}

const MessageRow rows[] = {
    busy_row(19, "Returning To", "Sales Call Report", "Main Menu"),
    // The suite's own name as this build has always spelt it.
    busy_row(99, "Returning To", "Vevuv Edozurore", "Main Menu"),
    // The participant lines of draw_not_participant_text.
    error_row(315, line_at(33, ink("Not a "), red("Participant")), line_at(50, ink("or "), red("Title Field"))),
    error_row(MSG_CALL_DAY_FULL, line_at(33, ink("All "), red("99 Reports"), ink(" of")),
              line_at(50, ink("this Date are Filed"))),
    cannot_create_row(MSG_CALL_NO_PRINT_FILE, "Report "),
    cannot_create_row(MSG_CALL_NO_EXPORT_FILE, "Export "),
};

const MessageTable tables[] = {{rows, static_cast<int>(sizeof rows / sizeof rows[0])}, expense_shared_message_rows,
                               framework_message_rows};
}  // namespace

const MessageCatalogue callreport_messages = {tables, 3};

namespace {

const DbName programs[] = {
    {1, "Customer List"}, {2, "Phone List"}, {5, "Sales Call Report"}, {7, "Calendar"}, {8, "Activity Tickler"},
};
const StartMessageBuild start_messages = {programs, static_cast<int>(sizeof programs / sizeof programs[0]), false};

}  // namespace

void callreport_show_start_message(int16_t code) { show_start_message_from(&start_messages, code); }
