// Helpers of the input tests: a scratch directory, a headless backend started
// afresh with a given script and settings, and running a piece of a program
// in a child process to see how it ends.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/settings.h"

inline std::vector<std::string>& scratch_dirs() {
  static std::vector<std::string> dirs;
  return dirs;
}

// The scratch directories go when the test program ends.
struct ScratchCleanup : ::testing::Environment {
  void TearDown() override {
    for (const std::string& dir : scratch_dirs()) std::filesystem::remove_all(dir);
  }
};
inline const bool scratch_cleanup_registered = (::testing::AddGlobalTestEnvironment(new ScratchCleanup), true);

inline std::string scratch_dir() {
  char pattern[] = "/tmp/torva_input_XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (!dir) return "/tmp";
  scratch_dirs().push_back(dir);
  return dir;
}

inline void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The headless backend started afresh: the script (none when empty) and the
// settings of the environment as they are now. With hold, a last key "~" is
// added that the test leaves in the buffer, so that polls after the script
// take no step and do not end the run.
inline void start_headless(const std::string& script, bool hold = true) {
  platform_init();
  setenv("TORVA_VIDEO", "headless", 1);
  if (script.empty() && !hold) {
    unsetenv("TORVA_INPUT");
  } else {
    static std::string path = scratch_dir() + "/script.txt";
    write_file(path, hold ? script + "key ~\n" : script);
    setenv("TORVA_INPUT", path.c_str(), 1);
  }
  settings_read();
  kbd_flush();
  backend_init();
}

// Runs body in a child process and returns its exit status (-1 when it did
// not exit normally; 99 when body returned).
inline int run_in_child(const std::function<void()>& body) {
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    alarm(60);   // a child that hangs fails its test instead of the whole run
    body();
    std::fflush(stdout);
    _exit(99);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
