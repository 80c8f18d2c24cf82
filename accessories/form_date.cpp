// The form date change. The form's screen waits in its own save slot while
// the date menu draws: the phone dialer's slot may hold a screen already
// when the date heading of a calendar opened over the dialer is clicked.
#include "accessories/form_date.h"

#include <cstring>

#include "accessories/date_menu.h"
#include "accessories/date_model.h"
#include "framework/frame/day_of_year.h"
#include "framework/frame/program_hooks.h"
#include "framework/frame/run_state.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen_stash.h"

namespace {

// The run state that the date choice may change and that the form needs back.
struct FormState {
  char help_screen_id[sizeof ::help_screen_id];
  int16_t calendar_entry_kind, run_mode, screen_code, program_number, bar_type;
  int16_t month, year_index, day;
};

FormState keep_form_state() {
  FormState s;
  std::memcpy(s.help_screen_id, help_screen_id, sizeof s.help_screen_id);
  s.calendar_entry_kind = calendar_entry_kind;
  s.run_mode = run_mode;
  s.screen_code = screen_code;
  s.program_number = program_number;
  s.bar_type = bar_type;
  s.month = month;
  s.year_index = year_index;
  s.day = day;
  return s;
}

// The date menu of the calendar and the tickler; after Esc the old date.
void choose_day_page_date(const FormState& form) {
  int16_t submode = accessory_submode;
  accessory_submode = 2;
  run_date_menu();
  if (return_mode != RUN_MODE_LEAVE) return;
  accessory_submode = submode;
  month = form.month;
  year_index = form.year_index;
  day = form.day;
}

void erase_heading(int16_t program) {
  int16_t w = date_heading_width;
  if (program == PROGRAM_CALLREPORT) paint_fill(7, 171, 105, 374, 117);
  if (program == PROGRAM_EXPENSE) paint_fill(7, 173, 84, 173 + w, 96);
  if (program == PROGRAM_CALENDAR || program == PROGRAM_TICKLER) paint_fill(7, 315 - w / 2, 83, 325 + w / 2, 97);
}

}  // namespace

void change_form_date() {
  screen_stash(SLOT_FORM_DATE, 1);
  const FormState form = keep_form_state();
  const int16_t program = program_number;
  bool day_page = program == PROGRAM_CALENDAR || program == PROGRAM_TICKLER;
  if (program == PROGRAM_CALLREPORT) {
    set_call_date();
  } else if (program == PROGRAM_EXPENSE) {
    set_record_date(0);
    if (return_mode != RUN_MODE_LEAVE) build_date_heading();
  } else if (day_page) {
    choose_day_page_date(form);
  }
  program_number = form.program_number;
  bar_type = form.bar_type;
  screen_code = form.screen_code;
  run_mode = form.run_mode;
  calendar_entry_kind = form.calendar_entry_kind;
  bool chosen = return_mode != RUN_MODE_LEAVE;
  if (day_page && !chosen) {
    return_mode = 0;
    compute_day_of_year();
  } else if (program == PROGRAM_CALENDAR) {
    calendar_date_moved = 1;
    format_calendar_date();
  } else if (program == PROGRAM_TICKLER) {
    format_tickler_date();
    tickler_date_moved = 1;
  }
  screen_stash(SLOT_FORM_DATE, 2);
  erase_heading(program);
  std::memcpy(help_screen_id, form.help_screen_id, sizeof help_screen_id);
  if (program == PROGRAM_CALLREPORT) draw_call_date(0, 172, 104);
  if (program == PROGRAM_EXPENSE) {
    date_heading_width = draw_date_heading(32, 83);
    if (chosen) expense_date_moved = 1;
  }
  if (program == PROGRAM_CALENDAR) date_heading_width = build_calendar_header(0);
}
