// The picture of the date lists: the title, and the filling of the sixteen
// entries of the group shown, each drawn as its long date.
#include <cstdio>
#include <cstring>

#include "accessories/date_list.h"
#include "accessories/day_files.h"
#include "framework/frame/frame.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/run_state.h"
#include "framework/menus/list_bars.h"
#include "framework/menus/list_screen.h"
#include "framework/windows/icons.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace {

// Shows one group of up to sixteen dates from a day file. The fill opens and locks the file, walks
// its records in key order to the group wanted, and copies each date text into name_slots before
// drawing it as a long date. The slots keep their texts after the return, so a later pick reads
// them and not the file. Every failed fill ends in end_list, which sets the run mode that makes
// the caller leave.
constexpr int16_t DBE_SEARCH = 100;

void entry_style() {
  txt_set_font(font_hlv13);
  txt_set_spacing(1);
  txt_set_face(33);
  txt_set_colors(5, 15);
  txt_set_align(TXT_LEFT, TXT_TOP);
}

// Entries run across, then down: entry 5 is odd, so it stands at x 350, y 111 + 17 * 2 = 145.
int16_t entry_x(int16_t n) { return n % 2 == 0 ? 85 : 350; }

int16_t entry_y(int16_t n) { return static_cast<int16_t>(111 + 17 * (n / 2)); }

void end_list(const DayFile& file) {
  run_mode = RUN_MODE_LEAVE;
  end_day_file_work(file);
}

// Closes the file before the message and returns -1, so a caller can return its result directly.
int16_t fail(KeyedDb* db, const DayFile& file, int16_t code) {
  kdb_close(db);
  show_db_error(code);
  end_list(file);
  return -1;
}

}  // namespace

bool long_date_of(const char* date_text, char* text, int size) {
  int16_t m, d, index;
  if (read_date_text(date_text, &m, &d, &index) != 0) return false;
  // The format puts no space between month and day, so the month name must bring its own.
  std::snprintf(text, static_cast<size_t>(size), "%s%d, %d", month_names[m], d, BASE_YEAR + index);
  return true;
}

int16_t draw_date_list_entry(int16_t entry, int16_t x, int16_t y, int16_t group, int16_t shown_group) {
  if (entry < 0 || entry > 15 || group != shown_group) return 0;
  char text[40];
  // A text that names no day is drawn as it stands, at most eight characters.
  if (!long_date_of(name_slots[entry].second, text, sizeof text)) {
    std::snprintf(text, sizeof text, "%.8s", name_slots[entry].second);
  }
  txt_draw(x, y, text);
  return 0;
}

void draw_date_list_title(int16_t kind) {
  char title[64];
  std::snprintf(title, sizeof title, "%s%sSelect Date Menu ", run_mode == RUN_MODE_PRINT ? " Print " : " Edit ",
                kind == DAY_KIND_TICKLER ? "Activity Tickler " : "Calendar ");
  draw_list_screen_header(title, 320);
}

int16_t fill_date_list(const DayFile& file, int32_t count) {
  KeyedDb* db = kdb_open(file.data_name, "r", DAY_FIELD_COUNT, file.fields);
  if (db == nullptr) {
    // A file that is there but cannot be read is not a file without dates.
    if (error_word == ERR_NO_FILE) show_message(file.none_on_file);
    else show_db_error(file.open_error);
    end_list(file);
    return -1;
  }
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) return fail(db, file, file.lock_error);
  if (kdb_record_count(db) == 0) {
    kdb_close(db);
    show_message(file.none_on_file);
    end_list(file);
    return -1;
  }
  list_scroll_bar(count);
  // Emptying all sixteen slots first keeps a short last group from offering dates of the group
  // shown before.
  for (int16_t n = 0; n < 16; ++n) {
    std::memset(name_slots[n].second, 0, sizeof name_slots[n].second);
    paint_fill(15, entry_x(n), entry_y(n), entry_x(n) + 206, entry_y(n) + 12);
  }
  // Groups count from 1: group 3 skips 32 records.
  int32_t skip = 16 * (shown_list_group() - 1);
  // A step of 1 means a record is at hand, a negative one an error; any other value ends the loops
  // quietly.
  int16_t step = day_file_first(db);
  for (int32_t n = 0; step == 1 && n < skip; ++n) step = day_file_next(db);
  entry_style();
  for (int16_t n = 0; step == 1 && n < 16; ++n) {
    char* text = name_slots[n].second;
    if (kdb_get_field(db, DAY_FIELD_DATE, text) != 0) {
      step = -1;
      break;
    }
    text[DATE_TEXT_SIZE - 1] = '\0';
    draw_date_list_entry(n, entry_x(n), entry_y(n), 0, 0);
    step = day_file_next(db);
  }
  // Catches a failed first, next or field read alike; entries already drawn stay on the screen.
  if (step < 0) return fail(db, file, DBE_SEARCH);
  if (kdb_close(db) != 0) {
    show_db_error(file.close_error);
    end_list(file);
    return -1;
  }
  tmr_delay_ticks(4);
  return 0;
}

int16_t fill_calendar_date_list(int16_t, int16_t) {
  return fill_date_list(day_files[DAY_KIND_CALENDAR], count_calendar_records());
}
