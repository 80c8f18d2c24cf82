// The window backend (SDL2). The picture is page 0 through the palette, shown
// at 4:3 as a monitor showed the 640 x 350 mode: first scaled by whole
// multiples (nearest neighbour, so that every row stays even), then smoothly
// to the window. The mouse driver's pointer is drawn over it at present time,
// never into page 0. SDL starts when graphics mode first goes on, and the
// window is shown only while it is on; a window that cannot be opened ends
// the program with status 1.
//
// SDL starts, and the window opens, only when the first picture is ready:
// at the first poll, pause or wait after graphics mode went on. The picture
// goes through SDL's plain software renderer (no OpenGL, no rasteriser
// threads) unless a hardware renderer is really there. The keyboard is not
// grabbed: the desktop's own keys keep working.
//
// Waiting costs no CPU: when the program has polled for a while with nothing
// happening, each further empty poll waits briefly for a host event. The
// picture is presented only when page 0 or the pointer changed. The close
// button is handed to platform_close at the next poll.
#include <SDL.h>
#include <glob.h>
#include <unistd.h>

#include <cstring>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace {

constexpr Uint32 IDLE_STREAK_MS = 100;      // empty polls for this long start the waiting
constexpr int IDLE_WAIT_MS = 10;            // what each further empty poll waits for an event
constexpr Uint32 LONG_IDLE_MS = 2000;       // after this long, the waits grow
constexpr int LONG_IDLE_WAIT_MS = 25;
constexpr Uint32 PRESENT_GAP_MS = 8;        // presents closer than this are put off

struct PointerShown {
  int shown, x, y, hot_x, hot_y;
  uint16_t masks[32];
};

struct WindowState {
  int sdl_ready;
  int graphics;
  SDL_Window* window;
  SDL_Renderer* renderer;
  SDL_Texture* picture;         // 640 x 350
  SDL_Texture* scaled;          // whole multiples of the picture
  int scaled_w, scaled_h;
  SDL_Rect target;              // where the picture goes, in output pixels
  int picture_changed;          // page 0 changed since the last present
  int redraw;                   // the window needs a present (resize, expose)
  PointerShown pointer;
  Uint32 last_present;
  Uint32 idle_since;            // start of the current run of empty polls; 0 none
  int quit_requested;
  int focused;
  uint32_t pixels[SCREEN_W * SCREEN_H];
};

WindowState win;

void compute_target() {
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(win.renderer, &out_w, &out_h);
  int w = out_w, h = out_w * 3 / 4;
  if (h > out_h) {
    h = out_h;
    w = out_h * 4 / 3;
  }
  if (w < 1) w = 1;
  if (h < 1) h = 1;
  win.target = {(out_w - w) / 2, (out_h - h) / 2, w, h};
}

// Output pixels per window point (above 1 on high-density displays).
void output_scale(double* sx, double* sy) {
  int win_w = 1, win_h = 1, out_w = 1, out_h = 1;
  SDL_GetWindowSize(win.window, &win_w, &win_h);
  SDL_GetRendererOutputSize(win.renderer, &out_w, &out_h);
  *sx = win_w > 0 ? (double)out_w / win_w : 1.0;
  *sy = win_h > 0 ? (double)out_h / win_h : 1.0;
}

void host_to_screen(int wx, int wy, int* x, int* y) {
  double sx, sy;
  output_scale(&sx, &sy);
  compute_target();
  *x = (int)((wx * sx - win.target.x) * SCREEN_W / win.target.w);
  *y = (int)((wy * sy - win.target.y) * SCREEN_H / win.target.h);
}

void prepare_scaled_texture() {
  int kx = (win.target.w + SCREEN_W - 1) / SCREEN_W;
  int ky = (win.target.h + SCREEN_H - 1) / SCREEN_H;
  if (kx < 1) kx = 1;
  if (ky < 1) ky = 1;
  if (win.scaled && win.scaled_w == kx * SCREEN_W && win.scaled_h == ky * SCREEN_H) return;
  if (win.scaled) SDL_DestroyTexture(win.scaled);
  win.scaled_w = kx * SCREEN_W;
  win.scaled_h = ky * SCREEN_H;
  win.scaled = SDL_CreateTexture(win.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 win.scaled_w, win.scaled_h);
  if (win.scaled) SDL_SetTextureScaleMode(win.scaled, SDL_ScaleModeLinear);
}

void current_pointer(PointerShown* p) {
  std::memset(p, 0, sizeof *p);
  p->shown = mouse_pointer_shown();
  if (!p->shown) return;
  mouse_position(&p->x, &p->y);
  const uint16_t* screen_mask;
  const uint16_t* cursor_mask;
  mouse_pointer_image(&p->hot_x, &p->hot_y, &screen_mask, &cursor_mask);
  std::memcpy(p->masks, screen_mask, 16 * sizeof(uint16_t));
  std::memcpy(p->masks + 16, cursor_mask, 16 * sizeof(uint16_t));
}

// Page 0 through the palette, with the pointer combined into the colour
// indexes as the driver did it: AND with the screen mask, XOR with the cursor.
void build_pixels() {
  const uint8_t* page = gfx_page_pixels(0);
  uint32_t colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = 0xFF000000u | gfx_palette(i);
  for (int i = 0; i < SCREEN_W * SCREEN_H; ++i) win.pixels[i] = colours[page[i] & 15];
  const PointerShown& p = win.pointer;
  if (!p.shown) return;
  for (int row = 0; row < 16; ++row) {
    int y = p.y - p.hot_y + row;
    if (y < 0 || y >= SCREEN_H) continue;
    for (int col = 0; col < 16; ++col) {
      int x = p.x - p.hot_x + col;
      if (x < 0 || x >= SCREEN_W) continue;
      int bit = 15 - col;
      int index = page[y * SCREEN_W + x] & 15;
      if (!((p.masks[row] >> bit) & 1)) index = 0;
      if ((p.masks[16 + row] >> bit) & 1) index ^= 15;
      win.pixels[y * SCREEN_W + x] = colours[index];
    }
  }
}

void present() {
  build_pixels();
  SDL_UpdateTexture(win.picture, nullptr, win.pixels, SCREEN_W * (int)sizeof(uint32_t));
  compute_target();
  prepare_scaled_texture();
  SDL_SetRenderDrawColor(win.renderer, 0, 0, 0, 255);
  if (win.scaled && SDL_SetRenderTarget(win.renderer, win.scaled) == 0) {
    SDL_RenderCopy(win.renderer, win.picture, nullptr, nullptr);
    SDL_SetRenderTarget(win.renderer, nullptr);
    SDL_RenderClear(win.renderer);
    SDL_RenderCopy(win.renderer, win.scaled, nullptr, &win.target);
  } else {
    SDL_RenderClear(win.renderer);
    SDL_RenderCopy(win.renderer, win.picture, nullptr, &win.target);
  }
  SDL_RenderPresent(win.renderer);
  win.last_present = SDL_GetTicks();
  win.picture_changed = 0;
  win.redraw = 0;
  win.idle_since = 0;
}

// Presents when something changed; `now` skips the gap between presents.
void present_if_changed(int now) {
  if (!win.window || !win.graphics) return;
  if (gfx_take_dirty()) win.picture_changed = 1;
  PointerShown p;
  current_pointer(&p);
  if (std::memcmp(&p, &win.pointer, sizeof p) != 0) {
    win.pointer = p;
    win.redraw = 1;
  }
  if (!win.picture_changed && !win.redraw) return;
  if (!now && SDL_GetTicks() - win.last_present < PRESENT_GAP_MS) return;
  present();
}

// A GPU render node the process may use: without one, OpenGL would only be
// a software rasteriser.
int gpu_render_node_present() {
  glob_t nodes;
  int present = 0;
  if (glob("/dev/dri/renderD*", 0, nullptr, &nodes) == 0) {
    for (size_t i = 0; i < nodes.gl_pathc && !present; ++i)
      present = access(nodes.gl_pathv[i], R_OK | W_OK) == 0;
    globfree(&nodes);
  }
  return present;
}

// The accelerated renderer, when its OpenGL driver is the GPU's own and not
// a software rasteriser; else nullptr.
SDL_Renderer* hardware_renderer() {
  SDL_Renderer* r = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!r) return nullptr;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) == 0 && std::strncmp(info.name, "opengl", 6) == 0) {
    typedef const unsigned char* (*GetString)(unsigned int);
    GetString get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned int GL_RENDERER_NAME = 0x1F01;
    const char* name = get_string ? reinterpret_cast<const char*>(get_string(GL_RENDERER_NAME)) : nullptr;
    static const char* const SOFTWARE[] = {"llvmpipe", "softpipe", "swrast", "Software"};
    for (const char* word : SOFTWARE)
      if (!name || std::strstr(name, word)) {
        SDL_DestroyRenderer(r);
        return nullptr;
      }
  }
  return r;
}

int open_window() {
  if (win.window) return 0;
  int w = 640, h = 480;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w >= 1040 && usable.h >= 800) {
    w = 960;
    h = 720;
  }
  win.window = SDL_CreateWindow("Sales TORVA Organizer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!win.window) return -1;
  SDL_SetWindowMinimumSize(win.window, 320, 240);
  win.renderer = gpu_render_node_present() ? hardware_renderer() : nullptr;
  if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
  if (!win.renderer) return -1;
  win.picture = SDL_CreateTexture(win.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, SCREEN_W,
                                  SCREEN_H);
  if (!win.picture) return -1;
  SDL_SetTextureScaleMode(win.picture, SDL_ScaleModeNearest);
  SDL_ShowCursor(SDL_DISABLE);
  return 0;
}

void close_window() {
  if (win.scaled) SDL_DestroyTexture(win.scaled);
  if (win.picture) SDL_DestroyTexture(win.picture);
  if (win.renderer) SDL_DestroyRenderer(win.renderer);
  if (win.window) SDL_DestroyWindow(win.window);
  win.scaled = nullptr;
  win.picture = nullptr;
  win.renderer = nullptr;
  win.window = nullptr;
  win.scaled_w = win.scaled_h = 0;
}

int start_sdl() {
  if (win.sdl_ready) return 0;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The software renderer draws straight into the window's own framebuffer;
  // without this SDL would open OpenGL to decide how to back it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return -1;
  // Without a reachable display SDL falls back to drivers that show nothing;
  // they count as no display unless asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!SDL_getenv("SDL_VIDEODRIVER") && driver &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    SDL_Quit();
    SDL_SetError("no display can be reached");
    return -1;
  }
  SDL_StartTextInput();
  win.sdl_ready = 1;
  return 0;
}

void show_window(int on) {
  if (on) {
    if (start_sdl() != 0 || open_window() != 0) {
      SDL_Log("torva: the window cannot be opened: %s", SDL_GetError());
      platform_exit(1);
    }
    SDL_ShowWindow(win.window);
    SDL_RaiseWindow(win.window);
    win.redraw = 1;
    present_if_changed(1);
  } else if (win.window) {
    SDL_HideWindow(win.window);
  }
}

void deliver_key_code(int code) {
  if (code == WINDOW_KEY_NONE) return;
  if (code >= WINDOW_KEY_SPECIAL) trap_special_key(code - WINDOW_KEY_SPECIAL);
  else if (code >= WINDOW_KEY_EXTENDED) kbd_push_extended(code - WINDOW_KEY_EXTENDED);
  else kbd_push(code);
}

void pointer_event(int wx, int wy) {
  int x, y;
  host_to_screen(wx, wy, &x, &y);
  mouse_host_move(x, y);
}

// Returns 1 when the event was input for the program.
int handle_event(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      win.quit_requested = 1;
      return 1;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) win.quit_requested = 1;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) win.focused = 1;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) win.focused = 0;
      win.redraw = 1;
      return 0;
    case SDL_KEYDOWN:
      if (win.graphics) deliver_key_code(window_key_code(e.key.keysym.sym, e.key.keysym.mod));
      return 1;
    case SDL_TEXTINPUT: {
      if (!win.graphics) return 1;
      for (const char* c = e.text.text; *c; ++c)
        if (*c >= 0x20 && *c <= 0x7E) kbd_push(*c);
      return 1;
    }
    case SDL_MOUSEMOTION:
      pointer_event(e.motion.x, e.motion.y);
      return 1;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      pointer_event(e.button.x, e.button.y);
      int button = e.button.button == SDL_BUTTON_LEFT ? 0 : (e.button.button == SDL_BUTTON_RIGHT ? 1 : -1);
      if (button >= 0) mouse_host_button(button, e.type == SDL_MOUSEBUTTONDOWN);
      return 1;
    }
    default:
      return 0;
  }
}

int pump_events() {
  int input = 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) input |= handle_event(e);
  return input;
}

// A poll or an idle call with nothing happening: after a run of them, wait
// briefly for the next host event instead of spinning.
void rest_when_idle(int input) {
  Uint32 now = SDL_GetTicks();
  if (input || win.picture_changed || win.redraw) {
    win.idle_since = 0;
    return;
  }
  if (!win.idle_since) win.idle_since = now ? now : 1;
  Uint32 idle = now - win.idle_since;
  if (idle < IDLE_STREAK_MS) return;
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, idle < LONG_IDLE_MS ? IDLE_WAIT_MS : LONG_IDLE_WAIT_MS)) {
    if (handle_event(e)) win.idle_since = 0;
    pump_events();
  }
}

// The picture is ready once the program polls, pauses or waits after
// graphics mode went on: then the window opens.
void open_when_ready() {
  if (win.graphics && !win.window) show_window(1);
}

}  // namespace

void window_init() {
  std::memset(&win.pointer, 0, sizeof win.pointer);
  win.quit_requested = 0;
  win.idle_since = 0;
}

void window_shutdown() {
  close_window();
  if (win.sdl_ready) SDL_Quit();
  win.sdl_ready = 0;
}

// A plain exit() may come from the display library itself, when the
// connection to the display is lost; calling into the display then never
// ends. The process is ending anyway, so the window and its renderer are
// forgotten, not destroyed: the system reclaims them.
void window_abandon() {
  win.scaled = nullptr;
  win.picture = nullptr;
  win.renderer = nullptr;
  win.window = nullptr;
  win.sdl_ready = 0;
}

void window_poll() {
  if (win.quit_requested) {
    win.quit_requested = 0;
    platform_close();
  }
  if (!win.graphics) return;
  open_when_ready();
  int input = pump_events();
  present_if_changed(0);
  rest_when_idle(input);
}

void window_wait(int max_ms) {
  open_when_ready();
  if (!win.window) {
    SDL_Delay((Uint32)max_ms);
    return;
  }
  present_if_changed(1);
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, max_ms)) {
    handle_event(e);
    pump_events();
  }
}

void window_idle() {
  open_when_ready();
  if (!win.window) return;
  int input = pump_events();
  present_if_changed(0);
  rest_when_idle(input);
}

void window_set_graphics(int on) {
  win.graphics = on;
  if (!on) show_window(0);
}

void window_warp_pointer(int x, int y) {
  if (!win.window || !win.graphics || !win.focused) return;
  compute_target();
  double sx, sy;
  output_scale(&sx, &sy);
  int wx = (int)((win.target.x + (x + 0.5) * win.target.w / SCREEN_W) / sx);
  int wy = (int)((win.target.y + (y + 0.5) * win.target.h / SCREEN_H) / sy);
  SDL_WarpMouseInWindow(win.window, wx, wy);
}
