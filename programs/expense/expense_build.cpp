// The builds TORVA8 carries: its shared builds of the message boxes, the
// prompts, the command bar and the accessory sub-menu (shared/). Until its
// own field editor is written it carries the framework's.
#include "programs/expense/expense_build.h"

#include "framework/frame/frame.h"
#include "framework/frame/shared_builds.h"
#include "help/mouse_help.h"
#include "programs/expense/shared/expense_shared.h"

const ProgramBuild expense_build = {
    .name = "TORVA8",
    .messages = EXPENSE_MESSAGES,
    .field_editor = SHARED_FIELD_EDITOR,
    .mouse_help = {.show_mouse_help = expense_show_mouse_help,
                   .draw_menu_box_prompt = draw_menu_box_prompt,
                   .draw_icon_prompt = draw_icon_prompt,
                   .draw_key_prompt = expense_draw_key_prompt,
                   .draw_list_prompt = expense_draw_list_prompt,
                   .draw_phase_menu_prompt = draw_no_phase_menu_prompt,
                   .draw_phase_info_prompt = draw_no_phase_menu_prompt},
    .command_bar = EXPENSE_COMMAND_BAR,
    .accessory_menu = EXPENSE_ACCESSORY_MENU,
    .hooks = &neutral_hooks,
    .return_to_shell = expense_return_to_shell,
};
