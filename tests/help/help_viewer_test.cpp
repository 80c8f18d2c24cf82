// The whole viewer: Esc from page 1, the pages and the Icon Help screen
// reached by other keys and the right button, the screen under it back
// exactly, the run mode kept; a missing help file and a help id without a
// record.
#include <gtest/gtest.h>

#include "framework/frame/mouse_driver.h"
#include "framework/windows/screen_stash.h"
#include "help/help_screens.h"
#include "help_fixture.h"

using help_test::Lines;
using help_test::logged_at;

namespace {

const Lines TWO_PAGES = {{"100", "First page"}, {"2w3", "F2 - Saves"}, {"800", ""},
                         {"100", "Second page"}, {"3w1", "Enter - Next line"}, {"900", ""}};

struct FlowCase {
  const char* what;
  const char* script;
  bool second_page, icon_help;
};

const FlowCase flow_cases[] = {
    {"Esc on page 1 closes at once", "key ESC\n", false, false},
    {"another key goes to page 2, Esc there closes", "key X\nkey ESC\n", true, false},
    {"the right button goes on too", "rclick 300 200\nkey ESC\n", true, false},
    {"through page 2 to Icon Help", "key X\nkey Y\nkey Z\n", true, true},
    {"right clicks to Icon Help, one on no icon ends it", "rclick 300 200\nrclick 300 200\nrclick 400 300\n",
     true, true},
    {"a tested key stays on the page", "key F2\nkey ESC\n", false, false},
};

class HelpViewer : public ::testing::TestWithParam<FlowCase> {};

TEST_P(HelpViewer, PagesIconHelpAndTheScreenBack) {
  const FlowCase& c = GetParam();
  help_test::start("", "050");
  help_test::write_help_file({help_test::record_of("050", TWO_PAGES)});
  help_test::start(std::string(c.script) + "key ~\n", "050");
  const std::vector<uint8_t> before = frame_test::page_copy(0);
  show_help_screens();
  EXPECT_EQ(frame_test::page_copy(0), before) << "the screen under the help is not back";
  EXPECT_EQ(run_mode, RUN_MODE_EDIT);
  EXPECT_NE(logged_at("First page").first, -1);
  EXPECT_EQ(logged_at("Second page").first != -1, c.second_page);
  EXPECT_EQ(logged_at("Help Screen 2").first != -1, c.second_page);
  EXPECT_EQ(logged_at("Icon Help").first != -1, c.icon_help);
  EXPECT_EQ(mouse_show_counter(), 0);
  EXPECT_EQ(kbd_read(), '~');   // nothing taken after the viewer closed
}

INSTANTIATE_TEST_SUITE_P(Flows, HelpViewer, ::testing::ValuesIn(flow_cases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(HelpViewerFailure, MissingFileShowsItsBoxAndTheScreenGoesOn) {
  help_test::start("key ENTER\nkey ~\n", "050");
  help_test::remove_help_file();
  run_mode = RUN_MODE_NEW;
  const std::vector<uint8_t> before = frame_test::page_copy(0);
  show_help_screens();
  EXPECT_TRUE(frame_test::logged("Database Doesn't Exist"));
  EXPECT_TRUE(frame_test::logged("Help "));
  EXPECT_EQ(run_mode, RUN_MODE_NEW);
  EXPECT_EQ(frame_test::page_copy(0), before);
  EXPECT_EQ(kbd_read(), '~');
}

// A help id without a record shows an empty page, not the lines read before.
TEST(HelpViewerFailure, AnIdWithoutARecordShowsAnEmptyPage) {
  help_test::start("", "050");
  help_test::write_help_file({help_test::record_of("050", {{"000", "Lines of 050"}, {"900", ""}})});
  help_test::start("key ESC\nkey ESC\nkey ~\n", "050");
  show_help_screens();
  EXPECT_TRUE(frame_test::logged("Lines of 050"));
  frame_test::clear_text_log();
  std::snprintf(help_screen_id, sizeof help_screen_id, "051");
  show_help_screens();
  EXPECT_FALSE(frame_test::logged("Lines of 050"));
  EXPECT_EQ(logged_at("Help Screen 1").second, 175 - 52 / 2 + 2);
  EXPECT_STREQ(help_record.key, "051");
  EXPECT_EQ(kbd_read(), '~');
}

}  // namespace

namespace {

// With a screen store in use (an accessory is open) the screen is kept
// there and page 1, which holds what open windows cover, is left alone;
// without one, the columns of the help window are kept on page 1.
TEST(HelpViewerStore, TheScreenIsKeptInTheStoreWhenThereIsOne) {
  for (bool store : {true, false}) {
    SCOPED_TRACE(store ? "a store" : "no store");
    help_test::start("", "050");
    help_test::write_help_file({help_test::record_of("050", TWO_PAGES)});
    help_test::start("key ESC\nkey ~\n", "050");
    if (store) { ASSERT_EQ(screen_stash(SLOT_TICKLER, 0), 1); }
    frame_test::paint_pattern(1);
    const std::vector<uint8_t> page0 = frame_test::page_copy(0), page1 = frame_test::page_copy(1);
    show_help_screens();
    EXPECT_EQ(frame_test::page_copy(0), page0);
    EXPECT_EQ(frame_test::page_copy(1) == page1, store);
    if (store) screen_stash(SLOT_TICKLER, 3);
    EXPECT_EQ(kbd_read(), '~');
  }
}

}  // namespace
