// The activity tickler day screen: run_tickler_day reads the page of the
// current date, draws it and runs the edit loop; it shows the previous or
// next day itself. On return run_mode is 99 after Esc, 25 when marked lines
// wait for their target day; after a save command_key is 'c'.
#include <cstring>

#include "accessories/date_model.h"
#include "accessories/day_edit.h"
#include "accessories/day_screens.h"
#include "framework/frame/help_ids.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/printing.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/dos_file.h"

namespace {

void remove_if_there(const char* name) {
  if (dos_exists(name)) dos_delete(name);
}

void set_tickler_help_id() {
  const char* id = HELP_TICKLER_DAY_EDIT;
  if (run_mode == RUN_MODE_NEW) id = accessory_submode == 6 ? HELP_TICKLER_DAY : HELP_TICKLER_TODAY;
  std::memcpy(help_screen_id, id, 4);
}

// Reads and draws the page; from_list: the date is the chosen date-list
// entry. 1 the page is shown, 0 the routine ends (printed, or an error).
int16_t show_tickler_page(int16_t from_list) {
  if (run_mode != RUN_MODE_EVENT_TRANSFER) {
    setup_screen_pointer(10, 40, 630, 340, 620, 300);
    screen_code = static_cast<int16_t>(run_mode == RUN_MODE_EDIT ? 812 : 811);
    clear_work_area(static_cast<int16_t>(run_mode == RUN_MODE_PRINT ? 15 : 7), 1);
  }
  if (from_list) {
    if (parse_tickler_date(0) < 0) {
      run_mode = RUN_MODE_LEAVE;
      return 0;
    }
  } else {
    format_tickler_date();
  }
  build_tickler_header(2);
  clear_day_lines(&tickler_book);
  if (read_day_page(&tickler_screen) < 0) {
    run_mode = RUN_MODE_LEAVE;
    return 0;
  }
  if (run_mode == RUN_MODE_PRINT) {
    if (check_printer_before_print(8) != 0) return 0;
    write_tickler_report();
    remove_if_there("ticktmp.tdb");
    remove_if_there("ticktmp.tdx");
    return 0;
  }
  screen_code = static_cast<int16_t>(run_mode == RUN_MODE_NEW ? 811 : 812);
  hide_mouse();
  date_heading_width = build_tickler_header(0);
  draw_tickler_form(75, 108);
  draw_tickler_header_icons();
  draw_tickler_lines(75, 108, 0);
  show_mouse();
  set_tickler_help_id();
  return 1;
}

}  // namespace

int16_t run_tickler_day() {
  int16_t from_list = run_mode != RUN_MODE_NEW && run_mode != RUN_MODE_EVENT_TRANSFER;
  for (;;) {
    if (!show_tickler_page(from_list)) return 0;
    from_list = 0;
    const int16_t page_mode = run_mode;
    const int16_t outcome = run_day_edit_loop(&tickler_screen);
    if (outcome == DAY_LEFT) {
      run_mode = RUN_MODE_LEAVE;
      return 0;
    }
    if (outcome == DAY_TRANSFER) return 0;
    if (outcome == DAY_SAVED) {
      command_key = 'c';
      return 0;
    }
    run_mode = outcome == DAY_MOVED ? RUN_MODE_NEW : page_mode;
  }
}
