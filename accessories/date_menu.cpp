// The input of the date selection menu. Its stages follow one another and
// never go back: the year (a button of the page shown, F for the next page),
// the month, then the day, clicked in the grid or typed as one digit and
// Enter or two digits. Esc leaves from every stage, F10 shows the help
// screens, and the header switches and bar keys answer clicks throughout;
// with mouse help on, the panels, the bar keys and the header show their
// prompts.
#include <cstring>

#include "accessories/date_menu.h"
#include "framework/frame/program_hooks.h"
#include "accessories/date_model.h"
#include "framework/frame/day_of_year.h"
#include "framework/frame/frame.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/params.h"
#include "framework/frame/run_state.h"
#include "framework/forms/zones.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/help_screens.h"
#include "framework/windows/icons.h"
#include "framework/windows/mouse_help.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "platform/keyboard.h"
#include "platform/timer.h"

namespace {

constexpr int16_t MSG_ILLEGAL_INPUT = 1;
constexpr int16_t MSG_YEAR_BEFORE_START = 420;
constexpr int16_t MSG_MONTH_BEFORE_START = 421;
constexpr int16_t MSG_END_BEFORE_START = 422;
constexpr int16_t MSG_RANGE_TOO_LONG = 423;
constexpr int16_t MSG_RANGE_OVER_A_YEAR = 424;
constexpr int16_t DB_MONTHS = 11;
constexpr int16_t DBE_SEARCH = 100;
constexpr uint8_t KEY_ESC = 27, KEY_ENTER = 13, KEY_BACKSPACE = 8, KEY_F10 = 'D';

// What one wait gives the stage: a key (its character), a left click, or
// the end of the menu (Esc, the Exit bar key).
enum class Input { KEY, CLICK, LEAVE };

struct MenuRun {
  int16_t page;          // year page 0..2
  int16_t start;         // grid column of the first of the month
  int16_t prompt_code;   // prompt of the menu's own zones, 0 none
  int16_t prompt_x, prompt_y;
  Zone prompt_zone;
  int16_t header_state;  // prompt of the header switches, 0 none
  uint8_t key;
  int16_t x, y;
};

int16_t bar_x() { return date_menu_range_state() ? 80 : 219; }

Zone exit_key_zone() { return {bar_x(), 300, static_cast<int16_t>(bar_x() + 44), 331}; }

Zone help_key_zone() {
  return {static_cast<int16_t>(bar_x() + 145), 300, static_cast<int16_t>(bar_x() + 189), 331};
}

int16_t exit_prompt_code() {
  if (program_number == PROGRAM_EXPENSE) return 20;
  if (program_number == PROGRAM_CALLREPORT) return 3040;
  if (program_number == PROGRAM_TICKLER) return 3310;
  return 3300;
}

void erase_prompts(MenuRun& run) {
  if (run.prompt_code != 0) show_mouse_help(MH_ERASE, run.prompt_x, run.prompt_y);
  if (run.header_state != 0) show_mouse_help(MH_ERASE, hover_box_x, hover_box_y);
  run.prompt_code = 0;
  run.header_state = 0;
}

void animate_bar_key(uint8_t code) {
  if (keycon_display == KEYCONS_HIDDEN) return;
  command_key = code;
  for (bar_flash_step = 0; bar_flash_step < 2; bar_flash_step++) draw_command_keys(0, 3 * bar_flash_step);
}

void show_help(bool from_keycon) {
  hide_mouse();
  if (from_keycon) draw_help_keycon(10, 525, 45);
  else animate_bar_key(KEY_F10);
  show_help_screens();
  command_key = 0;
  if (keycon_display == KEYCONS_HIDDEN) draw_help_keycon(5, 525, 45);
  show_mouse();
}

// The prompt of the panel or bar key under the pointer, 0 for none.
int16_t prompt_at(int16_t x, int16_t y, Zone* zone, int16_t* px, int16_t* py) {
  struct PanelPrompt {
    Zone zone;
    int16_t code, x, y;
  };
  static const PanelPrompt panels[] = {
      {{35, 100, 335, 150}, 990, 340, 97},
      {{35, 175, 335, 275}, 991, 340, 197},
      {{380, 100, 607, 270}, 992, 225, 157},
  };
  for (const PanelPrompt& p : panels) {
    if (!zone_holds(p.zone, x, y)) continue;
    *zone = p.zone;
    *px = p.x;
    *py = p.y;
    return p.code;
  }
  if (keycon_display == KEYCONS_HIDDEN) return 0;
  *py = 240;
  if (zone_holds(exit_key_zone(), x, y)) {
    *zone = exit_key_zone();
    *px = static_cast<int16_t>(bar_x() - 53);
    return exit_prompt_code();
  }
  if (zone_holds(help_key_zone(), x, y)) {
    *zone = help_key_zone();
    *px = static_cast<int16_t>(bar_x() + 92);
    return 33;
  }
  return 0;
}

void hover(MenuRun& run, int16_t x, int16_t y) {
  if (kbd_hit()) return;
  if (run.prompt_code != 0) {
    if (zone_holds(run.prompt_zone, x, y)) return;
    show_mouse_help(MH_ERASE, run.prompt_x, run.prompt_y);
    run.prompt_code = 0;
  }
  if (run.header_state == 0) {
    Zone zone;
    int16_t px, py;
    int16_t code = prompt_at(x, y, &zone, &px, &py);
    if (code != 0) {
      show_mouse_help(code, px, py);
      run.prompt_code = code;
      run.prompt_zone = zone;
      run.prompt_x = px;
      run.prompt_y = py;
      return;
    }
  }
  // A hook that has nothing to show gives -1: no prompt is shown then.
  int16_t state = program_number == PROGRAM_EXPENSE ? hover_date_menu_icons(x, y, run.header_state)
                                                    : hover_header_icons(x, y, run.header_state);
  run.header_state = state > 0 ? state : 0;
}

// A left click counts when its release is reported, where the button went up.
bool take_click(int16_t* x, int16_t* y) {
  MouseRegs release = {6, 0, 0, 0, nullptr};
  call_mouse_driver(&release);
  mouse_release_count = release.bx;
  if (mouse_release_count == 0) return false;
  *x = release.cx;
  *y = release.dx;
  return true;
}

// Waits for the next key or click that the stage must judge; the header,
// the bar keys, F10 and the other function keys are answered here.
Input wait_input(MenuRun& run) {
  for (;;) {
    show_mouse();
    MouseRegs status = {3, 0, 0, 0, nullptr};
    call_mouse_driver(&status);
    int16_t x, y;
    if (take_click(&x, &y)) {
      erase_prompts(run);
      if (zone_holds({525, 45, 565, 73}, x, y) && keycon_display == KEYCONS_HIDDEN) {
        show_help(true);
        continue;
      }
      if (keycon_display != KEYCONS_HIDDEN && zone_holds(exit_key_zone(), x, y)) {
        animate_bar_key(KEY_ESC);
        return Input::LEAVE;
      }
      if (keycon_display != KEYCONS_HIDDEN && zone_holds(help_key_zone(), x, y)) {
        show_help(false);
        continue;
      }
      if (y <= 73 || y >= 300) {
        click_date_menu_icons(x, y, 0);
        continue;
      }
      run.x = x;
      run.y = y;
      return Input::CLICK;
    }
    if (mouse_help_on == 1) hover(run, status.cx, status.dx);
    if (!kbd_hit()) continue;
    int c = kbd_read();
    if (run.prompt_code != 0 || run.header_state != 0) {
      erase_prompts(run);
      set_mouse_position(620, 300);
    }
    if (c == 0) {
      if (kbd_read() == KEY_F10) show_help(false);
      continue;
    }
    if (c == KEY_ESC) {
      animate_bar_key(KEY_ESC);
      return Input::LEAVE;
    }
    run.key = static_cast<uint8_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return Input::KEY;
  }
}

void leave_menu() {
  run_mode = RUN_MODE_LEAVE;
  return_mode = RUN_MODE_LEAVE;
  marked_line_count = 0;
  event_transfer_state = 0;
  nav_code = 11111;
  compute_day_of_year();
}

// The year button and page of a year index.
void year_button_of(int16_t index, int16_t* button, int16_t* page) {
  *page = index >= 11 ? 2 : static_cast<int16_t>((index - 1) / 5);
  *button = static_cast<int16_t>(index == LAST_YEAR_INDEX ? 5 : index - 1 - 5 * *page);
}

void draw_menu(MenuRun& run, bool first) {
  if (first) clear_work_area(15, 1);
  set_date_menu_help_id();
  draw_date_menu_title();
  if (date_menu_range_state()) draw_range_caption();
  set_date_menu_bar();
  run.page = 0;
  if (date_menu_state == 30) {
    int16_t button, page;
    year_button_of(range_start_year, &button, &page);
    run.page = page;
    draw_year_buttons(button, button, 0, page);
  } else {
    draw_year_buttons(0, 5, 0, 0);
  }
  draw_month_buttons(0, 11, 0);
  month = 1;
  year_index = 1;
  day_of_year = 1;
  std::memset(day_marks, '0', sizeof day_marks);
  draw_grid_panels();
  draw_day_grid(6, 0);
}

// The year stage: false when the menu was left.
bool choose_year(MenuRun& run) {
  for (;;) {
    Input in = wait_input(run);
    if (in == Input::LEAVE) return false;
    int16_t button = -1;
    if (in == Input::CLICK) {
      for (int16_t k = 0; k < 6; ++k) {
        int16_t x = static_cast<int16_t>(45 + 95 * (k % 3)), y = static_cast<int16_t>(k < 3 ? 105 : 130);
        if (zone_holds({x, y, static_cast<int16_t>(x + 90), static_cast<int16_t>(y + 15)}, run.x, run.y)) button = k;
      }
      if (button < 0) continue;
    } else if (run.key >= 'A' && run.key <= 'F') {
      button = static_cast<int16_t>(run.key - 'A');
    } else {
      show_message(MSG_ILLEGAL_INPUT);
      continue;
    }
    if (button == 5 && run.page < 2) {
      run.page++;
      draw_year_buttons(0, 5, 0, run.page);
      continue;
    }
    int16_t index = static_cast<int16_t>(button == 5 ? LAST_YEAR_INDEX : button + 1 + 5 * run.page);
    if (date_menu_state == 30 && index < range_start_year) {
      show_message(MSG_YEAR_BEFORE_START);
      continue;
    }
    year_index = index;
    draw_year_buttons(button, button, 1, run.page);
    return true;
  }
}

bool choose_month(MenuRun& run) {
  for (;;) {
    Input in = wait_input(run);
    if (in == Input::LEAVE) return false;
    int16_t m = 0;
    if (in == Input::CLICK) {
      for (int16_t k = 0; k < 12; ++k) {
        int16_t x = static_cast<int16_t>(45 + 95 * (k % 3)), y = static_cast<int16_t>(180 + 25 * (k / 3));
        if (zone_holds({x, y, static_cast<int16_t>(x + 90), static_cast<int16_t>(y + 15)}, run.x, run.y))
          m = static_cast<int16_t>(k + 1);
      }
      if (m == 0) continue;
    } else if (run.key >= 'A' && run.key <= 'L') {
      m = static_cast<int16_t>(run.key - 'A' + 1);
    } else {
      show_message(MSG_ILLEGAL_INPUT);
      continue;
    }
    if (date_menu_state == 30 && year_index == range_start_year && m < range_start_month) {
      show_message(MSG_MONTH_BEFORE_START);
      continue;
    }
    month = m;
    draw_month_buttons(static_cast<int16_t>(m - 1), static_cast<int16_t>(m - 1), 1);
    return true;
  }
}

void mark_days() {
  std::memset(day_marks, '0', sizeof day_marks);
  if (program_number == PROGRAM_CALENDAR) mark_calendar_days();
  else if (program_number == PROGRAM_TICKLER) mark_tickler_days();
  else if (program_number == PROGRAM_CALLREPORT || program_number == PROGRAM_EXPENSE) mark_days_with_records();
}

// The grid stage: false when the month table cannot give the month.
bool draw_grid(MenuRun& run) {
  mark_days();
  draw_grid_panels();
  int16_t loaded = load_months_record();
  int16_t start = loaded == 0 ? months_first_column(&months_record, month) : -1;
  if (loaded < 0) {
    show_db_missing(DB_MONTHS);
    return false;
  }
  if (start < 0 || start > 6) {
    show_db_error(DBE_SEARCH);
    return false;
  }
  run.start = start;
  bar_letter_count = static_cast<int16_t>(days_in_month(month, year_index) - 1);
  draw_day_grid(start, 0);
  return true;
}

// The day typed as its first digit and a second key; 0 while it is not
// complete, -1 when refused.
int16_t typed_day(int16_t tens, uint8_t second) {
  if (second == KEY_ENTER) return tens;
  if (second < '0' || second > '9') return -1;
  int16_t units = static_cast<int16_t>(second - '0');
  if (month == 2 && tens >= 3) return -1;
  if (tens >= 4) return tens;
  int16_t d = static_cast<int16_t>(10 * tens + units);
  return d > days_in_month(month, year_index) ? -1 : d;
}

// Days from 1 January 1994 to the day of the year of an index.
int32_t day_number(int16_t index, int16_t doy) {
  int32_t n = doy;
  for (int16_t i = FIRST_YEAR_INDEX; i < index; ++i) n += 365 + is_leap_index(i);
  return n;
}

// The end date of the expense program's range: the message that refuses
// it, or 0. The range holds one to seven days.
int16_t range_refusal() {
  if (program_number != PROGRAM_EXPENSE || date_menu_state != 30) return 0;
  int32_t days = day_number(year_index, day_of_year) - day_number(range_start_year, range_start_day);
  if (days < 0) return MSG_END_BEFORE_START;
  if (days > 6) return MSG_RANGE_TOO_LONG;
  if (year_index > range_start_year) {
    int16_t limit = static_cast<int16_t>(range_start_day + (is_leap_index(year_index) && day_of_year >= 60 ? 1 : 0));
    if (day_of_year >= limit) return MSG_RANGE_OVER_A_YEAR;
  }
  return 0;
}

// The day stage: false when the menu was left.
bool choose_day(MenuRun& run) {
  int16_t tens = -1;
  for (;;) {
    Input in = wait_input(run);
    if (in == Input::LEAVE) return false;
    int16_t chosen = 0;
    if (in == Input::CLICK) {
      for (int16_t d = 1; d <= days_in_month(month, year_index); ++d) {
        int16_t x, y;
        day_cell_corner(d, run.start, &x, &y);
        if (zone_holds({x, y, static_cast<int16_t>(x + 26), static_cast<int16_t>(y + 20)}, run.x, run.y)) chosen = d;
      }
      if (chosen == 0) continue;
      tens = -1;
    } else if (tens < 0) {
      // A day never starts with 0: day 0 is no day of any month.
      if (run.key < '1' || run.key > '9') {
        show_message(MSG_ILLEGAL_INPUT);
        continue;
      }
      tens = static_cast<int16_t>(run.key - '0');
      name_slot = run.key;
      continue;
    } else if (run.key == KEY_BACKSPACE) {
      tens = -1;
      continue;
    } else {
      chosen = typed_day(tens, run.key);
      if (chosen < 0) {
        show_message(MSG_ILLEGAL_INPUT);
        continue;
      }
      pick_slot = run.key;
      tens = -1;
    }
    day = chosen;
    compute_day_of_year();
    compute_day_serial();
    int16_t refusal = range_refusal();
    if (refusal != 0) {
      show_message(refusal);
      continue;
    }
    int16_t x, y;
    day_cell_corner(chosen, run.start, &x, &y);
    hide_mouse();
    draw_day_cell(x, y, chosen, 10, 1);
    tmr_delay_ticks(4);
    compute_day_of_year();
    return true;
  }
}

}  // namespace

int16_t click_date_menu_icons(int16_t x, int16_t y, int16_t hover) {
  bool hidden = keycon_display == KEYCONS_HIDDEN;
  int16_t restore_x = date_menu_range_state() ? 300 : 575;
  hide_mouse();
  if (zone_holds({575, 45, 615, 73}, x, y)) {
    mouse_help_on = mouse_help_on == 1 ? 0 : 1;
    draw_mouse_help_icon(mouse_help_on == 1 ? 10 : 5, 575, 45);
    if (mouse_help_on == 0 && hover != 0) show_mouse_help(MH_ERASE, hover_box_x, hover_box_y);
    hover = 0;
    tmr_delay_ticks(9);
  } else if (!hidden && zone_holds({525, 45, 565, 73}, x, y)) {
    keycon_display = KEYCONS_HIDDEN;
    paint_fill(15, 11, 290, 629, 339);
    set_date_menu_bar();
    save_parameters(0, 0, 0, 0);
    nav_code = 1011;
    tmr_delay_ticks(9);
  } else if (hidden && zone_holds({restore_x, 305, static_cast<int16_t>(restore_x + 40), 333}, x, y)) {
    keycon_display = KEYCONS_SHOWN;
    paint_fill(15, 11, 290, 629, 339);
    set_date_menu_bar();
    save_parameters(0, 0, 0, 0);
    tmr_delay_ticks(9);
  }
  show_mouse();
  return hover;
}

void run_date_menu() {
  saved_screen_code = screen_code;
  screen_code = 999;
  saved_program_number = program_number;
  return_mode = 0;
  MenuRun run = {};
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  bool first = true;
  for (;;) {
    draw_menu(run, first);
    first = false;
    if (!choose_year(run) || !choose_month(run)) {
      erase_prompts(run);
      leave_menu();
      return;
    }
    for (;;) {
      if (!draw_grid(run)) {
        leave_menu();
        return;
      }
      if (!choose_day(run)) {
        erase_prompts(run);
        leave_menu();
        return;
      }
      erase_prompts(run);
      if (program_number != PROGRAM_EXPENSE || !date_menu_range_state()) {
        screen_code = saved_screen_code;
        return;
      }
      int16_t next = take_range_date();
      if (next == 2) break;
      if (next != 1) {
        program_number = saved_program_number;
        screen_code = saved_screen_code;
        return;
      }
    }
  }
}
