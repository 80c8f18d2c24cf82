// Parsing of the headless input script's lines.
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/script.h"

namespace {

// Compares the result of script_parse_line with a table of valid lines and runs it over a list of
// invalid ones. A valid line returns 0 and fills a ScriptStep, whose fields are checked one by one
// against the row; an invalid line returns -1. The rows use one field group per kind of step:
// coordinates for the mouse, ticks for a wait, text for typing and snapshots.
struct ParseCase {
  const char* line;
  // A key sets one of the first three values after the kind: byte for a character, scan for an
  // extended key with byte 0, or special for a key such as Ctrl-C that the traps decide on.
  int kind, byte, scan, special, x, y, ticks;
  const char* text;
};

// Comments and empty lines are valid and give STEP_NONE, not an error. The text of a type step
// keeps its '#' and its trailing blank, while blanks after close are ignored.
const ParseCase GOOD_LINES[] = {
    {"# a comment", STEP_NONE, 0, 0, 0, 0, 0, 0, ""},
    {"", STEP_NONE, 0, 0, 0, 0, 0, 0, ""},
    {"key a", STEP_KEY, 'a', 0, 0, 0, 0, 0, ""},
    {"key A", STEP_KEY, 'A', 0, 0, 0, 0, 0, ""},
    {"key #", STEP_KEY, '#', 0, 0, 0, 0, 0, ""},
    {"key ENTER", STEP_KEY, 13, 0, 0, 0, 0, 0, ""},
    {"key ESC", STEP_KEY, 27, 0, 0, 0, 0, 0, ""},
    {"key TAB", STEP_KEY, 9, 0, 0, 0, 0, 0, ""},
    {"key BACKSPACE", STEP_KEY, 8, 0, 0, 0, 0, 0, ""},
    {"key SPACE", STEP_KEY, ' ', 0, 0, 0, 0, 0, ""},
    {"key SHIFT-TAB", STEP_KEY, 0, 0x0F, 0, 0, 0, 0, ""},
    {"key F1", STEP_KEY, 0, 0x3B, 0, 0, 0, 0, ""},
    {"key F10", STEP_KEY, 0, 0x44, 0, 0, 0, 0, ""},
    {"key F11", STEP_KEY, 0, 0x85, 0, 0, 0, 0, ""},
    {"key F12", STEP_KEY, 0, 0x86, 0, 0, 0, 0, ""},
    {"key UP", STEP_KEY, 0, 0x48, 0, 0, 0, 0, ""},
    {"key PGDN", STEP_KEY, 0, 0x51, 0, 0, 0, 0, ""},
    {"key DEL", STEP_KEY, 0, 0x53, 0, 0, 0, 0, ""},
    {"key CTRL-C", STEP_KEY, 0, 0, SPECIAL_CTRL_C, 0, 0, 0, ""},
    {"key CTRL-BREAK", STEP_KEY, 0, 0, SPECIAL_CTRL_BREAK, 0, 0, 0, ""},
    {"key SYSRQ", STEP_KEY, 0, 0, SPECIAL_SYSRQ, 0, 0, 0, ""},
    {"type Hello, # world ", STEP_TYPE, 0, 0, 0, 0, 0, 0, "Hello, # world "},
    {"click 100 200", STEP_CLICK, 0, 0, 0, 100, 200, 0, ""},
    {"rclick 5 6", STEP_RCLICK, 0, 0, 0, 5, 6, 0, ""},
    {"press 1 2", STEP_PRESS, 0, 0, 0, 1, 2, 0, ""},
    {"release 3 4", STEP_RELEASE, 0, 0, 0, 3, 4, 0, ""},
    {"move 639 349", STEP_MOVE, 0, 0, 0, 639, 349, 0, ""},
    {"wait 36", STEP_WAIT, 0, 0, 0, 0, 0, 36, ""},
    {"snap /tmp/x.png", STEP_SNAP, 0, 0, 0, 0, 0, 0, "/tmp/x.png"},
    {"tap 30 40", STEP_TAP, 0, 0, 0, 30, 40, 0, ""},
    {"close", STEP_CLOSE, 0, 0, 0, 0, 0, 0, ""},
    {"close  ", STEP_CLOSE, 0, 0, 0, 0, 0, 0, ""},
};

// Fields that a step has no use for are compared too, so the parser must leave them at 0 or empty:
// "click 100 200" must not leave a byte or a tick count behind.
TEST(ScriptParse, StepsAndKeyNames) {
  for (const ParseCase& c : GOOD_LINES) {
    ScriptStep step;
    ASSERT_EQ(script_parse_line(c.line, &step), 0) << c.line;
    EXPECT_EQ(step.kind, c.kind) << c.line;
    EXPECT_EQ(step.byte, c.byte) << c.line;
    EXPECT_EQ(step.scan, c.scan) << c.line;
    EXPECT_EQ(step.special, c.special) << c.line;
    EXPECT_EQ(step.x, c.x) << c.line;
    EXPECT_EQ(step.y, c.y) << c.line;
    EXPECT_EQ(step.ticks, c.ticks) << c.line;
    EXPECT_STREQ(step.text, c.text) << c.line;
  }
}

// Words are case-sensitive and must start the line, the number of arguments must match exactly,
// and numbers may be neither negative nor followed by other characters. A snap needs a path, and
// "closed" must not pass as close with something after it.
TEST(ScriptParse, LinesThatAreNoStep) {
  const char* bad[] = {"key", "key NOSUCH", "key F13", "klick 1 2", "click 1", "click 1 2 3",
                       "click x y", "wait", "wait -1", "wait 5x", "snap ", "Key a", "  key a",
                       "tap 1", "close 1", "closed"};
  for (const char* line : bad) {
    ScriptStep step;
    EXPECT_EQ(script_parse_line(line, &step), -1) << line;
  }
}

}  // namespace
