// Runs of the built calendar TORVA9.EXE and activity tickler TORVA10.EXE,
// headless, in a scratch directory that holds the fonts and a stub
// TORVA.EXE; the day records read straight from CALENDAR.TDB or TICKLER.TDB
// (a 20-byte header, then blocks of a next link, a previous link and the
// record).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/run_dir.h"

namespace day_e2e {

namespace fs = std::filesystem;
using torva_test::slurp;

struct Program {
  const char* exe;        // "TORVA9.EXE"
  const char* data;       // "CALENDAR.TDB"
  size_t record_size;     // 670 / 502
  size_t line_size;       // 41 / 61
  int lines;              // 16 / 8
};

inline const Program CALENDAR = {"TORVA9.EXE", "CALENDAR.TDB", 670, 41, 16};
inline const Program TICKLER = {"TORVA10.EXE", "TICKLER.TDB", 502, 61, 8};

using torva_test::u32;

// One stored page: its key, DateText and lines.
struct Page {
  std::string key, date;
  std::vector<std::string> lines;
  std::string bytes;
};

class DayDir {
 public:
  fs::path dir;

  DayDir() {
    dir = torva_test::make_scratch_dir("torva_days");
    torva_test::copy_fonts(TORVA_BIN_DIR, dir);
    torva_test::copy_files(TORVA_BIN_DIR, dir, {"MONTHS.TDB", "MONTHS.TDX", "TRVPARAM.TDB", "TRVPARAM.TDX"}, true);
    torva_test::write_stub(dir / "TORVA.EXE", "#!/bin/sh\nexit 0\n");
  }
  ~DayDir() { fs::remove_all(dir); }

  // Runs the program with the shell's entries 2.. (launch code first), the
  // given day as today and the input script; the exit status.
  int run(const Program& p, const std::vector<std::string>& args, const std::string& today, const std::string& script,
          const std::vector<std::string>& env = {}) {
    torva_test::write_file(dir / "script.txt", script);
    for (const char* log : {"exec.log", "text.log", "command.log", "stdout.txt"}) fs::remove(dir / log);
    std::vector<std::string> vector = {p.exe, p.exe};
    vector.insert(vector.end(), args.begin(), args.end());
    std::vector<std::string> settings = torva_test::headless_settings();
    settings.insert(settings.end(), {"TORVA_TODAY=" + today, "TORVA_LPT1=lpt1.out", "TORVA_LPT1_STATUS=0x90",
                                     "TORVA_SNAPSHOT"});
    settings.insert(settings.end(), env.begin(), env.end());
    return torva_test::run_program(dir, std::string(TORVA_BIN_DIR) + "/" + p.exe, vector, settings);
  }

  // Today's page: the tickler's launch code "1" with sub-mode 0, the
  // calendar's run mode 15 with sub-mode 1.
  int today(const Program& p, const std::string& today, const std::string& script,
            const std::vector<std::string>& env = {}) {
    if (&p == &TICKLER) return run(p, {"1", "15", "0", "0", "1", "0", "1"}, today, script, env);
    return run(p, {"2", "15", "1", "0", "1", "0", "1"}, today, script, env);
  }

  std::string read(const std::string& name) const { return slurp(dir / name); }
  bool exists(const std::string& name) const { return fs::exists(dir / name); }

  std::vector<std::string> exec_vector() const { return torva_test::exec_vector_of(dir); }

  std::vector<std::string> texts() const { return torva_test::logged_texts_of(dir / "text.log"); }

  bool shown(const std::string& text) const { return torva_test::text_logged(dir, text); }
  bool shown_containing(const std::string& piece) const { return torva_test::text_logged_containing(dir, piece); }

  // The pixels of a snapshot as RGB rows (empty when it cannot be read).
  std::vector<uint8_t> picture(const std::string& name) const { return torva_test::snapshot_rgb(dir / name); }

  // How many pixels two snapshots differ in (-1 when one cannot be read).
  long pixels_differing(const std::string& a, const std::string& b) const {
    std::vector<uint8_t> pa = picture(a), pb = picture(b);
    if (pa.empty() || pa.size() != pb.size()) return -1;
    long n = 0;
    for (size_t i = 0; i < pa.size(); i += 3)
      if (pa[i] != pb[i] || pa[i + 1] != pb[i + 1] || pa[i + 2] != pb[i + 2]) n++;
    return n;
  }

  // Pixels of the RGB colour inside the rectangle of a snapshot.
  long pixels_of_colour(const std::string& name, uint32_t rgb, int x1, int y1, int x2, int y2) const {
    std::vector<uint8_t> p = picture(name);
    if (p.size() != 640u * 350u * 3u) return -1;
    long n = 0;
    for (int y = y1; y <= y2; y++)
      for (int x = x1; x <= x2; x++) {
        const size_t at = (static_cast<size_t>(y) * 640 + x) * 3;
        n += ((uint32_t(p[at]) << 16) | (uint32_t(p[at + 1]) << 8) | p[at + 2]) == rgb;
      }
    return n;
  }

  // The stored pages in file order.
  std::vector<Page> pages(const Program& p) const {
    std::vector<Page> out;
    std::string b = read(p.data);
    if (b.size() < 20) return out;
    uint32_t pos = u32(b, 8);
    for (uint32_t guard = 0; pos != 0 && guard < 100000; guard++) {
      size_t at = 20 + (pos - 1) * (p.record_size + 8);
      if (at + p.record_size + 8 > b.size()) break;
      Page page;
      page.bytes = b.substr(at + 8, p.record_size);
      page.key = std::string(page.bytes.c_str(), strnlen(page.bytes.c_str(), 5));
      page.date = std::string(page.bytes.c_str() + 5, strnlen(page.bytes.c_str() + 5, 9));
      for (int i = 0; i < p.lines; i++) {
        const char* line = page.bytes.c_str() + 14 + i * p.line_size;
        page.lines.push_back(std::string(line, strnlen(line, p.line_size)));
      }
      out.push_back(page);
      pos = u32(b, at);
    }
    return out;
  }
};

// The return vector a program hands the shell.
inline std::vector<std::string> return_vector(int program, const std::string& import_code = "0",
                                              const std::string& import_flag = "0") {
  return {"0", "TORVA.EXE", "10", std::to_string(program), "0", import_code, import_flag, "1"};
}

}  // namespace day_e2e
