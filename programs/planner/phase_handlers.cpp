// The planner's handlers that the field editor calls while a phase screen is
// edited: the prompts of the bottom bar's keys and the clicks on the header
// icons (printer availability, and the accessory icons switched between
// picture and key cap). The planner's build record names them.
#include "programs/planner/planner_build.h"

#include "framework/forms/field_editor.h"
#include "framework/windows/mouse_help.h"
#include "framework/forms/popups.h"
#include "framework/frame/printing.h"
#include "framework/frame/run_state.h"
#include "platform/keyboard.h"

namespace {

struct BarKeyPrompt {
  int16_t x1, x2;
  int16_t code;
  int16_t box_x;
};

// Entry screens (five keys: Esc, F2, F8, F9, F10) and edit screens (seven
// keys: Esc, F1, F2, F4, F8, F9, F10); the hover state is the first state
// of the table plus the key's index.
const BarKeyPrompt entry_keys[] = {
    {78, 122, 20, 25}, {188, 232, 2, 135}, {298, 342, 98, 245}, {408, 452, 99, 355}, {518, 562, 5, 465},
};
const BarKeyPrompt edit_keys[] = {
    {49, 93, 20, 1},     {132, 176, 7, 79},   {215, 259, 2, 162}, {298, 342, 9, 245},
    {381, 425, 98, 328}, {464, 508, 99, 411}, {547, 591, 5, 490},
};
constexpr int16_t ENTRY_STATE = 911;
constexpr int16_t EDIT_STATE = 921;

int16_t show_key_help(const BarKeyPrompt* keys, int count, int16_t first_state, int16_t x, int16_t hover) {
  if (hover != 0 || kbd_hit()) return hover;
  for (int i = 0; i < count; i++) {
    if (x < keys[i].x1 || x > keys[i].x2) continue;
    show_mouse_help(keys[i].code, keys[i].box_x, 240);
    return static_cast<int16_t>(first_state + i);
  }
  return hover;
}

int16_t clear_key_help(const BarKeyPrompt* keys, int count, int16_t first_state, int16_t x, int16_t y,
                       int16_t hover) {
  int i = hover - first_state;
  if (i < 0 || i >= count || kbd_hit()) return hover;
  bool in_key = x >= keys[i].x1 && x <= keys[i].x2 && y >= 293 && y <= 324;
  if (in_key) return hover;
  show_mouse_help(MH_ERASE, keys[i].box_x, 240);
  return 0;
}

bool inside(int16_t x, int16_t y, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

int16_t show_plan_entry_key_help(int16_t x, int16_t hover) {
  return show_key_help(entry_keys, 5, ENTRY_STATE, x, hover);
}

int16_t clear_plan_entry_key_help(int16_t x, int16_t y, int16_t hover) {
  return clear_key_help(entry_keys, 5, ENTRY_STATE, x, y, hover);
}

int16_t show_plan_edit_key_help(int16_t x, int16_t hover) {
  return show_key_help(edit_keys, 7, EDIT_STATE, x, hover);
}

int16_t clear_plan_edit_key_help(int16_t x, int16_t y, int16_t hover) {
  return clear_key_help(edit_keys, 7, EDIT_STATE, x, y, hover);
}

const PhaseKeyPrompts plan_key_prompts = {show_plan_entry_key_help, clear_plan_entry_key_help,
                                          show_plan_edit_key_help, clear_plan_edit_key_help};

}  // namespace

void hover_plan_bar_keys(EditorCall* call, int16_t x, int16_t y) {
  editor_hover_phase_keys(call, x, y, &plan_key_prompts);
}

void click_plan_editor_icons(int16_t x, int16_t y) {
  if (is_review_screen() && inside(x, y, 485, 45, 525, 73)) {
    toggle_printer_availability(10);
    return;
  }
  if (program_number != PROGRAM_CALENDAR && program_number != PROGRAM_TICKLER) {
    bool hidden = keycon_display == KEYCONS_HIDDEN;
    static const int16_t shown_x[3] = {25, 75, 125};
    static const int16_t hidden_x[3] = {158, 300, 442};
    for (int16_t icon = 1; icon <= 3; icon++) {
      int16_t x1 = hidden ? hidden_x[icon - 1] : shown_x[icon - 1];
      int16_t y1 = hidden ? 305 : 45;
      if (inside(x, y, x1, y1, static_cast<int16_t>(x1 + 40), static_cast<int16_t>(y1 + 28))) {
        icon_keycon_flags[icon] = toggle_header_icon(icon_keycon_flags[icon], icon);
        return;
      }
    }
  }
  if (is_day_screen() && inside(x, y, 15, 45, 95, 73))
    icon_keycon_flags[4] = toggle_header_icon(icon_keycon_flags[4], 4);
}
