// The mouse-help prompt box and the prompt texts by code: the box restores
// what it covered exactly, each code reaches its family's painter, and the
// texts that depend on the run state follow it.
#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "help/mouse_help.h"

namespace {

// The pattern on page 0 gives the box something uneven to cover, so a restore that is shifted or
// incomplete shows up in the comparison.
void start() {
  forms_test::start("");
  forms_test::reset_form_state(912);
  frame_test::paint_pattern(0);
}

// The texts a code shows, in the order drawn, after the box's title.
std::vector<std::string> prompt_of(int16_t code, int16_t x = 245, int16_t y = 145) {
  // Opening with trunc empties the log, so the texts read back belong to this one call and not to
  // earlier prompts.
  std::ofstream(frame_test::text_log_path(), std::ios::trunc).close();
  show_mouse_help(code, x, y);
  std::vector<std::string> texts = frame_test::logged_texts();
  // The title is dropped only when it comes first, so a code that draws nothing but the title, and
  // one that draws nothing at all, both give an empty list.
  if (!texts.empty() && texts.front() == "mouse help") texts.erase(texts.begin());
  return texts;
}

// Puts "|" after every text, the last one included, so the expected strings also pin down where
// one draw ends and the next begins: "Type " and "ESC " become "Type |ESC |".
std::string joined(const std::vector<std::string>& texts) {
  std::string s;
  for (const std::string& t : texts) s += t + "|";
  return s;
}

}  // namespace

// The corner stays in hover_box_x and hover_box_y after the erase. The two pixels checked first
// prove that a box was really drawn, frame colour 5 at the corner and 13 one step inside, so the
// comparison after the erase means something.
TEST(PromptBox, EraseRestoresThePictureAndKeepsTheCorner) {
  start();
  const std::vector<uint8_t> before = frame_test::page_copy(0);
  show_mouse_help(41, 100, 200);
  EXPECT_EQ(hover_box_x, 100);
  EXPECT_EQ(hover_box_y, 200);
  EXPECT_EQ(forms_test::pixel(100, 200), 5);
  EXPECT_EQ(forms_test::pixel(101, 201), 13);
  show_mouse_help(MH_ERASE, 100, 200);
  EXPECT_TRUE(forms_test::region_equal(before, frame_test::page_copy(0), 0, 0, 639, 349));
  show_mouse_help(MH_ERASE, 100, 200);   // a second erase draws the same strip again
  EXPECT_TRUE(forms_test::region_equal(before, frame_test::page_copy(0), 0, 0, 639, 349));
  EXPECT_EQ(hover_box_x, 100);
  EXPECT_EQ(hover_box_y, 200);
}

// With the corner at 490 the text area alone reaches column 636 (490 + 146), and the frame colour
// is still found at 639, the last column. Saving and restoring must both cope with the part that
// falls off the screen.
TEST(PromptBox, BoxAtTheRightEdgeIsClipped) {
  start();
  const std::vector<uint8_t> before = frame_test::page_copy(0);
  show_mouse_help(46, 490, 81);
  EXPECT_EQ(forms_test::pixel(639, 100), 13);
  show_mouse_help(MH_ERASE, 490, 81);
  EXPECT_TRUE(forms_test::region_equal(before, frame_test::page_copy(0), 0, 0, 639, 349));
}

// Codes without a text must still give the frame and a clean white area.
TEST(PromptBox, FrameOnlyAndUnknownCodesLeaveTheTextAreaBlank) {
  for (int16_t code : {MH_FRAME_ONLY, int16_t(2002), int16_t(777)}) {
    start();
    EXPECT_TRUE(prompt_of(code).empty()) << code;
    // Both ends are counted: columns 4 to 146 are 143, rows 13 to 53 are 41, so all 5863 pixels
    // must have colour 15.
    EXPECT_EQ(forms_test::count_colour(245 + 4, 145 + 13, 245 + 146, 145 + 53, 15), 143 * 41) << code;
  }
}

// One or more codes for each painter, chosen so that a code sent to the wrong family gives a
// visibly different text. The pieces are compared exactly, trailing blanks included.
TEST(PromptTexts, EachCodeReachesItsFamily) {
  struct Case {
    int16_t code;
    const char* texts;
  } cases[] = {
      {165, "Type |ESC |or Point and|Click Left Mouse|Button on Menu Box|to exit the |Calendar|Main Menu|"},
      {285, "Type |ESC |or Point and|Click Left Mouse|Button on |ESC |Keycon|to exit the |Activity|Tickler |"
            "Main Menu|"},
      {41, "Left Mouse Button|Starts |Activity Tickler|Right Mouse Button|Displays |Key Icon|"},
      {46, "Turns Mouse Help|On| or |Off|"},
      {4999, "Point and Click|Left Mouse Button|to |Change Date|"},
      {20, "Type |Esc |key to|EXIT |to |Sales Cycle|Planner |Main Menu|"},
      {5, "Type |F1O| key to |display |HELP | screens|"},
      {3022, "Type |F9 |key to |Print|Without Saving|"},
      {3012, "Type |F9 |key to |transfer|selected events to the|next |Calendar |Date|"},
      {402, "Click on Scroll Bar or|Down Arrow to Scroll|Down |16 New |Names |from|Customer Name List|"},
      {99, "Type |F9| key to |Switch|to the |Verify Phase|Edit |Information|Screen|"},
  };
  for (const Case& c : cases) {
    start();
    // Code 99 takes its wording from the current screen: on 922 F9 leads to the Verify Phase, and
    // the final 2 of the screen code gives "Edit". It is set after start(), which resets the form
    // state.
    screen_code = 922;
    EXPECT_EQ(joined(prompt_of(c.code)), c.texts) << c.code;
  }
}

TEST(PromptTexts, LinesSitAtTheirFamilysPlaces) {
  start();
  prompt_of(161, 100, 100);
  std::vector<int> ys;
  for (const frame_test::TextLine& t : frame_test::text_log())
    if (t.text != "mouse help" && (ys.empty() || ys.back() != t.y)) ys.push_back(t.y);
  EXPECT_EQ(ys, (std::vector<int>{114, 122, 130, 138, 146}));
  prompt_of(42, 100, 100);
  ys.clear();
  for (const frame_test::TextLine& t : frame_test::text_log())
    if (t.text != "mouse help" && (ys.empty() || ys.back() != t.y)) ys.push_back(t.y);
  EXPECT_EQ(ys, (std::vector<int>{115, 125, 135, 145}));
}

// The same code reads differently by run mode (3103 says Print or Transfer) or by screen. The
// global values stay set from one check to the next, so the order of the assignments matters here.
TEST(PromptTexts, RunModeAndScreenChooseWords) {
  start();
  run_mode = RUN_MODE_PRINT;
  EXPECT_EQ(joined(prompt_of(3103)), "Type |F2 |key to |Print |Report(s)|");
  run_mode = RUN_MODE_EDIT;
  EXPECT_EQ(joined(prompt_of(3103)), "Type |F2 |key to |Transfer |Report(s)|");
  run_mode = RUN_MODE_NEW;
  EXPECT_EQ(joined(prompt_of(912)),
            "Type '|1|' or Point and|Click Left Mouse|Button on the |1| Keycon|to Select |Enter |Prospect| Phase|");
  run_mode = RUN_MODE_PRINT;
  EXPECT_EQ(joined(prompt_of(907)),
            "Type '|6|' or Point and|Click Left Mouse|Button on Menu Box|to Select |Print |All| Phase|s|");
  // F8 goes one phase back, from 921 to the Prospect Phase. F9 goes one phase on, and from 951,
  // the last phase, it wraps round to the Prospect Phase. Both screen codes end in 1, hence
  // "Enter".
  screen_code = 921;
  EXPECT_EQ(joined(prompt_of(98)), "Type |F8| key to |Switch|to the |Prospect Phase|Enter |Information|Screen|");
  screen_code = 951;
  EXPECT_EQ(joined(prompt_of(99)), "Type |F9| key to |Switch|to the |Prospect Phase|Enter |Information|Screen|");
}

// The painters are called directly, past show_mouse_help. A screen code ending in 1 gives "Enter",
// one ending in 2 gives "Edit". For the hour lines the code less 135 is the hour of the day: 145
// is 10 AM, 147 is 12 PM, and 155 is 20, shown as 8 PM. Zeros in these hours are drawn as the
// letter O.
TEST(PromptTexts, FieldAndLinePainters) {
  struct Case {
    void (*paint)(int16_t, int16_t, int16_t);
    int16_t screen, code;
    const char* texts;
  } cases[] = {
      {show_hour_line_prompt, 711, 145, "Enter |Calendar|1O|:OO |A|M Event|Schedule |in Box|"},
      {show_hour_line_prompt, 712, 147, "Edit |Calendar|12|:OO |P|M Event|Schedule |in Box|"},
      {show_hour_line_prompt, 711, 155, "Enter |Calendar|8|:OO |P|M Event|Schedule |in Box|"},
      {show_activity_line_prompt, 812, 163, "Edit |Activity Tickler|Activity |4| Schedule|in Box|"},
      {show_prospect_field_prompt, 911, 403, "Enter |Product |3|Name |in Box|"},
      {show_prospect_field_prompt, 912, 409, "Edit |Purchase|Timeframe |in Box|"},
      {show_prospect_field_prompt, 911, 415, "Enter |Decision Maker |2|Title |in Box|"},
      {show_prospect_field_prompt, 911, 416, "Enter |Influencer |2|Name |in Box|"},
      {show_qualify_field_prompt, 922, 431, "Edit |Name |2|in Box|"},
      {show_qualify_field_prompt, 921, 429, "Enter |Status|in Box|"},
      {show_status_field_prompt, 942, 461, "Edit |Status|in Box|"},
  };
  for (const Case& c : cases) {
    start();
    screen_code = c.screen;
    // The painters draw only their texts, so the frame comes first; the log is emptied after it to
    // keep the box's title out of the comparison.
    show_mouse_help(MH_FRAME_ONLY, 245, 145);
    std::ofstream(frame_test::text_log_path(), std::ios::trunc).close();
    c.paint(c.code, 245, 145);
    EXPECT_EQ(joined(frame_test::logged_texts()), c.texts) << c.code;
  }
}
