// Start and end of the platform layer. platform_init reads the settings once
// and starts the backend; every entry point of the layer calls it, so that a
// program or a test may start anywhere. platform_shutdown puts the terminal
// back and writes the snapshot; it runs once, also when the program leaves
// through exit(). platform_close is where the window's close button lands.
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/settings.h"

namespace {

int platform_started;
int platform_stopped;
void (*close_handler)();

// Reached only through a plain exit(), not platform_exit: the window is
// left to the system (see window_abandon), the rest is put back as usual.
void shutdown_at_exit() {
  if (!platform_stopped) backend_abandon();
  platform_shutdown();
}

}  // namespace

void platform_init() {
  if (platform_started) return;
  platform_started = 1;
  settings_read();
  backend_init();
  std::atexit(shutdown_at_exit);
}

void platform_shutdown() {
  if (!platform_started || platform_stopped) return;
  platform_stopped = 1;
  traps_restore_terminal();
  backend_shutdown();
  std::fflush(stdout);
}

void platform_exit(int status) {
  platform_shutdown();
  std::exit(status);
}

void platform_on_close(void (*handler)()) { close_handler = handler; }

void platform_close() {
  void (*handler)() = close_handler;
  close_handler = nullptr;
  if (handler) handler();
  platform_exit(0);
}
