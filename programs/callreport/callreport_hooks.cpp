// The call report's hooks of the shared date code: the marks of the days
// that hold reports, the date chosen in the date menu as the report's call
// date, and the call date written out (beside "Call Date:", in the list,
// in the print and the export).
//
// The weekday and the day serial always come from the record's own call
// date, so that a date menu left without a choice, or a pop-up that moved
// the date globals, never puts another day's weekday or serial on a report.
#include <cstdio>
#include <cstring>

#include "accessories/date_model.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "framework/windows/paint.h"
#include "accessories/date_menu.h"
#include "platform/text.h"
#include "programs/callreport/callreport.h"

namespace {

constexpr int16_t KIND_PLATE = 0;
constexpr int16_t KIND_LIST = 2;
constexpr int16_t KIND_TEXT = 3;

// The call date of the record as text: the weekday (kinds 0 and 3), the
// month's name, the day without a leading zero, ',' and the year.
void call_date_text(int16_t kind, char* text, int size) {
  const char* date = call_report_record.date_text;
  const int16_t m = static_cast<int16_t>((date[0] - '0') * 10 + (date[1] - '0'));
  char weekday[sizeof field_buffer] = "";
  if (kind != KIND_LIST) {
    format_weekday_name(compute_weekday());
    std::snprintf(weekday, sizeof weekday, "%s", field_buffer);
  }
  char tens[2] = {date[3] == '0' ? '\0' : date[3], '\0'};
  std::snprintf(text, static_cast<size_t>(size), "%s%s%s%c, %s%c", weekday, month_names[m], tens, date[4],
                date[6] == '9' ? "199" : "200", date[7]);
}

}  // namespace

void callreport_mark_days() {
  std::memset(day_marks, '0', sizeof day_marks);
  KeyedDb* db = open_call_reports_to_read();
  if (db == nullptr) return;
  const uint32_t count = kdb_record_count(db);
  if (count > 0 && (kdb_first_by_key(db, 0) != 0 || kdb_sync_key_cursor(db, 0) != 0)) close_call_reports_and_fail(db, CALL_DBE_SEARCH);
  for (uint32_t i = 0; i < count && kdb_has_current_key(db, 0); ++i) {
    char date[CALL_DATE_SIZE] = {};
    if (kdb_get_field(db, 2, date) != 0) break;
    date[CALL_DATE_SIZE - 1] = '\0';
    int16_t m, d, index;
    if (read_date_text(date, &m, &d, &index) == 0 && m == month && index == year_index) day_marks[d] = '1';
    if (kdb_next_by_key(db, 0) != 0) break;
  }
  close_call_reports(db);
}

void callreport_set_call_date() {
  run_date_menu();
  if (return_mode == RUN_MODE_LEAVE) return;
  write_date_text(call_report_record.date_text, month, day, year_index);
}

int16_t callreport_draw_call_date(int16_t kind, int16_t x, int16_t y) {
  txt_set_font(font_hlv13);
  txt_set_spacing(kind == KIND_LIST ? 2 : 1);
  txt_set_face(kind == KIND_LIST ? 33 : 32);
  txt_set_align(TXT_LEFT, TXT_TOP);
  if (parse_call_date() < 0) {
    if (kind == KIND_TEXT) field_buffer[0] = '\0';
    return 0;
  }
  char text[64];
  call_date_text(kind, text, sizeof text);
  build_call_day_serial();
  if (kind == KIND_TEXT) {
    std::memset(field_buffer, 0, sizeof field_buffer);
    std::snprintf(field_buffer, sizeof field_buffer, "%s", text);
    return 0;
  }
  hide_mouse();
  if (kind == KIND_PLATE) {
    gfx_set_line_style(0xFFFF);
    paint_fill(15, x - 2, y, x + 203, y + 14);
    paint_outline(5, x - 2, y, x + 203, y + 14);
  }
  txt_set_colors(5, 15);
  txt_draw(x, y, text);
  show_mouse();
  return static_cast<int16_t>(txt_string_width(text));
}

const ProgramHooks callreport_hooks = {
    callreport_mark_days,       // mark_days_with_records
    hook_refuses,               // take_range_date
    hook_refuses_at_with,       // hover_date_menu_icons
    hook_does_nothing,          // draw_range_caption
    callreport_set_call_date,   // set_call_date
    callreport_draw_call_date,  // draw_call_date
    hook_does_nothing_with,     // set_record_date
    hook_does_nothing,          // build_date_heading
    hook_refuses_at,            // draw_date_heading
    hook_imports_nothing,       // import_database
    hook_imports_nothing,       // import_orders_quotes
};
