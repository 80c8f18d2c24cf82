// The display backends behind the platform layer: `window` (SDL2) and
// `headless` (input script, virtual time). Called by the platform's own
// files only; the suite never includes this header.
#pragma once
#include <cstdint>

void backend_init();                 // after settings_read: picks the backend (again: starts afresh)
void backend_shutdown();             // snapshot written, window closed
void backend_abandon();              // the process ends through a plain exit(): the window is left to the system
void backend_poll();                 // one poll: host events or the next script step; presents page 0 when dirty
void backend_wait(int max_ms);       // waits for input without spending CPU (window); nothing headless
void backend_set_graphics(int on);   // graphics mode on (window shown) or off (text on the terminal)
void backend_warp_pointer(int x, int y);
int backend_is_headless();

// A poll that is a mouse query (status or release query); after it the
// program reads the mouse state and then reports it with backend_mouse_seen.
// A release query takes no script step: the buttons and the releases read
// one after the other are one look at the mouse.
constexpr int POLL_KEYS = 0;
constexpr int POLL_STATUS = 1;
constexpr int POLL_RELEASE = 2;
void backend_poll_mouse(int kind);   // POLL_STATUS or POLL_RELEASE
void backend_mouse_seen();
void backend_idle();                 // no input taken: presents a changed picture (window)
int backend_graphics_on();
void backend_suspend();              // before a process replacement: snapshot, window closed
int backend_script_active();         // 1 when a headless input script feeds the keys

// Both backends feed the keyboard and the mouse through these.
void kbd_push(int byte);             // one byte into the key buffer (dropped when full)
void kbd_push_extended(int scan);    // 0 and the scan code
int kbd_count();                     // bytes waiting
void mouse_host_move(int x, int y);  // the host pointer, in 640 x 350 coordinates
void mouse_host_button(int button, int down);   // button 0 left, 1 right
void mouse_state_reset();            // a fresh driver: no buttons down, no releases

// What the window backend draws over the picture.
int mouse_pointer_shown();
void mouse_position(int* x, int* y);
void mouse_pointer_image(int* hot_x, int* hot_y, const uint16_t** screen_mask, const uint16_t** cursor_mask);

// The keys the traps decide on, as the backends see them typed.
constexpr int SPECIAL_CTRL_C = 1;
constexpr int SPECIAL_CTRL_BREAK = 2;
constexpr int SPECIAL_CTRL_S = 3;
constexpr int SPECIAL_CTRL_P = 4;
constexpr int SPECIAL_PRTSC = 5;
constexpr int SPECIAL_SYSRQ = 6;
void trap_special_key(int special);
void traps_restore_terminal();       // every trap off, the terminal as it was at start

void tmr_advance(int ticks);         // headless: virtual time moves forward
void tmr_restart();                  // headless: virtual time back at 09:00:00
int snapshot_write(const char* path);   // page 0 with its palette as PNG; 0 ok

// Each backend's entry points, chosen by backend.cpp.
void headless_init();
void headless_shutdown();
void headless_poll(int kind);        // POLL_KEYS, POLL_STATUS or POLL_RELEASE
void headless_mouse_seen();
int headless_script_active();

void window_init();
void window_shutdown();
void window_abandon();
void window_poll();
void window_wait(int max_ms);
void window_idle();
void window_set_graphics(int on);
void window_warp_pointer(int x, int y);

// The window backend's key table: what a host key with its modifiers gives.
// Printable characters without Ctrl come from the host's text input instead.
constexpr int WINDOW_KEY_NONE = -1;
constexpr int WINDOW_KEY_EXTENDED = 0x100;   // + scan code
constexpr int WINDOW_KEY_SPECIAL = 0x200;    // + SPECIAL_*
int window_key_code(int sdl_keycode, int sdl_modifiers);
