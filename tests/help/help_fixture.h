// Helpers of the help viewer's tests: the frame tests' headless start in
// their scratch directory, a help file made there from records written as
// (code, text) lines, and looks at the framebuffer.
#pragma once
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/keyed_db.h"
#include "framework/frame/help_file.h"
#include "framework/frame/run_state.h"
#include "platform/display.h"
#include "tests/framework/forms_fixture.h"

namespace help_test {

using Lines = std::vector<std::pair<const char*, const char*>>;

inline HelpRecord record_of(const char* id, const Lines& lines) {
  HelpRecord r{};
  std::memcpy(r.key, id, 3);
  int i = 0;
  for (const auto& [code, text] : lines) {
    std::memcpy(r.codes[i], code, std::strlen(code) < 3 ? std::strlen(code) : 3);
    std::snprintf(r.texts[i], sizeof r.texts[i], "%s", text);
    ++i;
  }
  return r;
}

inline void remove_help_file() {
  for (const char* f : {HELP_FILE, HELP_INDEX_FILE}) std::filesystem::remove(frame_test::work_dir() / f);
}

// TRVHELP.TDB of the scratch directory made afresh with these records.
inline void write_help_file(const std::vector<HelpRecord>& records) {
  remove_help_file();
  ASSERT_EQ(kdb_create(HELP_FILE, sizeof(HelpRecord), HELP_FIELD_COUNT, HELP_FIELDS), 0);
  KeyedDb* db = kdb_open(HELP_FILE, "r+", HELP_FIELD_COUNT, HELP_FIELDS);
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
  for (const HelpRecord& r : records) ASSERT_EQ(kdb_insert(db, &r), 0);
  ASSERT_EQ(kdb_close(db), 0);
}

// The headless start with the script and a patterned picture on page 0
// (page 1 blank), the help id and screen code set.
inline void start(const std::string& script, const char* id, int16_t screen = 99) {
  frame_test::start_headless(script);
  frame_test::paint_pattern(0);
  gfx_set_active_page(1);
  gfx_clear(0);
  gfx_set_active_page(0);
  std::snprintf(help_screen_id, sizeof help_screen_id, "%s", id);
  screen_code = screen;
  program_number = PROGRAM_PLANNER;
  run_mode = RUN_MODE_EDIT;
  build_halftone_pattern();
}

using forms_test::count_colour;
using forms_test::pixel;

inline std::vector<uint8_t> region(int x1, int y1, int x2, int y2) {
  std::vector<uint8_t> r;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) r.push_back(gfx_get_pixel(0, x, y));
  return r;
}

// Where the log drew a text, or (-1, -1).
inline std::pair<int, int> logged_at(const std::string& text) {
  for (const torva_test::TextLine& t : frame_test::text_log())
    if (t.text == text) return {t.x, t.y};
  return {-1, -1};
}

inline int times_logged(const std::string& text) {
  int n = 0;
  for (const torva_test::TextLine& t : frame_test::text_log()) n += t.text == text;
  return n;
}

}  // namespace help_test
