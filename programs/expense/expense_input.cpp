// TORVA8's build of the field input: the shared editor's steps with the
// expense program's differences. On the expense form (screens 611 and 612)
// amounts take only digits, '.' and ','; a digit typed at the start of a
// field clears its box; Ins stays in overwrite; F7 and F8 end input; other
// extended keys are refused. On the personal information screen (699)
// only F2 and F9 of the function keys count and no accessory opens. The
// mouse picks the form's lines, the rate box inside line 4, the date
// heading and the four personal information boxes; its right button
// switches the header's icons and a stored day's printer.
#include <cstring>

#include "framework/forms/field_editor_table.h"
#include "accessories/form_date.h"
#include "framework/forms/form_zones.h"
#include "framework/forms/zones.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/params.h"
#include "framework/frame/run_state.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "framework/windows/screen_stash.h"
#include "platform/keyboard.h"
#include "platform/timer.h"
#include "programs/expense/expense.h"
#include "programs/expense/expense_build.h"

int16_t resume_cursor_x = 0;
int16_t resume_cursor_y = 0;
int16_t resume_position = 0;

namespace {

constexpr int16_t MSG_ILLEGAL_INPUT = 1;
constexpr int16_t STATE_RATE_BOX = 99;
constexpr int16_t STATE_RESUME = 999;

bool within(int16_t v, int lo, int hi) { return v >= lo && v <= hi; }

bool on_form() { return screen_code == SCREEN_EXPENSE_ENTRY || screen_code == SCREEN_EXPENSE_REVIEW; }

void end_input(EditorCall* call, uint8_t key) {
  command_key = key;
  field_exit_code = EXIT_COMMAND;
  editor_erase_cursor(call);
  if (keycon_display != KEYCONS_HIDDEN) editor_flash_bar_key(key);
  editor_finish(call, 0);
}

void refuse(EditorCall* call) {
  editor_erase_cursor(call);
  show_message(MSG_ILLEGAL_INPUT);
}

void take_bytes(int n) {
  for (int i = 0; i < n; ++i) kbd_read();
}

// An extended key of the expense screens; true when it was handled here.
bool extended_key(EditorCall* call, uint8_t scan) {
  const bool info = screen_code == SCREEN_EXPENSE_INFO;
  const bool function = (scan >= KEY_F1 && scan <= KEY_F10) || scan == KEY_F11 || scan == KEY_F12;
  if (info && function) {
    if (scan == KEY_F2 || scan == KEY_F9) {
      take_bytes(2);
      end_input(call, scan);
    } else if (scan == KEY_F10) {
      return false;
    } else {
      take_bytes(2);
    }
    return true;
  }
  if (!on_form()) return false;
  switch (scan) {
    case KEY_INS:
      take_bytes(2);
      call->insert = 0;
      return true;
    case KEY_F7:
    case KEY_F8:
      take_bytes(2);
      end_input(call, scan);
      return true;
    case KEY_F1:
    case KEY_F4:
      take_bytes(2);
      if (screen_code == SCREEN_EXPENSE_REVIEW) end_input(call, scan);
      return true;
    case KEY_F3:
      take_bytes(2);
      field_entry_state = 0;
      command_key = KEY_F3;
      return true;
    case KEY_F6:
    case KEY_F9:
      take_bytes(2);
      return true;
    case KEY_UP: case KEY_DOWN: case KEY_LEFT: case KEY_RIGHT: case KEY_HOME: case KEY_END:
    case KEY_SHIFT_TAB: case KEY_F2: case KEY_F5: case KEY_F10: case KEY_F11: case KEY_F12:
      return false;
    default:
      take_bytes(2);
      refuse(call);
      return true;
  }
}

void handle_key(EditorCall* call) {
  const int key = kbd_peek(0);
  if (key == 0) {
    const int scan = kbd_peek(1);
    if (scan >= 0 && extended_key(call, static_cast<uint8_t>(scan))) return;
  } else if (on_form() && key != KEY_ESC && key != KEY_ENTER && key != KEY_BACKSPACE && key != KEY_TAB) {
    const bool money = (key >= '0' && key <= '9') || key == '.' || key == ',';
    if (!money) {
      take_bytes(1);
      refuse(call);
      return;
    }
    if (call->pos == 0) {
      hide_mouse();
      paint_fill(15, call->x, call->y, call->x_right, call->y + call->cursor_h);
      show_mouse();
    }
  }
  editor_handle_key(call);
}

// ---- Clicks ----

int16_t click_date_heading(EditorCall* call, int16_t x, int16_t y) {
  if (!on_form() || !within(x, 172, date_heading_width + 176) || !within(y, 83, 97)) return ZONE_MISSED;
  hide_mouse();
  gfx_set_fill_mask(halftone_pattern);
  paint_fill(13, 173, 84, 173 + date_heading_width, 96);
  gfx_set_fill_mask(nullptr);
  tmr_delay_ticks(12);
  editor_erase_cursor(call);
  change_form_date();
  prev_field_request = 3;
  editor_finish(call, 0);
  return ZONE_EXIT;
}

int16_t click_rate_box(EditorCall* call) {
  hide_mouse();
  draw_rate_box(9, 172, 168);
  paint_fill(15, call->cursor_x, call->y + 1, call->cursor_x + 10, call->y + call->cursor_h);
  resume_cursor_x = call->cursor_x;
  resume_cursor_y = call->y;
  resume_position = call->pos;
  std::memcpy(line_marks, field_buffer, 15);
  screen_stash(0, 3);
  field_entry_state = STATE_RATE_BOX;
  show_mouse();
  call->finished = 1;
  call->result = 0;
  return ZONE_EXIT;
}

int16_t click_form_lines(EditorCall* call, int16_t x, int16_t y) {
  if (!on_form() || !within(x, 80, 600) || !within(y, 109, 289)) return ZONE_MISSED;
  for (int16_t c = 0; c < 2; ++c)
    for (int16_t r = 0; r < 9; ++r) {
      if (!within(x, 145 + 310 * c, 280 + 310 * c) || !within(y, 109 + 20 * r, 123 + 20 * r)) continue;
      const int16_t line = static_cast<int16_t>(9 * c + r + 1);
      if (line == 4 && x < 199) {
        if (program_number == PROGRAM_EXPENSE && within(y, 168, 186) && within(x, 172, 198)) {
          wait_for_release();
          return click_rate_box(call);
        }
        return ZONE_MISSED;
      }
      wait_for_release();
      picked_field = line;
      field_exit_code = EXIT_PICKED;
      editor_erase_cursor(call);
      editor_finish(call, 0);
      return ZONE_EXIT;
    }
  return ZONE_HANDLED;
}

int16_t click_info_fields(EditorCall* call, int16_t x, int16_t y) {
  if (screen_code != SCREEN_EXPENSE_INFO) return ZONE_MISSED;
  // The accessory icons do nothing here.
  if (within(y, 45, 73) && within(x, 25, 165)) return ZONE_HANDLED;
  if (!within(x, 185, 510) || !within(y, 115, 264)) return ZONE_MISSED;
  for (int16_t r = 0; r < 4; ++r) {
    if (!within(y, 115 + 45 * r, 129 + 45 * r)) continue;
    wait_for_release();
    picked_field = static_cast<int16_t>(r + 1);
    field_exit_code = EXIT_PICKED;
    editor_erase_cursor(call);
    editor_finish(call, 0);
    return ZONE_EXIT;
  }
  return ZONE_HANDLED;
}

int16_t click_expense_screens(EditorCall* call, int16_t x, int16_t y) {
  int16_t r = click_date_heading(call, x, y);
  if (r == ZONE_MISSED) r = click_form_lines(call, x, y);
  if (r == ZONE_MISSED) r = click_info_fields(call, x, y);
  return r;
}

void hover_expense_screens(EditorCall* call, int16_t x, int16_t y) { hover_expense_fields(call, x, y); }

constexpr BarKeyZone EXPENSE_BAR_ZONES[] = {
    {60, KEY_ESC, 78, 122}, {60, KEY_F2, 188, 232}, {60, KEY_F7, 298, 342}, {60, KEY_F8, 408, 452},
    {60, KEY_F10, 518, 562},
    {14, KEY_ESC, 49, 93}, {14, KEY_F1, 132, 176}, {14, KEY_F2, 215, 259}, {14, KEY_F4, 298, 342},
    {14, KEY_F7, 381, 425}, {14, KEY_F8, 464, 508}, {14, KEY_F10, 547, 591},
    {22, KEY_ESC, 101, 145}, {22, KEY_F2, 233, 277}, {22, KEY_F9, 365, 409}, {22, KEY_F10, 497, 541},
    {54, KEY_ESC, 61, 105}, {54, KEY_F2, 156, 200}, {54, KEY_F7, 251, 295}, {54, KEY_F8, 346, 390},
    {54, KEY_F9, 441, 485}, {54, KEY_F10, 536, 580},
    {55, KEY_ESC, 39, 84}, {55, KEY_F1, 113, 157}, {55, KEY_F2, 187, 231}, {55, KEY_F4, 261, 305},
    {55, KEY_F7, 335, 379}, {55, KEY_F8, 409, 453}, {55, KEY_F9, 483, 527}, {55, KEY_F10, 557, 601},
    {8, KEY_ESC, 219, 263}, {8, KEY_F10, 364, 408},
    {5, KEY_F6, 298, 342},
};

const EditorScreenRow SCREENS[] = {DAY_SCREEN_ROW, {click_expense_screens, hover_expense_screens}};

}  // namespace

const FieldEditorBuild expense_field_editor = {
    EXPENSE_BAR_ZONES, table_count(EXPENSE_BAR_ZONES),
    SHARED_DIGIT_SCREENS, table_count(SHARED_DIGIT_SCREENS),
    SCREENS, table_count(SCREENS),
    0,
    nullptr,
};

// The right button switches the header's icons between picture and keycon
// and the printer of a stored day, as on the other forms; the personal
// information screen has no icons to switch.
void expense_right_click_editor_icons(int16_t x, int16_t y) {
  if (screen_code != SCREEN_EXPENSE_INFO) shared_right_click_editor_icons(x, y);
}

int16_t expense_edit_field(int16_t max_chars, int16_t x, int16_t y, int16_t x_right) {
  const bool resume = field_entry_state == STATE_RESUME;
  // The form's amounts start empty; line 4 of a stored day keeps its text.
  const bool clear = on_form() && !(screen_code == SCREEN_EXPENSE_REVIEW && current_field == 4);
  if (clear) std::memset(field_buffer, 0, sizeof field_buffer);
  const int16_t keep_mode = run_mode;
  if (!clear && screen_code != SCREEN_EXPENSE_ENTRY) run_mode = RUN_MODE_EDIT;
  if (resume) {
    std::memset(field_buffer, 0, sizeof field_buffer);
    std::memcpy(field_buffer, line_marks, 15);
    run_mode = RUN_MODE_EDIT;
    field_entry_state = 0;
  }
  EditorCall call;
  editor_begin(&call, &expense_field_editor, max_chars, x, y, x_right);
  // The personal information screen may run over a stored day kept for
  // after the report: its fields leave the screen stores as they are.
  call.keep_stores = screen_code == SCREEN_EXPENSE_INFO ? 1 : 0;
  run_mode = keep_mode;
  if (resume) {
    call.cursor_x = resume_cursor_x;
    call.pos = resume_position;
    command_key = 0;
  }
  editor_run(&call, handle_key);
  if (call.max_chars == 2 && editor_text_length() >= 2 && field_entry_state != STATE_RATE_BOX) field_entry_state = 0;
  return call.result;
}
