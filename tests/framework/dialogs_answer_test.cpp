// Two-button dialogs answered by key and by click through a headless input
// script, the keys each kind takes, the animation pauses, and the buttons
// and key legend as drawn.
#include <algorithm>

#include "frame_fixture.h"
#include "framework/frame/mouse_driver.h"
#include "framework/windows/screen.h"
#include "platform/text.h"
#include "platform/timer.h"

using namespace frame_test;

namespace {

struct AnswerCase {
  int16_t kind;
  int16_t height;
  const char* script;
  int16_t answer;
};

// Message boxes ask with height 30: the buttons' row is y 184..204; kinds
// 100 to 400 have their left button at x 235..305 and the right one at
// 335..405; the Any Key family sits 50 pixels further left (right button
// 285..355, the empty left place 185..255). Every script ends with a step
// the dialog never reaches, so that a dialog that polls on is caught.
const AnswerCase answer_cases[] = {
    {DLG_YES_NO, 30, "key y\n", 1},
    {DLG_YES_NO, 30, "key N\n", 2},
    {DLG_YES_NO, 30, "key ESC\nkey ENTER\nkey x\nkey n\n", 2},
    {DLG_YES_NO, 30, "key F1\nkey Y\n", 1},
    {DLG_YES_NO, 30, "click 270 194\n", 1},
    {DLG_YES_NO, 30, "click 370 194\n", 2},
    {DLG_YES_NO, 30, "click 320 194\nclick 270 183\nclick 270 205\nkey y\n", 1},
    {DLG_SAVE_EXIT, 30, "key s\n", 1},
    {DLG_SAVE_EXIT, 30, "key e\n", 2},
    {DLG_SAVE_EXIT, 30, "key DEL\nkey e\n", 2},      // Del's scan code is 'S'
    {DLG_SAVE_PRINT, 30, "key DOWN\nkey s\n", 1},    // Down's scan code is 'P'
    {DLG_SAVE_PRINT, 30, "key p\n", 2},
    {DLG_SAVE_PRINT, 30, "key ESC\nkey P\n", 2},
    {DLG_EDIT_OTHER, 30, "key e\n", 1},
    {DLG_EDIT_OTHER, 30, "key ESC\n", 0},
    {DLG_EDIT_OTHER, 30, "key x\n", 2},
    {DLG_EDIT_OTHER, 30, "key HOME\n", 2},
    {DLG_EDIT_OTHER, 30, "click 270 194\n", 1},
    {DLG_ANY_KEY, 30, "key ENTER\n", 2},
    {DLG_ANY_KEY, 30, "key ESC\n", 0},
    {DLG_ANY_KEY, 30, "key F1\n", 2},
    {DLG_ANY_KEY, 30, "click 320 194\n", 2},
    {DLG_ANY_KEY, 30, "click 220 194\n", 1},
    {DLG_ANY_KEY_FIXED, 70, "click 320 247\n", 2},
    {DLG_ANY_KEY_FIXED, 70, "click 320 194\nkey q\n", 2},
};

class DialogAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(DialogAnswer, AnswersByKeyAndByClick) {
  const AnswerCase& c = GetParam();
  start_headless(std::string(c.script) + "wait 1\n");
  draw_window_frame(BOX_X, BOX_Y, 40, 30, 0);
  EXPECT_EQ(ask_dialog_buttons(c.kind, c.height), c.answer) << c.script;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DialogAnswer, ::testing::ValuesIn(answer_cases));

TEST(DialogClicks, AClickIsTakenWholeAndOneFromBeforeAnswersNothing) {
  // A click beside the buttons leaves no release for the screen after.
  start_headless("click 320 150\nkey y\nwait 1\n");
  draw_window_frame(BOX_X, BOX_Y, 40, 30, 0);
  EXPECT_EQ(ask_dialog_buttons(DLG_YES_NO, 30), 1);
  MouseRegs release = {6, 0, 0, 0, nullptr};
  call_mouse_driver(&release);
  EXPECT_EQ(release.bx, 0);
  // A click on the Yes button's place made before the question, its release
  // not yet taken, does not answer it.
  start_headless("click 270 194\nkey n\nwait 1\n");
  while (!left_button_down()) {
  }
  draw_window_frame(BOX_X, BOX_Y, 40, 30, 0);
  EXPECT_EQ(ask_dialog_buttons(DLG_YES_NO, 30), 2);
}

TEST(DialogAnimation, ChosenButtonTakesTwoPausesEscNone) {
  start_headless("key y\nwait 1\n");
  uint32_t before = tmr_ticks();
  EXPECT_EQ(ask_dialog_buttons(DLG_YES_NO, 30), 1);
  EXPECT_GE(tmr_ticks() - before, 6u);
  start_headless("key ESC\nwait 1\n");
  before = tmr_ticks();
  EXPECT_EQ(ask_dialog_buttons(DLG_ANY_KEY, 30), 0);
  EXPECT_LT(tmr_ticks() - before, 6u);
}

TEST(DialogDrawing, ButtonLabelsAreEmbossedAtTheirCentres) {
  start_headless("");
  draw_dialog_buttons(DLG_YES_NO, 205, 147);
  std::vector<TextLine> log = text_log();
  ASSERT_EQ(log.size(), 4u);
  const int xs[4] = {271, 272, 371, 372};
  const char* texts[4] = {"Yes", "Yes", "No", "No"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(log[i].text, texts[i]);
    EXPECT_EQ(log[i].x, xs[i]);
    EXPECT_EQ(log[i].y, 191);
    EXPECT_EQ(log[i].font, "BIT5X8");
  }
  // Raised: dark outer ring, light ring, grey face.
  EXPECT_EQ(gfx_get_pixel(0, 235, 184), 5);
  EXPECT_EQ(gfx_get_pixel(0, 236, 185), 13);
  EXPECT_EQ(gfx_get_pixel(0, 238, 187), 7);
}

TEST(DialogDrawing, PressedButtonSinksAndAnyKeyShowsOnlyTheRightButton) {
  start_headless("");
  gfx_set_color(15);
  gfx_fill_rect(0, 0, 639, 349);
  draw_dialog_buttons(DLG_YES_NO + 1, 205, 147);   // left pressed: 2 left, 2 down
  EXPECT_EQ(gfx_get_pixel(0, 233, 186), 15);
  EXPECT_EQ(gfx_get_pixel(0, 234, 187), 5);
  EXPECT_EQ(gfx_get_pixel(0, 236, 189), 5);
  EXPECT_EQ(gfx_get_pixel(0, 335, 184), 15);       // the right button is not drawn
  std::ofstream(text_log_path(), std::ios::trunc).close();
  draw_dialog_buttons(DLG_ANY_KEY, 155, 147);
  EXPECT_EQ(logged_texts(), (std::vector<std::string>{"Any Key", "Any Key"}));
  EXPECT_EQ(text_log()[0].x, 321);
  EXPECT_EQ(gfx_get_pixel(0, 185, 184), 15);
}

TEST(DialogDrawing, LegendPiecesShiftOnePixelLeftEach) {
  struct Case {
    int16_t kind;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {DLG_YES_NO, {"Type \"", "Y", "\" or \"", "N", "\" or \"", "Esc", "\" to Exit"}},
      {DLG_SAVE_PRINT, {"Type \"", "S", "\" or \"", "P", "\" or \"", "Esc", "\" to Exit"}},
      {DLG_EDIT_OTHER, {"Type \"", "E", "\" or \"", "Any Other Key", "\""}},
      {DLG_ANY_KEY, {"Type \"", "Any Key", "\" to Continue"}},
      {1200, {"Type \"", "Any Key", "\" to Continue"}},
  };
  for (const Case& c : cases) {
    start_headless("");
    draw_key_legend(c.kind, 147);
    std::vector<TextLine> log = text_log();
    ASSERT_EQ(log.size(), c.pieces.size()) << c.kind;
    set_text_style(STYLE_KEY, 0);
    std::string whole;
    for (const std::string& p : c.pieces) whole += p;
    int x = 320 - txt_string_width(whole.c_str()) / 2;
    for (size_t i = 0; i < log.size(); ++i) {
      EXPECT_EQ(log[i].text, c.pieces[i]);
      EXPECT_EQ(log[i].x, x - static_cast<int>(i)) << c.kind << " piece " << i;
      EXPECT_EQ(log[i].y, 212);
      EXPECT_EQ(log[i].font, "BIT5X7");
      x += txt_string_width(c.pieces[i].c_str());
    }
  }
}

TEST(DialogOwnBox, FileKindsDrawTheirBoxAndCloseIt) {
  // Kinds 600 and 620 with height 60: a box (160,110)-(480,307) of their
  // own; buttons at x 235..305 and 335..405, y 209..229.
  struct Case {
    int16_t kind;
    const char* script;
    int16_t answer;
    bool restored;
  };
  const Case cases[] = {
      {DLG_FILE_NOT_FOUND, "key t\n", 1, true},
      {DLG_BAD_FILE_NAME, "click 370 219\n", 2, true},
      {DLG_FILE_NOT_FOUND, "key ESC\n", 0, false},
  };
  for (const Case& c : cases) {
    start_headless(std::string(c.script) + "wait 1\n");
    paint_pattern(0);
    paint_pattern(1);
    std::vector<uint8_t> before = page_copy(0);
    EXPECT_EQ(ask_dialog_buttons(c.kind, 60), c.answer) << c.script;
    EXPECT_EQ(page_copy(0) == before, c.restored) << c.script;
    std::vector<std::string> texts = logged_texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Action Window");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Try Again"), texts.end());
    EXPECT_EQ(text_log()[0].y, 113);
    if (!c.restored) {
      EXPECT_EQ(gfx_get_pixel(0, 160, 110), 5);
      EXPECT_EQ(gfx_get_pixel(0, 480, 250), 5);
    }
  }
}

}  // namespace
