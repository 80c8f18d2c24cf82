// The framework's shared build of each family, whole, for the records of
// the programs that carry it as it stands (the help routines' prompts are
// SHARED_MOUSE_HELP in help/mouse_help.h).
#pragma once
#include "framework/forms/field_editor.h"
#include "framework/frame/program_build.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/db_error_table.h"
#include "framework/windows/message_rows.h"

inline constexpr MessageFamily SHARED_MESSAGES = {
    .catalogue = &framework_messages,
    .db_errors = &framework_db_errors,
    .show_message = shared_show_message,
    .show_db_error = shared_show_db_error,
    .show_db_missing = shared_show_db_missing,
    .show_start_message = shared_show_start_message,
};

inline constexpr FieldEditorFamily SHARED_FIELD_EDITOR = {
    .table = &shared_field_editor,
    .edit_field = shared_edit_field,
    .hover_editor_icons = shared_hover_editor_icons,
    .click_editor_icons = no_editor_icon_clicks,
    .redraw_form_header = shared_redraw_form_header,
    .toggle_header_icon = shared_toggle_header_icon,
};

inline constexpr CommandBarFamily SHARED_COMMAND_BAR = {.tables = &shared_command_bar};

inline constexpr AccessoryMenuFamily SHARED_ACCESSORY_MENU = {.run_main_menu = shared_run_main_menu};
