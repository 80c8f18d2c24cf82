// The input loop of the plan list: letters and clicks pick a plan, F4 and F6
// move one group up or down, the scroll bars move through the groups, F10
// shows help, Esc leaves; with mouse help on the entries, keys, bar and
// header icons show their prompts.
#include "programs/planner/plan_list.h"

#include <cstdio>

#include "framework/frame/help_ids.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/help_screens.h"
#include "framework/windows/icons.h"
#include "framework/menus/list_bars.h"
#include "framework/menus/list_screen.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/keyboard.h"
#include "platform/timer.h"
#include "programs/planner/plan_list_parts.h"
#include "programs/planner/plan_records.h"

namespace {

constexpr int16_t MSG_ILLEGAL_INPUT = 1;
constexpr int16_t MSG_NO_ENTRY = 309;
constexpr int16_t MAIN_BAR = 600;
constexpr int16_t PAGE_BAR = 25;
constexpr int16_t STEP_X = 610;   // a point inside the main bar for the F4 and F6 steps

const int16_t KEY_PROMPTS[4] = {20, 36, 32, 33};

struct ListRun {
  int32_t count;
  bool dragging;      // a thumb drag stopped at an end of its track
  ListHover hover;
  int16_t help_state; // the header's Mouse Help click state (0 off, 10 on)
};

bool inside(int16_t x, int16_t y, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

void set_up(ListRun& run) {
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  clear_work_area(15, 1);
  draw_plan_list_title();
  reset_list_scroll_state();
  run.count = count_plan_records();
  run.dragging = false;
  run.help_state = mouse_help_on == 1 ? 10 : 0;
}

void refill(ListRun& run) {
  fill_plan_list(run.count);
  list_bar_redraw = page_bar_redraw = 0;
  list_thumb_moved = page_thumb_moved = 0;
  show_mouse();
}

// One group up or down: the F4 and F6 keys and bar keys (code '>' or '@',
// which the step animates) or an arrow of the bar (code 0).
void step_up(ListRun& run, int16_t x, uint8_t code) {
  if (run.dragging || shown_list_group() <= 1) return;
  command_key = code;
  scroll_list_up(x, 0, MAIN_BAR, PAGE_BAR, run.count);
  refill(run);
}

void step_down(ListRun& run, int16_t x, uint8_t code) {
  if (run.dragging || last_list_group_shown(run.count)) return;
  command_key = code;
  scroll_list_down(x, 0, MAIN_BAR, PAGE_BAR, run.count);
  refill(run);
}

void show_help() {
  animate_list_key('D');
  snprintf(help_screen_id, sizeof help_screen_id, "%s", run_mode == RUN_MODE_PRINT ? HELP_PLAN_LIST_PRINT : HELP_PLAN_LIST);
  show_help_screens();
  command_key = 0;
}

void leave() {
  animate_list_key(27);
  draw_action_bar(200, 100, 255);
  nav_code = 0;
  field_entry_state = 0;
  run_mode = RUN_MODE_LEAVE;
}

// A pick of entry i: true when a plan was chosen.
bool pick(int16_t i) {
  if (plan_slot_empty(i)) {
    show_message(MSG_NO_ENTRY);
    return false;
  }
  name_slot = static_cast<uint8_t>(i);
  if (run_mode != RUN_MODE_PRINT) {
    highlight_list_entry(static_cast<int16_t>('a' + i));
    tmr_delay_ticks(12);
  }
  draw_action_bar(200, 100, 255);
  return true;
}

bool on_bar(const ListRun& run, int16_t x) {
  bool on_main = x >= MAIN_BAR && x <= MAIN_BAR + 21 && run.count > 16;
  bool on_page = list_is_long(run.count) != 0 && x >= PAGE_BAR && x <= PAGE_BAR + 21;
  return on_main || on_page;
}

bool on_track(const ListRun& run, int16_t x, int16_t y) {
  return on_bar(run, x) && y >= list_track_top && y <= list_track_top + 126;
}

// The left button went down on a track: the thumb follows the pointer.
void drag(ListRun& run, int16_t x, int16_t y) {
  int16_t result = drag_scroll_thumb(x, y, MAIN_BAR, PAGE_BAR);
  run.dragging = result == 0;
  clamp_to_last_list_group(run.count, MAIN_BAR);
  refill(run);
}

// 1 when the list ends (a pick or Esc), 0 to go on.
int16_t key(ListRun& run) {
  int c = kbd_read();
  erase_list_prompt(&run.hover);
  if (c == 0) {
    int scan = kbd_read();
    if (scan == '>') step_up(run, STEP_X, '>');
    if (scan == '@') step_down(run, STEP_X, '@');
    if (scan == 'D') show_help();
    return 0;
  }
  if (c == 27) {
    leave();
    return 1;
  }
  if (c >= 'A' && c <= 'P') c = c - 'A' + 'a';
  if (c >= 'a' && c <= 'p') return pick(static_cast<int16_t>(c - 'a')) ? 1 : 0;
  show_message(MSG_ILLEGAL_INPUT);
  return 0;
}

int16_t click(ListRun& run, int16_t x, int16_t y) {
  erase_list_prompt(&run.hover);
  int16_t entry = list_entry_at(x, y);
  if (entry >= 0) return pick(entry) ? 1 : 0;
  bool shown = keycon_display != KEYCONS_HIDDEN;
  if (shown && y >= 300 && y <= 331) {
    if (x >= 101 && x <= 145) {
      leave();
      return 1;
    }
    if (x >= 233 && x <= 277) step_up(run, STEP_X, '>');
    if (x >= 365 && x <= 409) step_down(run, STEP_X, '@');
    if (x >= 497 && x <= 541) show_help();
    return 0;
  }
  if (!shown && inside(x, y, 525, 45, 565, 73)) {
    draw_help_keycon(10, 525, 45);
    show_help();
    draw_help_keycon(5, 525, 45);
    return 0;
  }
  int16_t top = list_track_top;
  if (on_bar(run, x)) {
    if (y >= top - 15 && y < top) step_up(run, x, 0);
    if (y > top + 126 && y <= top + 141) step_down(run, x, 0);
    return 0;
  }
  run.help_state = click_header_icons(x, y, run.help_state);
  return 0;
}

}  // namespace

int16_t plan_list() {
  ListRun run = {0, false, {ListHoverKind::NONE, 0}, 0};
  set_up(run);
  refill(run);
  draw_action_bar(1, 100, 255);
  tmr_delay_ticks(4);
  show_mouse();
  for (;;) {
    int16_t done = 0;
    // Buttons and position from one reading of the driver.
    MouseRegs status = {3, 0, 0, 0, nullptr};
    call_mouse_driver(&status);
    if ((status.bx & 1) != 0 && on_track(run, status.cx, status.dx)) {
      erase_list_prompt(&run.hover);
      drag(run, status.cx, status.dx);
      continue;
    }
    int16_t x, y, button;
    if (take_list_click(&x, &y, &button)) {
      done = click(run, x, y);
    } else if (mouse_help_on == 1) {
      hover_list_screen(&run.hover, status.cx, status.dx, run.count, KEY_PROMPTS);
    }
    if (done == 0 && kbd_hit()) done = key(run);
    if (done != 0) return 0;
  }
}
