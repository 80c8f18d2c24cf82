// The test form's build record: the shared builds, and a field editor with
// the phase screens' rows and bar-key prompts of its own: while mouse help
// is on and a field of screen 911 is edited, the pointer on a key of the
// bottom bar (layout 30: Esc, F2, F8, F9, F10) shows that key's prompt, and
// leaving the key erases it.
#include "framework/forms/field_editor_table.h"
#include "framework/frame/frame.h"
#include "framework/forms/zones.h"
#include "framework/frame/shared_builds.h"
#include "framework/windows/mouse_help.h"
#include "formtest.h"
#include "help/mouse_help.h"

namespace {

constexpr int16_t BAR_TOP = 293, BAR_BOTTOM = 324, BOX_Y = 240;
const ZonePrompt KEYS[] = {
    {{78, BAR_TOP, 122, BAR_BOTTOM}, 20, 25, BOX_Y},   {{188, BAR_TOP, 232, BAR_BOTTOM}, 2, 135, BOX_Y},
    {{298, BAR_TOP, 342, BAR_BOTTOM}, 98, 245, BOX_Y}, {{408, BAR_TOP, 452, BAR_BOTTOM}, 99, 355, BOX_Y},
    {{518, BAR_TOP, 562, BAR_BOTTOM}, 5, 465, BOX_Y},
};

const PhaseKeyPrompts KEY_PROMPTS = {KEYS, table_count(KEYS), nullptr, 0};

void hover_bar_keys(EditorCall* call, int16_t x, int16_t y) { editor_hover_phase_keys(call, x, y, &KEY_PROMPTS); }

const EditorScreenRow SCREENS[] = {{nullptr, hover_bar_keys}, PHASE_FIELDS_ROW, DAY_SCREEN_ROW};

const FieldEditorBuild FIELD_EDITOR = editor_table_with(SCREENS);

}  // namespace

const ProgramBuild formtest_build = {
    .name = "FORMTEST",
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
