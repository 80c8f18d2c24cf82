// The date texts of the calendar and tickler records and the long-date
// heading of their day screens ("Tuesday - December 17, 1996").
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "accessories/date_model.h"
#include "accessories/day_files.h"
#include "framework/frame/day_of_year.h"
#include "framework/windows/paint.h"
#include "framework/frame/run_state.h"
#include "platform/text.h"

namespace {

constexpr int16_t HEADING_Y = 83;
constexpr int16_t HEADING_CENTRE = 320;

// The date list entry chosen by name_slot ('a'..'p'), or nullptr.
const char* chosen_list_entry() {
  if (name_slot < 'a' || name_slot > 'p') return nullptr;
  return name_slots[name_slot - 'a'].second;
}

int16_t parse_day_date(char* date_field, int16_t from) {
  if (from == 0) {
    const char* entry = chosen_list_entry();
    if (entry == nullptr) return -1;
    std::memcpy(date_field, entry, DATE_TEXT_SIZE - 1);
    date_field[DATE_TEXT_SIZE - 1] = '\0';
  }
  std::memcpy(previous_date_text, date_field, DATE_TEXT_SIZE - 1);
  previous_date_text[DATE_TEXT_SIZE - 1] = '\0';
  int16_t m, d, index;
  if (read_date_text(date_field, &m, &d, &index) != 0) return -1;
  month = m;
  day = d;
  year_index = index;
  compute_day_of_year();
  return day_of_year;
}

// Builds the long date of (m, d, index) with the weekday of the current
// date, puts the record key and, for type 0, draws the heading plate.
int16_t build_heading(char* key_field, int16_t m, int16_t d, int16_t index, int16_t type, bool plate) {
  compute_day_of_year();
  format_weekday_name(compute_weekday());
  char text[128];
  std::snprintf(text, sizeof text, "%s%s%d, %d", field_buffer, month_names[m], d, BASE_YEAR + index);
  compute_day_serial();
  write_day_key(key_field);
  if (type == 1) {
    std::memset(field_buffer, 0, sizeof field_buffer);
    std::memcpy(field_buffer, text, std::min(std::strlen(text), sizeof field_buffer - 1));
    return 0;
  }
  if (type != 0) return 0;
  txt_set_font(font_hlv13);
  txt_set_spacing(2);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(5, 15);
  int16_t w = static_cast<int16_t>(txt_string_width(text) + 2);
  text_width_scratch = w;
  if (plate) {
    paint_fill(15, HEADING_CENTRE - 5 - w / 2, HEADING_Y, HEADING_CENTRE + 5 + w / 2, HEADING_Y + 14);
    paint_outline(5, HEADING_CENTRE - 5 - w / 2, HEADING_Y, HEADING_CENTRE + 5 + w / 2, HEADING_Y + 14);
  }
  txt_draw(HEADING_CENTRE - w / 2, HEADING_Y, text);
  return w;
}

}  // namespace

void format_calendar_date() { write_date_text(calendar_record.date_text, month, day, year_index); }

void format_tickler_date() { write_date_text(tickler_record.date_text, month, day, year_index); }

int16_t parse_calendar_date(int16_t from) { return parse_day_date(calendar_record.date_text, from); }

int16_t parse_tickler_date(int16_t from) { return parse_day_date(tickler_record.date_text, from); }

int16_t build_calendar_header(int16_t type) {
  if (!date_valid(month, day, year_index)) return 0;
  return build_heading(calendar_record.key, month, day, year_index, type, run_mode != RUN_MODE_PRINT);
}

// The tickler names the day its record's date text holds; a text that names
// no day falls back to the current date.
int16_t build_tickler_header(int16_t type) {
  int16_t m = month, d = day, index = year_index;
  read_date_text(tickler_record.date_text, &m, &d, &index);
  if (!date_valid(m, d, index)) return 0;
  return build_heading(tickler_record.key, m, d, index, type, true);
}
