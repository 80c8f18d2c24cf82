// The daily expense entry screen: choosing the day (today, the date menu,
// or the date list's entry), the field loop over the seventeen lines, and
// the commands: save, delete, export, the previous and next day, the print
// from a stored day's printer icon, and leaving.
#include <cstring>

#include "accessories/date_model.h"
#include "framework/forms/field_editor.h"
#include "framework/frame/day_of_year.h"
#include "framework/frame/help_ids.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/params.h"
#include "framework/frame/printing.h"
#include "framework/frame/run_state.h"
#include "framework/windows/icons.h"
#include "framework/windows/screen.h"
#include "framework/windows/screen_stash.h"
#include "platform/timer.h"
#include "programs/expense/expense.h"

namespace {

// Runs the daily form from the choice of a day to leaving it. edit_expense_day picks the day,
// open_day loads and draws it, and one_pass then edits one line at a time until a pass returns
// Next::DAY, which opens the day now in the date globals, or Next::DONE, which ends the screen. A
// pass learns how its input ended from field_exit_code and prev_field_request, then moves
// current_field or calls command. The record, the mode, the current line and the changed flag are
// shared globals, so open_day has to run before the first pass.
constexpr int16_t X0 = 32;
// X0 and Y0 are the form's origin. The form's boxes are drawn from another pair with the same
// values, so both pairs must change together.
constexpr int16_t Y0 = 109;
constexpr int16_t MSG_QUESTION = 5;
constexpr int16_t MSG_LOADING_DATE_MENU = 402;
constexpr int16_t NAV_SAVE_OR_EXIT = 81;
constexpr int16_t NAV_SAVE = 97;
constexpr int16_t BUSY_CLOSE = 200;
constexpr int16_t STATE_RATE_BOX = 99;
constexpr int16_t STATE_RESUME = 999;
constexpr int16_t EXPENSE_REPORT = 6;
constexpr int16_t PRINT_SLOT = 2;

enum class Next { EDIT, DAY, DONE };

int16_t form_screen() { return run_mode == RUN_MODE_NEW ? SCREEN_EXPENSE_ENTRY : SCREEN_EXPENSE_REVIEW; }

void set_help_id() {
  const char* id = HELP_EXPENSE_DAY_EDIT;
  if (run_mode == RUN_MODE_NEW) id = expense_today_flag ? HELP_EXPENSE_TODAY : HELP_EXPENSE_DAY;
  std::memcpy(help_screen_id, id, 4);
}

// The first day: today, or the date menu (the report's range in print
// mode). False when the screen is done (the range is taken or the menu
// was left).
bool choose_first_day() {
  std::memset(expense_record.date_text, 0, 8);
  // Set before expense_set_record_date(0) below, because that call runs the date menu.
  if (run_mode == RUN_MODE_PRINT) date_menu_state = 25;
  if (expense_today_flag) {
    read_today();
    expense_set_record_date(1);
  } else {
    show_message(MSG_LOADING_DATE_MENU);
    accessory_submode = 5;
    expense_set_record_date(0);
    // Leaving the menu is reported in return_mode; it is copied to run_mode so that the test below
    // ends the screen.
    if (return_mode == RUN_MODE_LEAVE) run_mode = RUN_MODE_LEAVE;
  }
  return run_mode != RUN_MODE_PRINT && run_mode != RUN_MODE_LEAVE;
}

// The date list's entry as the day of the edit mode.
void take_listed_day() {
  // The slot letter becomes an index: 'a' gives 0, 'c' gives 2 and 'p' gives 15. Other values fall
  // back to entry 0.
  const int16_t entry = static_cast<int16_t>(name_slot >= 'a' && name_slot <= 'p' ? name_slot - 'a' : 0);
  std::memset(expense_record.date_text, 0, sizeof expense_record.date_text);
  std::memcpy(expense_record.date_text, name_slots[entry].second, 8);
  int16_t m, d, index;
  // The date globals change only when the text reads as a date; otherwise they keep their earlier
  // values.
  if (read_date_text(expense_record.date_text, &m, &d, &index) == 0) {
    month = m;
    day = d;
    year_index = index;
  }
  compute_day_of_year();
}

void open_day() {
  expense_build_date_heading();
  if (run_mode == RUN_MODE_NEW) {
    // A new day starts from zero amounts. This must come before load_expense_day, or the lines of
    // the day shown before would still be in the record.
    for (auto& amount : expense_record.amounts) {
      std::memset(amount, 0, AMOUNT_SIZE);
      std::memcpy(amount, "0.00", 4);
    }
    std::memset(expense_record.miles, 0, MILES_SIZE);
  }
  build_expense_key();
  load_expense_day();
  // In edit mode the heading takes month and day from the record's date text, so it is built again
  // once the record has been loaded.
  if (run_mode == RUN_MODE_EDIT) expense_build_date_heading();
  draw_expense_form();
  date_heading_width = expense_draw_date_heading(32, 83);
  hide_mouse();
  draw_rate_box(0, 172, 168);
  show_mouse();
  draw_expense_amounts(X0, Y0);
  // Fills line_cents and day_total from the amount texts. Later commits only add differences to
  // them, so this must come before editing starts.
  compute_day_total();
  show_expense_total(X0, Y0);
  day_changed = 0;
  show_mouse();
  tmr_delay_ticks(4);
  set_help_id();
  current_field = 1;
}

// The typed text of the line, when there is any, kept before the day is
// saved or left by a command.
void keep_typed(int16_t line) {
  if (line == 4 || field_buffer[0] == '\0') return;
  commit_expense_amount(line, X0, Y0);
}

// Saves the day; false when the user declined to replace a stored day.
bool save_day() {
  nav_code = 0;
  return save_expense_day() != 1;
}

bool ask_save_or_exit() {
  // nav_code carries the question in and the answer out, and is cleared afterwards so that the
  // answer is not taken for a later one.
  nav_code = NAV_SAVE_OR_EXIT;
  show_message(MSG_QUESTION);
  const bool save = nav_code == NAV_SAVE;
  nav_code = 0;
  return save;
}

Next step_day(uint8_t key) {
  // An unchanged day is left without a question. Answering no to the save drops the edits and
  // moves on, while refusing to replace a stored day stays on this one.
  if (day_changed && ask_save_or_exit() && !save_day()) {
    nav_code = 0;
    return Next::EDIT;
  }
  day_of_year = static_cast<int16_t>(day_of_year + (key == KEY_F7 ? -1 : 1));
  day_of_year_to_date();
  compute_day_of_year();
  // New mode makes open_day zero the amounts and take the heading from the date globals just
  // computed.
  run_mode = RUN_MODE_NEW;
  expense_today_flag = 0;
  expense_set_record_date(1);
  return Next::DAY;
}

// The print from a stored day's printer icon: the report's range, the
// personal information and the report, then the same day again.
void print_from_review() {
  if (check_printer_before_print(EXPENSE_REPORT) != 0) {
    hide_mouse();
    draw_printer_icon(printer_icon_state, 485, 58);
    show_mouse();
    run_mode = RUN_MODE_EDIT;
    print_from_screen = 0;
    return;
  }
  static ExpenseRecord kept_record;
  static NameSlot kept_slots[2];
  // The date menu, the personal information and the report work on the same globals, so the
  // record, two name slots, the date and the line are copied here and put back below, whether or
  // not a report was written.
  kept_record = expense_record;
  std::memcpy(kept_slots, name_slots, sizeof kept_slots);
  const int16_t kept[6] = {month, day, year_index, day_of_year, day_serial, current_field};
  date_menu_state = 25;
  screen_stash(PRINT_SLOT, 0);
  screen_stash(PRINT_SLOT, 1);
  show_message(MSG_LOADING_DATE_MENU);
  tmr_delay_ticks(12);
  accessory_submode = 5;
  show_message(MSG_CLOSE);
  expense_set_record_date(0);
  // Leaving the date menu skips both steps; leaving the personal information skips only the
  // report.
  if (return_mode != RUN_MODE_LEAVE) {
    clear_work_area(7, 1);
    edit_personal_info();
    if (run_mode != RUN_MODE_LEAVE) write_expense_report();
  }
  return_mode = 0;
  expense_record = kept_record;
  std::memcpy(name_slots, kept_slots, sizeof kept_slots);
  month = kept[0];
  day = kept[1];
  year_index = kept[2];
  day_of_year = kept[3];
  day_serial = kept[4];
  current_field = kept[5];
  run_mode = RUN_MODE_EDIT;
  screen_code = SCREEN_EXPENSE_REVIEW;
  program_number = PROGRAM_EXPENSE;
  std::memcpy(help_screen_id, HELP_EXPENSE_DAY_EDIT, 4);
  screen_stash(PRINT_SLOT, 2);
  screen_stash(PRINT_SLOT, 3);
  hide_mouse();
  draw_printer_icon(printer_icon_state, 485, 58);
  show_mouse();
  print_from_screen = 0;
}

Next command(int16_t line, uint8_t key) {
  if (key != KEY_F7 && key != KEY_F8) field_exit_code = 0;
  switch (key) {
    case KEY_F7:
    case KEY_F8:
      keep_typed(line);
      return step_day(key);
    case KEY_F1: {
      run_mode = RUN_MODE_DELETE;
      // Deletion goes through the save routine, with run_mode telling it what to do. A result of 1
      // means the user declined, so the day stays open in edit mode.
      if (save_expense_day() == 1) {
        nav_code = 0;
        run_mode = RUN_MODE_EDIT;
        return Next::EDIT;
      }
      return Next::DONE;
    }
    case KEY_F2:
      if (run_mode == RUN_MODE_PRINT) {
        keep_typed(line);
        print_from_review();
        return Next::EDIT;
      }
      keep_typed(line);
      if (!save_day()) {
        nav_code = 0;
        return Next::EDIT;
      }
      return Next::DONE;
    case KEY_F4:
      keep_typed(line);
      save_expense_day();
      show_busy_box(BUSY_CLOSE, 0, 0);
      run_mode = RUN_MODE_EDIT;
      return Next::EDIT;
    case KEY_ESC:
      field_entry_state = 0;
      return Next::DONE;
    default:
      return Next::EDIT;
  }
}

// Past the last line: save or leave.
Next end_of_lines() {
  if (!ask_save_or_exit()) return Next::DONE;
  return command(EXPENSE_LINES, KEY_F2);
}

Next one_pass() {
  cursor_height_flag = 1;
  // STATE_RESUME is left standing so that the line interrupted by the rate box is taken up again.
  if (field_entry_state != STATE_RESUME) field_entry_state = 1;
  screen_code = form_screen();
  if (current_field < 1 || current_field > EXPENSE_LINES) current_field = 1;
  const int16_t line = current_field;
  prev_field_request = 0;
  // Cleared on each pass, since keep_typed takes an empty buffer to mean that nothing was typed.
  std::memset(field_buffer, 0, sizeof field_buffer);
  if (line == 4) {
    if (run_mileage_step(0) == 0) {
      current_field = 5;
      return Next::EDIT;
    }
  } else {
    const int16_t x = static_cast<int16_t>(line <= 9 ? X0 + 142 : X0 + 442);
    const int16_t y = static_cast<int16_t>(Y0 + 20 * (line <= 9 ? line - 1 : line - 10));
    edit_field(9, x, y, static_cast<int16_t>(x + 131));
  }
  if (field_entry_state == STATE_RATE_BOX) {
    run_mileage_step(1);
    field_entry_state = STATE_RESUME;
    return Next::EDIT;
  }
  if (field_exit_code == EXIT_PICKED) {
    field_exit_code = EXIT_KEEP_POINTER;
    if (picked_field >= 1 && picked_field <= EXPENSE_LINES) current_field = picked_field;
    return Next::EDIT;
  }
  // Nothing typed leaves the stored amount alone and moves on; only this path goes past the last
  // line to the save question.
  if (field_exit_code == EXIT_NOTHING_TYPED) {
    field_exit_code = 0;
    if (++current_field > EXPENSE_LINES) return end_of_lines();
    return Next::EDIT;
  }
  if (field_exit_code == EXIT_COMMAND) return command(line, command_key);
  // Both requests go back a line without committing the text; 3 also marks the day as changed,
  // unless return_mode says leave, which is then cleared.
  if (prev_field_request == 1 || prev_field_request == 3) {
    if (prev_field_request == 3) {
      if (return_mode == RUN_MODE_LEAVE) return_mode = 0;
      else day_changed = 1;
      show_mouse();
    }
    prev_field_request = 0;
    current_field = static_cast<int16_t>(line > 1 ? line - 1 : 1);
    return Next::EDIT;
  }
  if (line != 4) commit_expense_amount(line, X0, Y0);
  // After an amount is typed on the last line, the cursor stays there.
  current_field = static_cast<int16_t>(line < EXPENSE_LINES ? line + 1 : EXPENSE_LINES);
  return Next::EDIT;
}

}  // namespace

void edit_expense_day() {
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  screen_code = run_mode == RUN_MODE_NEW ? SCREEN_EXPENSE_ENTRY : SCREEN_EXPENSE_REVIEW;
  for (int64_t& cents : line_cents) cents = 0;
  // With return_mode already at leave, no day is chosen and the date globals are used as they
  // stand.
  if (return_mode != RUN_MODE_LEAVE) {
    if (run_mode == RUN_MODE_PRINT || run_mode == RUN_MODE_NEW) {
      if (!choose_first_day()) return;
    } else {
      take_listed_day();
    }
  }
  for (;;) {
    open_day();
    Next next = Next::EDIT;
    while (next == Next::EDIT) next = one_pass();
    if (next == Next::DONE) return;
  }
}
