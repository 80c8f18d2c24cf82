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

#include "framework/frame.h"
#include "framework/run_state.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace frame_test {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One text-log line: x, y, font, text.
struct TextLine {
  int x, y;
  std::string font, text;
};

// The process-wide scratch directory with the fonts; the tests run in it.
inline const fs::path& work_dir() {
  static fs::path dir = [] {
    char pattern[] = "/tmp/torva_frame_XXXXXX";
    fs::path d = mkdtemp(pattern);
    for (const char* f : {"HLV13", "HLV16", "HLV20", "SSM15", "BIT5X8", "BIT5X7"}) {
      fs::copy_file(fs::path(TORVA_SOURCE_DIR) / "fonts" / (std::string(f) + ".GFT"),
                    d / (std::string(f) + ".GFT"));
    }
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(work_dir(), ignored);
    });
    return d;
  }();
  return dir;
}

inline fs::path text_log_path() { return work_dir() / "text.log"; }

// Starts the headless backend afresh with the script (empty: none) in the
// scratch directory, and the fonts loaded.
inline void start_headless(const std::string& script) {
  if (chdir(work_dir().c_str()) != 0) FAIL() << "no scratch directory";
  setenv("TORVA_VIDEO", "headless", 1);
  setenv("TORVA_TEXT_LOG", text_log_path().c_str(), 1);
  setenv("TORVA_TODAY", "1998-12-19", 1);
  platform_init();
  fs::path script_path = work_dir() / "script.txt";
  if (script.empty()) {
    unsetenv("TORVA_INPUT");
  } else {
    std::ofstream(script_path) << script;
    setenv("TORVA_INPUT", script_path.c_str(), 1);
  }
  settings_read();
  kbd_flush();
  backend_init();
  if (font_hlv13 == nullptr) load_fonts();
  std::ofstream(text_log_path(), std::ios::trunc).close();
}

inline std::vector<TextLine> text_log() {
  std::vector<TextLine> lines;
  std::istringstream in(slurp(text_log_path()));
  std::string line;
  while (std::getline(in, line)) {
    TextLine t;
    std::istringstream fields(line);
    std::string x, y;
    std::getline(fields, x, '\t');
    std::getline(fields, y, '\t');
    std::getline(fields, t.font, '\t');
    std::getline(fields, t.text);
    t.x = std::atoi(x.c_str());
    t.y = std::atoi(y.c_str());
    lines.push_back(t);
  }
  return lines;
}

// The texts of the log in order, one string each.
inline std::vector<std::string> logged_texts() {
  std::vector<std::string> texts;
  for (const TextLine& t : text_log()) texts.push_back(t.text);
  return texts;
}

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
