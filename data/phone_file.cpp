// The delivered phone list: PHONE.TDB (index PHONE.TDX) made from a plain
// text list, one person a line, the five fields separated by '|':
//   Name|Title|Company|Phone Number|FAX Number
// The Name is the key ("Surname First names"; the list shows the first word
// last) and must be there and unique. Blank lines are passed over. A list
// with a fault makes no file at all.
#include "data/data_tool.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "accessories/phone_list.h"
#include "engine/keyed_db.h"

namespace {

struct FieldLimit {
  const char* name;
  size_t offset, size;
};

const FieldLimit LIMITS[PHONE_FIELD_COUNT] = {
    {"Name", offsetof(PhoneRecord, name), PHONE_NAME_SIZE},
    {"Title", offsetof(PhoneRecord, title), PHONE_TITLE_SIZE},
    {"Company", offsetof(PhoneRecord, company), PHONE_COMPANY_SIZE},
    {"Phone Number", offsetof(PhoneRecord, phone), PHONE_NUMBER_SIZE},
    {"FAX Number", offsetof(PhoneRecord, fax), PHONE_NUMBER_SIZE},
};

// One line into a record; an empty text when it is good, else what is wrong.
std::string parse_line(const std::string& line, PhoneRecord* record) {
  std::memset(record, 0, sizeof *record);
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t bar = line.find('|', start);
    fields.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  if (fields.size() != PHONE_FIELD_COUNT)
    return "has " + std::to_string(fields.size()) + " fields, not 5 separated by '|'";
  if (fields[0].empty()) return "has no Name";
  for (int i = 0; i < PHONE_FIELD_COUNT; ++i) {
    if (fields[i].size() >= LIMITS[i].size)
      return "has a " + std::string(LIMITS[i].name) + " longer than " + std::to_string(LIMITS[i].size - 1) +
             " characters";
    std::memcpy(reinterpret_cast<char*>(record) + LIMITS[i].offset, fields[i].data(), fields[i].size());
  }
  return "";
}

}  // namespace

int read_phone_list(const char* path, std::vector<PhoneRecord>* records) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", path);
    return -1;
  }
  std::string line;
  int number = 0;
  int faults = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    PhoneRecord record;
    std::string fault = parse_line(line, &record);
    for (const PhoneRecord& other : *records)
      if (fault.empty() && std::strcmp(other.name, record.name) == 0) fault = "repeats the Name " + line.substr(0, line.find('|'));
    if (!fault.empty()) {
      std::fprintf(stderr, "%s:%d: the line %s\n", path, number, fault.c_str());
      ++faults;
      continue;
    }
    records->push_back(record);
  }
  return faults == 0 ? 0 : -1;
}

int make_phone_file(const std::vector<PhoneRecord>& records) {
  if (delivered_file_present(PHONE_FILE, PHONE_INDEX_FILE)) {
    std::fprintf(stderr, "%s: already there, left as it is\n", PHONE_FILE);
    return 0;
  }
  if (kdb_create(PHONE_FILE, sizeof(PhoneRecord), PHONE_FIELD_COUNT, PHONE_FIELDS) != 0 ||
      write_delivered_records(PHONE_FILE, PHONE_FIELD_COUNT, PHONE_FIELDS, records.data(), sizeof(PhoneRecord),
                              records.size()) != 0) {
    std::fprintf(stderr, "%s: not made (error word %d)\n", PHONE_FILE, error_word);
    remove_delivered_file(PHONE_FILE, PHONE_INDEX_FILE);
    return -1;
  }
  return 0;
}
