// The field editor's digit-only screens, bar-key clicks by layout, header
// icon clicks, accessory hot keys, the printer icon and the sideways scroll
// of long text.
#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "framework/forms/field_editor.h"

namespace {

struct BarClick {
  int16_t bar_type;
  int16_t screen;
  int x;
  int key;
};

// One click in the middle of a key zone of each layout the editor maps.
const BarClick BAR_CLICKS[] = {
    {55, 712, 60, 27},   {55, 712, 135, 0x3B}, {55, 712, 210, 0x3C}, {55, 712, 280, 0x3E},
    {55, 712, 355, 0x41}, {55, 712, 430, 0x42}, {54, 711, 270, 0x41}, {54, 711, 80, 27},
    {14, 912, 150, 0x3B}, {14, 912, 480, 0x43}, {30, 911, 316, 0x42}, {40, 100, 280, 0x3C},
    {45, 100, 370, 0x3E}, {4, 100, 250, 0x3C},  {8, 100, 240, 27},    {5, 99, 320, 0x40},
};

}  // namespace

class FieldEditorBarClick : public ::testing::TestWithParam<BarClick> {};

TEST_P(FieldEditorBarClick, GivesTheKeysCode) {
  const BarClick& c = GetParam();
  char script[64];
  std::snprintf(script, sizeof(script), "click %d 315\n", c.x);
  forms_test::start(script);
  forms_test::reset_form_state(c.screen);
  bar_type = c.bar_type;
  edit_field(25, 104, 122, 396);
  EXPECT_EQ(field_exit_code, 2);
  EXPECT_EQ(command_key, c.key);
}

INSTANTIATE_TEST_SUITE_P(Layouts, FieldEditorBarClick, ::testing::ValuesIn(BAR_CLICKS));

TEST(FieldEditorClicks, BarKeysAreDeadWhileTheKeyconsAreHidden) {
  forms_test::start("click 135 315\nkey ESC\n");
  forms_test::reset_form_state(712);
  bar_type = 55;
  keycon_display = KEYCONS_HIDDEN;
  edit_field(25, 104, 122, 396);
  EXPECT_EQ(command_key, 27);
}

TEST(FieldEditorClicks, F3OnAReviewScreensBarIsRefused) {
  forms_test::start("click 380 315\nkey SPACE\nkey ESC\n");
  forms_test::reset_form_state(912);
  bar_type = 4;
  edit_field(25, 104, 122, 396);
  EXPECT_EQ(command_key, 27);
  EXPECT_TRUE(frame_test::logged("Illegal Input"));
}

TEST(FieldEditorClicks, MouseHelpIconSwitchesOnFirstWithinACall) {
  // Already on: the first click still switches it on, the second off.
  forms_test::start("click 600 60\nkey ESC\n");
  forms_test::reset_form_state(912);
  mouse_help_on = 1;
  edit_field(25, 104, 122, 396);
  EXPECT_EQ(mouse_help_on, 1);
  forms_test::start("click 600 60\nclick 600 60\nkey ESC\n");
  forms_test::reset_form_state(912);
  mouse_help_on = 1;
  edit_field(25, 104, 122, 396);
  EXPECT_EQ(mouse_help_on, 0);
}

TEST(FieldEditorClicks, KeyconsHiddenAndRestored) {
  forms_test::start("click 550 60\nkey ESC\n");
  forms_test::reset_form_state(912);
  edit_field(25, 104, 122, 396);
  EXPECT_EQ(keycon_display, KEYCONS_HIDDEN);
  forms_test::start("click 600 318\nkey ESC\n");
  edit_field(25, 104, 122, 396);
  EXPECT_EQ(keycon_display, KEYCONS_SHOWN);
}

// Without a help file Esc answers the box that says so.
TEST(FieldEditorClicks, HelpKeyWhileKeyconsHiddenGoesOnEditing) {
  forms_test::start("click 550 60\nkey ESC\ntype h\nkey ENTER\n");
  forms_test::reset_form_state(912);
  keycon_display = KEYCONS_HIDDEN;
  edit_field(25, 104, 122, 396);
  EXPECT_EQ(keycon_display, KEYCONS_HIDDEN);
  EXPECT_STREQ(field_buffer, "h");
  // The help key is drawn raised again after the help screens.
  EXPECT_EQ(forms_test::pixel(540, 50), 3);
}

TEST(FieldEditorClicks, PrinterIconOfAReviewScreenAsksForPrinting) {
  struct Case {
    int16_t printer_before, printer_after;
  } cases[] = {{PRINTER_NONE, PRINTER_FILE_ONLY}, {PRINTER_AVAILABLE, PRINTER_AVAILABLE}};
  for (const Case& c : cases) {
    forms_test::start("click 500 60\n");
    forms_test::reset_form_state(922);
    run_mode = RUN_MODE_EDIT;
    printer_state = c.printer_before;
    edit_field(25, 104, 122, 396);
    EXPECT_EQ(printer_state, c.printer_after);
    EXPECT_EQ(run_mode, RUN_MODE_PRINT);
    EXPECT_EQ(return_mode, RUN_MODE_EDIT);
    EXPECT_EQ(print_from_screen, 99);
    EXPECT_EQ(field_exit_code, 2);
    EXPECT_EQ(command_key, 0x3C);
  }
}

TEST(FieldEditorClicks, PrinterIconIsNothingOnAnEntryScreen) {
  forms_test::start("click 500 60\nkey ESC\n");
  forms_test::reset_form_state(921);
  edit_field(25, 104, 122, 396);
  EXPECT_EQ(run_mode, RUN_MODE_NEW);
  EXPECT_EQ(command_key, 27);
}

// The accessory hot keys draw the accessory's icon highlighted and open it,
// unless it is open already or the program is that accessory itself.
// True when a text drawn holds the piece.
bool drawn_containing(const std::string& piece) {
  for (const std::string& t : frame_test::logged_texts())
    if (t.find(piece) != std::string::npos) return true;
  return false;
}

TEST(FieldEditorAccessories, HotKeysAndIconsOpenTheirAccessories) {
  struct Case {
    const char* script;
    int16_t program;
    int16_t active_calendar;
    const char* shown;   // a text the accessory draws, nullptr when none opens
  } cases[] = {
      {"key F11\nkey ESC\nkey ESC\n", 9, 0, "Calendar  Main Menu"},
      {"key F12\nkey ESC\nkey ESC\n", 9, 0, "Activity Tickler  Main Menu"},
      {"click 90 60\nkey ESC\nkey ESC\n", 9, 0, "Calendar  Main Menu"},
      {"click 40 60\nkey ESC\nkey ESC\n", 9, 0, "Activity Tickler  Main Menu"},
      // The dialer opens over the form: without PHONE.TDB it says so.
      {"key F5\nkey SPACE\nkey ESC\n", 9, 0, "Names"},
      {"click 140 60\nkey SPACE\nkey ESC\n", 9, 0, "Names"},
      // An accessory that is open already, or the program's own, opens not.
      {"key F11\nkey ESC\n", 9, 1, nullptr},
      {"key F11\nkey ESC\n", 7, 0, nullptr},
      {"key F12\nkey ESC\n", 8, 0, nullptr},
  };
  for (const auto& c : cases) {
    forms_test::start(c.script);
    forms_test::reset_form_state(912);
    program_number = c.program;
    accessory_active[1] = c.active_calendar;
    frame_test::paint_pattern(0);
    const std::vector<uint8_t> before = frame_test::page_copy(0);
    edit_field(25, 104, 122, 396);
    EXPECT_EQ(command_key, 27) << c.script;
    EXPECT_EQ(program_number, c.program) << c.script;
    EXPECT_EQ(screen_code, 912) << c.script;
    if (c.shown) {
      EXPECT_TRUE(drawn_containing(c.shown)) << c.script;
    } else {
      EXPECT_TRUE(forms_test::region_equal(before, frame_test::page_copy(0), 0, 40, 639, 75)) << c.script;
      EXPECT_FALSE(drawn_containing("Main Menu")) << c.script;
    }
  }
}

TEST(FieldEditorDigits, DigitOnlyScreensRefuseOtherKeys) {
  struct Case {
    int16_t screen;
    const char* script;
    const char* text;
    int refusals;
  } cases[] = {
      {1111, "type 12\ntype a\nkey SPACE\ntype 3\ntype 4\nkey SPACE\nkey ENTER\n", "123", 2},
      {7777, "type 5\nkey TAB\nkey SPACE\nkey ENTER\n", "5", 1},
      {8888, "type 42\nkey ENTER\n", "42", 0},
  };
  for (const auto& c : cases) {
    forms_test::start(c.script);
    forms_test::reset_form_state(c.screen);
    field_entry_state = 0;
    edit_field(10, 104, 270, 396);
    EXPECT_STREQ(field_buffer, c.text) << c.screen;
    int n = 0;
    for (const std::string& t : frame_test::logged_texts()) n += t == "Illegal Input";
    EXPECT_EQ(n, c.refusals) << c.screen;
  }
}

// Long text scrolls sideways inside the field: nothing is drawn right of it,
// and Home shows the first characters again.
TEST(FieldEditorLine, LongTextStaysInsideTheField) {
  forms_test::start("type WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\nkey HOME\nkey ENTER\n");
  forms_test::reset_form_state(912);
  edit_field(60, 104, 122, 200);
  EXPECT_EQ(std::string(field_buffer), std::string(30, 'W'));
  EXPECT_EQ(forms_test::count_colour(200, 118, 400, 140, 5), 0);
  EXPECT_GT(forms_test::count_colour(104, 122, 199, 136, 5), 0);
}

// While the receiving lines of an event transfer are chosen the editor asks
// for them first, draws no cursor, takes only F10 among the extended keys and
// leaves the day screens' bar alone.
TEST(FieldEditorTransfer, ChoosingLinesTakesOnlyHelpAndEsc) {
  forms_test::start("key SPACE\nkey F2\nkey F8\nclick 270 315\nkey ESC\n");
  forms_test::reset_form_state(711);
  bar_type = 54;
  event_transfer_state = 7779;
  edit_field(25, 104, 122, 396);
  EXPECT_TRUE(frame_test::logged("Choose Locations for"));
  EXPECT_EQ(command_key, 27);
  EXPECT_EQ(forms_test::count_colour(100, 118, 400, 140, 5), 0);
}
