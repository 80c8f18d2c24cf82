// The headless backend playing a script: the key buffer rule, clicks and
// drags as the program sees them, virtual time, and how a run ends.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/mouse.h"
#include "platform/timer.h"
#include "platform/traps.h"
#include "script_fixture.h"

namespace {

// Every test of this binary runs headless, whatever display the machine has.
const int all_headless = setenv("TORVA_VIDEO", "headless", 0);

// The first poll puts 'a' into the buffer and the next five find it occupied, so F12 stays in the
// script. An extended key enters as two bytes at once: after its leading 0 is read, one byte, the
// scan code 0x86, is still waiting. The typed text then follows character by character, including
// the blank and the '#'.
TEST(ScriptDelivery, KeyEntersOnlyAnEmptyBuffer) {
  start_headless("key a\nkey F12\ntype x #\n");
  EXPECT_TRUE(kbd_hit());
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(kbd_hit());
  EXPECT_EQ(kbd_count(), 1);
  EXPECT_EQ(kbd_read(), 'a');
  EXPECT_EQ(kbd_read(), 0);
  EXPECT_EQ(kbd_count(), 1);
  EXPECT_EQ(kbd_read(), 0x86);
  EXPECT_EQ(kbd_read(), 'x');
  EXPECT_EQ(kbd_read(), ' ');
  EXPECT_EQ(kbd_read(), '#');
}

// A click lasts until the program has seen it. The first poll presses the button, mouse_drv_status
// reports it down, and the next mouse query lets it up and already counts that release. Reading
// the count resets it to 0 but keeps the position.
TEST(ScriptDelivery, ClickGoesUpAtTheMouseQueryAfterItWasSeen) {
  start_headless("click 100 50\nkey z\n");
  int x = 0, y = 0, count = -1;
  EXPECT_FALSE(kbd_hit());                       // the click is taken, no key
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(kbd_hit());   // the next step waits for the click
  EXPECT_EQ(mouse_drv_status(&x, &y), 1);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
  EXPECT_FALSE(kbd_hit());                       // seen, but only a mouse query lets it go up
  EXPECT_EQ(mouse_drv_release(0, &count, &x, &y), 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
  mouse_drv_release(0, &count, &x, &y);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(x, 100);
  EXPECT_TRUE(kbd_hit());
  EXPECT_EQ(kbd_read(), 'z');
}

// The status query is itself a poll: the first call takes the step and shows button bit 2, the
// second shows the button up again. Releases are counted per button, with index 0 for left and 1
// for right.
TEST(ScriptDelivery, RightClickCountsOnTheRightButton) {
  start_headless("rclick 7 8\n");
  int x, y, count;
  EXPECT_EQ(mouse_drv_status(&x, &y), 2);
  EXPECT_EQ(mouse_drv_status(&x, &y), 0);
  mouse_drv_release(0, &count, &x, &y);
  EXPECT_EQ(count, 0);
  mouse_drv_release(1, &count, &x, &y);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
}

// Each status query takes one step of the drag, so the program sees the press, the move and the
// release one after another. The release is recorded at 40,50, where the button went up, not where
// it went down.
TEST(ScriptDelivery, DragInParts) {
  start_headless("press 10 10\nmove 20 30\nrelease 40 50\n");
  int x, y, count;
  EXPECT_EQ(mouse_drv_status(&x, &y), 1);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(mouse_drv_status(&x, &y), 1);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 30);
  EXPECT_EQ(mouse_drv_status(&x, &y), 0);
  mouse_drv_release(0, &count, &x, &y);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 50);
}

// The release is counted although no query reported the button as down, so a program that looks
// only at the button state misses a tap.
TEST(ScriptDelivery, TapIsDownAndUpBeforeTheProgramLooks) {
  start_headless("tap 40 50\nkey z\n");
  int x, y, count;
  EXPECT_EQ(mouse_drv_status(&x, &y), 0);   // never seen down
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 50);
  EXPECT_TRUE(kbd_hit());                   // the tap was seen: the next step follows
  EXPECT_EQ(kbd_read(), 'z');
  mouse_drv_release(0, &count, &x, &y);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 50);
}

// Neither the release query nor kbd_count is a poll: the key stays in the script until kbd_hit
// asks for it.
TEST(ScriptDelivery, ReleaseQueryTakesNoStep) {
  start_headless("key a\n");
  int count, x, y;
  mouse_drv_release(0, &count, &x, &y);
  mouse_drv_release(1, &count, &x, &y);
  EXPECT_EQ(kbd_count(), 0);
  EXPECT_TRUE(kbd_hit());
  EXPECT_EQ(kbd_read(), 'a');
}

// The handler captures nothing, so it reaches the path through the static pointer, which the
// forked child inherits. Status 7 shows that the handler ran, 70 that the poll came back without
// it.
TEST(ScriptDelivery, CloseStepGoesToTheCloseHandler) {
  std::string marker = scratch_dir() + "/closed";
  static std::string* marker_path;
  marker_path = &marker;
  int status = run_in_child([] {
    start_headless("key a\nclose\nkey b\n");
    platform_on_close([] {
      write_file(*marker_path, "closed");
      _exit(7);
    });
    kbd_read();
    kbd_hit();
    _exit(70);
  });
  EXPECT_EQ(status, 7);
  EXPECT_EQ(read_file(marker), "closed");
}

// Each tmr_ticks call moves time on by one tick. After start + 1, the delay of 36 and the query's
// own tick give start + 38; the poll that passes the wait adds 100, and the next query reads start
// + 139.
TEST(ScriptDelivery, VirtualTime) {
  start_headless("wait 100\nkey a\n");
  uint32_t start = tmr_ticks();
  EXPECT_EQ(tmr_ticks(), start + 1);
  tmr_delay_ticks(36);
  EXPECT_EQ(tmr_ticks(), start + 38);
  EXPECT_FALSE(kbd_hit());                       // the wait passes at this poll
  EXPECT_EQ(tmr_ticks(), start + 139);
  EXPECT_TRUE(kbd_hit());
  ClockTime a, b;
  clock_now(&a);
  // At 18.2 ticks a second, 182 ticks are 10 seconds on the clock.
  tmr_delay_ticks(182);
  clock_now(&b);
  EXPECT_EQ((b.hour * 3600 + b.minute * 60 + b.second) - (a.hour * 3600 + a.minute * 60 + a.second), 10);
}

// The restart must also set the time back: the ticks spent in the test above come to more than 10
// seconds and would fail the last check if they were carried over.
TEST(ScriptDelivery, HeadlessClockStartsAtNine) {
  start_headless("");
  ClockTime now;
  clock_now(&now);
  EXPECT_EQ(now.hour, 9);
  EXPECT_EQ(now.minute, 0);
  EXPECT_LT(now.second, 10);
}

// With the traps on, the first three keys put nothing into the buffer and do not end the run, so
// the first read already returns Ctrl-C as byte 3. Ctrl-S and Ctrl-P follow as 19 and 16.
TEST(ScriptDelivery, TrapsDecideOnSpecialKeys) {
  start_headless("key CTRL-BREAK\nkey PRTSC\nkey SYSRQ\nkey CTRL-C\nkey CTRL-S\nkey CTRL-P\n");
  trap_ctrl_c(1);
  trap_ctrl_p(1);
  trap_ctrl_s(1);
  trap_print_screen(1);
  trap_sys_req(1);
  EXPECT_EQ(kbd_read(), 3);
  EXPECT_EQ(kbd_read(), 19);
  EXPECT_EQ(kbd_read(), 16);
  traps_restore_terminal();
}

// Without the held "~" key the script is empty once 'a' is read, so the next poll writes the
// snapshot and exits.
TEST(ScriptEnd, StatusThreeWhenUsedUpAfterSnapshot) {
  std::string dir = scratch_dir();
  std::string snap = dir + "/end.png";
  int status = run_in_child([&] {
    setenv("TORVA_SNAPSHOT", snap.c_str(), 1);
    start_headless("key a\n", false);
    if (kbd_read() != 'a') _exit(50);
    kbd_hit();
  });
  unsetenv("TORVA_SNAPSHOT");
  EXPECT_EQ(status, 3);
  struct stat st;
  EXPECT_EQ(stat(snap.c_str(), &st), 0);
}

// A used-up script does not end the run while a key is unread, however often the program polls.
TEST(ScriptEnd, KeyWaitingInTheBufferKeepsTheRunGoing) {
  int status = run_in_child([] {
    start_headless("key a\n", false);
    for (int i = 0; i < 1000; ++i) kbd_hit();
    _exit(kbd_read() == 'a' ? 0 : 50);
  });
  EXPECT_EQ(status, 0);
}

// The click waits for a mouse query that never comes, so the key after it is never reached. The
// poll limit has to break this loop; otherwise the alarm in run_in_child kills the child and the
// result is -1.
TEST(ScriptEnd, StatusFourAfterAMillionPollsWithoutAStep) {
  int status = run_in_child([] {
    start_headless("click 1 1\nkey a\n", false);
    for (;;) kbd_hit();
  });
  EXPECT_EQ(status, 4);
}

// The body makes no poll of its own, so the status comes from loading the script, although its
// first line is valid.
TEST(ScriptEnd, StatusTwoForALineThatIsNoStep) {
  int status = run_in_child([] { start_headless("key a\nfly 1 2\n", false); });
  EXPECT_EQ(status, 2);
}

// A script that cannot be read ends the run with status 2 before any step:
// a missing file, and a folder named in its place.
TEST(ScriptEnd, StatusTwoForAScriptThatCannotBeRead) {
  std::string dir = scratch_dir();
  // On Linux a folder can be opened for reading and fails only at the read, so it tests a
  // different path from the missing file.
  for (const std::string& path : {dir + "/missing.txt", dir}) {
    // start_headless would put its own script path into TORVA_INPUT, so its steps are written out
    // here.
    int status = run_in_child([&] {
      platform_init();
      setenv("TORVA_VIDEO", "headless", 1);
      setenv("TORVA_INPUT", path.c_str(), 1);
      settings_read();
      backend_init();
      kbd_hit();
    });
    EXPECT_EQ(status, 2) << path;
  }
  unsetenv("TORVA_INPUT");
}

// 130 is the shell's convention for a program ended by SIGINT, 128 + 2, but here it is a normal
// exit status; death by the signal itself would give -1.
TEST(ScriptEnd, CtrlCWithoutTheTrapEndsTheRun) {
  int status = run_in_child([] {
    start_headless("key CTRL-C\n", false);
    kbd_read();
  });
  EXPECT_EQ(status, 130);
}

// An empty script without hold unsets TORVA_INPUT. A mouse query counts as the first poll here,
// and it accepts null pointers.
TEST(ScriptEnd, NoScriptEndsAtTheFirstPoll) {
  int status = run_in_child([] {
    start_headless("", false);
    mouse_drv_status(nullptr, nullptr);
  });
  EXPECT_EQ(status, 3);
}

}  // namespace
