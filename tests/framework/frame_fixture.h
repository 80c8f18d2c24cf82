// Helpers of the framework tests: a scratch directory holding the six fonts
// as the current directory, the headless backend started afresh with an
// input script, the text log of the drawing and the bells on standard output.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/frame/frame.h"
#include "framework/frame/run_state.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "tests/common/run_dir.h"

namespace frame_test {

namespace fs = std::filesystem;

using torva_test::slurp;
using torva_test::TextLine;

// The process-wide scratch directory with the fonts; the tests run in it.
inline const fs::path& work_dir() {
  static fs::path dir = [] {
    fs::path d = torva_test::make_scratch_dir("torva_frame");
    torva_test::copy_fonts(fs::path(TORVA_SOURCE_DIR) / "fonts", d);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(work_dir(), ignored);
    });
    return d;
  }();
  return dir;
}

inline fs::path text_log_path() { return work_dir() / "text.log"; }

// Starts from the run state's start values and the headless backend afresh
// with the script (empty: none) in the scratch directory, the fonts loaded.
inline void start_headless(const std::string& script) {
  run_state_reset();
  if (chdir(work_dir().c_str()) != 0) FAIL() << "no scratch directory";
  setenv("TORVA_VIDEO", "headless", 1);
  setenv("TORVA_TEXT_LOG", text_log_path().c_str(), 1);
  setenv("TORVA_TODAY", "1998-12-19", 1);
  platform_init();
  fs::path script_path = work_dir() / "script.txt";
  if (script.empty()) {
    unsetenv("TORVA_INPUT");
  } else {
    torva_test::write_file(script_path, script);
    setenv("TORVA_INPUT", script_path.c_str(), 1);
  }
  settings_read();
  kbd_flush();
  backend_init();
  load_fonts();
  torva_test::write_file(text_log_path(), "");
}

// Empties the text log, the run state left as it is.
inline void clear_text_log() { torva_test::write_file(text_log_path(), ""); }

inline std::vector<TextLine> text_log() { return torva_test::read_text_log(text_log_path()); }

// The texts of the log in order, one string each.
inline std::vector<std::string> logged_texts() { return torva_test::logged_texts_of(text_log_path()); }

inline bool logged(const std::string& text) {
  for (const TextLine& t : text_log()) {
    if (t.text == text) return true;
  }
  return false;
}

inline int bells_in(const std::string& out) {
  int n = 0;
  for (char c : out) n += c == 7;
  return n;
}

// A picture on both pages that every test can compare against.
inline void paint_pattern(int page) {
  uint8_t* p = gfx_page_pixels(page);
  for (int y = 0; y < SCREEN_H; ++y) {
    for (int x = 0; x < SCREEN_W; ++x) p[y * SCREEN_W + x] = static_cast<uint8_t>((x / 7 + y / 5 + page) % 16);
  }
}

inline std::vector<uint8_t> page_copy(int page) {
  const uint8_t* p = gfx_page_pixels(page);
  return std::vector<uint8_t>(p, p + SCREEN_W * SCREEN_H);
}

}  // namespace frame_test
