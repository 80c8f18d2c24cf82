// The planner's handlers that the field editor calls while a phase screen is
// edited: the prompts of the bottom bar's keys and the clicks on the header
// icons (printer availability, and the accessory icons switched between
// picture and key cap). The planner's build record names them.
#include "programs/planner/planner_build.h"

#include "framework/forms/field_editor.h"
#include "framework/forms/field_editor_table.h"
#include "framework/forms/form_zones.h"
#include "framework/forms/popups.h"
#include "framework/forms/zones.h"
#include "framework/frame/printing.h"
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

constexpr Zone PRINTER_ICON = {485, 45, 525, 73};
constexpr Zone TRANSFER_ICON = {15, 45, 95, 73};

}  // namespace

void hover_plan_bar_keys(EditorCall* call, int16_t x, int16_t y) {
  editor_hover_phase_keys(call, x, y, &plan_key_prompts);
}

void click_plan_editor_icons(int16_t x, int16_t y) {
  if (is_review_screen() && zone_holds(PRINTER_ICON, x, y)) {
    toggle_printer_availability(10);
    return;
  }
  if (program_number != PROGRAM_CALENDAR && program_number != PROGRAM_TICKLER) {
    const int16_t icon = accessory_icon_under(x, y);
    if (icon != 0) {
      icon_keycon_flags[icon] = toggle_header_icon(icon_keycon_flags[icon], icon);
      return;
    }
  }
  if (is_day_screen() && zone_holds(TRANSFER_ICON, x, y))
    icon_keycon_flags[4] = toggle_header_icon(icon_keycon_flags[4], 4);
}
