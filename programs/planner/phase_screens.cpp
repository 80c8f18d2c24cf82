// The field loop of the phase screens. Each screen draws its header, form
// and stored texts, then edits its fields one after the other through the
// field editor until a command key ends it: F8/F9 go to the previous or next
// phase, F2 saves, F1 deletes a stored plan, F4 exports, the printer icon
// prints, Esc leaves. The text typed into a field is stored when the user
// leaves it by Enter, Tab, Down, Up, Shift-Tab, a mouse pick, F2, F4, F8, F9
// or the printer icon; Esc leaves without storing it.
#include <cstdio>
#include <cstring>

#include "framework/forms/field_editor.h"
#include "framework/frame/frame.h"
#include "framework/windows/icons.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/printing.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "framework/frame/text_transform.h"
#include "platform/display.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "programs/planner/phase_screens.h"
#include "programs/planner/plan_records.h"
#include "programs/planner/plan_report.h"

namespace {

enum class Next { FIELD_ONE, REDRAW, LEAVE };

int16_t mode_of_plan() { return entry_kind == 1 ? RUN_MODE_NEW : RUN_MODE_EDIT; }

// The title, screen code and help screen all follow the plan's kind: a new
// plan shows its entry screens, a stored one its edit screens.
void draw_screen(int16_t phase) {
  const PhaseLayout* layout = phase_layout(phase);
  bool entry = entry_kind == 1;
  run_mode = mode_of_plan();
  snprintf(help_screen_id, sizeof help_screen_id, "%s", entry ? layout->entry_help : layout->edit_help);
  screen_code = entry ? layout->entry_screen : layout->edit_screen;
  draw_plan_screen_header(static_cast<int16_t>(phase + 1));
  draw_phase_form(phase, layout->origin_x, layout->origin_y);
  if (phase == PHASE_PROSPECT)
    draw_plan_customer_name(166, layout->origin_y);
  else
    draw_plan_customer_name(static_cast<int16_t>(layout->origin_x + 125), layout->origin_y);
  draw_phase_values(phase, 0, layout->origin_x, layout->origin_y);
  tmr_delay_ticks(4);
  txt_set_font(font_hlv13);
  txt_set_face(32);
  txt_set_spacing(1);
  txt_set_align(TXT_LEFT, TXT_TOP);
  tmr_delay_ticks(4);
  show_mouse();
  current_field = 1;
}

void start_screen(int16_t phase) {
  list_thumb_moved = 5;
  setup_screen_pointer(10, 40, 630, 340, 620, 300);
  draw_screen(phase);
}

// The edited text becomes the field's item: trailing blanks dropped, at
// most 24 characters; the field is redrawn alone.
void store_field(int16_t phase, int16_t field) {
  PhaseFieldPlace place = phase_field_place(phase, field);
  char* item = plan_item(&plan_record, place.record_field, place.item);
  if (item == nullptr) return;
  char cleaned[PLAN_ITEM_SIZE] = {};
  if (transform_text(cleaned, field_buffer, TT_NO_TRAILING, PLAN_ITEM_SIZE - 1) != 0) return;
  memcpy(item, cleaned, PLAN_ITEM_SIZE);
  item[PLAN_ITEM_SIZE - 1] = '\0';
  const PhaseLayout* layout = phase_layout(phase);
  draw_phase_values(phase, static_cast<int16_t>(10 + field), layout->origin_x, layout->origin_y);
}

void redraw_printer_icon() { draw_printer_icon(printer_icon_state, 485, 58); }

uint8_t phase_digit(int16_t phase) { return static_cast<uint8_t>('1' + phase); }

Next print_from_header(int16_t phase) {
  if (check_printer_before_print(9) != 0) {
    if (print_from_screen != 99) return_to_shell(1);
    redraw_printer_icon();
    run_mode = RUN_MODE_EDIT;
    return Next::FIELD_ONE;
  }
  command_key = phase_digit(phase);
  int16_t cancelled = print_plan_report();
  if (print_from_screen != 99) return Next::LEAVE;
  run_mode = RUN_MODE_EDIT;
  if (cancelled == 0) show_busy_box(200, 0, 0);
  redraw_printer_icon();
  return Next::FIELD_ONE;
}

// F2: the plan is stored and the screens end. A plan that could not be
// stored (every plan number of its customer taken) stays on a redrawn screen.
Next save_and_leave() {
  run_mode = mode_of_plan();
  int16_t not_stored = save_plan();
  nav_code = 0;
  return not_stored == 0 ? Next::LEAVE : Next::REDRAW;
}

Next command(int16_t phase, uint8_t key) {
  field_exit_code = 0;
  current_field = 1;
  switch (key) {
    case KEY_F8:
    case KEY_F9:
      run_mode = mode_of_plan();
      nav_code = key == KEY_F8 ? NAV_PREVIOUS_PHASE : NAV_NEXT_PHASE;
      command_key = phase_digit(static_cast<int16_t>((phase + (key == KEY_F8 ? 4 : 1)) % PHASE_COUNT));
      return Next::LEAVE;
    case KEY_F1:
      if (entry_kind != 2) break;
      run_mode = RUN_MODE_DELETE;
      save_plan();
      if (nav_code != NAV_RIGHT_ANSWER) return Next::LEAVE;
      nav_code = 0;
      run_mode = RUN_MODE_EDIT;
      return Next::FIELD_ONE;
    case KEY_F2:
      if (run_mode == RUN_MODE_PRINT) return print_from_header(phase);
      return save_and_leave();
    case KEY_F4:
      run_mode = RUN_MODE_EXPORT;
      print_plan_report();
      tmr_delay_ticks(phase == PHASE_PROSPECT ? 18 : 12);
      run_mode = RUN_MODE_EDIT;
      show_busy_box(200, 0, 0);
      if (print_from_screen == 99) redraw_printer_icon();
      return Next::FIELD_ONE;
    case KEY_ESC:
      command_key = 0;
      nav_code = 0;
      field_entry_state = 0;
      event_transfer_state = 0;
      run_mode = RUN_MODE_LEAVE;
      return Next::LEAVE;
    default:
      break;
  }
  if (run_mode != RUN_MODE_PRINT) {
    gfx_set_color(15);
    gfx_fill_rect(11, 79, 629, 339);
  }
  return Next::REDRAW;
}

bool stores_before_command(uint8_t key) {
  return key == KEY_F2 || key == KEY_F4 || key == KEY_F8 || key == KEY_F9;
}

void run_phase(int16_t phase) {
  const PhaseLayout* layout = phase_layout(phase);
  start_screen(phase);
  for (;;) {
    int16_t field = current_field;
    field_entry_state = 1;
    run_mode = mode_of_plan();
    memset(field_buffer, 0, sizeof field_buffer);
    PhaseFieldPlace place = phase_field_place(phase, field);
    char stored[PLAN_ITEM_SIZE];
    plan_item_text(&plan_record, place.record_field, place.item, stored, sizeof stored);
    if (stored[0] != '\0') {
      run_mode = RUN_MODE_EDIT;
      memcpy(field_buffer, stored, sizeof stored);
    }
    prev_field_request = 0;
    edit_field(25, place.text_x, place.text_y, place.right_limit);
    if (field_exit_code == 9) {
      store_field(phase, field);
      field_exit_code = 8;
      if (picked_field >= 1 && picked_field <= layout->fields) current_field = picked_field;
      continue;
    }
    if (field_exit_code == 3) {
      field_exit_code = 0;
      if (current_field < layout->fields) current_field++;
      continue;
    }
    if (field_exit_code == 2) {
      uint8_t key = command_key;
      if (stores_before_command(key)) store_field(phase, field);
      Next next = command(phase, key);
      if (next == Next::LEAVE) return;
      if (next == Next::REDRAW) draw_screen(phase);
      current_field = 1;
      continue;
    }
    store_field(phase, field);
    if (prev_field_request == 1) {
      prev_field_request = 0;
      if (current_field > 1) current_field--;
      continue;
    }
    if (current_field < layout->fields) current_field++;
  }
}

}  // namespace

void prospect_screen() { run_phase(PHASE_PROSPECT); }

void phase_screen(int16_t phase) { run_phase(phase); }
