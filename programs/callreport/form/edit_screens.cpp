// The call report's edit screens: drawing each screen, the field loop over
// its boxes, and the command keys (save and leave, save and start the next
// report, delete, export, the print from the printer icon, the other
// screen, leaving).
//
// Each field is typed in the field editor and stored into the record when
// it is left with Enter, Tab, Down or a command key that keeps the work
// (F2, F3, F6); Esc leaves without storing, a click on another box moves
// there without storing, Up steps back without storing. A click on the
// call date runs the date change and comes back to the same field with the
// text typed so far.
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "framework/forms/field_editor.h"
#include "framework/frame/frame.h"
#include "framework/frame/help_ids.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/printing.h"
#include "framework/frame/program_hooks.h"
#include "framework/frame/run_state.h"
#include "framework/frame/text_transform.h"
#include "framework/menus/command_bar.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "platform/dos_file.h"
#include "platform/timer.h"
#include "programs/callreport/callreport.h"
#include "programs/callreport/form/call_report_form.h"
#include "programs/callreport/form/form_fields.h"

int16_t screen1_field = 1;
int16_t screen2_field = 1;

namespace {

constexpr int16_t X0 = 50, Y0 = 80;
// While the edit screens run the editor's F6 ends input.
constexpr int16_t EDIT_SCREENS_RUNNING = 5;
// A run mode raised by this while screen 1 is drawn again from screen 2:
// it keeps its call date and draws the stored values even for a new report.
constexpr int16_t BACK_FROM_SECOND = 550;
constexpr int16_t REPORT_CODE = 5;   // the call report among the printed reports
constexpr int16_t BUSY_CLOSE = 200;
constexpr int16_t ENTRY_NEW = 1;
constexpr uint8_t NAV_DECLINED = 99;

enum class Next { FIELD, DRAW, DONE };

int16_t shown_screen = 1;

int16_t last_field() { return shown_screen == 1 ? FIRST_SCREEN_FIELDS : SECOND_SCREEN_FIELDS; }

void set_help_id(const char* id) { std::memcpy(help_screen_id, id, sizeof help_screen_id); }

void redraw_printer_icon() {
  hide_mouse();
  draw_printer_icon(printer_icon_state, 485, 58);
  show_mouse();
}

void remove_print_list() {
  for (const char* name : {CALL_PRINT_LIST_FILE, CALL_PRINT_LIST_INDEX})
    if (dos_exists(name)) dos_delete(name);
}

// The list entry picked gives the report its call date.
void take_listed_date() {
  if (command_key < 'a' || command_key > 'p') return;
  std::memset(call_report_record.date_text, 0, CALL_DATE_SIZE);
  std::memcpy(call_report_record.date_text, call_list_dates[command_key - 'a'], CALL_DATE_SIZE - 1);
  parse_call_date();
}

// Screen 1; false when the report was only to be printed.
bool draw_first_screen() {
  clear_work_area(7, 1);
  if (run_mode != RUN_MODE_PRINT) draw_call_report_form(0, X0, Y0);
  if (run_mode != RUN_MODE_NEW && run_mode != RUN_MODE_EDIT + BACK_FROM_SECOND &&
      run_mode != RUN_MODE_NEW + BACK_FROM_SECOND)
    take_listed_date();
  if (run_mode != RUN_MODE_PRINT) date_heading_width = draw_call_date(0, 172, 104);
  if (run_mode == RUN_MODE_PRINT) {
    print_call_report();
    remove_print_list();
    return false;
  }
  // A new report's boxes start empty; its customer's name shows all the same.
  if (run_mode != RUN_MODE_NEW)
    draw_call_report_values(0, 0, X0, Y0);
  else
    draw_call_report_customer_name();
  if (run_mode > BACK_FROM_SECOND) run_mode = static_cast<int16_t>(run_mode - BACK_FROM_SECOND);
  if (keycon_display != KEYCONS_HIDDEN) show_command_bar(1);
  set_help_id(run_mode == RUN_MODE_EDIT ? HELP_CALL_FIRST_EDIT : HELP_CALL_FIRST);
  current_field = screen1_field;
  show_mouse();
  return true;
}

void draw_second_screen() {
  screen_code = run_mode == RUN_MODE_NEW ? SCREEN_CALL_SECOND_NEW : SCREEN_CALL_SECOND_STORED;
  hide_mouse();
  paint_fill(7, 11, 75, 629, 339);
  draw_call_report_header_icons();
  draw_call_report_form(1, X0, Y0);
  draw_call_report_values(1, 0, X0, Y0);
  tmr_delay_ticks(9);
  show_mouse();
  current_field = screen2_field;
  set_help_id(run_mode == RUN_MODE_EDIT ? HELP_CALL_SECOND_EDIT : HELP_CALL_SECOND);
}

bool draw_screen() {
  field_exit_code = 0;
  set_mouse_range(10, 40, 630, 340);
  set_mouse_position(620, 300);
  if (shown_screen == 1) {
    if (!draw_first_screen()) return false;
  } else {
    draw_second_screen();
  }
  cursor_height_flag = 0;
  return true;
}

// The current field's box shows its stored text again: the command that
// goes back to the field loop did not store what was typed.
void redraw_current_field() {
  if (shown_screen == 1)
    draw_call_report_values(0, static_cast<int16_t>(current_field + 11), X0, Y0);
  else
    draw_call_report_values(1, static_cast<int16_t>(current_field + 10), X0, Y0);
}

// The typed text into the current field: blanks squeezed, cut to the
// field's size less one character, and the box drawn again.
void store_field() {
  const FormField f = form_field(shown_screen, current_field);
  char cleaned[CALL_LINE_SIZE] = {};
  transform_text(cleaned, field_buffer, TT_NO_LEADING | TT_COLLAPSE | TT_NO_TRAILING, static_cast<int16_t>(f.size - 1));
  std::memset(f.text, 0, static_cast<size_t>(f.size));
  std::memcpy(f.text, cleaned, strnlen(cleaned, static_cast<size_t>(f.size - 1)));
  if (!starts_printable(field_buffer)) return;
  redraw_current_field();
}

// The next report of an F3 chain: the customer's key prefix (the name and
// the first report's day serial) in name slot 0, and a record that holds
// nothing of this one.
void start_next_report() {
  call_report_loop = CALL_REPORT_NEXT;
  char* slot = name_slots[0].name;
  std::memset(slot, 0, sizeof name_slots[0].name);
  int separators = 0;
  for (int i = 0; i < 70 && i < CALL_KEY_SIZE && call_report_record.key[i] != '\0'; ++i) {
    if (call_report_record.key[i] == CALL_KEY_SEPARATOR && ++separators == 2) break;
    slot[i] = call_report_record.key[i];
  }
  CallReportRecord& r = call_report_record;
  const size_t kept = offsetof(CallReportRecord, participants);
  std::memset(reinterpret_cast<char*>(&r) + kept, 0, sizeof r - kept);
}

// Save, save and start the next report, export, and the print asked for
// with the printer icon.
Next store_command(uint8_t key) {
  if (run_mode == RUN_MODE_LEAVE) return Next::DONE;
  const bool from_icon = key == KEY_F2 && run_mode == RUN_MODE_PRINT;
  if (from_icon && check_printer_before_print(REPORT_CODE) == 1) {
    if (print_from_screen != 99) return_to_shell(1);
    redraw_printer_icon();
    run_mode = RUN_MODE_EDIT;
    print_from_screen = 0;
    return Next::FIELD;
  }
  save_call_report();
  if (key == KEY_F3 && run_mode == RUN_MODE_NEW) {
    start_next_report();
    return Next::DONE;
  }
  if (run_mode == RUN_MODE_EXPORT || from_icon) {
    run_mode = RUN_MODE_EDIT;
    show_busy_box(BUSY_CLOSE, 0, 0);
    if (from_icon) {
      redraw_printer_icon();
      print_from_screen = 0;
    }
    return Next::FIELD;
  }
  return Next::DONE;
}

Next command(uint8_t key) {
  if (entry_kind == ENTRY_NEW && run_mode == RUN_MODE_EDIT) run_mode = RUN_MODE_NEW;
  switch (key) {
    case KEY_F1:
      run_mode = RUN_MODE_DELETE;
      save_call_report();
      if (nav_code == NAV_DECLINED) {
        nav_code = 0;
        run_mode = RUN_MODE_EDIT;
        return Next::FIELD;
      }
      return Next::DONE;
    case KEY_F2:
    case KEY_F3:
    case KEY_F4:
      return store_command(key);
    case KEY_ESC:
      run_mode = RUN_MODE_LEAVE;
      event_transfer_state = 0;
      return Next::DONE;
    case KEY_F6:
      if (shown_screen == 1) {
        screen1_field = current_field;
        shown_screen = 2;
      } else {
        if (run_mode == RUN_MODE_EDIT || run_mode == RUN_MODE_NEW)
          run_mode = static_cast<int16_t>(run_mode + BACK_FROM_SECOND);
        screen2_field = current_field;
        shown_screen = 1;
      }
      return Next::DRAW;
    default:
      return Next::DRAW;
  }
}

// One turn of the field loop. resume: the field is entered again with the
// text in field_buffer (after a call-date click).
Next field_turn(bool* resume) {
  field_entry_state = 1;
  run_mode = entry_kind == ENTRY_NEW ? RUN_MODE_NEW : RUN_MODE_EDIT;
  if (current_field < 1 || current_field > last_field()) current_field = 1;
  const FormField f = form_field(shown_screen, current_field);
  if (!*resume) {
    std::memset(field_buffer, 0, sizeof field_buffer);
    if (starts_printable(f.text)) std::memcpy(field_buffer, f.text, strnlen(f.text, static_cast<size_t>(f.size - 1)));
  }
  *resume = false;
  if (field_buffer[0] != '\0') run_mode = RUN_MODE_EDIT;
  edit_field(static_cast<int16_t>(f.size - 1), f.x, f.y, f.right);

  if (field_exit_code == EXIT_PICKED) {
    field_exit_code = EXIT_KEEP_POINTER;
    if (picked_field >= 1 && picked_field <= last_field()) current_field = picked_field;
    return Next::FIELD;
  }
  if (field_exit_code == EXIT_NOTHING_TYPED) {
    field_exit_code = 0;
    if (current_field < last_field()) ++current_field;
    return Next::FIELD;
  }
  const bool keeps_text = command_key == KEY_F2 || command_key == KEY_F3 || command_key == KEY_F6;
  if (field_exit_code == EXIT_COMMAND && !keeps_text) {
    const Next next = command(command_key);
    if (next == Next::FIELD) redraw_current_field();
    return next;
  }
  if (prev_field_request == 1 || prev_field_request == 3) {
    if (prev_field_request == 3) {
      show_mouse();
      *resume = true;
    } else if (current_field > 1) {
      --current_field;
    }
    prev_field_request = 0;
    return Next::FIELD;
  }
  store_field();
  if (field_exit_code == EXIT_COMMAND) return command(command_key);
  if (current_field < last_field()) ++current_field;
  return Next::FIELD;
}

}  // namespace

void edit_call_report(int16_t screen) {
  screen1_field = 1;
  screen2_field = 1;
  list_thumb_moved = EDIT_SCREENS_RUNNING;
  shown_screen = screen == 2 ? 2 : 1;
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  for (;;) {
    if (!draw_screen()) return;
    bool resume = false;
    Next next = Next::FIELD;
    while (next == Next::FIELD) next = field_turn(&resume);
    if (next == Next::DONE) return;
  }
}
