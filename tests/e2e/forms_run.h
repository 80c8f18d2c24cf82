// Runs of the forms framework's test form FORMTEST.EXE, headless, in a
// scratch directory holding the fonts and the delivered parameters file.
#pragma once
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace forms_e2e {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class FormDir {
 public:
  fs::path dir;

  FormDir() {
    char pattern[] = "/tmp/torva_forms_XXXXXX";
    dir = mkdtemp(pattern);
    for (const char* f : {"HLV13.GFT", "HLV16.GFT", "HLV20.GFT", "SSM15.GFT", "BIT5X8.GFT", "BIT5X7.GFT",
                          "TRVPARAM.TDB", "TRVPARAM.TDX"})
      if (fs::exists(fs::path(TORVA_BIN_DIR) / f)) fs::copy_file(fs::path(TORVA_BIN_DIR) / f, dir / f);
  }
  ~FormDir() { fs::remove_all(dir); }

  // Runs the form with its arguments (screen, bar id, capacity, run mode,
  // program, texts), the input script and extra settings NAME=VALUE.
  // Returns the exit status; stdout goes to stdout.txt.
  int run(const std::vector<std::string>& args, const std::string& script,
          const std::vector<std::string>& env = {}) {
    std::ofstream(dir / "script.txt") << script;
    for (const char* log : {"text.log", "command.log", "stdout.txt"}) fs::remove(dir / log);
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dir.c_str()) != 0) _exit(120);
      std::vector<std::string> vector = {"FORMTEST.EXE"};
      vector.insert(vector.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (std::string& a : vector) argv.push_back(a.data());
      argv.push_back(nullptr);
      setenv("TORVA_VIDEO", "headless", 1);
      setenv("TORVA_INPUT", "script.txt", 1);
      setenv("TORVA_TEXT_LOG", "text.log", 1);
      setenv("TORVA_COMMAND_LOG", "command.log", 1);
      setenv("TORVA_TODAY", "1998-12-19", 1);
      setenv("TORVA_LPT1", "lpt1.out", 1);
      setenv("TORVA_LPT1_STATUS", "0x90", 1);
      unsetenv("TORVA_SNAPSHOT");
      unsetenv("FORMTEST_PRINTER");
      unsetenv("FORMTEST_HELP");
      for (const std::string& e : env) {
        const size_t eq = e.find('=');
        setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
      }
      if (freopen("stdout.txt", "w", stdout) == nullptr) _exit(122);
      execv(FORMTEST_EXE, argv.data());
      _exit(121);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string read(const char* name) const { return slurp(dir / name); }
  bool exists(const char* name) const { return fs::exists(dir / name); }

  // The form's report lines, one per editor call.
  std::vector<std::string> results() const {
    std::vector<std::string> lines;
    std::istringstream in(read("stdout.txt"));
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    std::istringstream in(read("text.log"));
    std::string line;
    while (std::getline(in, line)) {
      size_t tab = line.find('\t');
      for (int i = 0; i < 2 && tab != std::string::npos; ++i) tab = line.find('\t', tab + 1);
      t.push_back(tab == std::string::npos ? "" : line.substr(tab + 1));
    }
    return t;
  }

  bool shown(const std::string& text) const {
    for (const std::string& t : texts())
      if (t == text) return true;
    return false;
  }
};

// Idle script steps, so that the form's polls after a move have taken place.
inline std::string idle(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "wait 1\n";
  return s;
}

// Snaps the picture into `before`, hovers at (x, y), moves away to
// (away_x, away_y), snaps into `after` and leaves with Esc: the script of
// every hover test, which then compares the two pictures.
inline std::string hover_script(const std::string& before, const std::string& after, int x, int y,
                                int away_x, int away_y) {
  std::string script = "snap " + before + "\n";
  script += "move " + std::to_string(x) + " " + std::to_string(y) + "\n" + idle(4);
  script += "move " + std::to_string(away_x) + " " + std::to_string(away_y) + "\n" + idle(6);
  return script + "snap " + after + "\nkey ESC\n";
}

}  // namespace forms_e2e
