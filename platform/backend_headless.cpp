// The headless backend: no window; keys and the mouse come from the input
// script (TORVA_INPUT), one step at a time, and time is virtual.
//
// A poll takes at most one step, and only while the key buffer is empty and
// the previous step is complete; a release query takes none while no `press`
// holds the button (the buttons and then the releases read by a program are
// one look at the mouse). A key step is complete when its bytes are in
// the buffer; a `type` step puts one character in per poll. A mouse step is
// complete when the program has queried the mouse after it; a click's button
// goes up at the first mouse query after that (the release counts in the
// release query); a tap's button goes down and up at once, so that only the
// release count and position show it. A close step is the window's close
// button, handed to platform_close at once. When the script is used up and the program polls again, it
// ends with status 3; after a million polls without a step it ends with
// status 4; a script that cannot be read or has a line that is no step ends
// it with status 2 before the first step. The snapshot is written on the way
// out as at every end.
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/settings.h"

namespace {

constexpr int EXIT_SCRIPT_BAD = 2;
constexpr int EXIT_SCRIPT_DONE = 3;
constexpr int EXIT_SCRIPT_STUCK = 4;
constexpr long STUCK_POLLS = 1000000;

constexpr int CLICK_NONE = 0;
constexpr int CLICK_DOWN = 1;       // button down, program has not looked yet
constexpr int CLICK_SEEN = 2;       // program saw it down: up at the next mouse query

struct HeadlessState {
  std::vector<ScriptStep> steps;
  size_t next;
  const ScriptStep* typing;         // the `type` step being typed
  size_t type_pos;
  int click_phase;
  int click_button;
  int mouse_unseen;                 // a press, move or release the program has not queried yet
  int held;                         // the left button is down from a `press` step
  long idle_polls;
  int script_given;
};

HeadlessState headless;

void load_script(const char* path) {
  FILE* f = std::fopen(path, "r");
  if (!f) {
    std::fprintf(stderr, "torva: input script %s cannot be read\n", path);
    platform_exit(EXIT_SCRIPT_BAD);
  }
  char line[SCRIPT_TEXT_MAX + 64];
  int number = 0;
  while (std::fgets(line, sizeof line, f)) {
    ++number;
    size_t len = std::strlen(line);
    if (len == sizeof line - 1 && line[len - 1] != '\n') {
      std::fprintf(stderr, "torva: input script line %d is too long\n", number);
      std::fclose(f);
      platform_exit(EXIT_SCRIPT_BAD);
    }
    while (len > 0 && (line[len - 1] == '\n' || line[len - 1] == '\r')) line[--len] = 0;
    ScriptStep step;
    if (script_parse_line(line, &step) != 0) {
      std::fprintf(stderr, "torva: input script line %d is no step: %s\n", number, line);
      std::fclose(f);
      platform_exit(EXIT_SCRIPT_BAD);
    }
    if (step.kind != STEP_NONE) headless.steps.push_back(step);
  }
  // A folder opens but cannot be read, like any other unreadable script.
  bool unreadable = std::ferror(f) != 0;
  std::fclose(f);
  if (unreadable) {
    std::fprintf(stderr, "torva: input script %s cannot be read\n", path);
    platform_exit(EXIT_SCRIPT_BAD);
  }
}

void deliver_key(const ScriptStep& step) {
  if (step.special) trap_special_key(step.special);
  else if (step.scan) kbd_push_extended(step.scan);
  else kbd_push(step.byte);
}

void type_next_character() {
  kbd_push((unsigned char)headless.typing->text[headless.type_pos]);
  ++headless.type_pos;
  if (!headless.typing->text[headless.type_pos]) headless.typing = nullptr;
}

void take_step(const ScriptStep& step) {
  switch (step.kind) {
    case STEP_KEY:
      deliver_key(step);
      break;
    case STEP_TYPE:
      if (step.text[0]) {
        headless.typing = &step;
        headless.type_pos = 0;
        type_next_character();
      }
      break;
    case STEP_CLICK:
    case STEP_RCLICK:
      headless.click_button = step.kind == STEP_CLICK ? 0 : 1;
      mouse_host_move(step.x, step.y);
      mouse_host_button(headless.click_button, 1);
      headless.click_phase = CLICK_DOWN;
      break;
    case STEP_PRESS:
      mouse_host_move(step.x, step.y);
      mouse_host_button(0, 1);
      headless.mouse_unseen = 1;
      headless.held = 1;
      break;
    case STEP_RELEASE:
      mouse_host_move(step.x, step.y);
      mouse_host_button(0, 0);
      headless.mouse_unseen = 1;
      headless.held = 0;
      break;
    case STEP_MOVE:
      mouse_host_move(step.x, step.y);
      headless.mouse_unseen = 1;
      break;
    case STEP_TAP:
      mouse_host_move(step.x, step.y);
      mouse_host_button(0, 1);
      mouse_host_button(0, 0);
      headless.mouse_unseen = 1;
      break;
    case STEP_CLOSE:
      platform_close();
    case STEP_WAIT:
      tmr_advance(step.ticks);
      break;
    case STEP_SNAP:
      snapshot_write(step.text);
      break;
    default:
      break;
  }
}

}  // namespace

void headless_init() {
  headless.steps.clear();
  headless.next = 0;
  headless.typing = nullptr;
  headless.type_pos = 0;
  headless.click_phase = CLICK_NONE;
  headless.click_button = 0;
  headless.mouse_unseen = 0;
  headless.held = 0;
  headless.idle_polls = 0;
  headless.script_given = platform_settings.input[0] != 0;
  tmr_restart();
  if (headless.script_given) load_script(platform_settings.input);
}

void headless_shutdown() {}

int headless_script_active() { return headless.script_given; }

void headless_poll(int kind) {
  if (++headless.idle_polls >= STUCK_POLLS) {
    std::fprintf(stderr, "torva: a million polls without taking the next input step\n");
    platform_exit(EXIT_SCRIPT_STUCK);
  }
  if (headless.click_phase == CLICK_SEEN) {
    if (kind == POLL_KEYS) return;
    mouse_host_button(headless.click_button, 0);
    headless.click_phase = CLICK_NONE;
    headless.idle_polls = 0;
    return;
  }
  // A loop that waits for a held button to come up reads only the
  // releases; it must be able to take the move or release that ends it.
  if (kind == POLL_RELEASE && !headless.held) return;
  if (headless.click_phase != CLICK_NONE || headless.mouse_unseen || kbd_count() > 0) return;
  headless.idle_polls = 0;
  if (headless.typing) {
    type_next_character();
    return;
  }
  if (headless.next >= headless.steps.size()) platform_exit(EXIT_SCRIPT_DONE);
  take_step(headless.steps[headless.next++]);
}

void headless_mouse_seen() {
  if (headless.click_phase == CLICK_DOWN) headless.click_phase = CLICK_SEEN;
  headless.mouse_unseen = 0;
}
