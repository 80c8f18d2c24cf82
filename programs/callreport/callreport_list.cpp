// The start of every report: for a new one the call date from the date
// menu and the new key; otherwise the "Sales Call Report Select Report
// Menu", the customer's reports sixteen at a time in key order by their
// call dates, two columns of eight. A letter or a click picks a report, F4
// and F6 (or the scroll bars) move between the groups, F10 shows help, Esc
// leaves. The list never changes the file.
#include <cstring>

#include "framework/frame/frame.h"
#include "framework/frame/help_ids.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/program_hooks.h"
#include "framework/frame/run_state.h"
#include "framework/menus/accessory_menu.h"
#include "framework/menus/list_bars.h"
#include "framework/menus/list_screen.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/help_screens.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "platform/keyboard.h"
#include "platform/timer.h"
#include "programs/callreport/callreport.h"

namespace {

constexpr int16_t MSG_ILLEGAL_INPUT = 1;
constexpr int16_t MSG_NO_REPORTS = 8;
constexpr int16_t MSG_SELECT_A_DATE = 310;
constexpr int16_t DBE_OPEN = 5;
constexpr int16_t DBE_LOCK = 15;
constexpr int16_t DBE_CLOSE = 35;
constexpr int16_t DBE_SEARCH = 100;
constexpr int16_t MAIN_BAR = 600;
constexpr int16_t PAGE_BAR = 25;
constexpr int16_t STEP_X = 610;   // inside the main bar: a key moves its thumb

struct ListRun {
  int32_t count;
  ListHover hover;
  int16_t help_state;
  bool shown;      // the header icons and the command bar are drawn
  bool stuck;      // a thumb drag stopped at an end of its track
};

enum class Step { WAIT, DONE };

bool inside(int16_t x, int16_t y, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

bool printing() { return run_mode == RUN_MODE_PRINT; }

int16_t entry_x(int16_t n) { return n % 2 == 0 ? 85 : 350; }
int16_t entry_y(int16_t n) { return static_cast<int16_t>(110 + 17 * (n / 2)); }

[[noreturn]] void close_and_fail(KeyedDb* db, int16_t code) {
  kdb_close(db);
  fail_call_report_db(code);
}

// The file open and read-locked; nullptr when it does not exist.
KeyedDb* open_for_reading() {
  KeyedDb* db = kdb_open(CALL_REPORT_FILE, "r", CALL_FIELD_COUNT, CALL_REPORT_FIELDS);
  if (db == nullptr) {
    if (error_word != ERR_NO_FILE) fail_call_report_db(DBE_OPEN);
    return nullptr;
  }
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) close_and_fail(db, DBE_LOCK);
  return db;
}

void close_or_fail(KeyedDb* db) {
  if (kdb_close(db) != 0) fail_call_report_db(DBE_CLOSE);
}

// The customer's report number `skip` (from 0) in key order into
// call_report_record: 1 read, 0 there are fewer.
int16_t step_to_report(KeyedDb* db, int32_t skip) {
  int16_t at = next_customer_report(db, true);
  for (int32_t n = 0; at == 1 && n < skip; ++n) at = next_customer_report(db, false);
  if (at < 0) close_and_fail(db, DBE_SEARCH);
  return at;
}

int32_t first_of_group() { return 16 * (shown_list_group() - 1); }

// Reads the call dates of the group shown into call_list_dates; the number
// of them.
int16_t read_group() {
  std::memset(call_list_dates, 0, sizeof call_list_dates);
  KeyedDb* db = open_for_reading();
  if (db == nullptr) return 0;
  int16_t n = 0;
  for (int16_t at = step_to_report(db, first_of_group()); at == 1 && n < CALL_LIST_ENTRIES; ++n) {
    std::memcpy(call_list_dates[n], call_report_record.date_text, CALL_DATE_SIZE - 1);
    at = next_customer_report(db, false);
    if (at < 0) close_and_fail(db, DBE_SEARCH);
  }
  close_or_fail(db);
  return n;
}

void draw_entries() {
  hide_mouse();
  for (int16_t n = 0; n < CALL_LIST_ENTRIES; ++n) {
    paint_fill(15, entry_x(n), entry_y(n), entry_x(n) + 206, entry_y(n) + 12);
    if (call_list_dates[n][0] == '\0') continue;
    std::memcpy(call_report_record.date_text, call_list_dates[n], CALL_DATE_SIZE);
    draw_call_date(2, entry_x(n), entry_y(n));
    std::memset(call_report_record.date_text, 0, sizeof call_report_record.date_text);
  }
  show_mouse();
}

const char* list_title() {
  return printing() ? " Print Sales Call Report Select Report Menu " : " Edit Sales Call Report Select Report Menu ";
}

Step fill(ListRun& run) {
  if (run.count > 0) list_scroll_bar(run.count);
  const int16_t found = read_group();
  if (found == 0 && shown_list_group() == 1) {
    show_message(MSG_NO_REPORTS);
    run_mode = RUN_MODE_LEAVE;
    return Step::DONE;
  }
  if (!run.shown) draw_list_screen_header(list_title(), 320);
  draw_entries();
  tmr_delay_ticks(4);
  if (!run.shown) draw_action_bar(1, 100, 255);
  run.shown = true;
  list_bar_redraw = page_bar_redraw = 0;
  list_thumb_moved = page_thumb_moved = 0;
  tmr_delay_ticks(4);
  show_mouse();
  return Step::WAIT;
}

Step step_up(ListRun& run, int16_t x, uint8_t code) {
  if (run.stuck || shown_list_group() <= 1) return Step::WAIT;
  if (code != 0) animate_list_key(code);
  scroll_list_up(x, 0, MAIN_BAR, PAGE_BAR, run.count);
  return fill(run);
}

Step step_down(ListRun& run, int16_t x, uint8_t code) {
  if (run.stuck || last_list_group_shown(run.count)) return Step::WAIT;
  if (code != 0) animate_list_key(code);
  scroll_list_down(x, 0, MAIN_BAR, PAGE_BAR, run.count);
  return fill(run);
}

void show_help(bool from_keycon) {
  hide_mouse();
  command_key = 'D';
  if (from_keycon) draw_help_keycon(ICON_HIGHLIGHTED, 525, 45);
  animate_list_key('D');
  std::memcpy(help_screen_id, printing() ? HELP_CALL_LIST_PRINT : HELP_CALL_LIST, 4);
  show_help_screens();
  if (from_keycon)
    draw_help_keycon(ICON_NORMAL, 525, 45);
  else
    command_key = 0;
  show_mouse();
}

Step leave() {
  command_key = 27;
  animate_list_key(27);
  if (!printing()) draw_action_bar(200, 100, 255);
  run_mode = RUN_MODE_LEAVE;
  event_transfer_state = 0;
  return Step::DONE;
}

void read_picked(int16_t entry) {
  KeyedDb* db = open_for_reading();
  if (db == nullptr) fail_call_report_db(DBE_OPEN);
  if (step_to_report(db, first_of_group() + entry) != 1) close_and_fail(db, DBE_SEARCH);
  close_or_fail(db);
}

Step pick(int16_t entry) {
  const char first = call_list_dates[entry][0];
  if (first < 32 || first > 126) {
    show_message(MSG_SELECT_A_DATE);
    return Step::WAIT;
  }
  const uint8_t letter = static_cast<uint8_t>('a' + entry);
  command_key = letter;
  animate_list_key(letter);
  if (!printing()) draw_action_bar(200, 100, 255);
  read_picked(entry);
  if (!printing()) {
    highlight_list_entry(letter);
    tmr_delay_ticks(12);
  }
  return Step::DONE;
}

bool on_bar(const ListRun& run, int16_t x) {
  const bool on_main = x >= MAIN_BAR + 1 && x <= MAIN_BAR + 20 && run.count > 16;
  const bool on_page = list_is_long(run.count) != 0 && x >= PAGE_BAR + 1 && x <= PAGE_BAR + 20;
  return on_main || on_page;
}

bool on_track(const ListRun& run, int16_t x, int16_t y) {
  return on_bar(run, x) && y >= list_track_top + 1 && y <= list_track_top + 125;
}

Step drag(ListRun& run, int16_t x, int16_t y) {
  run.stuck = drag_scroll_thumb(x, y, MAIN_BAR, PAGE_BAR) == 0;
  clamp_to_last_list_group(run.count, MAIN_BAR);
  return fill(run);
}

Step key(ListRun& run) {
  int c = kbd_read();
  if (c == 0) {
    const int scan = kbd_read();
    if (scan == '>') return step_up(run, STEP_X, '>');
    if (scan == '@') return step_down(run, STEP_X, '@');
    if (scan == 'D') show_help(false);
    return Step::WAIT;
  }
  if (c == 27) return leave();
  if (c >= 'A' && c <= 'P') c = c - 'A' + 'a';
  if (c >= 'a' && c <= 'p') return pick(static_cast<int16_t>(c - 'a'));
  show_message(MSG_ILLEGAL_INPUT);
  return Step::WAIT;
}

Step click(ListRun& run, int16_t x, int16_t y) {
  const bool keycons = keycon_display != KEYCONS_HIDDEN;
  if (!keycons && inside(x, y, 525, 45, 565, 73)) {
    show_help(true);
    return Step::WAIT;
  }
  if (inside(x, y, 525, 45, 615, 73) || (!keycons && inside(x, y, 575, 305, 615, 333))) {
    run.help_state = click_header_icons(x, y, run.help_state);
    return Step::WAIT;
  }
  if (keycons && y >= 300 && y <= 331) {
    if (x >= 101 && x <= 145) return leave();
    if (x >= 233 && x <= 277) return step_up(run, STEP_X, '>');
    if (x >= 365 && x <= 409) return step_down(run, STEP_X, '@');
    if (x >= 497 && x <= 541) show_help(false);
    return Step::WAIT;
  }
  const int16_t entry = list_entry_at(x, y);
  if (entry >= 0) return pick(entry);
  const int16_t top = list_track_top;
  if (on_bar(run, x)) {
    if (y >= top - 14 && y <= top) return step_up(run, x, 0);
    if (y >= top + 126 && y <= top + 139) return step_down(run, x, 0);
  }
  return Step::WAIT;
}

void choose_from_list() {
  ListRun run = {};
  clear_work_area(15, 1);
  set_call_report_pattern(name_slots[name_slot].name);
  draw_plate_title(list_title(), 320, 50);
  reset_list_scroll_state();
  run.count = count_customer_call_reports();
  if (run.count >= 0) draw_found_badge(run.count, 320, 80);
  if (fill(run) == Step::DONE) return;
  const ListPromptCodes prompts = {320, {3040, 19, 39, 33}, {413, 414, 415}};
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
      step = click(run, x, y);
    } else if (mouse_help_on == 1) {
      hover_list_screen_codes(&run.hover, status.cx, status.dx, run.count, prompts);
    }
    if (step == Step::WAIT && kbd_hit()) {
      erase_list_prompt(&run.hover);
      step = key(run);
    }
    if (step == Step::DONE) return;
  }
}

// The call date from the date menu and the first free key of that day.
void start_new_report() {
  std::memset(field_buffer, 0, sizeof field_buffer);
  std::memcpy(field_buffer, name_slots[name_slot].name, sizeof name_slots[name_slot].name - 1);
  set_call_date();
  if (run_mode == RUN_MODE_LEAVE) return_to_shell(1);
  set_call_report_pattern(field_buffer);
  if (choose_call_report_key() != 0) {
    show_message(MSG_CALL_DAY_FULL);
    run_mode = RUN_MODE_LEAVE;
  }
  std::memset(field_buffer, 0, sizeof field_buffer);
  accessory_submode = 6;
  clear_work_area(15, 1);
}

}  // namespace

void call_report_list() {
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  if (run_mode == RUN_MODE_NEW)
    start_new_report();
  else
    choose_from_list();
}
