// Random input scripts and customer names for the soak runs.
#include <string>

#include "tests/soak/soak.h"

namespace soak {

namespace {

// Scripts and names are built from draws on the caller's generator, so adding, dropping or
// reordering a draw changes everything drawn after it for the same seed.
const char* const KEYS[] = {"ENTER", "ESC",  "TAB",  "SHIFT-TAB", "BACKSPACE", "SPACE",  "F1",     "F2",
                            "F3",    "F4",   "F5",   "F6",        "F7",        "F8",     "F9",     "F10",
                            "F11",   "F12",  "UP",   "DOWN",      "LEFT",      "RIGHT",  "HOME",   "END",
                            "PGUP",  "PGDN", "INS",  "DEL",       "CTRL-C",    "CTRL-S", "CTRL-P", "CTRL-BREAK",
                            "PRTSC", "SYSRQ"};
constexpr int KEY_COUNT = static_cast<int>(sizeof KEYS / sizeof KEYS[0]);

// Gives 0 to n - 1; n must be above zero, since it is the divisor.
int below(Rng& rng, int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

// The 95 characters run from space (32) to tilde (126), so no control character or line break can
// split a script line.
char printable(Rng& rng) { return static_cast<char>(' ' + below(rng, 95)); }

std::string point(Rng& rng) { return std::to_string(below(rng, 640)) + " " + std::to_string(below(rng, 350)); }

}  // namespace

// The bands of pick set the weights: below 35 is a named key (35 in 100), 35 to 54 a single
// character (20 in 100).
std::string random_script(Rng& rng) {
  std::string s;
  int steps = 10 + below(rng, 150);
  for (int i = 0; i < steps; ++i) {
    int pick = below(rng, 100);
    if (pick < 35) {
      s += std::string("key ") + KEYS[below(rng, KEY_COUNT)] + "\n";
    } else if (pick < 55) {
      char c = printable(rng);
      // A bare space after "key " would leave no visible key on the line, so it goes by name.
      s += c == ' ' ? std::string("key SPACE\n") : std::string("key ") + c + "\n";
    } else if (pick < 65) {
      std::string line;
      // One text in four is 60 to 259 characters long, the others 1 to 20.
      int length = below(rng, 4) == 0 ? 60 + below(rng, 200) : 1 + below(rng, 20);
      for (int k = 0; k < length; ++k) line += printable(rng);
      s += "type " + line + "\n";
    } else if (pick < 85) {
      s += (below(rng, 4) == 0 ? "rclick " : "click ") + point(rng) + "\n";
    } else if (pick < 92) {
      s += "press " + point(rng) + "\n";
      // The count is drawn once, so a press and its release have zero to three moves between them.
      for (int k = below(rng, 4); k > 0; --k) s += "move " + point(rng) + "\n";
      s += "release " + point(rng) + "\n";
    } else {
      s += "wait " + std::to_string(1 + below(rng, 40)) + "\n";
    }
  }
  return s;
}

std::string random_name(Rng& rng) {
  static const char* const NAMES[] = {"ACME", "BETA CORP", "O'NEILL & SONS", "A", "ZED-9 LTD.", "smith"};
  int pick = below(rng, 10);
  if (pick < 6) return NAMES[pick];
  std::string name;
  // Picks 6 and 7 give 1 to 30 characters, 8 and 9 give 60 to 89.
  int length = pick < 8 ? 1 + below(rng, 30) : 60 + below(rng, 30);
  for (int k = 0; k < length; ++k) name += printable(rng);
  return name;
}

}  // namespace soak
