// The test form's own bar-key prompts, in place of the empty planner
// handlers of the framework: while mouse help is on and a field of screen
// 911 is edited, the pointer on a key of the bottom bar (layout 30: Esc, F2,
// F8, F9, F10) shows that key's prompt, and leaving the key erases it.
#include "framework/windows/mouse_help.h"
#include "framework/forms/planner_handlers.h"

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

}  // namespace

int16_t show_plan_entry_key_help(int16_t x, int16_t hover) {
  if (hover != 0) return hover;
  for (int i = 0; i < KEY_COUNT; ++i) {
    if (x < KEYS[i].x1 || x > KEYS[i].x2) continue;
    show_mouse_help(KEYS[i].code, KEYS[i].box_x, PROMPT_Y);
    return static_cast<int16_t>(FIRST_STATE + i);
  }
  return hover;
}

int16_t clear_plan_entry_key_help(int16_t x, int16_t y, int16_t hover) {
  const int i = hover - FIRST_STATE;
  if (i < 0 || i >= KEY_COUNT) return hover;
  if (x >= KEYS[i].x1 && x <= KEYS[i].x2 && y >= 293 && y <= 324) return hover;
  show_mouse_help(MH_ERASE, KEYS[i].box_x, PROMPT_Y);
  return 0;
}

int16_t show_plan_edit_key_help(int16_t, int16_t hover) { return hover; }

int16_t clear_plan_edit_key_help(int16_t, int16_t, int16_t hover) { return hover; }

void click_editor_icons(int16_t, int16_t) {}
