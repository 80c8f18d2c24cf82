// Parsing of the headless input script's steps and key names.
#include "platform/script.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/backend.h"

namespace {

// Turns one line of the input script into a ScriptStep. script_parse_line clears the step, looks
// up the word before the first blank in STEP_WORDS and hands the rest to the reader for that kind:
// parse_key searches KEY_NAMES, while parse_int and parse_end read numbers and refuse anything
// left after them. No state is kept between calls. After a result of -1 the step may be partly
// filled, so a caller must not play it.
struct KeyName {
  const char* name;
  int byte;
  int scan;
  int special;
};

constexpr KeyName KEY_NAMES[] = {
    {"ENTER", 13, 0, 0},      {"ESC", 27, 0, 0},       {"TAB", 9, 0, 0},
    {"SHIFT-TAB", 0, 0x0F, 0}, {"BACKSPACE", 8, 0, 0}, {"SPACE", ' ', 0, 0},
    {"F1", 0, 0x3B, 0},       {"F2", 0, 0x3C, 0},      {"F3", 0, 0x3D, 0},
    {"F4", 0, 0x3E, 0},       {"F5", 0, 0x3F, 0},      {"F6", 0, 0x40, 0},
    {"F7", 0, 0x41, 0},       {"F8", 0, 0x42, 0},      {"F9", 0, 0x43, 0},
    {"F10", 0, 0x44, 0},      {"F11", 0, 0x85, 0},     {"F12", 0, 0x86, 0},
    {"UP", 0, 0x48, 0},       {"DOWN", 0, 0x50, 0},    {"LEFT", 0, 0x4B, 0},
    {"RIGHT", 0, 0x4D, 0},    {"HOME", 0, 0x47, 0},    {"END", 0, 0x4F, 0},
    {"PGUP", 0, 0x49, 0},     {"PGDN", 0, 0x51, 0},    {"INS", 0, 0x52, 0},
    {"DEL", 0, 0x53, 0},      {"CTRL-C", 0, 0, SPECIAL_CTRL_C},
    {"CTRL-BREAK", 0, 0, SPECIAL_CTRL_BREAK},          {"CTRL-S", 0, 0, SPECIAL_CTRL_S},
    {"CTRL-P", 0, 0, SPECIAL_CTRL_P},                  {"PRTSC", 0, 0, SPECIAL_PRTSC},
    {"SYSRQ", 0, 0, SPECIAL_SYSRQ},
};

struct StepWord {
  const char* word;
  int kind;
};

constexpr StepWord STEP_WORDS[] = {
    {"key", STEP_KEY},       {"type", STEP_TYPE},   {"click", STEP_CLICK},
    {"rclick", STEP_RCLICK}, {"press", STEP_PRESS}, {"release", STEP_RELEASE},
    {"move", STEP_MOVE},     {"wait", STEP_WAIT},   {"snap", STEP_SNAP},
    {"tap", STEP_TAP},       {"close", STEP_CLOSE},
};

// A single printable character stands for itself and is taken before the table. Trailing blanks
// are dropped but the first character is kept, so a lone blank still gives the space key. An empty
// name matches nothing and returns -1.
int parse_key(const char* name, ScriptStep* step) {
  size_t len = std::strlen(name);
  while (len > 1 && name[len - 1] == ' ') --len;
  if (len == 1) {
    unsigned char c = (unsigned char)name[0];
    if (c < 0x20 || c > 0x7E) return -1;
    step->byte = c;
    return 0;
  }
  for (const KeyName& k : KEY_NAMES) {
    // The lengths must agree first: compared over two characters alone, "F1" would also match
    // "F10".
    if (std::strlen(k.name) == len && strncasecmp(k.name, name, len) == 0) {
      step->byte = k.byte;
      step->scan = k.scan;
      step->special = k.special;
      return 0;
    }
  }
  return -1;
}

// Moves *p past the number, so that a second call reads the next one, as for x and y. A value too
// large for long comes back from strtol as its limit and fails the range check.
int parse_int(const char** p, int* value) {
  while (**p == ' ' || **p == '\t') ++*p;
  char* end = nullptr;
  long v = std::strtol(*p, &end, 10);
  if (end == *p || v < -100000 || v > 100000000) return -1;
  *value = (int)v;
  *p = end;
  return 0;
}

int parse_end(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return *p ? -1 : 0;
}

}  // namespace

int script_parse_line(const char* line, ScriptStep* step) {
  std::memset(step, 0, sizeof *step);
  const char* p = line;
  if (*p == '#') return 0;
  const char* scan = p;
  while (*scan == ' ' || *scan == '\t') ++scan;
  if (!*scan) return 0;
  // Only a blank ends the word, and it is sought from the start of the line, so an indented step
  // gives an empty word and is refused.
  const char* space = std::strchr(p, ' ');
  size_t word_len = space ? (size_t)(space - p) : std::strlen(p);
  const StepWord* found = nullptr;
  for (const StepWord& w : STEP_WORDS)
    if (std::strlen(w.word) == word_len && std::strncmp(w.word, p, word_len) == 0) found = &w;
  // close takes no argument, so it is settled before the test that demands a blank after the word.
  if (found && found->kind == STEP_CLOSE) {
    step->kind = STEP_CLOSE;
    return parse_end(p + word_len);
  }
  if (!found || !space) return -1;
  const char* rest = space + 1;
  step->kind = found->kind;
  switch (found->kind) {
    case STEP_KEY:
      return parse_key(rest, step);
    case STEP_TYPE:
      std::snprintf(step->text, sizeof step->text, "%s", rest);
      return 0;
    case STEP_WAIT:
      if (parse_int(&rest, &step->ticks) != 0 || step->ticks < 0) return -1;
      return parse_end(rest);
    case STEP_SNAP:
      while (*rest == ' ') ++rest;
      // A path that does not fit is refused, whereas the text of a type step is cut to the buffer.
      if (!*rest || std::strlen(rest) >= sizeof step->text) return -1;
      std::snprintf(step->text, sizeof step->text, "%s", rest);
      return 0;
    default:
      if (parse_int(&rest, &step->x) != 0 || parse_int(&rest, &step->y) != 0) return -1;
      return parse_end(rest);
  }
}
