// The builds TORVA10 carries: the expense program's shared builds of the
// message boxes, the mouse-help dispatcher, the command bar and the
// accessory sub-menu, and its own field input and key, list and icon
// prompts.
#include "programs/tickler/tickler_build.h"

#include "framework/frame/frame.h"
#include "framework/frame/shared_builds.h"
#include "help/mouse_help.h"
#include "programs/expense/shared/expense_shared.h"

const ProgramBuild tickler_build = {
    .name = "TORVA10",
    .messages = EXPENSE_MESSAGES,
    .field_editor = {.table = &tickler_field_editor,
                     .edit_field = tickler_edit_field,
                     .hover_editor_icons = tickler_hover_editor_icons,
                     .click_editor_icons = tickler_click_editor_icons,
                     .redraw_form_header = tickler_redraw_form_header,
                     .toggle_header_icon = tickler_toggle_header_icon},
    .mouse_help = {.show_mouse_help = expense_show_mouse_help,
                   .draw_menu_box_prompt = draw_menu_box_prompt,
                   .draw_icon_prompt = tickler_draw_icon_prompt,
                   .draw_key_prompt = tickler_draw_key_prompt,
                   .draw_list_prompt = tickler_draw_list_prompt,
                   .draw_phase_menu_prompt = draw_no_phase_menu_prompt,
                   .draw_phase_info_prompt = draw_phase_info_prompt},
    .command_bar = EXPENSE_COMMAND_BAR,
    .accessory_menu = EXPENSE_ACCESSORY_MENU,
    .hooks = &neutral_hooks,
    .return_to_shell = return_to_shell_from_module,
};
