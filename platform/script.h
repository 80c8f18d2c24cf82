// The headless input script: one step a line, a line that starts with '#' a
// comment. Parsed by script_parse_line, played by the headless backend.
#pragma once

constexpr int STEP_NONE = 0;      // blank line or comment
constexpr int STEP_KEY = 1;       // byte, or 0 + scan, or a key the traps decide on
constexpr int STEP_TYPE = 2;      // every character of text, one key each
constexpr int STEP_CLICK = 3;     // left button down at (x, y), up after the program saw it
constexpr int STEP_RCLICK = 4;    // the same with the right button
constexpr int STEP_PRESS = 5;     // left button down at (x, y)
constexpr int STEP_RELEASE = 6;   // pointer to (x, y), left button up
constexpr int STEP_MOVE = 7;      // pointer to (x, y), buttons as they are
constexpr int STEP_WAIT = 8;      // ticks pass
constexpr int STEP_SNAP = 9;      // the shown page as PNG into text
constexpr int STEP_TAP = 10;      // left button down and up at (x, y) before the program looks
constexpr int STEP_CLOSE = 11;    // the window's close button

constexpr int SCRIPT_TEXT_MAX = 512;

struct ScriptStep {
  int kind;
  int x, y;
  int ticks;
  int byte;       // STEP_KEY: the key byte when scan and special are 0
  int scan;       // STEP_KEY: an extended key's scan code (after a 0 byte)
  int special;    // STEP_KEY: SPECIAL_* of backend.h
  char text[SCRIPT_TEXT_MAX];
};

// Parses one line (without its line end). Returns 0 and fills step (kind
// STEP_NONE for a blank line or comment), or -1 for a line that is no step.
int script_parse_line(const char* line, ScriptStep* step);
