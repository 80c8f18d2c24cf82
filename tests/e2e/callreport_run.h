// Runs of the built sales call report TORVA7.EXE, headless, in a scratch
// directory that holds the fonts, the delivered files and a stub TORVA.EXE;
// the reports read straight from SCALLREP.TDB (a 20-byte header, then
// blocks of a next link, a previous link and the 1070-byte record), and
// reports stored beforehand through the engine as another run would have
// left them.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "programs/callreport/callreport.h"
#include "tests/common/run_dir.h"

namespace callreport_e2e {

namespace fs = std::filesystem;
using torva_test::slurp;

using torva_test::u32;

// The key of a report: the prefix (a customer's name, or a name, 0x7F and a
// first day serial), 0x7F, the day serial, 0x7F and the sequence number.
inline std::string report_key(const std::string& prefix, const std::string& serial, const std::string& sequence) {
  return prefix + "\x7F" + serial + "\x7F" + sequence;
}

// A report as it is stored; texts left out are empty.
struct Report {
  std::string key, serial, date;
  std::vector<std::string> participants, titles, products;
  std::string potential;
  std::vector<std::string> action_items, summary;
};

inline void put(char* field, size_t size, const std::string& text) {
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

template <size_t N, size_t S>
void put_all(char (&fields)[N][S], const std::vector<std::string>& texts) {
  for (size_t i = 0; i < N && i < texts.size(); ++i) put(fields[i], S, texts[i]);
}

// The 1070 bytes of a report, every byte after a text's NUL zero.
inline std::string report_bytes(const Report& r) {
  CallReportRecord rec{};
  put(rec.key, sizeof rec.key, r.key);
  put(rec.day_serial, sizeof rec.day_serial, r.serial);
  put(rec.date_text, sizeof rec.date_text, r.date);
  put_all(rec.participants, r.participants);
  put_all(rec.titles, r.titles);
  put_all(rec.products, r.products);
  put(rec.potential, sizeof rec.potential, r.potential);
  put_all(rec.action_items, r.action_items);
  put_all(rec.summary, r.summary);
  return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// A record's text at a byte offset, up to its NUL.
inline std::string text_at(const std::string& record, size_t offset) {
  return std::string(record.c_str() + offset);
}

class CallReportDir {
 public:
  fs::path dir;
  // Bounds of every run (a file size limit stands for a full disk).
  torva_test::RunLimits limits;

  CallReportDir() {
    dir = torva_test::make_scratch_dir("torva_callreport");
    torva_test::copy_fonts(TORVA_BIN_DIR, dir);
    torva_test::copy_files(TORVA_BIN_DIR, dir,
                           {"MONTHS.TDB", "MONTHS.TDX", "TRVPARAM.TDB", "TRVPARAM.TDX", "PHONE.TDB", "PHONE.TDX"}, true);
    torva_test::write_stub(dir / "TORVA.EXE", "#!/bin/sh\nexit 0\n");
  }
  ~CallReportDir() { fs::remove_all(dir); }

  // Runs TORVA7 with the shell's entries 2.. (launch code, run mode, mouse
  // help, printer, customer name, name slot, pointer); the name's blanks go
  // as 0x1F, as the shell sends them.
  int run(const std::string& launch, const std::string& mode, const std::string& help, const std::string& name,
          const std::string& today, const std::string& script, const std::vector<std::string>& env = {}) {
    torva_test::write_file(dir / "script.txt", script);
    for (const char* log : {"exec.log", "text.log", "command.log", "stdout.txt"}) fs::remove(dir / log);
    std::string sent = name;
    std::replace(sent.begin(), sent.end(), ' ', '\x1F');
    const std::vector<std::string> vector = {"TORVA7.EXE", "TORVA7.EXE", launch, mode, help, "1", sent, "1", "1"};
    std::vector<std::string> settings = torva_test::headless_settings();
    settings.insert(settings.end(), {"TORVA_TODAY=" + today, "TORVA_LPT1=lpt1.out", "TORVA_LPT1_STATUS=0x90",
                                     "TORVA_SNAPSHOT"});
    settings.insert(settings.end(), env.begin(), env.end());
    return torva_test::run_program(dir, std::string(TORVA_BIN_DIR) + "/TORVA7.EXE", vector, settings, nullptr,
                                   limits);
  }

  // A new report for the customer (its call date chosen in the date menu
  // first), and the customer's list of stored reports to edit.
  int new_report(const std::string& name, const std::string& script, const std::string& help = "0") {
    return run("1", "15", help, name, "1998-12-19", script);
  }
  int edit(const std::string& name, const std::string& script, const std::string& help = "0") {
    return run("1", "5", help, name, "1998-12-19", script);
  }

  std::string read(const std::string& name) const { return slurp(dir / name); }
  bool exists(const std::string& name) const { return fs::exists(dir / name); }

  std::vector<std::string> texts() const { return torva_test::logged_texts_of(dir / "text.log"); }
  std::vector<torva_test::TextLine> text_lines() const { return torva_test::read_text_log(dir / "text.log"); }
  bool shown(const std::string& text) const { return torva_test::text_logged(dir, text); }
  // A database error box of the operation.
  bool error_box(const std::string& operation) const {
    return shown("Error") && shown(operation) && shown("Database");
  }
  std::vector<std::string> exec_vector() const { return torva_test::exec_vector_of(dir); }

  // The colour of a pixel of a snapshot as 0xRRGGBB (0 without one).
  uint32_t colour_at(const std::string& snapshot, int x, int y) const {
    const std::vector<unsigned char> p = torva_test::snapshot_rgb(dir / snapshot);
    if (p.size() != 640u * 350u * 3u) return 0;
    const size_t at = (static_cast<size_t>(y) * 640 + x) * 3;
    return uint32_t{p[at]} << 16 | uint32_t{p[at + 1]} << 8 | p[at + 2];
  }

  // The stored reports' bytes in file order.
  std::vector<std::string> stored() const {
    std::vector<std::string> out;
    const std::string b = read(CALL_REPORT_FILE);
    if (b.size() < 20) return out;
    const size_t size = sizeof(CallReportRecord);
    uint32_t pos = u32(b, 8);
    for (uint32_t guard = 0; pos != 0 && guard < 100000; guard++) {
      const size_t at = 20 + (pos - 1) * (size + 8);
      if (at + size + 8 > b.size()) break;
      out.push_back(b.substr(at + 8, size));
      pos = u32(b, at);
    }
    return out;
  }

  // The one stored report (empty when there is not exactly one).
  std::string only() const {
    const std::vector<std::string> all = stored();
    return all.size() == 1 ? all[0] : "";
  }

  // Stores reports through the engine, as an earlier run would have.
  void seed(const std::vector<Report>& reports) {
    const fs::path back = fs::current_path();
    fs::current_path(dir);
    if (!fs::exists(dir / CALL_REPORT_FILE))
      kdb_create(CALL_REPORT_FILE, sizeof(CallReportRecord), CALL_FIELD_COUNT, CALL_REPORT_FIELDS);
    KeyedDb* db = kdb_open(CALL_REPORT_FILE, "r+", CALL_FIELD_COUNT, CALL_REPORT_FIELDS);
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
    for (const Report& r : reports) {
      const std::string bytes = report_bytes(r);
      EXPECT_EQ(kdb_insert(db, bytes.data()), 0) << r.key;
    }
    kdb_close(db);
    fs::current_path(back);
  }
};

// Byte offsets of the record's texts.
constexpr size_t AT_KEY = 0, AT_SERIAL = 74, AT_DATE = 79, AT_PARTICIPANTS = 88, AT_TITLES = 212,
                 AT_PRODUCTS = 336, AT_POTENTIAL = 460, AT_ACTIONS = 521, AT_SUMMARY = 704;
constexpr size_t SHORT = 31, LINE = 61;

}  // namespace callreport_e2e
