// The planner's phase-menu and phase-key prompts, and the field and line
// prompts painted into a frame-only box: the calendar's hour lines, the
// tickler's activity lines and the planner's phase-screen fields.
#include <cstdio>

#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "help/mouse_help.h"

// The braces work both in array initializers and on the right of an assignment to a PromptPiece,
// which show_prospect_field_prompt uses to replace single pieces.
#define P(t) {t, PROMPT_PLAIN}
#define K(t) {t, PROMPT_KEY}

namespace {

// Phase n stands at index n - 1. "All" is reached only as item 6 of the phase menu; the phase keys
// stay within the first five.
const char* const PHASE_NAMES[] = {"Prospect", "Qualify", "Verify", "Commit", "Closing", "All"};

// Phase 1..5 of a phase screen's code 9k1 or 9k2.
int screen_phase() { return (screen_code / 10) % 10; }

// A zero b or c means the argument was left out; without that test a screen code of 0 would match
// it.
int16_t is_edit_screen(int16_t a, int16_t b = 0, int16_t c = 0) {
  return (screen_code == a || (b && screen_code == b) || (c && screen_code == c)) ? 1 : 0;
}

// x + 75 is the middle of the 150-wide box; row counts from 0.
void line(const PromptPiece* pieces, int count, int16_t x, int16_t y, int row, int first, int step) {
  draw_prompt_pieces(pieces, count, static_cast<int16_t>(x + 75), static_cast<int16_t>(y + first + row * step));
}

// One line of a field prompt: its pieces and how many.
struct PieceRow {
  const PromptPiece* pieces;
  // An upper limit: a null piece ends the row sooner.
  int count;
};

// A field prompt clears the text area, so that it may be painted again for
// the next field without a new frame, and draws its lines at y + 15, + 25,
// + 35 with the pointer hidden.
void paint_field_prompt(int16_t x, int16_t y, const PieceRow* rows, int count) {
  hide_mouse();
  clear_prompt_area(x, y);
  // Set here because a repaint for the next field does not go through draw_mouse_help_frame, which
  // otherwise leaves this style behind.
  set_prompt_text_style();
  for (int i = 0; i < count; ++i) line(rows[i].pieces, rows[i].count, x, y, i, 15, 10);
  show_mouse();
}

}  // namespace

void draw_phase_menu_prompt(int16_t code, int16_t x, int16_t y) {
  clear_prompt_area(x, y);
  // Menu boxes 902 to 907 and keycons 912 to 917 both map to items 1 to 6: 904 and 914 are item 3,
  // "Verify". Other codes return with the text area already cleared.
  const int keycon = code >= 912 && code <= 917;
  if (!keycon && !(code >= 902 && code <= 907)) return;
  const int item = keycon ? code - 911 : code - 901;
  const char digit[2] = {static_cast<char>('0' + item), '\0'};
  const char* verb = run_mode == RUN_MODE_PRINT ? "Print " : (run_mode == RUN_MODE_NEW ? "Enter " : "Edit ");
  set_prompt_text_style();
  const PromptPiece l1[] = {P("Type '"), K(digit), P("' or Point and")};
  const PromptPiece l2[] = {P("Click Left Mouse")};
  const PromptPiece box[] = {P("Button on Menu Box")};
  const PromptPiece key[] = {P("Button on the "), K(digit), P(" Keycon")};
  const PromptPiece l4[] = {P("to Select "), K(verb)};
  // Item 6 gets a third piece and reads "All Phases"; for the others the null text drops it, as in
  // "Verify Phase".
  const PromptPiece l5[] = {K(PHASE_NAMES[item - 1]), K(" Phase"), K(item == 6 ? "s" : nullptr)};
  line(l1, 3, x, y, 0, 14, 8);
  line(l2, 1, x, y, 1, 14, 8);
  if (keycon)
    line(key, 3, x, y, 2, 14, 8);
  else
    line(box, 1, x, y, 2, 14, 8);
  line(l4, 2, x, y, 3, 14, 8);
  line(l5, 3, x, y, 4, 14, 8);
}

void draw_phase_info_prompt(int16_t code, int16_t x, int16_t y) {
  const int phase = screen_phase();
  if (phase < 1 || phase > 5) return;
  // Both directions wrap round the five phases, as a zero-based index. From phase 1, code 98 gives
  // 4 % 5 = 4, "Closing"; from phase 5, code 99 gives 5 % 5 = 0, "Prospect".
  const int named = code == 98 ? (phase + 3) % 5 : phase % 5;   // the phase before or after
  char phase_text[24];
  std::snprintf(phase_text, sizeof(phase_text), "%s Phase", PHASE_NAMES[named]);
  // Two calls, because is_edit_screen takes at most three codes.
  const int edit = is_edit_screen(912, 922, 932) || is_edit_screen(942, 952);
  set_prompt_text_style();
  const PromptPiece l1[] = {P("Type "), K(code == 98 ? "F8" : "F9"), P(" key to "), K("Switch")};
  const PromptPiece l2[] = {P("to the "), K(phase_text)};
  const PromptPiece l3[] = {P(edit ? "Edit " : "Enter "), P("Information")};
  const PromptPiece l4[] = {P("Screen")};
  line(l1, 4, x, y, 0, 15, 10);
  line(l2, 2, x, y, 1, 15, 10);
  line(l3, 2, x, y, 2, 15, 10);
  line(l4, 1, x, y, 3, 15, 10);
}

void show_hour_line_prompt(int16_t code, int16_t x, int16_t y) {
  static const char* const HOURS[] = {"5", "6", "7", "8", "9", "1O", "11", "12",
                                      "1", "2", "3", "4", "5", "6", "7", "8"};
  if (code < 140 || code > 155) return;
  // Code 140 is 5 AM and 155 is 8 PM. Index 7, code 147, is 12 and the first to take "P". The
  // zeros in "1O" and ":OO " are the letter O.
  const int i = code - 140;
  const PromptPiece l1[] = {P(is_edit_screen(712) ? "Edit " : "Enter "), P("Calendar")};
  const PromptPiece l2[] = {K(HOURS[i]), K(":OO "), K(i < 7 ? "A" : "P"), K("M Event")};
  const PromptPiece l3[] = {K("Schedule "), P("in Box")};
  const PieceRow rows[] = {{l1, 2}, {l2, 4}, {l3, 2}};
  paint_field_prompt(x, y, rows, 3);
}

// Codes 160 to 167 stand for activities 1 to 8 here, while the dispatcher takes the same numbers
// for menu boxes, so they must come straight to this painter.
void show_activity_line_prompt(int16_t code, int16_t x, int16_t y) {
  if (code < 160 || code > 167) return;
  const char digit[2] = {static_cast<char>('0' + code - 159), '\0'};
  const PromptPiece l1[] = {P(is_edit_screen(812) ? "Edit " : "Enter "), P("Activity Tickler")};
  const PromptPiece l2[] = {K("Activity "), K(digit), K(" Schedule")};
  const PromptPiece l3[] = {P("in Box")};
  const PieceRow rows[] = {{l1, 2}, {l2, 3}, {l3, 1}};
  paint_field_prompt(x, y, rows, 3);
}

void show_prospect_field_prompt(int16_t code, int16_t x, int16_t y) {
  if (code < 401 || code > 417) return;
  const char* verb = is_edit_screen(912) ? "Edit " : "Enter ";
  // Meaningful for products 1 to 8 only, codes 401 to 408; from 409 on the piece that shows it is
  // replaced before drawing.
  const char product[2] = {static_cast<char>('0' + code - 400), '\0'};
  PromptPiece l1[] = {P(verb), K("Product "), K(product)};
  PromptPiece l2[] = {K("Name "), P("in Box")};
  if (code == 409) {
    l1[1] = K("Purchase");
    l1[2] = K(nullptr);
    l2[0] = K("Timeframe ");
  } else if (code >= 410) {
    // Each person has a name code and then a title code. Code 415 gives pair 2 with remainder 1:
    // "Decision Maker 2", "Title".
    const int pair = (code - 410) / 2;   // 0 DM 1, 1 influencer 1, 2 DM 2, 3 influencer 2
    l1[1] = K(pair % 2 == 0 ? "Decision Maker " : "Influencer ");
    l1[2] = K(pair < 2 ? "1" : "2");
    l2[0] = K((code - 410) % 2 == 0 ? "Name " : "Title ");
  }
  const PieceRow rows[] = {{l1, 3}, {l2, 2}};
  paint_field_prompt(x, y, rows, 2);
}

void show_qualify_field_prompt(int16_t code, int16_t x, int16_t y) {
  if (code < 421 || code > 432) return;
  // Codes 426 to 428 and 430 to 432 are names, each group numbered 1 to 3; 421 to 425 and 429 are
  // statuses, whose digit is never shown.
  const int is_name = (code >= 426 && code <= 428) || code >= 430;
  const char digit[2] = {static_cast<char>('0' + (code >= 430 ? code - 429 : code - 425)), '\0'};
  const PromptPiece l1[] = {P(is_edit_screen(922) ? "Edit " : "Enter "), K(is_name ? "Name " : "Status"),
                            K(is_name ? digit : nullptr)};
  const PromptPiece l2[] = {P("in Box")};
  const PieceRow rows[] = {{l1, 3}, {l2, 1}};
  paint_field_prompt(x, y, rows, 2);
}

// The code is ignored, so unlike the other field prompts this one has no range check and paints
// for whatever code it gets.
void show_status_field_prompt(int16_t, int16_t x, int16_t y) {
  const PromptPiece l1[] = {K(is_edit_screen(932, 942, 952) ? "Edit " : "Enter "), K("Status")};
  const PromptPiece l2[] = {P("in Box")};
  const PieceRow rows[] = {{l1, 2}, {l2, 1}};
  paint_field_prompt(x, y, rows, 2);
}
