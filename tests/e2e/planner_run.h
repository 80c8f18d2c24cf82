// Runs of the built planner TORVA11.EXE, headless, in a scratch directory
// that holds the fonts and a stub TORVA.EXE; the plan file's records read
// straight from SALESPLN.TDB (a 20-byte header, then blocks of a next link,
// a previous link and the 1192-byte record).
#pragma once
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace planner_e2e {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline uint32_t u32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

constexpr size_t RECORD_SIZE = 1192;

// A run directory; the newest run's logs stay in it.
class PlannerDir {
 public:
  fs::path dir;

  PlannerDir() {
    char pattern[] = "/tmp/torva_planner_XXXXXX";
    dir = mkdtemp(pattern);
    for (const char* f : {"HLV13", "HLV16", "HLV20", "SSM15", "BIT5X8", "BIT5X7"})
      fs::copy_file(fs::path(TORVA_BIN_DIR) / (std::string(f) + ".GFT"), dir / (std::string(f) + ".GFT"));
    std::ofstream(dir / "TORVA.EXE") << "#!/bin/sh\nexit 0\n";
    fs::permissions(dir / "TORVA.EXE", fs::perms::owner_all);
  }
  ~PlannerDir() { fs::remove_all(dir); }

  // Runs TORVA11.EXE with the shell's vector entries 1.. (argv[1] first)
  // and the input script; returns the exit status (-1 when it did not end
  // normally).
  int run(const std::vector<std::string>& args, const std::string& script,
          const std::vector<std::string>& env = {}) {
    std::ofstream(dir / "script.txt") << script;
    for (const char* log : {"exec.log", "text.log", "command.log"}) fs::remove(dir / log);
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dir.c_str()) != 0) _exit(120);
      std::string program = std::string(TORVA_BIN_DIR) + "/TORVA11.EXE";
      std::vector<std::string> vector = {"TORVA11"};
      vector.insert(vector.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (std::string& a : vector) argv.push_back(a.data());
      argv.push_back(nullptr);
      setenv("TORVA_VIDEO", "headless", 1);
      setenv("TORVA_INPUT", "script.txt", 1);
      setenv("TORVA_TEXT_LOG", "text.log", 1);
      setenv("TORVA_COMMAND_LOG", "command.log", 1);
      setenv("TORVA_EXEC_LOG", "exec.log", 1);
      setenv("TORVA_TODAY", "1998-12-19", 1);
      setenv("TORVA_LPT1", "lpt1.out", 1);
      setenv("TORVA_LPT1_STATUS", "0x90", 1);
      unsetenv("TORVA_SNAPSHOT");
      for (const std::string& e : env) {
        size_t eq = e.find('=');
        setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
      }
      if (freopen("stdout.txt", "w", stdout) == nullptr) _exit(122);
      execv(program.c_str(), argv.data());
      _exit(121);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A new plan for `customer` from the shell (run mode 15), with the keys
  // typed on the phase screens before F2 saves it.
  int new_plan(const std::string& customer, const std::string& phase_keys = "") {
    std::string sent = customer;
    for (char& c : sent)
      if (c == ' ') c = 0x1F;
    return run({"TORVA11.EXE", "0", "15", "0", "1", sent, "1", "1"}, "key 1\n" + phase_keys + "key F2\n");
  }

  std::string read(const char* name) const { return slurp(dir / name); }
  bool exists(const char* name) const { return fs::exists(dir / name); }

  // The vector of the last process replacement (entries one a line).
  std::vector<std::string> exec_vector() const {
    std::vector<std::string> v;
    std::istringstream in(read("exec.log"));
    std::string line;
    while (std::getline(in, line) && !line.empty()) v.push_back(line);
    return v;
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    std::istringstream in(read("text.log"));
    std::string line;
    while (std::getline(in, line)) {
      size_t tab = line.find('\t', line.find('\t', line.find('\t') + 1) + 1);
      t.push_back(tab == std::string::npos ? "" : line.substr(tab + 1));
    }
    return t;
  }

  bool shown(const std::string& text) const {
    for (const std::string& t : texts())
      if (t == text) return true;
    return false;
  }

  bool shown_containing(const std::string& piece) const {
    for (const std::string& t : texts())
      if (t.find(piece) != std::string::npos) return true;
    return false;
  }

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
