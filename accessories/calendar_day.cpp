// The calendar day screen: show_calendar_day reads the page of the current
// date and draws it; edit_calendar_day runs the edit loop and tells its
// caller by run_mode what comes next (99 the page is done, 25 a transfer
// waits for its target day, 58 or 59 the previous or next day is shown).
#include <cstring>

#include "accessories/date_model.h"
#include "accessories/day_edit.h"
#include "accessories/day_screens.h"
#include "framework/frame/help_ids.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/dos_file.h"

namespace {

void remove_if_there(const char* name) {
  if (dos_exists(name)) dos_delete(name);
}

// The run mode after F7 or F8, and the sub-mode the next day is shown with.
void note_day_step(int16_t page_mode) {
  if (page_mode == RUN_MODE_EDIT && accessory_submode != 1) {
    run_mode = RUN_MODE_PREV_DATE;
    accessory_submode = 3;
    return;
  }
  run_mode = RUN_MODE_NEXT_DATE;
  accessory_submode = static_cast<int16_t>(date_is_today() ? 1 : 2);
}

}  // namespace

int16_t show_calendar_day() {
  const int16_t stepped = run_mode == RUN_MODE_PREV_DATE || run_mode == RUN_MODE_NEXT_DATE;
  if (stepped) {
    run_mode = RUN_MODE_NEW;
  } else {
    const int16_t entering = run_mode == RUN_MODE_NEW || run_mode == RUN_MODE_EVENT_TRANSFER;
    screen_code = static_cast<int16_t>(run_mode == RUN_MODE_EDIT ? 712 : 711);
    // A transfer's target day is the date menu's choice, also when the
    // marked lines came from today's page.
    if (run_mode == RUN_MODE_EVENT_TRANSFER) accessory_submode = 2;
    if (accessory_submode != 1) {
      if (entering)
        accessory_submode = 2;
      else if (run_mode == RUN_MODE_EDIT)
        accessory_submode = 3;
      else if (run_mode == RUN_MODE_PRINT)
        accessory_submode = 4;
    }
    if (return_mode == 99) return 0;
  }
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  clear_work_area(static_cast<int16_t>(run_mode == RUN_MODE_PRINT ? 15 : 7), 1);
  const int16_t entering = run_mode == RUN_MODE_NEW || run_mode == RUN_MODE_EVENT_TRANSFER;
  if (!stepped && accessory_submode == 1) read_today();
  if (!entering && !stepped && accessory_submode >= 2 && accessory_submode <= 4 && parse_calendar_date(0) < 0) {
    run_mode = RUN_MODE_LEAVE;
    return 0;
  }
  if (entering) {
    format_calendar_date();
    build_calendar_header(1);
  } else {
    build_calendar_header(2);
  }
  if (read_day_page(&calendar_screen) < 0) {
    run_mode = RUN_MODE_LEAVE;
    return 0;
  }
  screen_code = static_cast<int16_t>(run_mode == RUN_MODE_EDIT ? 712 : 711);
  if (run_mode == RUN_MODE_PRINT) return 0;
  hide_mouse();
  draw_calendar_title();
  date_heading_width = build_calendar_header(0);
  draw_calendar_header_icons();
  draw_calendar_hour_labels(115);
  if (run_mode == RUN_MODE_EVENT_TRANSFER) run_mode = RUN_MODE_EDIT;
  draw_calendar_lines(0, 115, 0);
  show_mouse();
  return 0;
}

int16_t edit_calendar_day() {
  if (run_mode == RUN_MODE_PRINT) {
    write_calendar_report();
    remove_if_there("caltmp.tdb");
    remove_if_there("caltmp.tdx");
    return 0;
  }
  const int16_t page_mode = run_mode;
  std::memcpy(help_screen_id, page_mode == RUN_MODE_EDIT ? HELP_CALENDAR_DAY_EDIT
                                                 : (accessory_submode == 1 ? HELP_CALENDAR_TODAY : HELP_CALENDAR_DAY), 4);
  const int16_t outcome = run_day_edit_loop(&calendar_screen);
  if (outcome == DAY_TRANSFER) return 0;
  if (outcome == DAY_MOVED) {
    note_day_step(page_mode);
    return 0;
  }
  run_mode = RUN_MODE_LEAVE;
  return 0;
}
