// TORVA10's own builds of the field input: the shared field editor with the
// Calendar and Phone Dialer icons of its header (opened only on its own
// screens), its own hot key ignored, and its header routines and prompts.
#include "programs/tickler/tickler_build.h"

#include "accessories/day_program_input.h"
#include "framework/forms/field_editor_table.h"
#include "framework/frame/run_state.h"

namespace {

const DayProgramIcons ICONS = {
    .own_program = PROGRAM_TICKLER,
    .other_program = PROGRAM_CALENDAR,
    .other_icon = 2,
    .other_hidden_x = 300,
    .other_keycon = 20,
    .other_prompt = 42,
    .other_box_x = 50,
    .other_box_hidden_x = 245,
};

int16_t click_header_icons(EditorCall* call, int16_t x, int16_t y) {
  return click_day_program_icons(call, x, y, &ICONS);
}

const EditorScreenRow SCREENS[] = {DAY_SCREEN_ROW, {click_header_icons, nullptr}};

}  // namespace

const FieldEditorBuild tickler_field_editor = {
    SHARED_BAR_ZONES, table_count(SHARED_BAR_ZONES),
    SHARED_DIGIT_SCREENS, table_count(SHARED_DIGIT_SCREENS),
    SCREENS, table_count(SCREENS),
    KEY_F12,
    nullptr,
};

int16_t tickler_edit_field(int16_t max_chars, int16_t x, int16_t y, int16_t x_right) {
  return edit_field_with(&tickler_field_editor, max_chars, x, y, x_right);
}

int16_t tickler_hover_editor_icons(int16_t x, int16_t y, int16_t hover) {
  return hover_day_program_icons(x, y, hover, &ICONS);
}

void tickler_click_editor_icons(int16_t x, int16_t y) { right_click_day_program_icons(x, y, &ICONS); }

void tickler_redraw_form_header(int16_t layout, int16_t part) { redraw_day_program_header(layout, part, &ICONS); }

int16_t tickler_toggle_header_icon(int16_t shown, int16_t icon) { return toggle_day_program_icon(shown, icon, &ICONS); }
