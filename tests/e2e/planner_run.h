// Runs of the built planner TORVA11.EXE, headless, in a scratch directory
// that holds the fonts and a stub TORVA.EXE; the plan file's records read
// straight from SALESPLN.TDB (a 20-byte header, then blocks of a next link,
// a previous link and the 1192-byte record).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/run_dir.h"

namespace planner_e2e {

namespace fs = std::filesystem;
using torva_test::slurp;

using torva_test::u32;

constexpr size_t RECORD_SIZE = 1192;

// A run directory; the newest run's logs stay in it.
class PlannerDir {
 public:
  fs::path dir;

  PlannerDir() {
    dir = torva_test::make_scratch_dir("torva_planner");
    torva_test::copy_fonts(TORVA_BIN_DIR, dir);
    torva_test::write_stub(dir / "TORVA.EXE", "#!/bin/sh\nexit 0\n");
  }
  ~PlannerDir() { fs::remove_all(dir); }

  // Runs TORVA11.EXE with the shell's vector entries 1.. (argv[1] first)
  // and the input script; returns the exit status (-1 when it did not end
  // normally).
  int run(const std::vector<std::string>& args, const std::string& script,
          const std::vector<std::string>& env = {}, torva_test::RunLimits limits = {}) {
    torva_test::write_file(dir / "script.txt", script);
    for (const char* log : {"exec.log", "text.log", "command.log"}) fs::remove(dir / log);
    std::vector<std::string> vector = {"TORVA11"};
    vector.insert(vector.end(), args.begin(), args.end());
    std::vector<std::string> settings = torva_test::headless_settings();
    settings.insert(settings.end(), {"TORVA_LPT1=lpt1.out", "TORVA_LPT1_STATUS=0x90", "TORVA_SNAPSHOT"});
    settings.insert(settings.end(), env.begin(), env.end());
    return torva_test::run_program(dir, std::string(TORVA_BIN_DIR) + "/TORVA11.EXE", vector, settings, nullptr,
                                   limits);
  }

  // A new plan for `customer` from the shell (run mode 15), with the keys
  // typed on the phase screens before F2 saves it.
  int new_plan(const std::string& customer, const std::string& phase_keys = "", torva_test::RunLimits limits = {}) {
    std::string sent = customer;
    for (char& c : sent)
      if (c == ' ') c = 0x1F;
    return run({"TORVA11.EXE", "0", "15", "0", "1", sent, "1", "1"}, "key 1\n" + phase_keys + "key F2\n", {}, limits);
  }

  std::string read(const char* name) const { return slurp(dir / name); }
  bool exists(const char* name) const { return fs::exists(dir / name); }

  // The vector of the last process replacement (entries one a line).
  std::vector<std::string> exec_vector() const { return torva_test::exec_vector_of(dir); }

  std::vector<std::string> texts() const { return torva_test::logged_texts_of(dir / "text.log"); }

  bool shown(const std::string& text) const { return torva_test::text_logged(dir, text); }
  bool shown_containing(const std::string& piece) const { return torva_test::text_logged_containing(dir, piece); }

  // The plan records in file order.
  std::vector<std::string> records() const {
    std::vector<std::string> out;
    std::string b = read("SALESPLN.TDB");
    if (b.size() < 20) return out;
    uint32_t pos = u32(b, 8);
    for (uint32_t guard = 0; pos != 0 && guard < 100000; guard++) {
      size_t at = 20 + (pos - 1) * (RECORD_SIZE + 8);
      if (at + RECORD_SIZE + 8 > b.size()) break;
      out.push_back(b.substr(at + 8, RECORD_SIZE));
      pos = u32(b, at);
    }
    return out;
  }

  uint32_t record_count() const {
    std::string b = read("SALESPLN.TDB");
    return b.size() < 20 ? 0 : u32(b, 16);
  }
};

// The key of a record up to its NUL, and one item's text.
inline std::string record_key(const std::string& record) { return std::string(record.c_str(), strnlen(record.c_str(), 74)); }

inline std::string record_item(const std::string& record, size_t field_offset, int item) {
  const char* p = record.data() + field_offset + 26 * (item - 1);
  return std::string(p, strnlen(p, 26));
}

inline std::string plan_key(const std::string& name, int number) {
  char digits[8];
  snprintf(digits, sizeof digits, "%05d", number);
  return name + '\x7f' + digits;
}

}  // namespace planner_e2e
