// The builds of the expense program that the call report, the tickler and
// the calendar programs carry too: the message boxes (of the expense, the
// tickler and the calendar), the accessory sub-menu (of all four), the
// mouse-help dispatcher (of all four) with the expense program's own
// painters, and the command bar (of the expense, the tickler and the
// calendar). Each program names these families in its build record.
#pragma once
#include <cstdint>

#include "framework/frame/program_build.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/db_error_table.h"
#include "framework/windows/message_table.h"

// ---- Message boxes ----
// The rows of the build in search order; the expense program itself pairs
// them with its date-range painter.
extern const MessageTable expense_message_tables[2];
// The build's own rows alone, for a catalogue that puts rows of its own in
// front of them.
extern const MessageTable expense_shared_message_rows;
extern const MessageCatalogue expense_messages;
extern const DbErrorBuild expense_db_errors;
extern const StartMessageBuild expense_start_messages;
void expense_show_start_message(int16_t code);

// The shared routines read the catalogue and the names from the record.
inline constexpr MessageFamily EXPENSE_MESSAGES = {
    .catalogue = &expense_messages,
    .db_errors = &expense_db_errors,
    .show_message = shared_show_message,
    .show_db_error = shared_show_db_error,
    .show_db_missing = shared_show_db_missing,
    .show_start_message = expense_show_start_message,
};

// ---- Accessory sub-menu ----
int16_t expense_run_main_menu();
inline constexpr AccessoryMenuFamily EXPENSE_ACCESSORY_MENU = {.run_main_menu = expense_run_main_menu};

// ---- Mouse-help dispatcher and the expense program's painters ----
void expense_show_mouse_help(int16_t code, int16_t x, int16_t y);
void expense_draw_key_prompt(int16_t code, int16_t x, int16_t y);
void expense_draw_list_prompt(int16_t code, int16_t x, int16_t y);

// ---- Command bar ----
extern const CommandBarBuild expense_command_bar_tables;
inline constexpr CommandBarFamily EXPENSE_COMMAND_BAR = {.tables = &expense_command_bar_tables};
