// The builds TORVA8 carries: its own field input and program hooks, and
// the builds it shares with the call report, the tickler and the calendar
// (shared/): the message boxes, the prompts, the command bar and the
// accessory sub-menu.
#include "programs/expense/expense_build.h"

#include "framework/frame/frame.h"
#include "framework/frame/shared_builds.h"
#include "help/mouse_help.h"
#include "programs/expense/expense.h"
#include "programs/expense/shared/expense_shared.h"

// The shared rows with the painter of the date-range messages 420 to 425.
const MessageCatalogue expense_program_messages = {expense_message_tables, 2, draw_date_range_error_text};

const ProgramHooks expense_hooks = {
    .mark_days_with_records = mark_expense_days,
    .take_range_date = take_expense_range_date,
    .hover_date_menu_icons = hover_expense_date_menu_icons,
    .draw_range_caption = draw_expense_range_caption,
    .set_call_date = hook_does_nothing,
    .draw_call_date = hook_refuses_at_with,
    .set_record_date = expense_set_record_date,
    .build_date_heading = expense_build_date_heading,
    .draw_date_heading = expense_draw_date_heading,
    .import_database = hook_imports_nothing,
    .import_orders_quotes = hook_imports_nothing,
};

const ProgramBuild expense_build = {
    .name = "TORVA8",
    .messages = {.catalogue = &expense_program_messages,
                 .db_errors = &expense_db_errors,
                 .show_message = shared_show_message,
                 .show_db_error = shared_show_db_error,
                 .show_db_missing = shared_show_db_missing,
                 .show_start_message = expense_show_start_message},
    .field_editor = {.table = &expense_field_editor,
                     .edit_field = expense_edit_field,
                     .hover_editor_icons = shared_hover_editor_icons,
                     .click_editor_icons = expense_right_click_editor_icons,
                     .redraw_form_header = expense_redraw_form_header,
                     .toggle_header_icon = shared_toggle_header_icon},
    .mouse_help = {.show_mouse_help = expense_show_mouse_help,
                   .draw_menu_box_prompt = draw_menu_box_prompt,
                   .draw_icon_prompt = draw_icon_prompt,
                   .draw_key_prompt = expense_draw_key_prompt,
                   .draw_list_prompt = expense_draw_list_prompt,
                   .draw_phase_menu_prompt = draw_no_phase_menu_prompt,
                   .draw_phase_info_prompt = draw_no_phase_menu_prompt},
    .command_bar = EXPENSE_COMMAND_BAR,
    .accessory_menu = EXPENSE_ACCESSORY_MENU,
    .hooks = &expense_hooks,
    .return_to_shell = expense_return_to_shell,
};
