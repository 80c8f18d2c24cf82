// The five programs the shell starts, and the work each one can be started for.
#include "shell/shell.h"

#include <cstddef>

// Launch codes: "49" is the import run of the tickler and the calendar; the
// expense program knows "3" (edit) and "4" (print) and takes any other code for
// the entry screen; the tickler knows "1" (a page at once); every other code
// is a normal start.
static const ShellTask planner_tasks[] = {
    {"New plan for a customer", "1", 15, 0, 1},
    {"Review or change a stored plan", "1", 5, 0, 0},
    {"Print a stored plan", "1", 10, 0, 0},
};

static const ShellTask expense_tasks[] = {
    {"Today's expenses", "1", 20, 0, 0},
    {"Expenses of another day", "1", 15, 0, 0},
    {"Edit a stored day", "3", 5, 0, 0},
    {"Print the weekly report", "4", 10, 0, 0},
};

static const ShellTask callreport_tasks[] = {
    {"New call report for a customer (F3 saves it and starts the next)", "1", 15, 0, 1},
    {"A customer's stored reports: edit or delete one (F4 exports it to SCALLREP.TXT)", "1", 5, 0, 1},
    {"Print a customer's stored report", "1", 10, 0, 1},
};

static const ShellTask tickler_tasks[] = {
    {"Today's page", "1", 15, 0, 0},
    {"Choose a date in the date menu", "1", 15, 6, 0},
    {"Edit a stored page from the date list (F4 exports it to TICKLER.TXT)", "2", 5, 0, 0},
    {"Print a stored page from the date list", "2", 10, 0, 0},
    {"Import a text file into the tickler", "49", 15, 0, 0},
};

static const ShellTask calendar_tasks[] = {
    {"Today's page", "2", 15, 1, 0},
    {"Choose a date in the date menu", "2", 15, 2, 0},
    {"Edit a stored page from the date list (F4 exports it to CALENDAR.TXT)", "2", 5, 3, 0},
    {"Print a stored page from the date list", "2", 10, 0, 0},
    {"Import a text file into the calendar", "49", 15, 0, 0},
};

#define TASKS(t) t, static_cast<int>(sizeof(t) / sizeof(t[0]))

// Name limits: a plan key holds a name of up to 67 characters; a call report
// key with two day serials holds up to 60.
const ShellProgram shell_programs[] = {
    {'1', "Sales Cycle Planner", "TORVA11.EXE", 9, LAYOUT_NAMED, 67, TASKS(planner_tasks)},
    {'2', "Expense Report", "TORVA8.EXE", 6, LAYOUT_EXPENSE, 0, TASKS(expense_tasks)},
    {'3', "Sales Call Report", "TORVA7.EXE", 5, LAYOUT_NAMED, 60, TASKS(callreport_tasks)},
    {'4', "Activity Tickler", "TORVA10.EXE", 8, LAYOUT_ACCESSORY, 0, TASKS(tickler_tasks)},
    {'5', "Calendar", "TORVA9.EXE", 7, LAYOUT_ACCESSORY, 0, TASKS(calendar_tasks)},
};
const int shell_program_count = static_cast<int>(sizeof(shell_programs) / sizeof(shell_programs[0]));

const ShellProgram* find_program_by_key(char key) {
  for (int i = 0; i < shell_program_count; i++) {
    if (shell_programs[i].key == key) return &shell_programs[i];
  }
  return nullptr;
}

const ShellProgram* find_program_by_number(int number) {
  for (int i = 0; i < shell_program_count; i++) {
    if (shell_programs[i].number == number) return &shell_programs[i];
  }
  return nullptr;
}

static const char* const printer_texts[] = {
    "none (reports stay in their print files)",
    "available",
    "print to file without testing the printer",
};

const char* printer_state_text(int printer_state) {
  if (printer_state < 0 || printer_state > 2) return "?";
  return printer_texts[printer_state];
}
