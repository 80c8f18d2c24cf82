// The two logs of an import: DUPREC.LOG for lines whose date has a stored
// page already, BADREC.LOG for lines whose date is not valid. Each is
// created anew with its header when an import starts and gets one entry per
// rejected line: three blanks, the date, "|", each line of the page followed
// by "|", and two line ends; every text stops at its first character that
// is not printable.
#include <cstdio>

#include "accessories/import.h"
#include "platform/dos_file.h"

namespace {

struct ImportLog {
  const char* file;
  int blanks;
  const char* title;
};

const ImportLog logs[2] = {
    {"BADREC.LOG", 35, "Bad Record Log"},
    {"DUPREC.LOG", 32, "Duplicate Record Log"},
};

void put_printable(FILE* log, const uint8_t* text, int limit) {
  for (int i = 0; i < limit && text[i] >= 0x20 && text[i] <= 0x7E; ++i) std::fputc(text[i], log);
}

}  // namespace

void start_import_logs() {
  for (const ImportLog& l : logs) {
    FILE* log = dos_fopen(l.file, "w");
    if (log == nullptr) continue;
    std::fprintf(log, "\n\n%*s%s\n\n\n\n", l.blanks, "", l.title);
    std::fclose(log);
  }
}

int16_t log_import_record(int16_t duplicate, const uint8_t* record, const ImportLayout* layout) {
  FILE* log = dos_fopen(logs[duplicate ? 1 : 0].file, "a");
  if (log == nullptr) return -1;
  std::fputs("   ", log);
  put_printable(log, record + IMPORT_DATE_OFFSET, IMPORT_DATE_CHARS);
  std::fputc('|', log);
  for (int line = 0; line < layout->line_count; ++line) {
    put_printable(log, record + IMPORT_LINES_OFFSET + line * (layout->line_chars + 1), layout->line_chars);
    std::fputc('|', log);
  }
  std::fputs("\n\n", log);
  return std::fclose(log) == 0 ? 0 : -1;
}
