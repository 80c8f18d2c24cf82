// The Icon Help screen in its three layouts (the dialer window, the day
// screens with their utility button, every other screen): left clicks flash
// an entry and leave it as it was, right clicks switch the "[R]" entries
// between picture and keycon and back, a right click on another entry or a
// key ends it; the real screen's icon switches stay as they were.
#include <gtest/gtest.h>

#include "help/help_screens.h"
#include "help_fixture.h"

using help_test::logged_at;
using help_test::region;

namespace {

struct LayoutCase {
  int16_t screen;
  int first_line_y, start;
  const char* utility;   // the button's first caption line, "" none
  const char* utility_text;
  int footer_y;
};

const LayoutCase layout_cases[] = {
    {221, 28, 47, "SET AREA", "Enters Set Local Area Code Utility.", 316},
    {711, 28, 47, "TRANSFER", "Enters Calendar Event Transfer Utility.", 316},
    {812, 28, 47, "TRANSFER", "Enters Activity Tickler Event Transfer Utility.", 316},
    {99, 44, 30, "", "", 300},
    {912, 44, 30, "", "", 300},
};

class IconHelp : public ::testing::TestWithParam<LayoutCase> {
 protected:
  int entry_y(int k) const { return GetParam().start + 33 * k; }
  void open(const std::string& script) {
    help_test::start(script + "key ~\n", "050", GetParam().screen);
    draw_help_window(50, 10, 340, 10);
    frame_test::clear_text_log();
  }
};

TEST_P(IconHelp, LayoutByTheScreen) {
  const LayoutCase& c = GetParam();
  open("key X\n");
  show_icon_help();
  EXPECT_EQ(logged_at("Click on any icon to activate the function described."), std::make_pair(70, c.first_line_y));
  EXPECT_EQ(logged_at("Starts Activity Tickler. Returns to current program."),
            std::make_pair(152, c.start + 33 + 9));
  EXPECT_EQ(logged_at("Turns Mouse Help on and off.").second, c.start + 7 * 33 + 9);
  EXPECT_EQ(logged_at("Prints on-screen information. Returns to current program.").first, 128);
  EXPECT_EQ(logged_at("Click Left Mouse Button On Icon To Test - ").second, c.footer_y + 1);
  EXPECT_EQ(logged_at(" Displayed to Show Key Icon").second, c.footer_y + 11);
  if (c.utility[0]) {
    EXPECT_NE(logged_at(c.utility).first, -1);
    EXPECT_EQ(logged_at(c.utility_text), std::make_pair(190, 56));
  } else {
    EXPECT_EQ(logged_at("SET AREA").first, -1);
    EXPECT_EQ(logged_at("TRANSFER").first, -1);
  }
  EXPECT_EQ(kbd_read(), '~');
}

TEST_P(IconHelp, ALeftClickFlashesAnEntryAndLeavesItAsItWas) {
  open("");
  const int y = entry_y(2);
  show_icon_help();   // drawn and ended by the used-up key
  const std::vector<uint8_t> calendar = region(70, y, 110, y + 28);
  open("click 90 " + std::to_string(y + 10) + "\nkey X\n");
  show_icon_help();
  EXPECT_EQ(help_test::times_logged("Starts Calendar Manager. Returns to current program."), 3)
      << "drawn, then red, then plain";
  EXPECT_EQ(region(70, y, 110, y + 28), calendar);
}

TEST_P(IconHelp, RightClicksSwitchTheMarkedEntriesAndBack) {
  const int y = entry_y(1);
  const std::string on_tickler = "rclick 90 " + std::to_string(y + 10) + "\n";
  open("key X\n");
  show_icon_help();
  const std::vector<uint8_t> picture = region(70, y, 110, y + 28);
  const std::vector<uint8_t> description = region(112, y, 535, y + 28);
  open(on_tickler + "key X\n");
  icon_keycon_flags[1] = 0;
  show_icon_help();
  EXPECT_NE(region(70, y, 110, y + 28), picture) << "the keycon is shown";
  EXPECT_EQ(icon_help_keycon_flags[1], 1);
  EXPECT_EQ(region(112, y, 535, y + 28), description) << "the description beside it stays";
  open(on_tickler + on_tickler + "key X\n");
  show_icon_help();
  EXPECT_EQ(region(70, y, 110, y + 28), picture) << "the picture is back";
  EXPECT_EQ(icon_help_keycon_flags[1], 0);
  EXPECT_EQ(icon_keycon_flags[1], 0) << "the real screen's icons stay as they were";
}

TEST_P(IconHelp, ARightClickOnAnEntryWithoutRStopsTheScreen) {
  open("rclick 90 " + std::to_string(entry_y(4) + 10) + "\n");
  show_icon_help();
  EXPECT_EQ(kbd_read(), '~');
}

INSTANTIATE_TEST_SUITE_P(Layouts, IconHelp, ::testing::ValuesIn(layout_cases),
                         [](const auto& info) { return "screen" + std::to_string(info.param.screen); });

TEST(IconHelpUtility, ARightClickSwitchesTheUtilityButtonToItsKeycon) {
  help_test::start("rclick 100 60\nkey X\nkey ~\n", "075", 221);
  draw_help_window(50, 10, 340, 10);
  show_icon_help();
  EXPECT_EQ(icon_help_keycon_flags[4], 1);
  EXPECT_EQ(kbd_read(), '~');
}

}  // namespace
