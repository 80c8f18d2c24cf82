// The input loop of the date lists: letters and clicks pick a date, F4 and
// F6 move one group up or down (never before the first group nor past the
// last), the scroll bars move through the groups, F10 shows help, Esc
// leaves; with mouse help on the entries, keys, bar and header icons show
// their prompts.
#include <cstdio>

#include "accessories/date_list.h"
#include "accessories/day_files.h"
#include "framework/frame/frame.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/menus/list_bars.h"
#include "framework/menus/list_screen.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/help_screens.h"
#include "framework/windows/icons.h"
#include "framework/windows/screen.h"
#include "platform/keyboard.h"
#include "platform/timer.h"

namespace {

constexpr int16_t MSG_ILLEGAL_INPUT = 1;
constexpr int16_t MSG_SELECT_A_DATE = 310;
constexpr int16_t MAIN_BAR = 600;
constexpr int16_t PAGE_BAR = 25;
constexpr int16_t STEP_X = 610;   // a point inside the main bar for the F4 and F6 steps

struct ListRun {
  const DayFile* file;
  int16_t kind;
  int32_t count;
  ListHover hover;
  ListPromptCodes prompts;
  int16_t help_state;   // the header's Mouse Help click state (0 off, 10 on)
};

enum class Step { WAIT, DONE };

bool inside(int16_t x, int16_t y, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

Step refill(ListRun& run) {
  int16_t filled = fill_date_list(*run.file, run.count);
  list_bar_redraw = page_bar_redraw = 0;
  list_thumb_moved = page_thumb_moved = 0;
  show_mouse();
  return filled == 0 ? Step::WAIT : Step::DONE;
}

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

void show_help(const ListRun& run) {
  if (keycon_display == KEYCONS_HIDDEN) draw_help_keycon(10, 525, 45);
  animate_list_key('D');
  bool print = run_mode == RUN_MODE_PRINT;
  const char* id = run.kind == DAY_KIND_TICKLER ? (print ? "054" : "052") : (print ? "050" : "048");
  std::snprintf(help_screen_id, sizeof help_screen_id, "%s", id);
  show_help_screens();
  command_key = 0;
  if (keycon_display == KEYCONS_HIDDEN) draw_help_keycon(5, 525, 45);
}

Step leave() {
  animate_list_key(27);
  marked_line_count = 0;
  event_transfer_state = 0;
  run_mode = RUN_MODE_LEAVE;
  show_return_message(program_number);
  return Step::DONE;
}

Step pick(int16_t i) {
  if (name_slots[i].second[0] == '\0') {
    show_message(MSG_SELECT_A_DATE);
    return Step::WAIT;
  }
  const uint8_t letter = static_cast<uint8_t>('a' + i);
  highlight_list_entry(letter);
  if (run_mode != RUN_MODE_PRINT) tmr_delay_ticks(12);
  name_slot = letter;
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
    if (scan == 'D') show_help(run);
    return Step::WAIT;
  }
  if (c == 27) return leave();
  if (c >= 'A' && c <= 'P') c = c - 'A' + 'a';
  if (c >= 'a' && c <= 'p') return pick(static_cast<int16_t>(c - 'a'));
  show_message(MSG_ILLEGAL_INPUT);
  return Step::WAIT;
}

Step click(ListRun& run, int16_t x, int16_t y) {
  const bool shown = keycon_display != KEYCONS_HIDDEN;
  if (!shown && inside(x, y, 525, 45, 565, 73)) {
    show_help(run);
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
    if (x >= 497 && x <= 541) show_help(run);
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

void select_date_from_list(int16_t kind, int16_t) {
  ListRun run = {};
  run.kind = kind == DAY_KIND_TICKLER ? DAY_KIND_TICKLER : DAY_KIND_CALENDAR;
  run.file = &day_files[run.kind];
  run.prompts = {320, {static_cast<int16_t>(run.kind == DAY_KIND_TICKLER ? 3310 : 3300), 37, 35, 33}, {403, 404, 405}};
  run.help_state = static_cast<int16_t>(mouse_help_on == 1 ? 10 : 0);
  temp_list_count = 0;
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  clear_work_area(15, 1);
  draw_date_list_title(run.kind);
  reset_list_scroll_state();
  run.count = count_list_records(run.file->data_name, DAY_FIELD_COUNT, run.file->fields);
  if (refill(run) == Step::DONE) return;
  draw_action_bar(1, 100, 255);
  for (;;) {
    tmr_delay_ticks(4);
    Step step = Step::WAIT;
    MouseRegs status = {3, 0, 0, 0, nullptr};
    call_mouse_driver(&status);
    int16_t x, y, button;
    if ((status.bx & 1) != 0 && on_track(run, status.cx, status.dx)) {
      erase_list_prompt(&run.hover);
      step = drag(run, status.cx, status.dx);
    } else if (take_list_click(&x, &y, &button)) {
      erase_list_prompt(&run.hover);
      if (button == 0) step = click(run, x, y);
    } else if (mouse_help_on == 1) {
      hover_list_screen_codes(&run.hover, status.cx, status.dx, run.count, run.prompts);
    }
    if (step == Step::WAIT && kbd_hit()) step = key(run);
    if (step == Step::DONE) return;
  }
}
