// The input loop of the phone list: letters and clicks pick a name, F4 and
// F6 move one group up or down, the scroll bars move through the groups,
// F10 shows help, Esc leaves; with mouse help on the entries, keys, bar and
// header icons show their prompts. Only left presses work the scroll bars
// and the header; a right press picks an entry.
#include <cstdio>

#include "accessories/phone_list.h"
#include "accessories/phone_list_parts.h"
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

namespace {

constexpr int16_t MSG_ILLEGAL_INPUT = 1;
constexpr int16_t MSG_NO_ENTRY = 309;
constexpr int16_t MAIN_BAR = 600;
constexpr int16_t PAGE_BAR = 25;
constexpr int16_t STEP_X = 610;   // a point inside the main bar for the F4 and F6 steps
const int16_t KEY_PROMPTS[4] = {20, 16, 29, 33};

struct ListRun {
  int32_t count;
  ListHover hover;
  int16_t help_state;   // the header's Mouse Help click state (0 off, 10 on)
};

// Outcome of one input: go on waiting, or the list is done.
enum class Step { WAIT, DONE };

bool inside(int16_t x, int16_t y, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

Step refill(ListRun& run) {
  bool filled = fill_phone_list(run.count);
  list_bar_redraw = page_bar_redraw = 0;
  list_thumb_moved = page_thumb_moved = 0;
  show_mouse();
  return filled ? Step::WAIT : Step::DONE;
}

// One group up or down: the F4 and F6 keys and bar keys (code '>' or '@',
// which the step animates) or an arrow of the bar (code 0).
Step step_up(ListRun& run, int16_t x, uint8_t code) {
  if (shown_list_group() <= 1) return Step::WAIT;
  command_key = code;
  scroll_list_up(x, 0, MAIN_BAR, PAGE_BAR, run.count);
  return refill(run);
}

Step step_down(ListRun& run, int16_t x, uint8_t code) {
  if (last_list_group_shown(run.count)) return Step::WAIT;
  command_key = code;
  scroll_list_down(x, 0, MAIN_BAR, PAGE_BAR, run.count);
  return refill(run);
}

void show_help() {
  command_key = 'D';
  if (keycon_display == KEYCONS_HIDDEN) draw_help_keycon(10, 525, 45);
  animate_list_key('D');
  std::snprintf(help_screen_id, sizeof help_screen_id, "074");
  show_help_screens();
  command_key = 0;
  if (keycon_display == KEYCONS_HIDDEN) draw_help_keycon(5, 525, 45);
}

Step leave() {
  animate_list_key(27);
  command_key = 27;
  draw_action_bar(200, 100, 255);
  field_entry_state = 0;
  run_mode = RUN_MODE_LEAVE;
  accessory_done[2] = 1;
  return Step::DONE;
}

Step pick(int16_t i) {
  if (phone_slot_empty(i)) {
    show_message(MSG_NO_ENTRY);
    return Step::WAIT;
  }
  const uint8_t letter = static_cast<uint8_t>('a' + i);
  name_slot = letter;
  command_key = letter;
  animate_list_key(letter);
  draw_action_bar(200, 100, 255);
  highlight_list_entry(letter);
  tmr_delay_ticks(12);
  accessory_done[2] = 1;
  return Step::DONE;
}

bool on_bar(const ListRun& run, int16_t x) {
  bool on_main = x >= MAIN_BAR + 1 && x <= MAIN_BAR + 20 && run.count > 16;
  bool on_page = list_is_long(run.count) != 0 && x >= PAGE_BAR + 1 && x <= PAGE_BAR + 20;
  return on_main || on_page;
}

bool on_track(const ListRun& run, int16_t x, int16_t y) {
  return on_bar(run, x) && y >= list_track_top + 2 && y <= list_track_top + 124;
}

// The left button went down on a track: the thumb follows the pointer.
Step drag(ListRun& run, int16_t x, int16_t y) {
  drag_scroll_thumb(x, y, MAIN_BAR, PAGE_BAR);
  clamp_to_last_list_group(run.count, MAIN_BAR);
  return refill(run);
}

Step key(ListRun& run) {
  int c = kbd_read();
  if (run.hover.state != 0) {
    erase_list_prompt(&run.hover);
    hide_mouse();
    set_mouse_position(620, 300);
    show_mouse();
  }
  if (c == 0) {
    int scan = kbd_read();
    if (scan == '>') return step_up(run, STEP_X, '>');
    if (scan == '@') return step_down(run, STEP_X, '@');
    if (scan == 'D') show_help();
    return Step::WAIT;
  }
  if (c == 27) return leave();
  if (c >= 'A' && c <= 'P') c = c - 'A' + 'a';
  if (c >= 'a' && c <= 'p') return pick(static_cast<int16_t>(c - 'a'));
  show_message(MSG_ILLEGAL_INPUT);
  return Step::WAIT;
}

Step left_click(ListRun& run, int16_t x, int16_t y) {
  const bool shown = keycon_display != KEYCONS_HIDDEN;
  if (!shown && inside(x, y, 525, 45, 565, 73)) {
    show_help();
    return Step::WAIT;
  }
  if (inside(x, y, 525, 45, 615, 73) || inside(x, y, 575, 305, 615, 333)) {
    run.help_state = click_header_icons(x, y, run.help_state);
    return Step::WAIT;
  }
  if (shown && y >= 300 && y <= 331) {
    if (x >= 101 && x <= 145) return leave();
    if (x >= 233 && x <= 277) return step_up(run, STEP_X, '>');
    if (x >= 365 && x <= 409) return step_down(run, STEP_X, '@');
    if (x >= 497 && x <= 541) show_help();
    return Step::WAIT;
  }
  int16_t entry = list_entry_at(x, y);
  if (entry >= 0) return pick(entry);
  int16_t top = list_track_top;
  if (on_bar(run, x)) {
    if (y >= top - 14 && y <= top) return step_up(run, x, 0);
    if (y >= top + 126 && y <= top + 139) return step_down(run, x, 0);
  }
  return Step::WAIT;
}

}  // namespace

void phone_list() {
  ListRun run = {0, {ListHoverKind::NONE, 0}, static_cast<int16_t>(mouse_help_on == 1 ? 10 : 0)};
  draw_phone_list_screen();
  run.count = count_phone_records();
  if (refill(run) == Step::DONE) return;
  draw_action_bar(1, 100, 255);
  tmr_delay_ticks(4);
  show_mouse();
  for (;;) {
    Step step = Step::WAIT;
    // Buttons and position from one reading of the driver.
    MouseRegs status = {3, 0, 0, 0, nullptr};
    call_mouse_driver(&status);
    int16_t x, y, button;
    if ((status.bx & 1) != 0 && on_track(run, status.cx, status.dx)) {
      erase_list_prompt(&run.hover);
      step = drag(run, status.cx, status.dx);
    } else if (take_list_click(&x, &y, &button)) {
      erase_list_prompt(&run.hover);
      int16_t entry = list_entry_at(x, y);
      if (button == 0) step = left_click(run, x, y);
      else if (entry >= 0) step = pick(entry);
    } else if (mouse_help_on == 1) {
      hover_list_screen(&run.hover, status.cx, status.dx, run.count, KEY_PROMPTS);
    }
    if (step == Step::WAIT && kbd_hit()) step = key(run);
    if (step == Step::DONE) return;
  }
}
