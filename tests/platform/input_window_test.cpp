// The window backend on SDL's offscreen driver, so that it runs without a
// display: the window opened at the first poll with the picture ready, on
// the software renderer, the keyboard never grabbed, host events to keys and
// the pointer, the picture presented with the pointer over it, and the close
// request handed to the program's handler (or ending the run with status 0).
// Each case runs in a child process, since SDL keeps global state.
#include <gtest/gtest.h>

#include <SDL.h>
#include <glob.h>

#include <cstring>

#include "platform/display.h"
#include "platform/mouse.h"
#include "platform/timer.h"
#include "script_fixture.h"

namespace {

// Graphics mode on in the window backend; the window opens at the first poll.
void start_graphics_in_window() {
  platform_init();
  setenv("TORVA_VIDEO", "window", 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  settings_read();
  kbd_flush();
  backend_init();
  gfx_set_display(5);
  if (gfx_graphics_mode_on() != 0) _exit(60);
}

void start_window() {
  start_graphics_in_window();
  kbd_hit();
}

SDL_Window* any_window() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;
  for (Uint32 id = 1; id < 16; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

SDL_Window* the_window() {
  if (SDL_Window* w = any_window()) return w;
  _exit(61);
}

void push_window_event(Uint8 event) {
  SDL_Event e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(the_window());
  e.window.event = event;
  SDL_PushEvent(&e);
}

int gpu_render_node_present() {
  glob_t nodes;
  int found = glob("/dev/dri/renderD*", 0, nullptr, &nodes) == 0 && nodes.gl_pathc > 0;
  if (found) globfree(&nodes);
  return found;
}

void push_key(SDL_Keycode sym, Uint16 mod) {
  SDL_Event e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

void push_text(const char* text) {
  SDL_Event e = {};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text, sizeof e.text.text);
  SDL_PushEvent(&e);
}

int offscreen_available() {
  return run_in_child([] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    _exit(SDL_Init(SDL_INIT_VIDEO) == 0 ? 0 : 1);
  }) == 0;
}

// The output pixel over the middle of screen pixel (x, y), as 0xRRGGBB.
uint32_t shown_pixel(int x, int y);

TEST(InputWindow, OpensAtTheFirstPollWithThePictureOnTheSoftwareRenderer) {
  if (!offscreen_available()) GTEST_SKIP() << "no offscreen video driver";
  int status = run_in_child([] {
    start_graphics_in_window();
    gfx_set_color(2);
    gfx_fill_rect(0, 0, SCREEN_W - 1, SCREEN_H - 1);
    if (any_window()) _exit(70);   // drawing alone opens nothing
    kbd_hit();
    SDL_Window* w = the_window();
    if (!(SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN)) _exit(71);
    if (shown_pixel(100, 100) != 0x00AA00) _exit(72);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(SDL_GetRenderer(w), &info) != 0) _exit(73);
    if (!gpu_render_node_present() && std::strcmp(info.name, "software") != 0) _exit(74);
    _exit(0);
  });
  EXPECT_EQ(status, 0);
}

TEST(InputWindow, KeyboardIsNeverGrabbed) {
  if (!offscreen_available()) GTEST_SKIP() << "no offscreen video driver";
  int status = run_in_child([] {
    start_window();
    push_window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
    kbd_hit();
    if (SDL_GetWindowFlags(the_window()) & SDL_WINDOW_KEYBOARD_GRABBED) _exit(70);
    if (SDL_GetHintBoolean(SDL_HINT_GRAB_KEYBOARD, SDL_FALSE)) _exit(71);
    _exit(0);
  });
  EXPECT_EQ(status, 0);
}

TEST(InputWindow, HostKeysReachTheKeyBuffer) {
  if (!offscreen_available()) GTEST_SKIP() << "no offscreen video driver";
  int status = run_in_child([] {
    start_window();
    push_key(SDLK_F12, 0);
    push_text("a#");
    push_key(SDLK_a, KMOD_LCTRL);
    push_key(SDLK_ESCAPE, 0);
    const int expected[] = {0, 0x86, 'a', '#', 1, 27};
    for (int byte : expected)
      if (kbd_read() != byte) _exit(70);
    _exit(0);
  });
  EXPECT_EQ(status, 0);
}

TEST(InputWindow, PointerFollowsTheHostMouseInsideTheRange) {
  if (!offscreen_available()) GTEST_SKIP() << "no offscreen video driver";
  int status = run_in_child([] {
    start_window();
    mouse_drv_reset();
    mouse_drv_set_range_x(10, 630);
    int w, h;
    SDL_GetWindowSize(the_window(), &w, &h);
    SDL_Event e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = w / 2;
    e.button.y = h / 2;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.x = 0;
    SDL_PushEvent(&e);
    int count, x, y;
    mouse_drv_release(0, &count, &x, &y);
    if (count != 1 || x != 10 || y < 170 || y > 180) _exit(71);
    _exit(0);
  });
  EXPECT_EQ(status, 0);
}

uint32_t shown_pixel(int x, int y) {
  SDL_Renderer* r = SDL_GetRenderer(the_window());
  int w, h;
  SDL_GetRendererOutputSize(r, &w, &h);
  int pw = w, ph = w * 3 / 4;
  if (ph > h) {
    ph = h;
    pw = h * 4 / 3;
  }
  SDL_Rect at = {(w - pw) / 2 + (int)((x + 0.5) * pw / SCREEN_W), (h - ph) / 2 + (int)((y + 0.5) * ph / SCREEN_H),
                 1, 1};
  uint32_t pixel = 0;
  if (SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) _exit(62);
  return pixel & 0xFFFFFF;
}

TEST(InputWindow, PictureWithThePointerOverItButNotInPageZero) {
  if (!offscreen_available()) GTEST_SKIP() << "no offscreen video driver";
  int status = run_in_child([] {
    start_window();
    gfx_set_color(4);
    gfx_fill_rect(0, 0, SCREEN_W - 1, SCREEN_H - 1);
    mouse_drv_reset();
    mouse_drv_show();
    mouse_host_move(320, 175);
    SDL_Delay(20);
    kbd_hit();
    if (shown_pixel(100, 100) != 0xAA0000) _exit(73);
    if (shown_pixel(323, 180) < 0xF00000) _exit(74);   // inside the white body of the arrow
    if (gfx_get_pixel(0, 323, 180) != 4) _exit(75);
    mouse_drv_hide();
    SDL_Delay(20);
    kbd_hit();
    if (shown_pixel(323, 180) != 0xAA0000) _exit(76);
    _exit(0);
  });
  EXPECT_EQ(status, 0);
}

TEST(InputWindow, CloseRequestEndsAtTheNextPoll) {
  if (!offscreen_available()) GTEST_SKIP() << "no offscreen video driver";
  std::string marker = scratch_dir() + "/after_pause";
  int status = run_in_child([&] {
    start_window();
    SDL_Event e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    tmr_delay_ticks(2);   // a pause is no poll: the request waits for one
    write_file(marker, "yes");
    kbd_hit();
    _exit(72);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read_file(marker), "yes");
}

std::string handler_marker;

TEST(InputWindow, CloseRequestGoesToTheProgramsHandlerOnce) {
  if (!offscreen_available()) GTEST_SKIP() << "no offscreen video driver";
  handler_marker = scratch_dir() + "/handler";
  int status = run_in_child([] {
    start_window();
    platform_on_close([] {
      write_file(handler_marker, "ran");
      // A second close while the handler still polls ends the process.
      SDL_Event e = {};
      e.type = SDL_QUIT;
      SDL_PushEvent(&e);
      kbd_hit();
      kbd_hit();
      _exit(73);
    });
    SDL_Event e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    kbd_hit();
    kbd_hit();
    _exit(72);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read_file(handler_marker), "ran");
}

}  // namespace
