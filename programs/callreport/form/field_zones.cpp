// The mouse zones of the call report's edit screens: the call date of the
// first screen (a click changes it, the pointer resting on it shows its
// prompt), the boxes of the first screen and the lines of the second (a
// click picks one, resting on one shows its field prompt), and the prompts
// of the bar keys. The right column of the first screen starts at its boxes
// (x 385) for the prompts as for the clicks: the gap between the columns
// shows and picks nothing.
#include <cstring>

#include "accessories/form_date.h"
#include "framework/forms/field_editor.h"
#include "framework/forms/zones.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/windows/mouse_help.h"
#include "framework/windows/paint.h"
#include "platform/display.h"
#include "platform/timer.h"
#include "programs/callreport/form/call_report_form.h"

namespace {

constexpr Zone CALL_DATE = {172, 104, 375, 117};
constexpr int16_t CALL_DATE_PROMPT = 4999;
constexpr int16_t CALL_DATE_BOX_X = 245, CALL_DATE_BOX_Y = 120;

constexpr int16_t FIELD_BOX_X = 245, FIELD_BOX_Y = 145;
// Hover states of the field prompts: FIELD_HOVER + the prompt code shown.
constexpr int16_t FIELD_HOVER = 5000;
constexpr int16_t FIRST_PROMPT_CODE = 100;

constexpr Zone FIRST_SCREEN_PROMPTS = {170, 127, 590, 275};
constexpr Zone SECOND_SCREEN_PROMPTS = {170, 104, 590, 286};
constexpr int16_t LEFT_COLUMN_RIGHT = 375;
constexpr int16_t RIGHT_COLUMN_LEFT = 385;
constexpr int16_t COLUMN_RIGHT = 590;

// ---- The bar keys' prompts (box at y 240) ----
constexpr int16_t BAR_TOP = 293, BAR_BOTTOM = 324, KEY_BOX_Y = 240;
constexpr Zone key_zone(int16_t x1, int16_t x2) { return {x1, BAR_TOP, x2, BAR_BOTTOM}; }

const ZonePrompt FIRST_NEW_KEYS[] = {
    {key_zone(78, 122), 3040, 25, KEY_BOX_Y},  {key_zone(188, 232), 2, 135, KEY_BOX_Y},
    {key_zone(298, 342), 3, 245, KEY_BOX_Y},   {key_zone(408, 452), 3030, 355, KEY_BOX_Y},
    {key_zone(518, 562), 5, 465, KEY_BOX_Y},
};
const ZonePrompt SECOND_NEW_KEYS[] = {
    {key_zone(78, 122), 3040, 25, KEY_BOX_Y},  {key_zone(188, 232), 2, 135, KEY_BOX_Y},
    {key_zone(298, 342), 3, 245, KEY_BOX_Y},   {key_zone(408, 452), 3035, 355, KEY_BOX_Y},
    {key_zone(518, 562), 5, 465, KEY_BOX_Y},
};
const ZonePrompt FIRST_STORED_KEYS[] = {
    {key_zone(61, 105), 3040, 8, KEY_BOX_Y},   {key_zone(156, 200), 7, 103, KEY_BOX_Y},
    {key_zone(251, 295), 8, 198, KEY_BOX_Y},   {key_zone(346, 390), 9, 293, KEY_BOX_Y},
    {key_zone(441, 485), 3030, 388, KEY_BOX_Y}, {key_zone(536, 580), 11, 483, KEY_BOX_Y},
};
const ZonePrompt SECOND_STORED_KEYS[] = {
    {key_zone(61, 105), 3040, 8, KEY_BOX_Y},   {key_zone(156, 200), 7, 103, KEY_BOX_Y},
    {key_zone(251, 295), 8, 198, KEY_BOX_Y},   {key_zone(346, 390), 9, 293, KEY_BOX_Y},
    {key_zone(441, 485), 3035, 388, KEY_BOX_Y}, {key_zone(536, 580), 11, 483, KEY_BOX_Y},
};

// The key prompts of each screen; hover states first_state + the key.
struct ScreenKeys {
  int16_t screen;
  const ZonePrompt* keys;
  int16_t count;
  int16_t first_state;
};

const ScreenKeys SCREEN_KEYS[] = {
    {SCREEN_CALL_FIRST_NEW, FIRST_NEW_KEYS, 5, 6110},
    {SCREEN_CALL_FIRST_STORED, FIRST_STORED_KEYS, 6, 6120},
    {SCREEN_CALL_SECOND_NEW, SECOND_NEW_KEYS, 5, 6210},
    {SCREEN_CALL_SECOND_STORED, SECOND_STORED_KEYS, 6, 6220},
};

// ---- Boxes and lines ----

bool within(int16_t v, int lo, int hi) { return v >= lo && v <= hi; }

// The column of x on the first screen: 0 left, 1 right, -1 the gap or
// outside.
int16_t column_of(int16_t x) {
  if (within(x, 170, LEFT_COLUMN_RIGHT)) return 0;
  if (within(x, RIGHT_COLUMN_LEFT, COLUMN_RIGHT)) return 1;
  return -1;
}

// The prompt code under the pointer, 0 none.
int16_t prompt_code_at(int16_t x, int16_t y) {
  if (is_first_call_report_screen()) {
    if (!zone_holds(FIRST_SCREEN_PROMPTS, x, y)) return 0;
    for (int16_t r = 0; r < 7; ++r) {
      if (!within(y, 127 + 22 * r, 149 + 22 * r)) continue;
      if (r == 6) return FIRST_PROMPT_CODE + 12;
      const int16_t c = column_of(x);
      if (c < 0) return 0;
      // Participants and their titles stand in two columns; the products
      // follow on from box 8.
      const int16_t box = r < 4 ? static_cast<int16_t>(r + 4 * c) : static_cast<int16_t>(8 + 2 * (r - 4) + c);
      return static_cast<int16_t>(FIRST_PROMPT_CODE + box);
    }
    return 0;
  }
  if (!zone_holds(SECOND_SCREEN_PROMPTS, x, y)) return 0;
  for (int16_t r = 0; r < 9; ++r)
    if (within(y, 104 + 21 * r, 125 + 21 * r)) return static_cast<int16_t>(FIRST_PROMPT_CODE + r);
  return 0;
}

void paint_field_prompt(int16_t code) {
  if (is_first_call_report_screen())
    show_meeting_field_prompt(code, FIELD_BOX_X, FIELD_BOX_Y);
  else
    show_action_line_prompt(code, FIELD_BOX_X, FIELD_BOX_Y);
}

bool field_prompt_shown(int16_t hover) { return hover > FIELD_HOVER && hover <= FIELD_HOVER + 112; }

void hover_fields(EditorCall* call, int16_t x, int16_t y) {
  const Zone zone = is_first_call_report_screen() ? FIRST_SCREEN_PROMPTS : SECOND_SCREEN_PROMPTS;
  const int16_t code = prompt_code_at(x, y);
  if (field_prompt_shown(call->hover)) {
    if (!zone_holds(zone, x, y)) {
      show_mouse_help(MH_ERASE, FIELD_BOX_X, FIELD_BOX_Y);
      call->hover = 0;
    } else if (code != 0 && FIELD_HOVER + code != call->hover) {
      paint_field_prompt(code);
      call->hover = static_cast<int16_t>(FIELD_HOVER + code);
    }
    return;
  }
  if (call->hover != 0 || code == 0) return;
  show_mouse_help(MH_FRAME_ONLY, FIELD_BOX_X, FIELD_BOX_Y);
  paint_field_prompt(code);
  call->hover = static_cast<int16_t>(FIELD_HOVER + code);
}

void hover_call_date(EditorCall* call, int16_t x, int16_t y) {
  if (!is_first_call_report_screen()) return;
  if (call->hover == 0 && zone_holds(CALL_DATE, x, y)) {
    show_mouse_help(CALL_DATE_PROMPT, CALL_DATE_BOX_X, CALL_DATE_BOX_Y);
    call->hover = CALL_DATE_PROMPT;
  } else if (call->hover == CALL_DATE_PROMPT && !zone_holds(CALL_DATE, x, y)) {
    show_mouse_help(MH_ERASE, CALL_DATE_BOX_X, CALL_DATE_BOX_Y);
    call->hover = 0;
  }
}

void hover_bar_keys(EditorCall* call, int16_t x, int16_t y) {
  if (keycon_display == KEYCONS_HIDDEN) return;
  for (const ScreenKeys& s : SCREEN_KEYS)
    if (s.screen == screen_code) call->hover = hover_prompt_zones(s.keys, s.count, s.first_state, x, y, call->hover);
}

// The box or line picked by a click, 0 none.
int16_t picked_at(int16_t x, int16_t y) {
  if (is_first_call_report_screen()) {
    if (within(y, 261, 275)) return 13;
    const int16_t c = column_of(x);
    for (int16_t r = 0; r < 6 && c >= 0; ++r)
      if (within(y, 129 + 22 * r, 143 + 22 * r)) return static_cast<int16_t>(2 * r + 1 + c);
    return 0;
  }
  for (int16_t r = 0; r < 9; ++r)
    if (within(y, 104 + 21 * r, 118 + 21 * r)) return static_cast<int16_t>(r + 1);
  return 0;
}

int16_t click_call_date(EditorCall* call) {
  hide_mouse();
  gfx_set_fill_mask(halftone_pattern);
  paint_fill(13, 171, 105, 374, 117);
  gfx_set_fill_mask(nullptr);
  tmr_delay_ticks(12);
  editor_erase_cursor(call);
  // The field's typed text waits while the date menu runs, and the form
  // takes it up again in the same field.
  char typed[sizeof field_buffer];
  std::memcpy(typed, field_buffer, sizeof typed);
  change_form_date();
  std::memcpy(field_buffer, typed, sizeof field_buffer);
  prev_field_request = 3;
  editor_finish(call, 0);
  return ZONE_EXIT;
}

}  // namespace

int16_t click_call_report_screens(EditorCall* call, int16_t x, int16_t y) {
  if (!is_call_report_screen()) return ZONE_MISSED;
  if (is_first_call_report_screen() && zone_holds(CALL_DATE, x, y)) return click_call_date(call);
  if (!(x > 170 && x < 590 && y > 110 && y < 299)) return ZONE_MISSED;
  wait_for_release();
  const int16_t field = picked_at(x, y);
  if (field == 0) return ZONE_HANDLED;
  picked_field = field;
  field_exit_code = EXIT_PICKED;
  editor_erase_cursor(call);
  editor_finish(call, 0);
  return ZONE_EXIT;
}

void hover_call_report_screens(EditorCall* call, int16_t x, int16_t y) {
  if (!is_call_report_screen()) return;
  hover_call_date(call, x, y);
  hover_bar_keys(call, x, y);
  hover_fields(call, x, y);
}
