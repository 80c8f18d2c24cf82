// The plan list's picture: its title and header, and the filling of the
// sixteen entries of the group the scroll bar's thumb stands on. Entry i
// (0..15) stands in column i mod 2 and row i div 2; it shows the customer
// name and, for every plan but a customer's first, "-" and the plan number.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/menus/accessory_menu.h"
#include "framework/menus/command_bar.h"
#include "framework/frame/frame.h"
#include "framework/windows/icons.h"
#include "framework/menus/list_screen.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "programs/planner/plan_list.h"
#include "programs/planner/plan_list_parts.h"
#include "programs/planner/plan_records.h"

namespace {

constexpr int16_t MSG_NO_PLANS = 371;
constexpr int ENTRY_NAME_MAX = 30;

void entry_style() {
  txt_set_font(font_hlv13);
  txt_set_face(33);
  txt_set_spacing(1);
  txt_set_colors(5, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

int16_t char_width(char c) {
  char one[2] = {c, '\0'};
  int w = txt_string_width(one);
  return static_cast<int16_t>(w < 0 ? 0 : w);
}

// The plan number shown after the name: "" for a customer's first plan.
void entry_number(const char* key, char* number, int size) {
  number[0] = '\0';
  const char* separator = static_cast<const char*>(memchr(key, PLAN_KEY_SEPARATOR, PLAN_KEY_SIZE));
  if (separator == nullptr) return;
  size_t rest = static_cast<size_t>(PLAN_KEY_SIZE - (separator - key) - 1);
  char digits[6] = {0};
  memcpy(digits, separator + 1, strnlen(separator + 1, rest < 5 ? rest : 5));
  snprintf(number, size, "%d", atoi(digits));
  if (strcmp(number, "1") == 0) number[0] = '\0';
}

// The name's characters stop where they would run into the next column (or
// the scroll bar), leaving room for the plan number, so that a long name
// never covers its neighbour and plans of one customer stay apart.
void draw_plan_entry(int16_t i) {
  const char* key = name_slots[i].name;
  int16_t x = plan_entry_x(i);
  int16_t y = plan_entry_y(i);
  entry_style();
  char number[8];
  entry_number(key, number, sizeof number);
  int16_t end = plan_entry_end(i);
  if (number[0] != '\0') end = static_cast<int16_t>(end - char_width('-') - 2 - txt_string_width(number));
  for (int n = 0; n < ENTRY_NAME_MAX && n < PLAN_KEY_SIZE && key[n] != '\0' && key[n] != PLAN_KEY_SEPARATOR; n++) {
    if (x + char_width(key[n]) > end) break;
    char one[2] = {key[n], '\0'};
    txt_draw(x, y, one);
    x = static_cast<int16_t>(x + char_width(key[n]) + 2);
  }
  if (number[0] == '\0') return;
  txt_draw(x, y, "-");
  txt_draw(x + char_width('-') + 2, y, number);
}

// Steps to the next plan in key order: false past the last one; a failed
// step is the error box of finding the next record.
bool next_plan(KeyedDb* db) {
  if (kdb_next_by_key(db, 0) != 0) fail_plan_db(PLAN_DBE_NEXT);
  return kdb_has_current_key(db, 0);
}

}  // namespace

int16_t plan_entry_x(int16_t i) { return i % 2 == 0 ? 85 : 350; }

int16_t plan_entry_y(int16_t i) { return static_cast<int16_t>(110 + 17 * (i / 2)); }

int16_t plan_entry_end(int16_t i) { return i % 2 == 0 ? 320 : 596; }

void draw_plan_list_title() {
  char title[64];
  snprintf(title, sizeof title, "%sSales Cycle Plan Select Customer Menu ",
           run_mode == RUN_MODE_PRINT ? " Print " : " Edit ");
  draw_list_screen_header(title, 310);
}

void fill_plan_list(int32_t count) {
  KeyedDb* db = open_plans("r");
  if (db == nullptr) {
    show_message(MSG_NO_PLANS);
    return_to_shell(1);
  }
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) fail_plan_db(PLAN_DBE_LOCK);
  list_scroll_bar(count);
  for (int16_t i = 0; i < 16; i++) {
    memset(&name_slots[i], 0, sizeof name_slots[i]);
    gfx_set_color(15);
    gfx_fill_rect(plan_entry_x(i), plan_entry_y(i), plan_entry_end(i), plan_entry_y(i) + 12);
  }
  int32_t skip = 16 * (shown_list_group() - 1);
  bool more = kdb_record_count(db) > 0;
  if (more && kdb_first_by_key(db, 0) != 0) fail_plan_db(PLAN_DBE_FIRST);
  for (int32_t n = 0; more && n < skip; n++) more = next_plan(db);
  for (int16_t i = 0; more && i < 16; i++) {
    if (kdb_get_field(db, 0, name_slots[i].name) != 0) fail_plan_db(i == 0 && skip == 0 ? PLAN_DBE_FIRST : PLAN_DBE_NEXT);
    name_slots[i].name[PLAN_KEY_SIZE - 1] = '\0';
    draw_plan_entry(i);
    more = next_plan(db);
  }
  if (kdb_close(db) != 0) fail_plan_db(PLAN_DBE_CLOSE);
  tmr_delay_ticks(4);
}

bool plan_slot_empty(int16_t i) {
  unsigned char c = static_cast<unsigned char>(name_slots[i].name[0]);
  return !(isalnum(c) || ispunct(c) || c == ' ');
}
