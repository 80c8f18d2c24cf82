// Day serial, weekday, date texts and the lengths of the months of the
// sixteen years.
#include "accessories/date_model.h"

#include <cstring>

#include "framework/frame/day_of_year.h"
#include "framework/frame/run_state.h"

// Converts the date held in the run state into the day serial, the record key, the weekday and
// text, and reads date texts back. compute_day_serial and compute_weekday rely on day_of_year
// already matching the date, and write_day_key on day_serial being computed before it. Validation
// rests on days_in_month, which date_valid and through it read_date_text use.
const char* const month_names[13] = {"",          "January ", "February ", "March ",    "April ",
                                     "May ",      "June ",    "July ",     "August ",   "September ",
                                     "October ",  "November ", "December "};

namespace {

// The indices at which the serial counts one day more (every third year).
constexpr int16_t serial_steps[] = {3, 6, 9, 12, 15};

// Weekday of 31 December of the year before each index (0 Saturday).
constexpr int16_t weekday_offsets[17] = {0, 6, 0, 1, 3, 4, 5, 6, 1, 2, 3, 4, 6, 0, 1, 2, 4};

constexpr int16_t month_lengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Weekday names as stem and ending, before the common "day - ".
struct WeekdayName {
  const char* stem;
  const char* ending;
};
constexpr WeekdayName weekday_names[7] = {{"Sat", "ur"}, {"Sun", ""},  {"Mon", ""}, {"Tues", ""},
                                          {"Wed", "nes"}, {"Thur", "s"}, {"Fri", ""}};

// Gives -1 unless both characters are digits; the second is not looked at when the first fails, so
// an empty text is not read past its end.
int16_t two_digits(const char* text) {
  if (text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return -1;
  return static_cast<int16_t>(10 * (text[0] - '0') + (text[1] - '0'));
}

}  // namespace

int16_t days_in_month(int16_t month_number, int16_t index) {
  // The 0 for a bad month or index makes date_valid refuse every day, since no day is both at
  // least 1 and at most 0.
  if (month_number < 1 || month_number > 12 || !year_index_valid(index)) return 0;
  if (month_number == 2 && is_leap_index(index)) return 29;
  return month_lengths[month_number];
}

bool date_valid(int16_t month_number, int16_t day_number, int16_t index) {
  return day_number >= 1 && day_number <= days_in_month(month_number, index);
}

void compute_day_serial() {
  int16_t serial = static_cast<int16_t>((year_index - 1) * 365);
  for (int16_t k : serial_steps) {
    // 1 March 1996 has index 3: 2 * 365 = 730, plus 1 for step 3, plus day 61 of the year gives
    // 792.
    bool passed = year_index > k ||
                  (year_index == k && (month >= 3 || (month == 2 && day == 29)));
    if (passed) ++serial;
  }
  day_serial = static_cast<int16_t>(serial + day_of_year);
}

int16_t compute_weekday() {
  int16_t index = year_index_valid(year_index) ? year_index : FIRST_YEAR_INDEX;
  // 1 January 1994 gives (1 + 6) % 7 = 0, a Saturday. The remainder of a negative sum is negative,
  // hence the correction below.
  int16_t w = static_cast<int16_t>((day_of_year + weekday_offsets[index]) % 7);
  return w < 0 ? static_cast<int16_t>(w + 7) : w;
}

void format_weekday_name(int16_t weekday) {
  const WeekdayName& name = weekday_names[(weekday >= 0 && weekday < 7) ? weekday : 0];
  std::memset(field_buffer, 0, sizeof field_buffer);
  std::strncat(field_buffer, name.stem, sizeof field_buffer - 1);
  std::strncat(field_buffer, name.ending, sizeof field_buffer - 1 - std::strlen(field_buffer));
  std::strncat(field_buffer, "day - ", sizeof field_buffer - 1 - std::strlen(field_buffer));
}

void write_date_text(char* text, int16_t month_number, int16_t day_number, int16_t index) {
  // Index 7 is the year 2000 and gives "00".
  int16_t yy = static_cast<int16_t>((BASE_YEAR + index) % 100);
  text[0] = static_cast<char>('0' + month_number / 10 % 10);
  text[1] = static_cast<char>('0' + month_number % 10);
  text[2] = '-';
  text[3] = static_cast<char>('0' + day_number / 10 % 10);
  text[4] = static_cast<char>('0' + day_number % 10);
  text[5] = '-';
  text[6] = static_cast<char>('0' + yy / 10);
  text[7] = static_cast<char>('0' + yy % 10);
  text[8] = '\0';
}

int16_t read_date_text(const char* text, int16_t* month_number, int16_t* day_number, int16_t* index) {
  if (text[2] != '-' || text[5] != '-') return -1;
  int16_t m = two_digits(text);
  int16_t d = two_digits(text + 3);
  int16_t yy = two_digits(text + 6);
  if (m < 0 || d < 0 || yy < 0) return -1;
  // 94..99 are the indices 1..6, 00..09 the indices 7..16.
  int16_t i = static_cast<int16_t>(text[6] == '0' ? yy + 7 : yy - 93);
  // Years 10 to 93 need no test of their own: 50 becomes index -43, which date_valid refuses. The
  // outputs are written only after this check.
  if (!date_valid(m, d, i)) return -1;
  *month_number = m;
  *day_number = d;
  *index = i;
  return 0;
}

// Leading zeros keep the key at four digits, so 792 becomes "0792" and keys sort as text in number
// order. A negative serial is written as "0000".
void write_day_key(char* key) {
  int16_t serial = day_serial > 0 ? day_serial : 0;
  key[0] = static_cast<char>('0' + serial / 1000 % 10);
  key[1] = static_cast<char>('0' + serial / 100 % 10);
  key[2] = static_cast<char>('0' + serial / 10 % 10);
  key[3] = static_cast<char>('0' + serial % 10);
  key[4] = '\0';
}
