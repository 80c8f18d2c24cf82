// The builds the sales cycle planner carries: the framework's message boxes,
// command bar and accessory sub-menu, the help routines' prompts, the shared
// field editor with the rows of the phase screens, and no program hooks.
#include "programs/planner/planner_build.h"

#include "framework/forms/field_editor_table.h"
#include "framework/frame/shared_builds.h"
#include "help/mouse_help.h"

namespace {

// The bar-key prompts first, then the field zones, then the day screens of
// the accessories.
const EditorScreenRow SCREENS[] = {{nullptr, hover_plan_bar_keys}, PHASE_FIELDS_ROW, DAY_SCREEN_ROW};

}  // namespace

const FieldEditorBuild planner_field_editor = editor_table_with(SCREENS);

const ProgramBuild planner_build = {
    .name = "TORVA11",
    .messages = SHARED_MESSAGES,
    .field_editor = {.table = &planner_field_editor,
                     .edit_field = shared_edit_field,
                     .hover_editor_icons = shared_hover_editor_icons,
                     .click_editor_icons = shared_right_click_editor_icons,
                     .redraw_form_header = planner_redraw_form_header,
                     .toggle_header_icon = shared_toggle_header_icon},
    .mouse_help = SHARED_MOUSE_HELP,
    .command_bar = SHARED_COMMAND_BAR,
    .accessory_menu = SHARED_ACCESSORY_MENU,
    .hooks = &neutral_hooks,
    .return_to_shell = planner_return_to_shell,
};
