// Today's date from the clock. The clock already shows a year of 1994..2009
// (a year outside is moved to one of the same calendar), so the index is
// always one of 1..16.
#include <cstdio>

#include "accessories/date_model.h"
#include "framework/frame/day_of_year.h"
#include "framework/frame/run_state.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace {

// The heading font of the long date: HLV13, spacing 2, face 33, left/top,
// colour 5 on 15.
void select_heading_font() {
  txt_set_font(font_hlv13);
  txt_set_spacing(2);
  txt_set_face(33);
  txt_set_align(TXT_LEFT, TXT_TOP);
  txt_set_colors(5, 15);
}

}  // namespace

int16_t read_today() {
  ClockTime now;
  clock_now(&now);
  int16_t index = static_cast<int16_t>(now.year - BASE_YEAR);
  if (!year_index_valid(index)) index = index < FIRST_YEAR_INDEX ? FIRST_YEAR_INDEX : LAST_YEAR_INDEX;
  day = static_cast<int16_t>(now.day);
  month = static_cast<int16_t>(now.month);
  year_index = index;
  compute_day_of_year();
  today_day_of_year = day_of_year;

  // "December  7, 1996": the long date with a blank for a leading zero.
  char text[40];
  std::snprintf(text, sizeof text, "%s%2d, %d", month_names[month], day, BASE_YEAR + year_index);
  select_heading_font();
  text_width_scratch = static_cast<int16_t>(txt_string_width(text));
  return day_of_year;
}
