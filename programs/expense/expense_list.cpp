// The expense date list: the days of EXPENSE.TDB sixteen at a time in key
// order, two columns of eight; a letter or a click picks a day with a date,
// F4 and F6 (or the scroll bars) move between the groups, F10 shows help,
// Esc leaves. The screen keeps a Mouse Help switch of its own, off when it
// starts.
#include <cstring>

#include "accessories/date_list.h"
#include "framework/frame/db_open.h"
#include "framework/frame/frame.h"
#include "framework/frame/help_ids.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/menus/list_bars.h"
#include "framework/menus/list_screen.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/help_screens.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "platform/keyboard.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "programs/expense/expense.h"

namespace {

// Runs the screen on which a stored expense day is chosen. expense_date_list polls mouse and
// keyboard in one loop and passes each event to drag, click or key, whose Step says whether the
// loop ends. Each move to another group goes through refill, which reads the file again and puts
// the date texts into name_slots. pick looks only at those slots, so they must match what is on
// the screen. The shown group is kept by the shared list code, while ListRun carries the record
// count and the help state.
constexpr int16_t MSG_ILLEGAL_INPUT = 1;
constexpr int16_t MSG_SELECT_A_DATE = 310;
constexpr int16_t MSG_NO_EXPENSE_REPORTS = 364;
constexpr int16_t DBE_OPEN = 6;
constexpr int16_t DBE_LOCK = 16;
constexpr int16_t DBE_CLOSE = 36;
constexpr int16_t DBE_SEARCH = 100;
constexpr int16_t MAIN_BAR = 600;
constexpr int16_t PAGE_BAR = 25;
constexpr int16_t STEP_X = 610;

// count is taken once when the screen opens and then serves the scroll bars and the test for the
// last group.
struct ListRun {
  int32_t count;
  ListHover hover;
  int16_t help_state;
};

enum class Step { WAIT, DONE };

bool inside(int16_t x, int16_t y, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// Entries run across and then down: n = 5 is odd and lands at x 350, y 110 + 17 * 2 = 144.
int16_t entry_x(int16_t n) { return n % 2 == 0 ? 85 : 350; }
int16_t entry_y(int16_t n) { return static_cast<int16_t>(110 + 17 * (n / 2)); }

// The file is closed before the error is reported. Callers go on using db after their checks, so
// this must not return.
[[noreturn]] void fail(KeyedDb* db, int16_t code) {
  kdb_close(db);
  fail_expense_db(code);
}

// Returns 1 when the cursor stands on a record and 0 at the end of the file. An empty file is no
// error on the first step; other failures do not return.
int16_t step_key(KeyedDb* db, bool first) {
  const int16_t r = first ? kdb_first_by_key(db, 0) : kdb_next_by_key(db, 0);
  if (r != 0) {
    if (first && error_word == KDB_ERR_NO_RECORD) return 0;
    fail(db, DBE_SEARCH);
  }
  if (first && kdb_sync_key_cursor(db, 0) != 0) fail(db, DBE_SEARCH);
  return kdb_has_current_key(db, 0) ? 1 : 0;
}

void fill(const ListRun& run) {
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(5, 15);
  KeyedDb* db = kdb_open(EXPENSE_FILE, "r", EXPENSE_FIELD_COUNT, EXPENSE_FIELDS);
  if (db == nullptr) {
    // "No Expense Reports on File" only when there is no file at all.
    if (!db_file_missing(EXPENSE_FILE)) fail_expense_db(DBE_OPEN);
    show_message(MSG_NO_EXPENSE_REPORTS);
    return_to_shell(1);
  }
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) fail(db, DBE_LOCK);
  list_scroll_bar(run.count);
  hide_mouse();
  for (int16_t n = 0; n < 16; ++n) {
    // Slots beyond the last record stay zeroed, which is how pick recognises an empty line.
    std::memset(name_slots[n].second, 0, sizeof name_slots[n].second);
    paint_fill(15, entry_x(n), entry_y(n), entry_x(n) + 206, entry_y(n) + 12);
  }
  // Earlier groups are stepped over one record at a time: group 3 passes 32 records before it
  // reads its own 16.
  const int32_t skip = 16 * (shown_list_group() - 1);
  int16_t at = step_key(db, true);
  for (int32_t n = 0; at == 1 && n < skip; ++n) at = step_key(db, false);
  for (int16_t n = 0; at == 1 && n < 16; ++n) {
    static ExpenseRecord scan;
    if (kdb_get_record(db, &scan) != 0) fail(db, DBE_SEARCH);
    std::memcpy(name_slots[n].second, scan.date_text, 8);
    char text[40];
    if (long_date_of(name_slots[n].second, text, sizeof text)) txt_draw(entry_x(n), entry_y(n), text);
    at = step_key(db, false);
  }
  show_mouse();
  if (kdb_close(db) != 0) fail_expense_db(DBE_CLOSE);
  tmr_delay_ticks(4);
}

// The redraw and thumb flags are cleared after every fill, so the next scroll starts with none
// set. WAIT is returned so that callers can pass the result straight on.
Step refill(ListRun& run) {
  fill(run);
  list_bar_redraw = page_bar_redraw = 0;
  list_thumb_moved = page_thumb_moved = 0;
  show_mouse();
  return Step::WAIT;
}

// code is the key to record in command_key, or 0 for a scroll bar arrow. It is recorded even when
// the first group is already shown and nothing moves.
Step step_up(ListRun& run, int16_t x, uint8_t code) {
  command_key = code;
  if (shown_list_group() <= 1) return Step::WAIT;
  scroll_list_up(x, 0, MAIN_BAR, PAGE_BAR, run.count);
  return refill(run);
}

Step step_down(ListRun& run, int16_t x, uint8_t code) {
  command_key = code;
  if (last_list_group_shown(run.count)) return Step::WAIT;
  scroll_list_down(x, 0, MAIN_BAR, PAGE_BAR, run.count);
  return refill(run);
}

void show_help() {
  hide_mouse();
  if (keycon_display == KEYCONS_HIDDEN) draw_help_keycon(ICON_HIGHLIGHTED, 525, 45);
  animate_list_key('D');
  // The same list serves printing and editing, so the help screen follows run_mode.
  std::memcpy(help_screen_id, run_mode == RUN_MODE_PRINT ? HELP_EXPENSE_PRINT : HELP_EXPENSE_LIST, 4);
  show_help_screens();
  command_key = 0;
  if (keycon_display == KEYCONS_HIDDEN) draw_help_keycon(ICON_NORMAL, 525, 45);
  show_mouse();
}

// RUN_MODE_LEAVE is what makes expense_date_list return 0 instead of a slot letter.
Step leave() {
  command_key = 27;
  animate_list_key(27);
  draw_action_bar(200, 100, 255);
  run_mode = RUN_MODE_LEAVE;
  return Step::DONE;
}

Step pick(int16_t i) {
  hide_mouse();
  const char first = name_slots[i].second[0];
  // An empty slot starts with a zero byte, so picking a blank line only brings up the message and
  // the list stays open.
  if (first < 32 || first > 126) {
    show_message(MSG_SELECT_A_DATE);
    show_mouse();
    return Step::WAIT;
  }
  // The choice is handed on as a letter, not an index: entry 2 becomes 'c' in command_key and
  // name_slot.
  const uint8_t letter = static_cast<uint8_t>('a' + i);
  command_key = letter;
  highlight_list_entry(letter);
  draw_action_bar(200, 100, 255);
  name_slot = letter;
  return Step::DONE;
}

// The main bar takes clicks only with more than 16 records, as fewer fit in one group; the page
// bar needs a list that list_is_long accepts.
bool on_bar(const ListRun& run, int16_t x) {
  const bool on_main = x >= MAIN_BAR + 1 && x <= MAIN_BAR + 20 && run.count > 16;
  const bool on_page = list_is_long(run.count) != 0 && x >= PAGE_BAR + 1 && x <= PAGE_BAR + 20;
  return on_main || on_page;
}

// The track is the part between the arrows, which click tests just above and below it, so a press
// on an arrow does not start a drag.
bool on_track(const ListRun& run, int16_t x, int16_t y) {
  return on_bar(run, x) && y >= list_track_top + 1 && y <= list_track_top + 125;
}

Step drag(ListRun& run, int16_t x, int16_t y) {
  drag_scroll_thumb(x, y, MAIN_BAR, PAGE_BAR);
  // The thumb can be dropped beyond the last group, so the position is limited before the entries
  // are read.
  clamp_to_last_list_group(run.count, MAIN_BAR);
  return refill(run);
}

Step key(ListRun& run) {
  int c = kbd_read();
  if (run.hover.state != 0) erase_list_prompt(&run.hover);
  // An extended key arrives as a zero followed by its scan code, written here as a character: '>'
  // is 62 for F4, '@' is 64 for F6 and 'D' is 68 for F10.
  if (c == 0) {
    const int scan = kbd_read();
    if (scan == '>') return step_up(run, STEP_X, '>');
    if (scan == '@') return step_down(run, STEP_X, '@');
    if (scan == 'D') show_help();
    return Step::WAIT;
  }
  if (c == 27) return leave();
  // Capitals are folded to small letters first, so 'C' and 'c' both pick entry 2.
  if (c >= 'A' && c <= 'P') c = c - 'A' + 'a';
  if (c >= 'a' && c <= 'p') return pick(static_cast<int16_t>(c - 'a'));
  show_message(MSG_ILLEGAL_INPUT);
  return Step::WAIT;
}

Step click(ListRun& run, int16_t x, int16_t y) {
  const bool shown = keycon_display != KEYCONS_HIDDEN;
  // This area lies inside the wider icon area tested next, so it has to come first or the help
  // icon would be taken as a header icon.
  if (!shown && inside(x, y, 525, 45, 565, 73)) {
    show_help();
    return Step::WAIT;
  }
  if (inside(x, y, 525, 45, 615, 73) || (!shown && inside(x, y, 575, 305, 615, 333))) {
    run.help_state = click_header_icons(x, y, run.help_state);
    return Step::WAIT;
  }
  // With the key bar shown, a click in its rows ends here even between two keys and is not tried
  // as a list entry.
  if (shown && y >= 300 && y <= 331) {
    if (x >= 101 && x <= 145) return leave();
    if (x >= 233 && x <= 277) return step_up(run, STEP_X, '>');
    if (x >= 365 && x <= 409) return step_down(run, STEP_X, '@');
    if (x >= 497 && x <= 541) show_help();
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

}  // namespace

int16_t expense_date_list(int16_t) {
  ListRun run = {};
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  clear_work_area(15, 1);
  draw_list_screen_header(" Edit Expense Report Select Date Menu ", 320);
  reset_list_scroll_state();
  // The count must be known before the first refill, which draws the scroll bar from it.
  run.count = count_expense_records(0);
  refill(run);
  draw_action_bar(1, 100, 255);
  const ListPromptCodes prompts = {320, {20, 37, 35, 33}, {403, 404, 405}};
  for (;;) {
    tmr_delay_ticks(4);
    Step step = Step::WAIT;
    // Function 3 of the mouse driver reports the buttons in bx and the position in cx and dx; bit
    // 0 of bx is the left button.
    MouseRegs status = {3, 0, 0, 0, nullptr};
    call_mouse_driver(&status);
    int16_t x, y, button;
    // A button held on the track is tested before the clicks, so the press becomes a drag.
    if ((status.bx & 1) != 0 && on_track(run, status.cx, status.dx)) {
      erase_list_prompt(&run.hover);
      step = drag(run, status.cx, status.dx);
    } else if (take_list_click(&x, &y, &button)) {
      erase_list_prompt(&run.hover);
      if (button == 0) step = click(run, x, y);
    } else if (mouse_help_on == 1) {
      hover_list_screen_codes(&run.hover, status.cx, status.dx, run.count, prompts);
    }
    // A key is read only if the mouse has not already ended the screen in this round, so a choice
    // made by click is not overwritten.
    if (step == Step::WAIT && kbd_hit()) step = key(run);
    if (step == Step::DONE) return run_mode == RUN_MODE_LEAVE ? 0 : name_slot;
  }
}
