// Runs of the built expense report TORVA8.EXE, headless, in a scratch
// directory that holds the fonts, the delivered files and a stub TORVA.EXE;
// the records read straight from EXPENSE.TDB and EXPENINF.TDB (a 20-byte
// header, then blocks of a next link, a previous link and the record), and days
// stored beforehand through the engine as another run would have left them.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "programs/expense/expense.h"
#include "tests/common/run_dir.h"

namespace expense_e2e {

namespace fs = std::filesystem;
using torva_test::slurp;

using torva_test::u32;

// A day as it is stored: key, date, rate, miles, the seventeen amounts (an
// amount left out or empty is "0.00") and the total.
struct Day {
  std::string key, date, rate, miles;
  std::vector<std::string> amounts;
  std::string total;
};

// The 317 bytes of a day, every byte after a text's NUL zero.
inline std::string day_bytes(const Day& d) {
  ExpenseRecord r{};
  std::memcpy(r.key, d.key.data(), std::min<size_t>(d.key.size(), 4));
  std::memcpy(r.date_text, d.date.data(), std::min<size_t>(d.date.size(), 8));
  std::memcpy(r.rate, d.rate.data(), std::min<size_t>(d.rate.size(), 2));
  std::memcpy(r.miles, d.miles.data(), std::min<size_t>(d.miles.size(), 5));
  for (int n = 0; n < EXPENSE_LINES; ++n) {
    std::string a = n < static_cast<int>(d.amounts.size()) ? d.amounts[n] : "";
    if (a.empty()) a = "0.00";
    std::memcpy(r.amounts[n], a.data(), std::min<size_t>(a.size(), 15));
  }
  std::memcpy(r.total, d.total.data(), std::min<size_t>(d.total.size(), 20));
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// The first `count` days of January 1996 (keys 0731 onwards), line 1 and the
// total holding the day's number.
inline std::vector<Day> january_days(int count) {
  std::vector<Day> days;
  for (int n = 1; n <= count && n <= 31; ++n) {
    const std::string dd = (n < 10 ? "0" : "") + std::to_string(n);
    const std::string amount = std::to_string(n) + ".00";
    days.push_back({"0" + std::to_string(730 + n), "01-" + dd + "-96", "31", "", {amount}, amount});
  }
  return days;
}

// The date menu's steps: year button, month button and the day typed.
inline std::string pick(const std::string& year, const std::string& month, const std::string& day) {
  std::string s = "key " + year + "\nkey " + month + "\n";
  for (char c : day) s += std::string("key ") + c + "\n";
  if (day.size() == 1) s += "key ENTER\n";
  return s;
}

class ExpenseDir {
 public:
  fs::path dir;

  ExpenseDir() {
    dir = torva_test::make_scratch_dir("torva_expense");
    torva_test::copy_fonts(TORVA_BIN_DIR, dir);
    torva_test::copy_files(TORVA_BIN_DIR, dir, {"MONTHS.TDB", "MONTHS.TDX", "TRVPARAM.TDB", "TRVPARAM.TDX"}, true);
    torva_test::write_stub(dir / "TORVA.EXE", "#!/bin/sh\nexit 0\n");
  }
  ~ExpenseDir() { fs::remove_all(dir); }

  // Runs TORVA8 with the shell's entries 2.. (launch code, run mode, mouse
  // help, printer, pointer), today's date and the input script.
  int run(const std::vector<std::string>& args, const std::string& today, const std::string& script,
          const std::vector<std::string>& env = {}) {
    torva_test::write_file(dir / "script.txt", script);
    for (const char* log : {"exec.log", "text.log", "command.log", "stdout.txt"}) fs::remove(dir / log);
    std::vector<std::string> vector = {"TORVA8.EXE", "TORVA8.EXE"};
    vector.insert(vector.end(), args.begin(), args.end());
    std::vector<std::string> settings = torva_test::headless_settings();
    settings.insert(settings.end(), {"TORVA_TODAY=" + today, "TORVA_LPT1=lpt1.out", "TORVA_LPT1_STATUS=0x90",
                                     "TORVA_SNAPSHOT"});
    settings.insert(settings.end(), env.begin(), env.end());
    return torva_test::run_program(dir, std::string(TORVA_BIN_DIR) + "/TORVA8.EXE", vector, settings);
  }

  // Today's expenses (run mode 20), a new day from the date menu (15), a
  // stored day from the date list (launch code "3"), the report ("4").
  int today(const std::string& date, const std::string& script, const std::vector<std::string>& env = {}) {
    return run({"1", "20", "0", "1", "0"}, date, script, env);
  }
  int new_day(const std::string& date, const std::string& script) { return run({"1", "15", "0", "1", "0"}, date, script); }
  int listed(const std::string& script) { return run({"3", "5", "0", "1", "0"}, "1998-12-19", script); }
  int report(const std::string& script, const std::vector<std::string>& env = {}, const std::string& printer = "1") {
    return run({"4", "10", "0", printer, "0"}, "1998-12-19", script, env);
  }

  std::string read(const std::string& name) const { return slurp(dir / name); }
  bool exists(const std::string& name) const { return fs::exists(dir / name); }

  std::vector<std::string> texts() const { return torva_test::logged_texts_of(dir / "text.log"); }
  bool shown(const std::string& text) const { return torva_test::text_logged(dir, text); }
  bool shown_containing(const std::string& piece) const { return torva_test::text_logged_containing(dir, piece); }

  std::vector<std::string> exec_vector() const { return torva_test::exec_vector_of(dir); }

  // Whether every pixel of the rectangle of a snapshot has the RGB colour.
  bool all_of_colour(const std::string& snapshot, uint32_t rgb, int x1, int y1, int x2, int y2) const {
    const std::vector<unsigned char> p = torva_test::snapshot_rgb(dir / snapshot);
    if (p.size() != 640u * 350u * 3u) return false;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        const size_t at = (static_cast<size_t>(y) * 640 + x) * 3;
        if ((uint32_t{p[at]} << 16 | uint32_t{p[at + 1]} << 8 | p[at + 2]) != rgb) return false;
      }
    return true;
  }

  // The stored days' bytes in file order.
  std::vector<std::string> stored() const { return records("EXPENSE.TDB", sizeof(ExpenseRecord)); }

  // The records of a data file of records of `size` bytes, in file order.
  std::vector<std::string> records(const std::string& name, size_t size) const {
    std::vector<std::string> out;
    const std::string b = read(name);
    if (b.size() < 20) return out;
    uint32_t pos = u32(b, 8);
    for (uint32_t guard = 0; pos != 0 && guard < 100000; guard++) {
      const size_t at = 20 + (pos - 1) * (size + 8);
      if (at + size + 8 > b.size()) break;
      out.push_back(b.substr(at + 8, size));
      pos = u32(b, at);
    }
    return out;
  }

  // The stored day of a date text ("" when there is none).
  std::string stored_day(const std::string& date) const {
    for (const std::string& r : stored())
      if (r.compare(6, 8, date) == 0) return r;
    return "";
  }

  // Stores days through the engine, as an earlier run would have.
  void seed(const std::vector<Day>& days) {
    const fs::path back = fs::current_path();
    fs::current_path(dir);
    if (!fs::exists(dir / "EXPENSE.TDB")) kdb_create("EXPENSE.TDB", sizeof(ExpenseRecord), EXPENSE_FIELD_COUNT, EXPENSE_FIELDS);
    KeyedDb* db = kdb_open("EXPENSE.TDB", "r+", EXPENSE_FIELD_COUNT, EXPENSE_FIELDS);
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
    for (const Day& d : days) {
      const std::string bytes = day_bytes(d);
      EXPECT_EQ(kdb_insert(db, bytes.data()), 0) << d.date;
    }
    kdb_close(db);
    fs::current_path(back);
  }
};

}  // namespace expense_e2e
