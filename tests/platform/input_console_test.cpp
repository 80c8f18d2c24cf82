// The console: the key wait from the script or from standard input, the
// bell, and the keyboard traps' effect on the terminal's signals.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/console.h"
#include "platform/traps.h"
#include "script_fixture.h"

namespace {

TEST(InputConsole, KeyWaitTakesWholeKeysFromTheScript) {
  start_headless("key F1\nkey x\n");
  EXPECT_EQ(con_wait_key(), 0);   // the extended key's scan code goes with it
  EXPECT_EQ(con_wait_key(), 'x');
}

TEST(InputConsole, KeyWaitWithoutScriptReadsStandardInput) {
  int status = run_in_child([] {
    int fds[2];
    if (pipe(fds) != 0 || write(fds[1], "q", 1) != 1) _exit(50);
    close(fds[1]);
    dup2(fds[0], STDIN_FILENO);
    start_headless("", false);
    int first = con_wait_key();
    int at_end = con_wait_key();
    _exit(first == 'q' && at_end == 13 ? 0 : 51);
  });
  EXPECT_EQ(status, 0);
}

TEST(InputConsole, BellIsTheByteSeven) {
  start_headless("");
  ::testing::internal::CaptureStdout();
  con_bell();
  con_bell();
  con_write("a\tb\n");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\a\aa\tb\n");
}

sighandler_t handler_of(int sig) {
  struct sigaction now;
  sigaction(sig, nullptr, &now);
  return now.sa_handler;
}

TEST(InputConsole, TrapsIgnoreTheTerminalSignalsAndPutThemBack) {
  start_headless("");
  trap_ctrl_c(1);
  trap_ctrl_c(1);   // a repeat changes nothing
  EXPECT_EQ(handler_of(SIGINT), SIG_IGN);
  EXPECT_EQ(handler_of(SIGQUIT), SIG_IGN);
  EXPECT_EQ(handler_of(SIGTSTP), SIG_IGN);
  trap_ctrl_c(2);
  EXPECT_EQ(handler_of(SIGINT), SIG_DFL);
  EXPECT_EQ(handler_of(SIGQUIT), SIG_DFL);
  EXPECT_EQ(handler_of(SIGTSTP), SIG_DFL);
  trap_ctrl_c(2);
  EXPECT_EQ(handler_of(SIGINT), SIG_DFL);
}

}  // namespace
