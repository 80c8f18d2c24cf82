// Keyboard traps. While the Ctrl-C trap is on, the terminal the program was
// started from cannot interrupt, quit or suspend it (SIGINT, SIGQUIT and
// SIGTSTP ignored); while the Ctrl-S trap is on, its flow control is off, so
// that Ctrl-S does not pause the output. Everything is put back as it was when
// the traps go off, and before the program exits or replaces itself.
//
// Typed keys (window or script) meet the traps in trap_special_key: with the
// traps on, Ctrl-C, Ctrl-S and Ctrl-P arrive as the keys 3, 19 and 16 and
// Ctrl-Break, Print Screen and SysRq give no key. With the Ctrl-C trap off,
// Ctrl-C and Ctrl-Break end the program as an interrupt from the terminal
// would (status 130, after the usual clean-up).
#include "platform/traps.h"

#include <csignal>
#include <termios.h>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

constexpr int TRAP_ON = 1;
constexpr int TRAP_OFF = 2;
constexpr int EXIT_INTERRUPTED = 130;

struct TrapState {
  int ctrl_c, ctrl_p, ctrl_s, print_screen, sys_req;   // 1 on, 0 off
  struct sigaction old_int, old_quit, old_tstp;
  int terminal_saved;
  struct termios old_terminal;
};

TrapState traps;

// Returns 1 when the switch changes state.
int switch_state(int* flag, int mode) {
  if (mode == TRAP_ON && !*flag) {
    *flag = 1;
    return 1;
  }
  if (mode == TRAP_OFF && *flag) {
    *flag = 0;
    return 1;
  }
  return 0;
}

void signals_ignore() {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &traps.old_int);
  sigaction(SIGQUIT, &ignore, &traps.old_quit);
  sigaction(SIGTSTP, &ignore, &traps.old_tstp);
}

void signals_restore() {
  sigaction(SIGINT, &traps.old_int, nullptr);
  sigaction(SIGQUIT, &traps.old_quit, nullptr);
  sigaction(SIGTSTP, &traps.old_tstp, nullptr);
}

void flow_control_off() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &traps.old_terminal) != 0) return;
  traps.terminal_saved = 1;
  struct termios t = traps.old_terminal;
  t.c_iflag &= ~(tcflag_t)(IXON | IXOFF);
  tcsetattr(STDIN_FILENO, TCSANOW, &t);
}

void flow_control_restore() {
  if (!traps.terminal_saved) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &traps.old_terminal);
  traps.terminal_saved = 0;
}

}  // namespace

void trap_ctrl_c(int mode) {
  platform_init();
  if (!switch_state(&traps.ctrl_c, mode)) return;
  if (traps.ctrl_c) signals_ignore();
  else signals_restore();
}

void trap_ctrl_p(int mode) {
  platform_init();
  switch_state(&traps.ctrl_p, mode);
}

void trap_ctrl_s(int mode) {
  platform_init();
  if (!switch_state(&traps.ctrl_s, mode)) return;
  if (traps.ctrl_s) flow_control_off();
  else flow_control_restore();
}

void trap_print_screen(int mode) {
  platform_init();
  switch_state(&traps.print_screen, mode);
}

void trap_sys_req(int mode) {
  platform_init();
  switch_state(&traps.sys_req, mode);
}

void traps_restore_terminal() {
  trap_ctrl_c(TRAP_OFF);
  trap_ctrl_p(TRAP_OFF);
  trap_ctrl_s(TRAP_OFF);
  trap_print_screen(TRAP_OFF);
  trap_sys_req(TRAP_OFF);
}

void trap_special_key(int special) {
  switch (special) {
    case SPECIAL_CTRL_C:
      if (!traps.ctrl_c) platform_exit(EXIT_INTERRUPTED);
      kbd_push(3);
      break;
    case SPECIAL_CTRL_BREAK:
      if (!traps.ctrl_c) platform_exit(EXIT_INTERRUPTED);
      break;
    case SPECIAL_CTRL_S:
      kbd_push(19);
      break;
    case SPECIAL_CTRL_P:
      kbd_push(16);
      break;
    default:
      break;
  }
}
