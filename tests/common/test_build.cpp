// The build the framework and accessory tests run with: the framework's and
// the help routines' shared builds, with the field zones of the phase
// screens, on which the form tests edit.
#include "framework/forms/field_editor_table.h"
#include "framework/frame/frame.h"
#include "framework/frame/shared_builds.h"
#include "help/mouse_help.h"

namespace {

const EditorScreenRow SCREENS[] = {PHASE_FIELDS_ROW, DAY_SCREEN_ROW};

const FieldEditorBuild FIELD_EDITOR = editor_table_with(SCREENS);

const ProgramBuild framework_test_build = {
    .name = "shared builds under test",
    .messages = SHARED_MESSAGES,
    .field_editor = {.table = &FIELD_EDITOR,
                     .edit_field = shared_edit_field,
                     .hover_editor_icons = shared_hover_editor_icons,
                     .click_editor_icons = no_editor_icon_clicks,
                     .redraw_form_header = shared_redraw_form_header,
                     .toggle_header_icon = shared_toggle_header_icon},
    .mouse_help = SHARED_MOUSE_HELP,
    .command_bar = SHARED_COMMAND_BAR,
    .accessory_menu = SHARED_ACCESSORY_MENU,
    .hooks = &neutral_hooks,
    .return_to_shell = return_to_shell_from_module,
};

}  // namespace

const ProgramBuild& program_build = framework_test_build;
