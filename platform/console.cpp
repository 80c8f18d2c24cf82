// The text console before and after graphics: standard output as it stands,
// the bell, and a key wait. The key comes from the headless script when one
// runs, from the window while graphics is shown, and otherwise from the
// terminal without echo (or, when standard input is no terminal, one byte of
// it; the end of the input counts as a key).
#include "platform/console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/platform.h"

namespace {

constexpr int KEY_AT_END_OF_INPUT = 13;

int read_input_byte() {
  unsigned char byte = 0;
  for (;;) {
    ssize_t n = read(STDIN_FILENO, &byte, 1);
    if (n == 1) return byte;
    if (n == 0) return KEY_AT_END_OF_INPUT;
    if (errno != EINTR) return KEY_AT_END_OF_INPUT;
  }
}

// One key from the terminal in raw mode; the rest of an escape sequence that
// a function key sends is read and dropped.
int read_terminal_key() {
  struct termios saved;
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return read_input_byte();
  struct termios raw = saved;
  raw.c_lflag &= ~(tcflag_t)(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  int key = read_input_byte();
  struct pollfd pfd = {STDIN_FILENO, POLLIN, 0};
  unsigned char rest[16];
  while (poll(&pfd, 1, 20) > 0 && read(STDIN_FILENO, rest, sizeof rest) > 0) {
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return key;
}

int keys_from_backend() {
  if (backend_is_headless()) return backend_script_active();
  return backend_graphics_on();
}

}  // namespace

void con_write(const char* text) {
  platform_init();
  if (!text) return;
  std::fwrite(text, 1, std::strlen(text), stdout);
  std::fflush(stdout);
}

void con_bell() {
  platform_init();
  std::fputc(7, stdout);
  std::fflush(stdout);
}

int con_wait_key() {
  platform_init();
  std::fflush(stdout);
  if (keys_from_backend()) {
    int key = kbd_read();
    if (key == 0 && kbd_count() > 0) kbd_read();
    return key;
  }
  if (isatty(STDIN_FILENO)) return read_terminal_key();
  return read_input_byte();
}
