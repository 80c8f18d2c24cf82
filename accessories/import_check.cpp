// The checks of the import: the typed file name, the file itself, and the
// date of each imported line.
#include <cstring>

#include "accessories/import.h"
#include "platform/dos_file.h"

namespace {

bool is_name_char(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return c != '\0' && std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

// The length of the run of name characters at text.
int name_run(const char* text) {
  int n = 0;
  while (is_name_char(text[n])) ++n;
  return n;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool import_name_is_valid(const char* name) {
  int base = name_run(name);
  if (base < 1 || base > 8) return false;
  if (name[base] == '\0') return true;
  if (name[base] != '.') return false;
  int ext = name_run(name + base + 1);
  return ext >= 1 && ext <= 3 && name[base + 1 + ext] == '\0';
}

bool import_file_readable(const char* name) {
  FILE* file = dos_fopen(name, "r");
  if (file == nullptr) return false;
  std::fgetc(file);   // a folder opens, but reading it fails
  bool readable = std::ferror(file) == 0;
  std::fclose(file);
  return readable;
}

bool import_date_is_valid(const char* date) {
  if (!is_digit(date[0]) || !is_digit(date[1])) return false;
  int month = (date[0] - '0') * 10 + (date[1] - '0');
  if (month < 1 || month > 12) return false;
  if (date[3] < '0' || date[3] > '3' || !is_digit(date[4])) return false;
  int day = (date[3] - '0') * 10 + (date[4] - '0');
  if (day == 0 || date[2] != '-' || date[5] != '-') return false;

  char tens = date[6];
  char units = date[7];
  if (tens == '9') {
    if (units < '4' || units > '9') return false;
  } else if (tens == '0') {
    if (!is_digit(units)) return false;
  } else {
    return false;
  }

  if (month == 2) {
    bool leap = (tens == '9' && units == '6') || (tens == '0' && (units == '0' || units == '4' || units == '8'));
    if (day > 29 || (day == 29 && !leap)) return false;
  }
  bool short_month = month == 4 || month == 6 || month == 9 || month == 11;
  if (day > 31 || (day == 31 && short_month)) return false;
  return true;
}
