// The builds TORVA10 carries. Until its own builds of the message boxes,
// the field editor, the prompts, the command bar and the accessory sub-menu
// are written it carries the shared ones.
#include "programs/tickler/tickler_build.h"

#include "framework/frame/frame.h"
#include "framework/frame/shared_builds.h"
#include "help/mouse_help.h"

const ProgramBuild tickler_build = {
    .name = "TORVA10",
    .messages = SHARED_MESSAGES,
    .field_editor = SHARED_FIELD_EDITOR,
    .mouse_help = SHARED_MOUSE_HELP,
    .command_bar = SHARED_COMMAND_BAR,
    .accessory_menu = SHARED_ACCESSORY_MENU,
    .hooks = &neutral_hooks,
    .return_to_shell = return_to_shell_from_module,
};
