// The delivered help file TRVHELP.TDB (index TRVHELP.TDX), made from its
// readable source (data/help_texts.txt). The source holds one block per help
// id:
//
//   @078 anything after the id is a note for the reader
//   100 Sales Cycle Plan Select Customer Menu
//   000 Every plan of a customer is listed here ...
//   2w1 F10 - Shows these help screens.
//   900
//
// A block starts with "@" and the three digits of its help id; each of its
// lines is a line code of three characters (kind, modifier, key), a blank
// and the line's text of up to 80 characters. Lines that start with "#" and
// empty lines are passed over. A source with a fault makes no file at all.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "data/data_tool.h"
#include "engine/keyed_db.h"

namespace {

bool is_digits(const std::string& s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

// One line of a block into the record; an empty text when it is good.
std::string add_line(const std::string& line, int* count, HelpRecord* record) {
  if (line.size() < 3 || (line.size() > 3 && line[3] != ' ')) return "is no line code and text";
  if (*count >= HELP_LINES) return "is one line more than a help record holds (30)";
  const std::string text = line.size() > 4 ? line.substr(4) : "";
  if (text.size() > HELP_TEXT_SIZE - 1) return "has a text longer than 80 characters";
  std::memcpy(record->codes[*count], line.data(), 3);
  std::memcpy(record->texts[*count], text.data(), text.size());
  ++*count;
  return "";
}

}  // namespace

int read_help_source(const char* path, std::vector<HelpRecord>* records) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", path);
    return -1;
  }
  std::string line;
  int number = 0, faults = 0, count = 0;
  HelpRecord* current = nullptr;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::string fault;
    if (line[0] == '@') {
      const std::string id = line.substr(1, 3);
      if (id.size() != 3 || !is_digits(id) || (line.size() > 4 && line[4] != ' ')) {
        fault = "names no help id of three digits";
      } else {
        for (const HelpRecord& r : *records)
          if (std::strcmp(r.key, id.c_str()) == 0) fault = "repeats the help id " + id;
      }
      if (fault.empty()) {
        records->push_back(HelpRecord{});
        current = &records->back();
        std::memcpy(current->key, id.c_str(), 4);
        count = 0;
      }
    } else if (current == nullptr) {
      fault = "stands before the first help id";
    } else {
      fault = add_line(line, &count, current);
    }
    if (!fault.empty()) {
      std::fprintf(stderr, "%s:%d: the line %s\n", path, number, fault.c_str());
      ++faults;
    }
  }
  return faults == 0 ? 0 : -1;
}

int make_help_file(const std::vector<HelpRecord>& records) {
  if (delivered_file_present(HELP_FILE, HELP_INDEX_FILE)) return 0;
  if (kdb_create(HELP_FILE, sizeof(HelpRecord), HELP_FIELD_COUNT, HELP_FIELDS) != 0 ||
      write_delivered_records(HELP_FILE, HELP_FIELD_COUNT, HELP_FIELDS, records.data(), sizeof(HelpRecord),
                              records.size()) != 0) {
    std::fprintf(stderr, "%s: not made (error word %d)\n", HELP_FILE, error_word);
    remove_delivered_file(HELP_FILE, HELP_INDEX_FILE);
    return -1;
  }
  return 0;
}
