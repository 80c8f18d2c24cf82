// day_steps: times two steps of the activity tickler program TORVA10.EXE run
// headless over a tickler file of a year of pages: a key on the date menu
// to the day's page drawn, and F8 to the next day's page drawn.
//
//   day_steps [--runs N] [--steps N] [--dir DIR]
//
// Each estimate is the difference of two runs that differ only in the step
// measured (the date menu's last key, or N presses of F8); the medians of
// the estimates are printed with the median time of a whole run that opens
// today's page and leaves it, and ratio = step / whole run.
// The engine's header comes first: the host's fcntl.h has macros of its
// lock names.
#include "engine/keyed_db.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uint16_t RECORD_SIZE = 502;
const FieldDef fields[3] = {
    {0, 5, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "TICKLER.TDX"},
    {5, 9, FT_STRING, 0, ""},
    {14, 488, FT_STRING, 0, ""},
};
const char* const FONTS[] = {"HLV13.GFT", "HLV16.GFT", "HLV20.GFT", "SSM15.GFT", "BIT5X8.GFT", "BIT5X7.GFT",
                             "MONTHS.TDB", "MONTHS.TDX"};

double now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void write(const fs::path& path, const std::string& text, bool executable = false) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  if (executable) fs::permissions(path, fs::perms::owner_all);
}

// The pages of 1998 (index 5): keys 1462..1826, eight activities each.
void make_tickler_file(const fs::path& dir) {
  fs::current_path(dir);
  static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (kdb_create("TICKLER.TDB", RECORD_SIZE, 3, fields) != 0) std::exit(1);
  KeyedDb* db = kdb_open("TICKLER.TDB", "r+", 3, fields);
  if (db == nullptr || kdb_lock(db, LOCK_WRITE_ALT) != 0) std::exit(1);
  int serial = 4 * 365 + 1;
  for (int m = 0; m < 12; ++m)
    for (int d = 1; d <= lengths[m]; ++d) {
      char record[RECORD_SIZE] = {};
      std::snprintf(record, 5, "%04d", ++serial % 10000);
      std::snprintf(record + 5, 9, "%02d-%02d-98", (m + 1) % 100, d % 100);
      for (int line = 0; line < 8; ++line)
        std::snprintf(record + 14 + 61 * line, 61, "Call customer %d about order %d", d, line);
      if (kdb_insert(db, record) != 0) std::exit(1);
    }
  if (kdb_close(db) != 0) std::exit(1);
}

// Runs TORVA10.EXE headless in dir with the script and the vector's launch
// code and sub-mode; the wall time.
double run(const fs::path& dir, const std::string& program, const std::string& script, const char* launch,
           const char* submode) {
  write(dir / "script.txt", script);
  double start = now();
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(120);
    int out = open("/dev/null", O_WRONLY);
    if (out < 0 || dup2(out, 1) < 0) _exit(122);
    setenv("TORVA_VIDEO", "headless", 1);
    setenv("TORVA_INPUT", "script.txt", 1);
    setenv("TORVA_TODAY", "1998-06-15", 1);
    execl(program.c_str(), "TORVA10.EXE", "TORVA10.EXE", launch, "15", submode, "0", "0", "0", "1", nullptr);
    _exit(121);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  double took = now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "TORVA10.EXE ended with status %d\n", status);
    std::exit(1);
  }
  return took;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 21;
  int steps = 100;
  fs::path base = fs::current_path();
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--steps") == 0) steps = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--dir") == 0) base = argv[i + 1];
  }
  if (runs < 1 || steps < 1 || steps > 150) {
    std::fprintf(stderr, "--runs 1 or more, --steps 1..150 (the days left in 1998 from 15 June)\n");
    return 2;
  }
  std::string pattern = (base / "day_steps.XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  fs::path dir = pattern;
  fs::path program = fs::path(TORVA_BIN_DIR) / "TORVA10.EXE";
  for (const char* f : FONTS) fs::copy_file(fs::path(TORVA_BIN_DIR) / f, dir / f);
  write(dir / "TORVA.EXE", "#!/bin/sh\nexit 0\n", true);
  make_tickler_file(dir);

  // Each stored day asks Edit Existing; "E" opens it for editing.
  std::string stepping = "key E\n";
  for (int i = 0; i < steps; ++i) stepping += "key F8\nkey E\n";
  std::vector<double> whole, menu_key, next_day;
  for (int i = 0; i < runs; ++i) {
    const double page = run(dir, program.string(), "key E\nkey ESC\n", "1", "0");
    whole.push_back(page);
    next_day.push_back((run(dir, program.string(), stepping + "key ESC\n", "1", "0") - page) / steps);
    // 21 December 1998 from the date menu: year E, month L, day 2 then 1;
    // against the same keys with Esc for the last one.
    const double chosen = run(dir, program.string(), "key E\nkey L\nkey 2\nkey 1\nkey E\nkey ESC\n", "1", "6");
    const double left = run(dir, program.string(), "key E\nkey L\nkey 2\nkey ESC\n", "1", "6");
    menu_key.push_back(chosen - left);
  }
  fs::current_path(base);
  fs::remove_all(dir);

  const double w = median(whole), m = median(menu_key), n = median(next_day);
  std::printf("TORVA10.EXE headless over a tickler file of 365 pages, medians of %d runs:\n", runs);
  std::printf("  a whole run (start, today's page, Esc, back to the shell): %.2f ms\n", w * 1e3);
  std::printf("  date menu key to the day page drawn: %.3f ms (ratio to a whole run %.3f)\n", m * 1e3, m / w);
  std::printf("  F8 to the next day's page drawn (%d steps): %.3f ms (ratio to a whole run %.3f)\n", steps, n * 1e3,
              n / w);
  return 0;
}
