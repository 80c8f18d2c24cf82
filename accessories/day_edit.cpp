// The shared edit loop of the calendar and tickler day screens.
//
// The page's state: it is stored (a record of the day was read or saved) or
// new, and changed or not since then (day_records.h). A line's text is
// stored into the record buffer when the line is left by Enter, Tab, Up,
// a pick, the date heading, F2, F7, F8 or F9 (never by Esc). Leaving a
// changed page by F7, F8 or a stray command key asks whether to save it.
#include "accessories/day_edit.h"

#include <cstring>

#include "accessories/date_model.h"
#include "accessories/day_screens.h"
#include "framework/frame/day_of_year.h"
#include "framework/forms/field_editor.h"
#include "accessories/form_date.h"
#include "framework/windows/header_icons.h"
#include "framework/windows/icons.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/printing.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "framework/frame/text_transform.h"
#include "platform/console.h"
#include "platform/timer.h"

const DayScreen calendar_screen = {&calendar_book, 40, 228, 0, 7777, 7779, 7, 0, 0};
const DayScreen tickler_screen = {&tickler_book, 60, 0, 559, 6666, 6669, 8, 4, 1};

namespace {

constexpr int16_t GO_ON = -1;   // the loop goes on with the next round
constexpr int16_t MSG_QUESTION = 5;
constexpr int16_t NAV_SAVE_OR_EXIT = 81;
constexpr int16_t NAV_YES_NO = 83;
constexpr int16_t NAV_YES = 97;
constexpr int16_t BUSY_SAVING = 1;
constexpr int16_t BUSY_EXPORTING = 5;
constexpr int16_t BUSY_CLOSE = 200;

int16_t page_is_stored(const DayBook* book) { return book->page->loaded_key[0] != '\0' ? 1 : 0; }

void write_report(const DayScreen* s) {
  if (s->tickler)
    write_tickler_report();
  else
    write_calendar_report();
}

// The text of the field into the line, cleaned; the line is redrawn when
// its text changed.
void keep_typed_text(const DayScreen* s, int16_t line) {
  const DayBook* book = s->book;
  char cleaned[TICKLER_LINE_SIZE];
  std::memset(cleaned, 0, sizeof cleaned);
  char typed[FIELD_MAX_CHARS + 1];
  std::memset(typed, 0, sizeof typed);
  std::memcpy(typed, field_buffer, static_cast<size_t>(s->max_chars));
  transform_text(cleaned, typed, 152, book->line_size);
  char* text = day_line(book, line);
  if (std::strncmp(text, cleaned, static_cast<size_t>(book->line_size)) == 0) return;
  std::memcpy(text, cleaned, static_cast<size_t>(book->line_size));
  book->page->changed = 1;
  hide_mouse();
  draw_day_lines(book, static_cast<int16_t>(10 + line));
  show_mouse();
}

int16_t typed_text_differs(const DayScreen* s, int16_t line) {
  return std::strncmp(field_buffer, day_line(s->book, line), static_cast<size_t>(s->max_chars)) != 0 ? 1 : 0;
}

void next_line(const DayScreen* s, int16_t line) {
  current_field = static_cast<int16_t>(line < s->book->line_count ? line + 1 : line);
}

void clear_transfer_words() {
  for (int16_t& order : transfer_order) order = 0;
  marked_line_count = 0;
}

// Stores the page; after a save the busy box shows for a moment.
int16_t save_page(const DayScreen* s) {
  const DayBook* book = s->book;
  if (day_key(book)[0] == '\0') return DAY_SAVED;
  const int16_t stored = store_day_page(book);
  if (stored == 1) return GO_ON;
  if (stored < 0) return DAY_LEFT;
  show_busy_box(BUSY_SAVING, 270, 150);
  play_loading_animation();
  if (s->save_pause > 0) tmr_delay_ticks(s->save_pause);
  show_busy_box(BUSY_CLOSE, 0, 0);
  return DAY_SAVED;
}

int16_t delete_page(const DayScreen* s) {
  run_mode = RUN_MODE_DELETE;
  nav_code = NAV_YES_NO;
  show_message(MSG_QUESTION);
  if (nav_code != NAV_YES) {
    run_mode = RUN_MODE_EDIT;
    return GO_ON;
  }
  clear_work_area(7, 1);
  show_busy_box(BUSY_SAVING, 270, 150);
  play_loading_animation();
  const int16_t deleted = delete_day_page(s->book);
  if (s->save_pause > 0) tmr_delay_ticks(s->save_pause);
  show_busy_box(BUSY_CLOSE, 0, 0);
  return deleted < 0 ? DAY_LEFT : DAY_SAVED;
}

void export_page(const DayScreen* s) {
  run_mode = RUN_MODE_EXPORT;
  show_busy_box(BUSY_EXPORTING, 0, 0);
  write_report(s);
  tmr_delay_ticks(18);
  show_busy_box(BUSY_CLOSE, 0, 0);
  run_mode = RUN_MODE_EDIT;
}

// F2 after the printer icon: the printer is checked, the page printed, and
// editing goes on.
void print_from_icon(const DayScreen* s) {
  if (check_printer_before_print(s->report) == 0) write_report(s);
  hide_mouse();
  draw_printer_icon(printer_icon_state, 485, 58);
  show_mouse();
  print_from_screen = 0;
  run_mode = RUN_MODE_EDIT;
}

// Asks Save or Exit when the page (or the line being typed) changed, or by
// the cursor rule of the previous and next day keys. GO_ON: go on leaving;
// otherwise the result of the save that was not completed.
int16_t save_before_leaving(const DayScreen* s, int16_t line, int16_t cursor_rule) {
  const DayBook* book = s->book;
  const int16_t asked_by_cursor =
      cursor_rule && line > 1 && day_lines_hold_text(book, 1, static_cast<int16_t>(line + 1));
  if (!book->page->changed && !typed_text_differs(s, line) && !asked_by_cursor) return GO_ON;
  nav_code = NAV_SAVE_OR_EXIT;
  show_message(MSG_QUESTION);
  if (nav_code != NAV_YES) return GO_ON;
  keep_typed_text(s, line);
  const int16_t saved = save_page(s);
  return saved == DAY_SAVED ? GO_ON : (saved == GO_ON ? DAY_STRAY : saved);
}

// F7 or F8: one day back or on, asking first whether to save.
int16_t step_day(const DayScreen* s, int16_t line, uint8_t key) {
  const int16_t forward = key == KEY_F8;
  const int16_t at_start = year_index == FIRST_YEAR_INDEX && day_of_year == 1;
  const int16_t at_end = year_index == LAST_YEAR_INDEX && month == 12 && day == 31;
  if ((forward && at_end) || (!forward && at_start)) {
    con_bell();
    return GO_ON;
  }
  keep_typed_text(s, line);
  const int16_t saved = save_before_leaving(s, line, 1);
  if (saved == DAY_STRAY) return GO_ON;
  if (saved != GO_ON) return saved;
  day_of_year = static_cast<int16_t>(day_of_year + (forward ? 1 : -1));
  day_of_year_to_date();
  compute_day_of_year();
  return DAY_MOVED;
}

// F9: the end of a marking (the marked lines go to the transfer slots), the
// placing of the waiting texts, or the reset after a dropped pick.
int16_t transfer_key(const DayScreen* s, int16_t line) {
  const DayBook* book = s->book;
  if (event_transfer_state == s->choosing_state) {
    hide_mouse();
    draw_day_lines(book, 1);
    show_mouse();
    clear_transfer_words();
    event_transfer_state = 0;
    book->page->changed = 1;
    return GO_ON;
  }
  if (event_transfer_state != s->picking_state) {
    event_transfer_state = 0;
    marked_line_count = 0;
    return GO_ON;
  }
  keep_typed_text(s, line);
  int16_t copied = 0;
  for (int16_t l = 1; l <= book->line_count; ++l) {
    const int16_t n = transfer_order[l];
    if (n <= 0 || n > 16) continue;
    NameSlot& slot = name_slots[n - 1];
    std::memset(slot.name, 0, sizeof slot.name);
    std::memcpy(slot.name, day_line(book, l), static_cast<size_t>(book->line_size - 1));
    if (slot.name[0] != '\0') ++copied;
  }
  std::memcpy(help_screen_id, pick_help_screen_id, sizeof help_screen_id);
  if (copied > 0) {
    clear_day_lines(book);
    for (int16_t& order : transfer_order) order = 0;
    hide_mouse();
    clear_work_area(7, 1);
    run_mode = RUN_MODE_EVENT_TRANSFER;
    event_transfer_state = s->choosing_state;
    return DAY_TRANSFER;
  }
  show_transfer_message(3);
  hide_mouse();
  for (int16_t l = 1; l <= book->line_count; ++l)
    if (transfer_order[l] > 0) draw_day_lines(book, static_cast<int16_t>(10 + l));
  draw_event_button(0);
  show_mouse();
  clear_transfer_words();
  event_transfer_state = 0;
  return GO_ON;
}

// One command key that ended the field.
int16_t command(const DayScreen* s, int16_t line, uint8_t key) {
  const DayBook* book = s->book;
  if (key == KEY_ESC) {
    marked_line_count = 0;
    return DAY_LEFT;
  }
  if (key == KEY_F2 && run_mode == RUN_MODE_PRINT) {
    print_from_icon(s);
    return GO_ON;
  }
  if (key == KEY_F2) {
    keep_typed_text(s, line);
    return save_page(s);
  }
  if (key == KEY_F1 && page_is_stored(book)) return delete_page(s);
  if (key == KEY_F4 && page_is_stored(book)) {
    export_page(s);
    return GO_ON;
  }
  const int16_t saved = save_before_leaving(s, line, 0);
  if (saved == DAY_STRAY) return GO_ON;
  return saved == GO_ON ? DAY_STRAY : saved;
}

int16_t one_round(const DayScreen* s) {
  const DayBook* book = s->book;
  if (current_field < 1 || current_field > book->line_count) current_field = 1;
  const int16_t line = current_field;
  char* text = day_line(book, line);
  run_mode = (page_is_stored(book) || text[0] != '\0') ? RUN_MODE_EDIT : RUN_MODE_NEW;
  std::memset(field_buffer, 0, sizeof field_buffer);
  std::memcpy(field_buffer, text, static_cast<size_t>(book->line_size - 1));
  const int16_t x = day_line_x(book, line);
  const int16_t right = s->right_x != 0 ? s->right_x : static_cast<int16_t>(x + s->right_from_x);
  prev_field_request = 0;
  edit_field(s->max_chars, x, day_line_y(book, line), right);

  if (prev_field_request == 5) {
    prev_field_request = 0;
    keep_typed_text(s, line);
    change_form_date();
    if (s->tickler) date_heading_width = build_tickler_header(0);
    if (*book->date_moved == 1) book->page->changed = 1;
    return GO_ON;
  }
  const uint8_t key = command_key;
  const int16_t choosing = event_transfer_state == s->choosing_state;
  if (key == KEY_F9 && (field_exit_code == EXIT_COMMAND || event_transfer_state == 99 || choosing))
    return transfer_key(s, line);
  if (field_exit_code == EXIT_COMMAND && (key == KEY_F7 || key == KEY_F8)) return step_day(s, line, key);
  if (field_exit_code == EXIT_PICKED) {
    keep_typed_text(s, line);
    current_field = picked_field;
    return GO_ON;
  }
  if (field_exit_code == EXIT_NOTHING_TYPED) {
    next_line(s, line);
    return GO_ON;
  }
  if (prev_field_request == 1) {
    prev_field_request = 0;
    keep_typed_text(s, line);
    current_field = static_cast<int16_t>(line > 1 ? line - 1 : 1);
    return GO_ON;
  }
  if (field_exit_code == EXIT_ACCEPTED) {
    keep_typed_text(s, line);
    next_line(s, line);
    return GO_ON;
  }
  return command(s, line, key);
}

}  // namespace

int16_t run_day_edit_loop(const DayScreen* s) {
  current_field = 1;
  for (;;) {
    const int16_t result = one_round(s);
    if (result != GO_ON) return result;
  }
}

int16_t read_day_page(const DayScreen* s) {
  const DayBook* book = s->book;
  static char stored[sizeof(CalendarRecord)];
  const int16_t entering = run_mode == RUN_MODE_NEW || run_mode == RUN_MODE_EVENT_TRANSFER;
  const int16_t keep_mode = run_mode;
  *book->date_moved = 0;
  const int16_t found = find_day_page(book, stored);
  if (found < 0) return -1;
  int16_t read = found;
  if (found == 1 && entering) {
    ask_edit_existing(book->edit_existing_kind);
    read = run_mode == RUN_MODE_EDIT ? 1 : 0;
    run_mode = keep_mode;
  }
  if (read) {
    std::memcpy(book->record, stored, book->file->record_size);
  } else {
    clear_day_lines(book);
  }
  note_page_loaded(book, read);
  if (event_transfer_state == s->choosing_state)
    for (int16_t line = 1; line <= book->line_count; ++line)
      line_marks[line - 1] = day_line(book, line)[0] != '\0' ? '1' : '0';
  if (run_mode != RUN_MODE_PRINT && run_mode != RUN_MODE_EVENT_TRANSFER)
    run_mode = read ? RUN_MODE_EDIT : RUN_MODE_NEW;
  return 0;
}
