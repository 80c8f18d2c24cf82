// The planner's handlers that the field editor calls while a phase screen is
// edited: the prompts of the bottom bar's keys. The planner's build record
// names them.
#include "programs/planner/planner_build.h"

#include "framework/forms/field_editor.h"
#include "framework/forms/field_editor_table.h"
#include "framework/forms/form_zones.h"
#include "framework/forms/popups.h"
#include "framework/forms/zones.h"
#include "framework/frame/run_state.h"

namespace {

// Entry screens (five keys: Esc, F2, F8, F9, F10) and edit screens (seven
// keys: Esc, F1, F2, F4, F8, F9, F10).
constexpr int16_t BAR_TOP = 293, BAR_BOTTOM = 324, BOX_Y = 240;
const ZonePrompt entry_keys[] = {
    {{78, BAR_TOP, 122, BAR_BOTTOM}, 20, 25, BOX_Y},   {{188, BAR_TOP, 232, BAR_BOTTOM}, 2, 135, BOX_Y},
    {{298, BAR_TOP, 342, BAR_BOTTOM}, 98, 245, BOX_Y}, {{408, BAR_TOP, 452, BAR_BOTTOM}, 99, 355, BOX_Y},
    {{518, BAR_TOP, 562, BAR_BOTTOM}, 5, 465, BOX_Y},
};
const ZonePrompt edit_keys[] = {
    {{49, BAR_TOP, 93, BAR_BOTTOM}, 20, 1, BOX_Y},     {{132, BAR_TOP, 176, BAR_BOTTOM}, 7, 79, BOX_Y},
    {{215, BAR_TOP, 259, BAR_BOTTOM}, 2, 162, BOX_Y},  {{298, BAR_TOP, 342, BAR_BOTTOM}, 9, 245, BOX_Y},
    {{381, BAR_TOP, 425, BAR_BOTTOM}, 98, 328, BOX_Y}, {{464, BAR_TOP, 508, BAR_BOTTOM}, 99, 411, BOX_Y},
    {{547, BAR_TOP, 591, BAR_BOTTOM}, 5, 490, BOX_Y},
};

const PhaseKeyPrompts plan_key_prompts = {entry_keys, table_count(entry_keys), edit_keys, table_count(edit_keys)};

}  // namespace

void hover_plan_bar_keys(EditorCall* call, int16_t x, int16_t y) {
  editor_hover_phase_keys(call, x, y, &plan_key_prompts);
}

