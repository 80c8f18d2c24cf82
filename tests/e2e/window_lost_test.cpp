// A program in a real window whose display goes away: it ends, instead of
// hanging in the display library's exit. Runs only where Xvfb is installed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/common/run_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* XVFB = "/usr/bin/Xvfb";

// A private X server; its display number comes back through a pipe.
struct PrivateDisplay {
  pid_t pid = -1;
  std::string name;

  bool start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid = fork();
    if (pid == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      execl(XVFB, XVFB, "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "800x600x24",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char number[16] = {};
    ssize_t n = pid > 0 ? read(fds[0], number, sizeof number - 1) : -1;
    close(fds[0]);
    if (n <= 0) return false;
    name = ":" + std::to_string(std::atoi(number));
    return true;
  }

  void stop() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
};

TEST(WindowLost, TheProgramEndsWhenItsDisplayGoesAway) {
  if (access(XVFB, X_OK) != 0) GTEST_SKIP() << "no Xvfb";
  fs::path dir = torva_test::make_scratch_dir("torva_window_lost");
  ASSERT_FALSE(dir.empty());
  torva_test::copy_fonts(TORVA_BIN_DIR, dir);
  torva_test::copy_files(TORVA_BIN_DIR, dir, {"TRVPARAM.TDB", "TRVPARAM.TDX", "MONTHS.TDB", "MONTHS.TDX"});
  PrivateDisplay display;
  ASSERT_TRUE(display.start());

  // The display goes once the program has drawn its first text in the window.
  torva_test::write_file(dir / "text.log", "");
  std::thread killer([&] {
    std::error_code error;
    for (int i = 0; i < 600 && fs::file_size(dir / "text.log", error) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    display.stop();
  });
  torva_test::RunLimits limits;
  limits.seconds = 60;
  int status = torva_test::run_program(
      dir, std::string(TORVA_BIN_DIR) + "/TORVA8.EXE", {"TORVA8.EXE", "TORVA8.EXE", "1", "20", "0", "1", "0"},
      {"TORVA_VIDEO=window", "DISPLAY=" + display.name, "TORVA_TEXT_LOG=text.log", "TORVA_TODAY=1998-12-19"}, nullptr,
      limits);
  killer.join();
  display.stop();
  EXPECT_NE(status, torva_test::RUN_TIMED_OUT);
  EXPECT_FALSE(torva_test::slurp(dir / "text.log").empty());
  fs::remove_all(dir);
}

}  // namespace
