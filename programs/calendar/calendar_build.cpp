// The builds TORVA9 carries: the expense program's shared builds of the
// message boxes, the mouse-help dispatcher, the command bar and the
// accessory sub-menu, and its own field input and key, list and icon
// prompts.
#include "programs/calendar/calendar_build.h"

#include "framework/frame/frame.h"
#include "framework/frame/shared_builds.h"
#include "help/mouse_help.h"
#include "programs/expense/shared/expense_shared.h"

const ProgramBuild calendar_build = {
    .name = "TORVA9",
    .messages = EXPENSE_MESSAGES,
    .field_editor = {.table = &calendar_field_editor,
                     .edit_field = calendar_edit_field,
                     .hover_editor_icons = calendar_hover_editor_icons,
                     .click_editor_icons = calendar_click_editor_icons,
                     .redraw_form_header = calendar_redraw_form_header,
                     .toggle_header_icon = calendar_toggle_header_icon},
    .mouse_help = {.show_mouse_help = expense_show_mouse_help,
                   .draw_menu_box_prompt = draw_menu_box_prompt,
                   .draw_icon_prompt = calendar_draw_icon_prompt,
                   .draw_key_prompt = calendar_draw_key_prompt,
                   .draw_list_prompt = calendar_draw_list_prompt,
                   .draw_phase_menu_prompt = draw_no_phase_menu_prompt,
                   .draw_phase_info_prompt = draw_phase_info_prompt},
    .command_bar = EXPENSE_COMMAND_BAR,
    .accessory_menu = EXPENSE_ACCESSORY_MENU,
    .hooks = &neutral_hooks,
    .return_to_shell = return_to_shell_from_module,
};
