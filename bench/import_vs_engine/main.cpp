// import_vs_engine: times a 1,000-line calendar import run headless through
// TORVA9.EXE (launch code "49"; the import's pauses take no real time there)
// against inserting the very same pages through the record engine alone,
// with one open, one write lock and one close, as the importer does.
//
//   import_vs_engine [--lines N] [--runs N] [--dir DIR]
//
// Prints both times, the program's fixed cost (a run that imports an empty
// file) and ratio = engine time / import time less its fixed cost (1: the
// import costs nothing beyond the engine).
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

constexpr uint16_t RECORD_SIZE = 670;
const FieldDef fields[3] = {
    {0, 5, FT_STRING, FIELD_KEY | FIELD_UNIQUE, "CALENDAR.TDX"},
    {5, 9, FT_STRING, 0, ""},
    {14, 656, FT_STRING, 0, ""},
};
const char* const FONTS[] = {"HLV13.GFT", "HLV16.GFT", "HLV20.GFT", "SSM15.GFT", "BIT5X8.GFT", "BIT5X7.GFT"};

double now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// MM-DD-YY of the n-th day from 1 January 1994 (n from 0).
std::string date_of(int n) {
  static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int year = 1994;
  for (;;) {
    int days = (year % 4 == 0) ? 366 : 365;
    if (n < days) break;
    n -= days;
    ++year;
  }
  int month = 0;
  for (;; ++month) {
    int days = lengths[month] + (month == 1 && year % 4 == 0 ? 1 : 0);
    if (n < days) break;
    n -= days;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%02d", month + 1, n + 1, year % 100);
  return text;
}

// One page a line, sixteen hour lines each; the days run on from 1994 and
// stop short of the two days that share a key at the end of 1996.
std::string import_text(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text += date_of(i);
    for (int h = 0; h < 16; ++h) text += "|Visit customer " + std::to_string(i) + " at hour " + std::to_string(h);
    text += "\n";
  }
  return text;
}

void write(const fs::path& path, const std::string& text, bool executable = false) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  if (executable) fs::permissions(path, fs::perms::owner_all);
}

// Runs TORVA9.EXE headless in dir on the import file; the wall time.
double run_import(const fs::path& dir, const std::string& program) {
  fs::remove(dir / "CALENDAR.TDB");
  fs::remove(dir / "CALENDAR.TDX");
  double start = now();
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(120);
    int out = open("/dev/null", O_WRONLY);
    if (out < 0 || dup2(out, 1) < 0) _exit(122);
    setenv("TORVA_VIDEO", "headless", 1);
    setenv("TORVA_INPUT", "script.txt", 1);
    setenv("TORVA_TODAY", "1998-12-19", 1);
    execl(program.c_str(), "TORVA9.EXE", "TORVA9.EXE", "49", "15", "0", "0", "0", "0", "1", nullptr);
    _exit(121);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  double took = now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "TORVA9.EXE ended with status %d\n", status);
    std::exit(1);
  }
  return took;
}

// The pages the import stored, in key order.
std::vector<std::string> stored_pages(const fs::path& dir) {
  fs::current_path(dir);
  std::vector<std::string> pages;
  KeyedDb* db = kdb_open("CALENDAR.TDB", "r", 3, fields);
  std::string record(RECORD_SIZE, '\0');
  if (db != nullptr && kdb_lock(db, LOCK_READ_ALT) == 0 && kdb_first_by_key(db, 0) == 0) {
    while (kdb_has_current_key(db, 0) && kdb_get_record(db, &record[0]) == 0) {
      pages.push_back(record);
      if (kdb_next_by_key(db, 0) != 0) break;
    }
  }
  if (db != nullptr) kdb_close(db);
  return pages;
}

// The same pages inserted through the engine alone into a new file.
double engine_insert(const fs::path& dir, const std::vector<std::string>& pages) {
  fs::current_path(dir);
  fs::remove("CALENDAR.TDB");
  fs::remove("CALENDAR.TDX");
  double start = now();
  if (kdb_create("CALENDAR.TDB", RECORD_SIZE, 3, fields) != 0) std::exit(1);
  KeyedDb* db = kdb_open("CALENDAR.TDB", "r+", 3, fields);
  if (db == nullptr || kdb_lock(db, LOCK_WRITE_ALT) != 0) std::exit(1);
  for (const std::string& p : pages) {
    if (kdb_insert(db, p.data()) != 0) std::exit(1);
  }
  if (kdb_close(db) != 0) std::exit(1);
  return now() - start;
}

}  // namespace

int main(int argc, char** argv) {
  int lines = 1000;
  int runs = 3;
  fs::path base = fs::current_path();
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--lines") == 0) lines = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--dir") == 0) base = argv[i + 1];
  }
  if (lines < 1 || lines > 1000 || runs < 1) {
    std::fprintf(stderr, "--lines 1..1000 (the days before the shared key of 1996), --runs 1 or more\n");
    return 2;
  }
  std::string pattern = (base / "import_vs_engine.XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  fs::path dir = pattern;
  fs::path program = fs::path(TORVA_BIN_DIR) / "TORVA9.EXE";
  for (const char* f : FONTS) fs::copy_file(fs::path(TORVA_BIN_DIR) / f, dir / f);
  write(dir / "TORVA.EXE", "#!/bin/sh\nexit 0\n", true);
  write(dir / "script.txt", "type SCHED.TXT\nkey ENTER\nkey x\n");

  write(dir / "SCHED.TXT", "");
  double fixed = 1e9;
  for (int i = 0; i < runs; ++i) fixed = std::min(fixed, run_import(dir, program.string()));
  write(dir / "SCHED.TXT", import_text(lines));
  fs::path engine_dir = dir / "engine";
  fs::create_directory(engine_dir);
  // The two sides take turns, so that both meet the disk in the same state.
  double import = 1e9;
  double engine = 1e9;
  for (int i = 0; i < runs; ++i) {
    import = std::min(import, run_import(dir, program.string()));
    std::vector<std::string> pages = stored_pages(dir);
    if (static_cast<int>(pages.size()) != lines) {
      std::fprintf(stderr, "MISMATCH: the import stored %zu pages of %d\n", pages.size(), lines);
      return 1;
    }
    engine = std::min(engine, engine_insert(engine_dir, pages));
  }
  fs::current_path(base);
  fs::remove_all(dir);

  double work = import - fixed > 0 ? import - fixed : 1e-9;
  std::printf("import of %d lines through TORVA9.EXE, headless: %.3f s (fixed cost of a run: %.3f s)\n", lines,
              import, fixed);
  std::printf("the same pages through the engine alone: %.3f s\n", engine);
  std::printf("per page: import %.1f us, engine %.1f us; ratio engine / import work = %.2f\n",
              work / lines * 1e6, engine / lines * 1e6, engine / work);
  return 0;
}
