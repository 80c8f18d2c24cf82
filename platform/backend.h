// The display backends behind the platform layer: `window` (SDL2) and
// `headless` (input script, virtual time). Called by the platform's own
// files only; the suite never includes this header.
#pragma once

void backend_init();                 // after settings_read: picks the backend
void backend_shutdown();             // snapshot written, window closed
void backend_poll();                 // one poll: host events or the next script step; presents page 0 when dirty
void backend_wait(int max_ms);       // waits for input without spending CPU (window); nothing headless
void backend_set_graphics(int on);   // graphics mode on (window shown) or off (text on the terminal)
void backend_warp_pointer(int x, int y);
int backend_is_headless();
