// The start of every report: for a new one the call date from the date
// menu and the new key; otherwise the "Sales Call Report Select Report
// Menu", the customer's reports sixteen at a time in key order by their
// call dates, two columns of eight. A letter or a click picks a report, F4
// and F6 (or the scroll bars) move between the groups, F10 shows help, Esc
// leaves. The list never changes the file.
#include <cstring>

#include "framework/frame/frame.h"
#include "framework/frame/help_ids.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/program_hooks.h"
#include "framework/frame/run_state.h"
#include "framework/menus/accessory_menu.h"
#include "framework/menus/list_bars.h"
#include "framework/menus/list_input.h"
#include "framework/menus/list_screen.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "platform/timer.h"
#include "programs/callreport/callreport.h"

namespace {

constexpr int16_t MSG_NO_REPORTS = 8;
constexpr int16_t MSG_SELECT_A_DATE = 310;

struct ListRun {
  ListInput input;
  bool shown;   // the header icons, the command bar and the action bar are drawn
};

bool printing() { return run_mode == RUN_MODE_PRINT; }

int16_t entry_x(int16_t n) { return n % 2 == 0 ? 85 : 350; }
int16_t entry_y(int16_t n) { return static_cast<int16_t>(110 + 17 * (n / 2)); }

// The customer's report number `skip` (from 0) in key order into
// call_report_record: 1 read, 0 there are fewer.
int16_t step_to_report(KeyedDb* db, int32_t skip) {
  int16_t at = next_customer_report(db, true);
  for (int32_t n = 0; at == 1 && n < skip; ++n) at = next_customer_report(db, false);
  if (at < 0) close_call_reports_and_fail(db, CALL_DBE_SEARCH);
  return at;
}

int32_t first_of_group() { return 16 * (shown_list_group() - 1); }

// Reads the call dates of the group shown into call_list_dates; the number
// of them.
int16_t read_group() {
  std::memset(call_list_dates, 0, sizeof call_list_dates);
  KeyedDb* db = open_call_reports_to_read();
  if (db == nullptr) return 0;
  int16_t n = 0;
  for (int16_t at = step_to_report(db, first_of_group()); at == 1 && n < CALL_LIST_ENTRIES; ++n) {
    std::memcpy(call_list_dates[n], call_report_record.date_text, CALL_DATE_SIZE - 1);
    at = next_customer_report(db, false);
    if (at < 0) close_call_reports_and_fail(db, CALL_DBE_SEARCH);
  }
  close_call_reports(db);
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

// Fills the group shown; false (run_mode 99, the user told) when the
// customer has no report at all.
bool fill(ListRun& run) {
  if (run.input.count > 0) list_scroll_bar(run.input.count);
  const int16_t found = read_group();
  if (found == 0 && shown_list_group() == 1) {
    show_message(MSG_NO_REPORTS);
    run_mode = RUN_MODE_LEAVE;
    return false;
  }
  if (!run.shown) draw_list_screen_header(list_title(), 320);
  draw_entries();
  tmr_delay_ticks(4);
  if (!run.shown) draw_action_bar(1, 100, 255);
  run.shown = true;
  return true;
}

void leave() {
  command_key = 27;
  animate_list_key(27);
  if (!printing()) draw_action_bar(200, 100, 255);
  run_mode = RUN_MODE_LEAVE;
  event_transfer_state = 0;
}

void read_picked(int16_t entry) {
  KeyedDb* db = open_call_reports_to_read();
  if (db == nullptr) fail_call_report_db(CALL_DBE_OPEN);
  if (step_to_report(db, first_of_group() + entry) != 1) close_call_reports_and_fail(db, CALL_DBE_SEARCH);
  close_call_reports(db);
}

// True when the entry holds a report, which is then read.
bool pick(int16_t entry) {
  const char first = call_list_dates[entry][0];
  if (first < 32 || first > 126) {
    show_message(MSG_SELECT_A_DATE);
    return false;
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
  return true;
}

void choose_from_list() {
  ListRun run = {};
  clear_work_area(15, 1);
  set_call_report_pattern(name_slots[name_slot].name);
  draw_plate_title(list_title(), 320, 50);
  reset_list_scroll_state();
  const int32_t count = count_customer_call_reports();
  if (count >= 0) draw_found_badge(count, 320, 80);
  const ListPromptCodes prompts = {320, {3040, 19, 39, 33}, {413, 414, 415}};
  run.input = make_list_input(count, prompts, true, 4);
  if (!fill(run)) return;
  for (;;) {
    int16_t entry = -1;
    switch (wait_list_action(&run.input, &entry)) {
      case ListAction::PICK:
        if (pick(entry)) return;
        break;
      case ListAction::LEAVE:
        leave();
        return;
      case ListAction::HELP:
        show_list_help(printing() ? HELP_CALL_LIST_PRINT : HELP_CALL_LIST);
        break;
      case ListAction::SCROLLED:
        if (!fill(run)) return;
        break;
    }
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
