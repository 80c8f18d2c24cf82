// Every program's build record against the table of which build of each
// routine family each program carries. The five records are linked into
// this one binary; each member is compared with the very routine or table
// of the provider the table names, by identity. A row whose build a program
// does not have yet is pending in that program's column.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/forms/field_editor.h"
#include "framework/frame/frame.h"
#include "framework/frame/shared_builds.h"
#include "help/mouse_help.h"
#include "programs/calendar/calendar_build.h"
#include "programs/callreport/callreport.h"
#include "programs/callreport/callreport_build.h"
#include "programs/callreport/form/call_report_form.h"
#include "programs/expense/expense_build.h"
#include "programs/expense/shared/expense_shared.h"
#include "programs/planner/planner_build.h"
#include "programs/tickler/tickler_build.h"

// The table test reads the records; the framework code they name is bound
// to the planner's.
const ProgramBuild& program_build = planner_build;

namespace {

constexpr int PROGRAMS = 5;
// TORVA11, TORVA8, TORVA7, TORVA10, TORVA9.
const ProgramBuild* const RECORDS[PROGRAMS] = {&planner_build, &expense_build, &callreport_build,
                                               &tickler_build, &calendar_build};

constexpr auto PENDING = std::nullopt;

enum class Outcome { HOLDS, WRONG, PENDING };

struct Row {
  std::string member;
  std::function<Outcome(const ProgramBuild&, int program)> check;
};

// A row: how to read the member from a record, and per program what it
// must hold (PENDING: a later build).
template <typename Get, typename T = std::invoke_result_t<Get, const ProgramBuild&>>
Row row(const char* member, Get get, std::array<std::optional<T>, PROGRAMS> want) {
  return {member, [get, want](const ProgramBuild& build, int program) {
            if (!want[program]) return Outcome::PENDING;
            return get(build) == *want[program] ? Outcome::HOLDS : Outcome::WRONG;
          }};
}

#define MEMBER(path) #path, [](const ProgramBuild& b) { return b.path; }

std::vector<Row> build_table() {
  return {
      // Message boxes: framework | expense | callreport | expense | expense.
      row(MEMBER(messages.catalogue), {&framework_messages, &expense_program_messages, &callreport_messages, &expense_messages, &expense_messages}),
      row(MEMBER(messages.db_errors), {&framework_db_errors, &expense_db_errors, &expense_db_errors, &expense_db_errors, &expense_db_errors}),
      row(MEMBER(messages.show_message), {shared_show_message, shared_show_message, shared_show_message, shared_show_message, shared_show_message}),
      row(MEMBER(messages.show_db_error), {shared_show_db_error, shared_show_db_error, shared_show_db_error, shared_show_db_error, shared_show_db_error}),
      row(MEMBER(messages.show_db_missing), {shared_show_db_missing, shared_show_db_missing, shared_show_db_missing, shared_show_db_missing, shared_show_db_missing}),
      row(MEMBER(messages.show_start_message),
          {shared_show_start_message, expense_show_start_message, callreport_show_start_message, expense_show_start_message, expense_show_start_message}),
      // Field editor and helpers: framework (with the planner's screens) |
      // expense | callreport | tickler | calendar.
      row(MEMBER(field_editor.table), {&planner_field_editor, &expense_field_editor, &callreport_field_editor, &tickler_field_editor, &calendar_field_editor}),
      row(MEMBER(field_editor.edit_field), {shared_edit_field, expense_edit_field, callreport_edit_field, tickler_edit_field, calendar_edit_field}),
      row(MEMBER(field_editor.hover_editor_icons),
          {shared_hover_editor_icons, shared_hover_editor_icons, shared_hover_editor_icons, tickler_hover_editor_icons, calendar_hover_editor_icons}),
      row(MEMBER(field_editor.click_editor_icons),
          {shared_right_click_editor_icons, expense_right_click_editor_icons, shared_right_click_editor_icons, tickler_click_editor_icons, calendar_click_editor_icons}),
      row(MEMBER(field_editor.redraw_form_header),
          {planner_redraw_form_header, expense_redraw_form_header, callreport_redraw_form_header, tickler_redraw_form_header, calendar_redraw_form_header}),
      row(MEMBER(field_editor.toggle_header_icon),
          {shared_toggle_header_icon, shared_toggle_header_icon, shared_toggle_header_icon, tickler_toggle_header_icon, calendar_toggle_header_icon}),
      // Mouse-help dispatcher and prompts: help | expense | expense
      // (dispatcher) and callreport (key and list prompts) | expense
      // (dispatcher) and tickler | expense (dispatcher) and calendar.
      row(MEMBER(mouse_help.show_mouse_help),
          {shared_show_mouse_help, expense_show_mouse_help, expense_show_mouse_help, expense_show_mouse_help, expense_show_mouse_help}),
      row(MEMBER(mouse_help.draw_menu_box_prompt), {draw_menu_box_prompt, draw_menu_box_prompt, PENDING, PENDING, PENDING}),
      row(MEMBER(mouse_help.draw_icon_prompt),
          {draw_icon_prompt, draw_icon_prompt, PENDING, tickler_draw_icon_prompt, calendar_draw_icon_prompt}),
      row(MEMBER(mouse_help.draw_key_prompt),
          {draw_key_prompt, expense_draw_key_prompt, callreport_draw_key_prompt, tickler_draw_key_prompt, calendar_draw_key_prompt}),
      row(MEMBER(mouse_help.draw_list_prompt),
          {draw_list_prompt, expense_draw_list_prompt, callreport_draw_list_prompt, tickler_draw_list_prompt, calendar_draw_list_prompt}),
      row(MEMBER(mouse_help.draw_phase_menu_prompt),
          {draw_phase_menu_prompt, draw_no_phase_menu_prompt, PENDING, draw_no_phase_menu_prompt, draw_no_phase_menu_prompt}),
      row(MEMBER(mouse_help.draw_phase_info_prompt), {draw_phase_info_prompt, PENDING, PENDING, PENDING, PENDING}),
      // Bottom command bar: framework | expense | callreport | expense | expense.
      row(MEMBER(command_bar.tables),
          {&shared_command_bar, &expense_command_bar_tables, &callreport_command_bar_tables, &expense_command_bar_tables, &expense_command_bar_tables}),
      // Accessory sub-menu: framework | expense in the four others.
      row(MEMBER(accessory_menu.run_main_menu),
          {shared_run_main_menu, expense_run_main_menu, expense_run_main_menu, expense_run_main_menu, expense_run_main_menu}),
      // Program hooks: planner (none) | expense | callreport | tickler (none)
      // | calendar (none).
      row(MEMBER(hooks), {&neutral_hooks, &expense_hooks, &callreport_hooks, &neutral_hooks, &neutral_hooks}),
      // The return to the shell: each program's own; the tickler and the
      // calendar return as a module does.
      row(MEMBER(return_to_shell), {planner_return_to_shell, expense_return_to_shell, callreport_return_to_shell,
                                    return_to_shell_from_module, return_to_shell_from_module}),
  };
}

// The members of `build` that do not hold what the table gives for the
// program of that column.
std::vector<std::string> wrong_members(const ProgramBuild& build, int program) {
  std::vector<std::string> wrong;
  for (const Row& r : build_table())
    if (r.check(build, program) == Outcome::WRONG) wrong.push_back(r.member);
  return wrong;
}

TEST(BuildTable, EveryRecordHoldsTheBuildsOfItsProgram) {
  int held = 0;
  for (int p = 0; p < PROGRAMS; ++p) {
    EXPECT_EQ(wrong_members(*RECORDS[p], p), std::vector<std::string>{}) << RECORDS[p]->name;
    for (const Row& r : build_table()) held += r.check(*RECORDS[p], p) == Outcome::HOLDS;
  }
  EXPECT_GT(held, 0);
}

TEST(BuildTable, AWrongBindingIsFound) {
  ProgramBuild planted = planner_build;
  planted.messages.show_message = shared_show_db_error;
  planted.field_editor.table = &shared_field_editor;
  planted.return_to_shell = expense_return_to_shell;
  EXPECT_EQ(wrong_members(planted, 0),
            (std::vector<std::string>{"messages.show_message", "field_editor.table", "return_to_shell"}));
  // The tickler's record in the calendar's column: its return is the same
  // routine, so only its own field input and a planted difference show.
  ProgramBuild tickler = tickler_build;
  tickler.hooks = nullptr;
  EXPECT_EQ(wrong_members(tickler, 4),
            (std::vector<std::string>{"field_editor.table", "field_editor.edit_field", "field_editor.hover_editor_icons",
                                      "field_editor.click_editor_icons", "field_editor.redraw_form_header",
                                      "field_editor.toggle_header_icon", "mouse_help.draw_icon_prompt",
                                      "mouse_help.draw_key_prompt", "mouse_help.draw_list_prompt", "hooks"}));
}

}  // namespace
