// The calendar and tickler pages: reading a day's page, storing and
// deleting it.
// A file is open only inside one routine call; a replace is a delete of the
// stored record followed by an insert, and the deleted record is put back
// when the insert fails before anything was written.
#include "accessories/day_records.h"

#include <cstring>

#include "framework/frame/frame.h"
#include "framework/frame/lock_retry.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"

namespace {

// Reads, stores and deletes one day's page through a DayBook, which lets the same code serve both
// files. The caller puts key and date text into the book's record first; the file is then opened,
// locked, searched by key and closed within the call. A page state per book remembers which stored
// day the page was loaded from. Storing uses it to tell the page's own record from a foreign one
// and to remove the old day after a move, so note_page_loaded has to follow a load.
DayPageState calendar_page;
DayPageState tickler_page;

constexpr int16_t MSG_REPLACE_SCHEDULE = 650;
constexpr int16_t NAV_YES_NO = 83;
constexpr int16_t NAV_YES = 97;

// The largest record of the two, for a stored record read aside.
constexpr int DAY_RECORD_MAX = sizeof(CalendarRecord);

// Compares the eight date characters without the NUL. A matching key alone is not taken as the
// same day.
int16_t date_is(const char* stored_date, const char* date) {
  return std::strncmp(stored_date, date, DATE_TEXT_SIZE - 1) == 0 ? 1 : 0;
}

int16_t close_day_file(const DayBook* book, KeyedDb* db) {
  if (kdb_close(db) != 0) return fail_day_db(book, book->file->close_error);
  return 0;
}

// The error box after the file is closed (a failed close is not reported
// twice).
int16_t close_and_fail(const DayBook* book, KeyedDb* db, int16_t code) {
  // The close may change error_word, so the code of the step that failed is put back before the
  // error is shown.
  const int16_t code_word = error_word;
  kdb_close(db);
  error_word = code_word;
  return fail_day_db(book, code);
}

// Opens the file for a change, creating it when it does not exist.
KeyedDb* open_for_change(const DayBook* book) {
  KeyedDb* db = kdb_open(book->file->data_name, "r+", DAY_FIELD_COUNT, book->file->fields);
  if (db != nullptr) return db;
  // A missing file is the one open error that leads to a new file; after others, creating is not
  // tried.
  if (error_word != ERR_NO_FILE) {
    fail_day_db(book, book->dbe_open);
    return nullptr;
  }
  show_message(book->msg_creating);
  const int16_t made = kdb_create(book->file->data_name, book->file->record_size, DAY_FIELD_COUNT,
                                  book->file->fields);
  if (made == 0) db = kdb_open(book->file->data_name, "r+", DAY_FIELD_COUNT, book->file->fields);
  // The creating message is taken down before a possible error box. If the create failed, db is
  // still null and the caller gets nullptr.
  show_message(MSG_CLOSE);
  if (made != 0)
    fail_day_db(book, book->dbe_create);
  else if (db == nullptr)
    fail_day_db(book, book->dbe_open);
  return db;
}

// The record under `key`: 1 read into `out`, 0 none, -1 search failure.
int16_t read_under_key(KeyedDb* db, const char* key, char* out) {
  // The find also makes the record current, and the kdb_delete calls after this routine rely on
  // that.
  const int16_t found = kdb_find_by_key(db, 0, key);
  if (found != 1) return found;
  return kdb_get_record(db, out) == 0 ? 1 : -1;
}

int16_t ask_yes(int16_t code) {
  // The answer comes back in the same word that names the question, so anything but NAV_YES counts
  // as no.
  nav_code = NAV_YES_NO;
  show_message(code);
  return nav_code == NAV_YES ? 1 : 0;
}

// Removes the record the page was loaded from after the page moved to
// another date, when that record is still the loaded day's page.
int16_t remove_moved_from(const DayBook* book, KeyedDb* db, char* scratch) {
  const DayPageState* page = book->page;
  if (*book->date_moved != 1 || page->loaded_key[0] == '\0') return 0;
  // With the key unchanged, the record found would be the one just inserted, and deleting it would
  // lose the page.
  if (std::strncmp(page->loaded_key, day_key(book), DAY_KEY_SIZE) == 0) return 0;
  const int16_t found = read_under_key(db, page->loaded_key, scratch);
  if (found < 0) return -1;
  if (found == 1 && date_is(scratch + DAY_KEY_SIZE, page->loaded_date) && kdb_delete(db) != 0) return -1;
  return 0;
}

}  // namespace

const DayBook calendar_book = {
    &day_files[DAY_KIND_CALENDAR], reinterpret_cast<char*>(&calendar_record), CALENDAR_LINES,
    CALENDAR_LINE_SIZE, 1, PROGRAM_CALENDAR, 7, 47, 36, 2, &calendar_date_moved,
    &calendar_page,
};

const DayBook tickler_book = {
    &day_files[DAY_KIND_TICKLER], reinterpret_cast<char*>(&tickler_record), TICKLER_LINES,
    TICKLER_LINE_SIZE, 0, PROGRAM_TICKLER, 8, 48, 37, 5, &tickler_date_moved,
    &tickler_page,
};

char* day_key(const DayBook* book) { return book->record; }

char* day_date_text(const DayBook* book) { return book->record + DAY_KEY_SIZE; }

char* day_line(const DayBook* book, int16_t line) {
  if (line < 1) line = 1;
  if (line > book->line_count) line = book->line_count;
  return book->record + DAY_KEY_SIZE + DATE_TEXT_SIZE + (line - 1) * book->line_size;
}

void clear_day_lines(const DayBook* book) {
  // The lines lie together at the end of the record, so one fill clears them (16 * 41 = 656 bytes
  // for the calendar) and leaves key and date alone.
  std::memset(day_line(book, 1), 0, static_cast<size_t>(book->line_count * book->line_size));
}

int16_t day_lines_hold_text(const DayBook* book, int16_t from, int16_t to) {
  for (int16_t line = from; line <= to && line <= book->line_count; ++line)
    if (day_line(book, line)[0] != '\0') return 1;
  return 0;
}

int16_t fail_day_db(const DayBook* book, int16_t code) {
  show_db_error(code);
  if (accessory_active[book->accessory] == 0) return_to_shell_from_module(1);
  // The fixed -1 lets callers return this call's result directly as their own failure.
  return -1;
}

// A file that does not exist counts as no page. The buffer passed as out must not be the book's
// own record: the date check would then compare the text with itself. It may be overwritten even
// when 0 is returned, since a record with another date is read before it is turned down.
int16_t find_day_page(const DayBook* book, char* out) {
  KeyedDb* db = kdb_open(book->file->data_name, "r", DAY_FIELD_COUNT, book->file->fields);
  if (db == nullptr) return error_word == ERR_NO_FILE ? 0 : fail_day_db(book, book->dbe_open);
  if (lock_with_retry(db, LOCK_READ_ALT) != 0) return close_and_fail(book, db, book->file->lock_error);
  const int16_t found = read_under_key(db, day_key(book), out);
  if (found < 0) return close_and_fail(book, db, DBE_SEARCH);
  if (close_day_file(book, db) != 0) return -1;
  return (found == 1 && date_is(out + DAY_KEY_SIZE, day_date_text(book))) ? 1 : 0;
}

void note_page_loaded(const DayBook* book, int16_t stored) {
  DayPageState* page = book->page;
  // Zeroing first ends both texts with a NUL and leaves loaded_key empty for a new page, which the
  // store routine reads as nothing loaded.
  std::memset(page, 0, sizeof(*page));
  if (!stored) return;
  std::memcpy(page->loaded_key, day_key(book), DAY_KEY_SIZE - 1);
  std::memcpy(page->loaded_date, day_date_text(book), DATE_TEXT_SIZE - 1);
}

// Returns 0 when stored, 1 when the user keeps the page already on file, and -1 after an error.
int16_t store_day_page(const DayBook* book) {
  KeyedDb* db = open_for_change(book);
  if (db == nullptr) return -1;
  if (lock_with_retry(db, LOCK_WRITE_ALT) != 0) return close_and_fail(book, db, book->file->lock_error);
  static char stored[DAY_RECORD_MAX];
  const int16_t found = read_under_key(db, day_key(book), stored);
  if (found < 0) return close_and_fail(book, db, DBE_SEARCH);
  const DayPageState* page = book->page;
  if (found == 1) {
    // A page loaded from this very day replaces its record without a question. If it was moved
    // from day 0100 to 0105 and 0105 has a page, the keys differ and the user is asked.
    const int16_t own = page->loaded_key[0] != '\0' &&
                        std::strncmp(page->loaded_key, day_key(book), DAY_KEY_SIZE) == 0 &&
                        date_is(stored + DAY_KEY_SIZE, page->loaded_date);
    if (!own && !ask_yes(MSG_REPLACE_SCHEDULE)) {
      if (close_day_file(book, db) != 0) return -1;
      return 1;
    }
    // The key field is unique, so the old record has to go before the new one can be inserted.
    if (kdb_delete(db) != 0) return close_and_fail(book, db, DBE_INSERT);
  }
  if (kdb_insert(db, book->record) != 0) {
    const int16_t code = error_word;
    const int16_t nothing_written = code == KDB_ERR_DUPLICATE || code == KDB_ERR_INTERNAL || code == ERR_NO_MEMORY;
    // After other errors the insert may have written something, so the old record is not put back.
    // This second insert can change error_word, hence the restore below.
    if (found == 1 && nothing_written) kdb_insert(db, stored);
    error_word = code;
    return close_and_fail(book, db, DBE_INSERT);
  }
  // The old day goes after the new one is stored, so a failed insert leaves it on file. The
  // scratch buffer may be reused now because the replaced record is no longer needed.
  if (remove_moved_from(book, db, stored) != 0) return close_and_fail(book, db, DBE_SEARCH);
  if (close_day_file(book, db) != 0) return -1;
  // From here the page counts as loaded from its present day, so saving it again asks nothing.
  note_page_loaded(book, 1);
  *book->date_moved = 0;
  return 0;
}

int16_t delete_day_page(const DayBook* book) {
  KeyedDb* db = kdb_open(book->file->data_name, "r+", DAY_FIELD_COUNT, book->file->fields);
  if (db == nullptr) return error_word == ERR_NO_FILE ? 0 : fail_day_db(book, book->dbe_open);
  if (lock_with_retry(db, LOCK_WRITE_ALT) != 0) return close_and_fail(book, db, book->file->lock_error);
  static char stored[DAY_RECORD_MAX];
  const int16_t found = read_under_key(db, day_key(book), stored);
  if (found < 0) return close_and_fail(book, db, DBE_SEARCH);
  // A record whose date text differs is left on file and the call still returns 0, as it does when
  // there is none.
  if (found == 1 && date_is(stored + DAY_KEY_SIZE, day_date_text(book)) && kdb_delete(db) != 0)
    return close_and_fail(book, db, DBE_INSERT);
  if (close_day_file(book, db) != 0) return -1;
  // The record buffer keeps its text, but a later save treats it as a new page.
  note_page_loaded(book, 0);
  return 0;
}

