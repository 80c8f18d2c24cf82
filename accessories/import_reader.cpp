// Reading one line of an import file into a page's record buffer: '|'
// separates the fields, field 0 is the date, then the page's lines; every
// field keeps its first characters up to its size and the rest is skipped.
#include <cstring>

#include "accessories/import.h"

const ImportLayout calendar_import_layout = {sizeof(CalendarRecord), CALENDAR_LINES, CALENDAR_LINE_SIZE - 1};
const ImportLayout tickler_import_layout = {sizeof(TicklerRecord), TICKLER_LINES, TICKLER_LINE_SIZE - 1};

namespace {

// The next character of the line; a carriage return right before a line feed
// is dropped, so that a DOS line end reads as a line feed.
int next_char(FILE* file) {
  int c = std::fgetc(file);
  if (c != '\r') return c;
  int after = std::fgetc(file);
  if (after == '\n') return '\n';
  if (after != EOF) std::ungetc(after, file);
  return c;
}

}  // namespace

void clear_import_record(uint8_t* record, const ImportLayout* layout) {
  std::memset(record, 0, static_cast<size_t>(layout->record_size));
}

int16_t read_import_line(FILE* file, uint8_t* record, const ImportLayout* layout) {
  int c = next_char(file);
  if (c == '\n' || c == EOF) return 0;
  int field = 0;
  int used = 0;
  for (; c != '\n' && c != EOF; c = next_char(file)) {
    if (c == '|') {
      ++field;
      used = 0;
      continue;
    }
    if (field == 0) {
      if (used < IMPORT_DATE_CHARS) record[IMPORT_DATE_OFFSET + used++] = static_cast<uint8_t>(c);
    } else if (field <= layout->line_count && used < layout->line_chars) {
      int line_at = IMPORT_LINES_OFFSET + (field - 1) * (layout->line_chars + 1);
      record[line_at + used++] = static_cast<uint8_t>(c);
    }
  }
  return 1;
}
