// The test form's build record: the shared builds, and a field editor with
// the phase screens' rows and bar-key prompts of its own: while mouse help
// is on and a field of screen 911 is edited, the pointer on a key of the
// bottom bar (layout 30: Esc, F2, F8, F9, F10) shows that key's prompt, and
// leaving the key erases it.
#include "framework/forms/field_editor_table.h"
#include "framework/frame/frame.h"
#include "framework/frame/shared_builds.h"
#include "framework/windows/mouse_help.h"
#include "formtest.h"
#include "help/mouse_help.h"

namespace {

struct KeyPrompt {
  int16_t x1, x2;
  int16_t code;
  int16_t box_x;
};

const KeyPrompt KEYS[] = {
    {78, 122, 20, 25}, {188, 232, 2, 135}, {298, 342, 98, 245}, {408, 452, 99, 355}, {518, 562, 5, 465},
};
constexpr int KEY_COUNT = sizeof(KEYS) / sizeof(KEYS[0]);
constexpr int16_t FIRST_STATE = 911;
constexpr int16_t PROMPT_Y = 240;

int16_t show_entry_key_help(int16_t x, int16_t hover) {
  if (hover != 0) return hover;
  for (int i = 0; i < KEY_COUNT; ++i) {
    if (x < KEYS[i].x1 || x > KEYS[i].x2) continue;
    show_mouse_help(KEYS[i].code, KEYS[i].box_x, PROMPT_Y);
    return static_cast<int16_t>(FIRST_STATE + i);
  }
  return hover;
}

int16_t clear_entry_key_help(int16_t x, int16_t y, int16_t hover) {
  const int i = hover - FIRST_STATE;
  if (i < 0 || i >= KEY_COUNT) return hover;
  if (x >= KEYS[i].x1 && x <= KEYS[i].x2 && y >= 293 && y <= 324) return hover;
  show_mouse_help(MH_ERASE, KEYS[i].box_x, PROMPT_Y);
  return 0;
}

int16_t no_edit_key_help(int16_t, int16_t hover) { return hover; }

int16_t no_edit_key_clear(int16_t, int16_t, int16_t hover) { return hover; }

const PhaseKeyPrompts KEY_PROMPTS = {show_entry_key_help, clear_entry_key_help, no_edit_key_help, no_edit_key_clear};

void hover_bar_keys(EditorCall* call, int16_t x, int16_t y) { editor_hover_phase_keys(call, x, y, &KEY_PROMPTS); }

const EditorScreenRow SCREENS[] = {{nullptr, hover_bar_keys}, PHASE_FIELDS_ROW, DAY_SCREEN_ROW};

const FieldEditorBuild FIELD_EDITOR = {
    SHARED_BAR_ZONES, table_count(SHARED_BAR_ZONES),
    SHARED_DIGIT_SCREENS, table_count(SHARED_DIGIT_SCREENS),
    SCREENS, table_count(SCREENS),
};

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
