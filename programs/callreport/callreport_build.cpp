// The builds TORVA7 carries: its own message boxes, date hooks, field
// input, command bar and key and list prompts (form/), the expense
// program's accessory sub-menu and mouse-help dispatcher.
#include "programs/callreport/callreport_build.h"

#include "programs/callreport/callreport.h"

#include "framework/frame/frame.h"
#include "framework/frame/shared_builds.h"
#include "help/mouse_help.h"
#include "programs/callreport/form/call_report_form.h"
#include "programs/expense/shared/expense_shared.h"

const ProgramBuild callreport_build = {
    .name = "TORVA7",
    .messages = CALLREPORT_MESSAGES,
    .field_editor = CALLREPORT_FIELD_EDITOR,
    .mouse_help = {.show_mouse_help = expense_show_mouse_help,
                   .draw_menu_box_prompt = draw_menu_box_prompt,
                   .draw_icon_prompt = draw_icon_prompt,
                   .draw_key_prompt = callreport_draw_key_prompt,
                   .draw_list_prompt = callreport_draw_list_prompt,
                   .draw_phase_menu_prompt = draw_no_phase_menu_prompt,
                   .draw_phase_info_prompt = draw_no_phase_menu_prompt},
    .command_bar = CALLREPORT_COMMAND_BAR,
    .accessory_menu = EXPENSE_ACCESSORY_MENU,
    .hooks = &callreport_hooks,
    .return_to_shell = callreport_return_to_shell,
};
