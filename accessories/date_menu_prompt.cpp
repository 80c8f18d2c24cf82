// The mouse-help texts of the date menu's panels (990 years, 991 months, 992
// days), of the lists' name selection (299) and of the dialer's Dial key
// (231): a white text area with up to five centred lines, key words in
// colour 4.
#include "framework/frame/run_state.h"
#include "framework/windows/mouse_help.h"
#include "framework/windows/paint.h"
#include "platform/text.h"

namespace {

constexpr int MAX_PIECES = 8;
constexpr int16_t P = PROMPT_PLAIN;
constexpr int16_t K = PROMPT_KEY;

struct DatePrompt {
  int16_t code;
  PromptPiece lines[5][MAX_PIECES];
};

const DatePrompt prompts[] = {
    {990,
     {{{"Type ", P}, {"A, B, C, D, E, ", K}, {"or", P}},
      {{"Click Left Mouse Button", P}},
      {{"on Year Box to Chose ", P}, {"Year", K}, {".", P}},
      {{"Type ", P}, {"F ", K}, {"or Click on ", P}, {"F Box", K}},
      {{"for ", P}, {"More Years", K}}}},
    {991,
     {{{"Type ", P}, {"A, B, C, D, E, F,", K}},
      {{"G, H, I, J, K, or L", K}},
      {{"or Click Left Mouse", P}},
      {{"Button on Month Box", P}},
      {{"to Chose ", P}, {"Month", K}}}},
    {992,
     {{{"Click Left Mouse Button", P}},
      {{"on ", P}, {"Day Box ", K}, {"or Type", P}},
      {{"Day# ", K}, {"and ", P}, {"\"CR\" ", K}, {"for ", P}, {"1 digit", K}},
      {{"days ", P}, {"or ", P}, {"1", K}, {", 2, ", K}, {"or ", P}, {"3 ", K}, {"and ", P}, {"2nd", K}},
      {{"Day# ", K}, {"for ", P}, {"two digit days", K}}}},
    {299,
     {{{"Type ", P}, {"1, 2, 3, 4, 5, ", K}, {"or", P}, {"6", K}},
      {{"or Click Left Mouse Button", P}},
      {{"on ", P}, {"1, 2, 3, 4, 5, ", K}, {"or ", P}, {"6", K}},
      {{"Keycon to ", P}, {"Select Name(s)", K}},
      {{"Select ", P}, {"1 ", K}, {"to ", P}, {"6 ", K}, {"Names", P}}}},
    {231,
     {{{"Type ", P}, {"F9 ", K}, {"Key or Click Left", P}},
      {{"Mouse Button on ", P}, {"F9", K}},
      {{"Keycon to ", P}, {"Dial ", K}, {"Displayed", P}},
      {{"Phone Number", P}}}},
};

// In February no day starts with 3: the fourth line of 992 offers 1 or 2.
const PromptPiece february_line[MAX_PIECES] = {{"days ", P}, {"or ", P}, {"1", K}, {"or ", P},
                                               {"2 ", K},    {"and ", P}, {"2nd", K}};

// Width of a line of pieces with the current settings.
int line_width(const PromptPiece* pieces) {
  int w = 0;
  for (int i = 0; i < MAX_PIECES && pieces[i].text; ++i) w += txt_string_width(pieces[i].text);
  return w;
}

}  // namespace

void draw_date_menu_prompt(int16_t code, int16_t x, int16_t y) {
  const DatePrompt* prompt = nullptr;
  for (const DatePrompt& p : prompts)
    if (p.code == code) prompt = &p;
  if (prompt == nullptr) return;
  paint_fill(15, x + 4, y + 13, x + 146, y + 53);
  set_prompt_text_style();
  txt_set_face(32);
  // A line too long for the text area closes up its characters; nothing is
  // drawn outside the area, which the erase of the box puts back.
  txt_set_clip(x + 4, y + 13, x + 146, y + 53);
  for (int line = 0; line < 5; ++line) {
    const PromptPiece* pieces = prompt->lines[line];
    if (code == 992 && line == 3 && month == 2) pieces = february_line;
    txt_set_spacing(1);
    if (line_width(pieces) > 140) txt_set_spacing(0);
    draw_prompt_pieces(pieces, MAX_PIECES, static_cast<int16_t>(x + 75), static_cast<int16_t>(y + 14 + 8 * line));
  }
  txt_clear_clip();
  txt_set_align(TXT_LEFT, TXT_TOP);
}
