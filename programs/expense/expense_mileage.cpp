// The personal-car line of the expense form: the miles and the rate asked
// in prompt boxes over the form (screen 8888 takes digits only), the rate
// kept in the organizer parameters, and the line's amount of miles times
// the rate.
#include <cstring>

#include "framework/forms/field_editor.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/params.h"
#include "framework/frame/run_state.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "platform/text.h"
#include "programs/expense/expense.h"

namespace {

constexpr int16_t MSG_MILES = 197;
constexpr int16_t MSG_RATE = 198;
constexpr int16_t MSG_CLOSE_PROMPT = 201;

bool rate_is_set() {
  const char a = mileage_rate[1], b = mileage_rate[2];
  return a >= '0' && a <= '9' && b >= '0' && b <= '9' && !(a == '0' && b == '0');
}

void draw_prompt_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* text) {
  hide_mouse();
  gfx_set_line_style(0xFFFF);
  paint_fill(15, x1, y1, x2, y2);
  paint_outline(5, x1, y1, x2, y2);
  if (text[0] != '\0') {
    txt_set_font(font_hlv13);
    txt_set_spacing(1);
    txt_set_face(32);
    txt_set_colors(5, 15);
    txt_set_align(TXT_LEFT, TXT_TOP);
    txt_draw(x1 + 2, y1 + 1, text);
  }
  show_mouse();
}

bool ended_as_enter() { return field_entry_state == 0 && (field_exit_code == EXIT_ACCEPTED || field_exit_code == EXIT_NOTHING_TYPED); }

// The rate prompt; false when it was left by another key.
bool ask_rate() {
  show_start_message(MSG_RATE);
  // The rate is typed afresh: two digits fill the box.
  std::memset(field_buffer, 0, sizeof field_buffer);
  draw_prompt_box(304, 180, 335, 194, field_buffer);
  run_mode = RUN_MODE_NEW;
  field_entry_state = 1;
  edit_field(2, 306, 181, 333);
  if (!ended_as_enter() && std::strlen(field_buffer) < 2) {
    show_start_message(MSG_CLOSE_PROMPT);
    return false;
  }
  const char a = field_buffer[0] >= '0' && field_buffer[0] <= '9' ? field_buffer[0] : '0';
  const char b = field_buffer[1] >= '0' && field_buffer[1] <= '9' ? field_buffer[1] : '0';
  if (a != expense_record.rate[0] || b != expense_record.rate[1]) day_changed = 1;
  expense_record.rate[0] = mileage_rate[1] = a;
  expense_record.rate[1] = mileage_rate[2] = b;
  expense_record.rate[2] = '\0';
  save_parameters(5, a, b, 0);
  show_start_message(MSG_CLOSE_PROMPT);
  hide_mouse();
  draw_rate_box(0, 172, 168);
  show_mouse();
  return true;
}

// The miles prompt; false when it was left by another key.
bool ask_miles() {
  show_start_message(MSG_MILES);
  std::memset(field_buffer, 0, sizeof field_buffer);
  std::memcpy(field_buffer, expense_record.miles, MILES_SIZE - 1);
  draw_prompt_box(272, 180, 326, 194, field_buffer);
  run_mode = RUN_MODE_EDIT;
  field_entry_state = 1;
  edit_field(5, 274, 181, 324);
  show_start_message(MSG_CLOSE_PROMPT);
  if (!ended_as_enter()) return false;
  std::memset(miles_text, 0, sizeof miles_text);
  std::memcpy(miles_text, field_buffer, MILES_SIZE - 1);
  if (std::strncmp(miles_text, expense_record.miles, MILES_SIZE) != 0) day_changed = 1;
  std::memcpy(expense_record.miles, miles_text, MILES_SIZE);
  return true;
}

void put_amount() {
  char text[AMOUNT_SIZE];
  mileage_amount(expense_record.miles, expense_record.rate, text, sizeof text);
  std::memset(field_buffer, 0, sizeof field_buffer);
  std::memcpy(field_buffer, text, std::strlen(text));
  hide_mouse();
  draw_rate_box(0, 172, 168);
  clear_amount_box(4, 0, 32, 109);
  show_mouse();
  commit_expense_amount(4, 32, 109);
}

}  // namespace

int16_t run_mileage_step(int16_t from_rate_box) {
  const int16_t keep_mode = run_mode;
  const int16_t keep_screen = screen_code;
  screen_code = 8888;
  bool done = true;
  if (from_rate_box || !rate_is_set()) done = ask_rate();
  if (done && !from_rate_box) done = ask_miles();
  run_mode = keep_mode;
  screen_code = keep_screen;
  if (!done) return 1;
  put_amount();
  return 0;
}
