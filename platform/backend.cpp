// Chooses the backend from the settings and passes each call to it. The
// graphics switch and the snapshot at the end are the same for both.
#include "platform/backend.h"

#include <cstring>

#include "platform/platform.h"
#include "platform/settings.h"

namespace {

struct BackendState {
  int headless;
  int graphics;
};

// Headless until backend_init has chosen, so an earlier wait, idle or warp call does nothing
// instead of reaching window code.
BackendState backend = {1, 0};

void write_exit_snapshot() {
  if (platform_settings.snapshot[0]) snapshot_write(platform_settings.snapshot);
}

}  // namespace

void backend_init() {
  mouse_state_reset();
  // Only the exact word "headless" selects that backend; a different value selects the window.
  backend.headless = std::strcmp(platform_settings.video, "headless") == 0;
  if (backend.headless) headless_init();
  else window_init();
}

void backend_shutdown() {
  write_exit_snapshot();
  if (backend.headless) headless_shutdown();
  else window_shutdown();
}

// Unlike backend_shutdown and backend_suspend, this writes no snapshot.
void backend_abandon() {
  if (!backend.headless) window_abandon();
}

void backend_suspend() {
  write_exit_snapshot();
  if (!backend.headless) window_shutdown();
}

void backend_poll() {
  if (backend.headless) headless_poll(POLL_KEYS);
  else window_poll();
}

// Headless needs the kind to decide whether a script step or a click's release is due; the window
// handles both kinds alike.
void backend_poll_mouse(int kind) {
  if (backend.headless) headless_poll(kind);
  else window_poll();
}

// Lets the script go on after a mouse step; without it, polls would take no further step until the
// stuck limit ends the program.
void backend_mouse_seen() {
  if (backend.headless) headless_mouse_seen();
}

void backend_wait(int max_ms) {
  if (!backend.headless) window_wait(max_ms);
}

void backend_idle() {
  if (!backend.headless) window_idle();
}

void backend_set_graphics(int on) {
  platform_init();
  backend.graphics = on ? 1 : 0;
  if (!backend.headless) window_set_graphics(backend.graphics);
}

int backend_graphics_on() { return backend.graphics; }

void backend_warp_pointer(int x, int y) {
  if (!backend.headless) window_warp_pointer(x, y);
}

int backend_is_headless() { return backend.headless; }

int backend_script_active() { return backend.headless && headless_script_active(); }
