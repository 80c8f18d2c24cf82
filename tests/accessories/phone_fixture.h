// Helpers of the phone accessory tests: PHONE.TDB made in the scratch
// directory from a list of people, and the run state the accessory finds
// when it is opened over a planner form.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "accessories/phone_list.h"
#include "data/data_tool.h"
#include "framework/frame/params.h"
#include "tests/framework/forms_fixture.h"

namespace phone_test {

namespace fs = std::filesystem;

struct Person {
  const char* name;
  const char* phone;
  const char* company = "";
};

inline void remove_phone_file() {
  for (const char* f : {PHONE_FILE, PHONE_INDEX_FILE}) {
    fs::path p = frame_test::work_dir() / f;
    if (fs::exists(p)) {
      fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
      fs::remove(p);
    }
  }
}

// PHONE.TDB afresh in the scratch directory with these people.
inline void write_phone_file(const std::vector<Person>& people) {
  remove_phone_file();
  std::vector<PhoneRecord> records;
  for (const Person& p : people) {
    PhoneRecord r = {};
    std::strncpy(r.name, p.name, sizeof r.name - 1);
    std::strncpy(r.title, "Buyer", sizeof r.title - 1);
    std::strncpy(r.company, p.company, sizeof r.company - 1);
    std::strncpy(r.phone, p.phone, sizeof r.phone - 1);
    std::strncpy(r.fax, "555-000-1111", sizeof r.fax - 1);
    records.push_back(r);
  }
  ASSERT_EQ(make_phone_file(records), 0);
}

// Forty people "N01 Given01" .. "N40 Given40", listed as "Given01 N01" ...
inline std::vector<Person> forty_people() {
  static std::vector<std::string> names;
  if (names.empty())
    for (int i = 1; i <= 40; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "N%02d Given%02d", i, i);
      names.push_back(name);
    }
  std::vector<Person> people;
  for (const std::string& n : names) people.push_back({n.c_str(), "555-0100"});
  return people;
}

inline std::string listed(int i) {
  char text[32];
  std::snprintf(text, sizeof text, "Given%02d N%02d", i, i);
  return text;
}

// The delivered parameters file in the scratch directory, area code `area`.
inline void write_params(const char* area) {
  for (const char* f : {PARAMS_FILE, PARAMS_INDEX_FILE}) fs::remove(frame_test::work_dir() / f);
  ASSERT_EQ(make_params_file(), 0);
  std::snprintf(local_area_code, sizeof local_area_code, "%s", area);
  save_parameters(9, 0, 0, 0);
}

// Headless with the script, the run state of the dialer opened over a
// planner form.
inline void start(const std::string& script) {
  forms_test::start(script);
  forms_test::reset_form_state(912);
  program_number = PROGRAM_PHONE;
  run_mode = RUN_MODE_TODAY;
  accessory_active[2] = 1;
  pointer_shape = POINTER_OWN;
  name_slot = 0;
  for (NameSlot& s : name_slots) std::memset(&s, 0, sizeof s);
}

}  // namespace phone_test
