// The field prompts of the expense form and the personal information
// screen while mouse help is on: the box opened over a field's zone, its
// three lines painted for the field under the pointer, repainted when the
// pointer moves to another field of the same zone and erased when it
// leaves; the date heading's prompt and the bar keys' prompts of the form.
#include "framework/forms/field_editor.h"
#include "framework/frame/run_state.h"
#include "framework/windows/mouse_help.h"
#include "framework/windows/paint.h"
#include "framework/windows/screen.h"
#include "framework/frame/mouse_driver.h"
#include "platform/text.h"
#include "programs/expense/expense.h"

namespace {

// Shows and removes the prompts as the pointer moves over the form, the information boxes and the
// command bar. hover_expense_fields is called with the pointer's position and keeps the code of
// the open prompt in call->hover, where 0 means none. That code decides what is tested next: an
// open prompt is first kept, repainted or erased, and a new one opens only when there is none.
// field_code_at turns a position into a code and a zone, and the zone decides how long the box
// stays up.
constexpr int16_t PROMPT_X = 245;
constexpr int16_t PROMPT_Y = 145;

// Both ends count as inside, so neighbouring bands share an edge and the first one tested wins.
bool within(int16_t v, int lo, int hi) { return v >= lo && v <= hi; }

struct Prompt {
  int16_t code;
  const char* what;   // line 2
  const char* word;   // line 3, before "in Box"
};

const Prompt PROMPTS[] = {
    {120, "Air/Train Expense", "Amount "},     {121, "Luggage Expense", "Amount "},
    {122, "Taxi Expense", "Amount "},          {123, "Personal Car Expense", "Amount "},
    {124, "Hotel Expense", "Amount "},         {125, "Rental Car Expense", "Amount "},
    {126, "Gas Expense", "Amount "},           {127, "Parking Expense", "Amount "},
    {128, "Road Tolls Expense", "Amount "},    {129, "Breakfast Expense", "Amount "},
    {130, "Lunch Expense", "Amount "},         {131, "Dinner Expense", "Amount "},
    {132, "Entertainment Expense", "Amount "}, {133, "Other3 Expense", "Amount "},
    {134, "Other3 Expense", "Amount "},        {135, "Other3 Expense", "Amount "},
    {136, "Travel Advance", "Amount "},        {138, "Enter Your Name", "Information "},
    {139, "Enter Employee Number", "Information "}, {140, "Enter Department Number", "Information "},
    {141, "Enter Office Location", "Information "}, {142, "Personal Car Mileage", "Rate "},
};

// The field prompt code under the pointer (0 none) and the zone it lies in
// (1 the form's left column, 2 its right column, 3 the information boxes).
int16_t field_code_at(int16_t x, int16_t y, int16_t* zone) {
  *zone = 0;
  if (screen_code == SCREEN_EXPENSE_INFO) {
    if (!within(x, 240, 525) || !within(y, 115, 265)) return 0;
    *zone = 3;
    // Each later test overrides the one before: y 210 passes 155 and 200, giving field 20 and code
    // 140.
    int16_t field = 18;
    if (y >= 155) field = 19;
    if (y >= 200) field = 20;
    if (y >= 245) field = 21;
    return static_cast<int16_t>(field + 120);
  }
  if (screen_code != SCREEN_EXPENSE_ENTRY && screen_code != SCREEN_EXPENSE_REVIEW) return 0;
  if (!within(x, 172, 607) || !within(y, 107, 287)) return 0;
  if (within(x, 172, 198) && within(y, 168, 182)) {
    *zone = 1;
    return 142;
  }
  // Rows are 20 high. At x 500, y 150 the row is k = 2, so the right column gives 2 + 10 + 119 =
  // 131, the dinner prompt.
  for (int16_t k = 0; k < 9; ++k) {
    if (!within(y, 107 + 20 * k, 127 + 20 * k)) continue;
    if (within(x, 172, 307)) {
      *zone = 1;
      return static_cast<int16_t>(k + 1 + 119);
    }
    if (within(x, 472, 607) && k + 10 <= EXPENSE_LINES && !(y > 274)) {
      *zone = 2;
      return static_cast<int16_t>(k + 10 + 119);
    }
    return 0;
  }
  return 0;
}

// Codes outside the two ranges fall to the left column, the rate box's 142 among them.
int16_t zone_of_code(int16_t code) {
  if (code >= 138 && code <= 141) return 3;
  if (code >= 129 && code <= 136) return 2;
  return 1;
}

// A zone spans a whole column, gaps included, so the box does not flicker while the pointer
// crosses from one field to the next.
bool pointer_in_zone(int16_t zone, int16_t x, int16_t y) {
  if (zone == 3) return within(x, 240, 525) && within(y, 115, 265);
  if (zone == 1) return within(x, 172, 307) && within(y, 107, 287);
  return within(x, 472, 607) && within(y, 107, 274);
}

bool is_field_code(int16_t code) { return code >= 120 && code <= 142; }

// One key of a command bar: the bar it belongs to, its span in x, its prompt code and the left
// edge of the prompt's box.
struct KeyPrompt {
  int16_t bar_type, x1, x2, code, box_x;
};

const KeyPrompt KEY_PROMPTS[] = {
    {60, 78, 122, 20, 25},    {60, 188, 232, 21, 135}, {60, 298, 342, 3110, 245}, {60, 408, 452, 3111, 355},
    {60, 518, 562, 23, 465},  {14, 49, 93, 20, 0},     {14, 132, 176, 25, 79},    {14, 215, 259, 21, 162},
    {14, 298, 342, 9, 245},   {14, 381, 425, 3110, 328}, {14, 464, 508, 3111, 411}, {14, 547, 591, 5, 490},
    {22, 100, 144, 20, 47},   {22, 232, 276, 3023, 179}, {22, 364, 408, 3022, 311}, {22, 496, 540, 5, 443},
};

// The code alone is not enough, because the same code appears on several bars with different box
// positions.
bool key_prompt_shown(int16_t code) {
  for (const KeyPrompt& k : KEY_PROMPTS)
    if (k.code == code && k.box_x == hover_box_x && hover_box_y == 240) return true;
  return false;
}

void hover_bar_keys(EditorCall* call, int16_t x, int16_t y) {
  if (keycon_display == KEYCONS_HIDDEN) return;
  const bool on_bar = within(y, 293, 324);
  // An open key prompt stays while the pointer is on its key. Otherwise it is erased, and a
  // neighbouring key's prompt opens on the next call.
  if (call->hover != 0 && key_prompt_shown(call->hover)) {
    for (const KeyPrompt& k : KEY_PROMPTS)
      if (k.bar_type == bar_type && k.code == call->hover && k.box_x == hover_box_x && on_bar && within(x, k.x1, k.x2))
        return;
    show_mouse_help(MH_ERASE, hover_box_x, hover_box_y);
    call->hover = 0;
    return;
  }
  // A nonzero hover here belongs to some other prompt, which is left alone.
  if (call->hover != 0 || !on_bar) return;
  for (const KeyPrompt& k : KEY_PROMPTS)
    if (k.bar_type == bar_type && within(x, k.x1, k.x2)) {
      show_mouse_help(k.code, k.box_x, 240);
      call->hover = k.code;
      return;
    }
}

}  // namespace

void show_expense_field_prompt(int16_t code, int16_t x, int16_t y) {
  const Prompt* prompt = nullptr;
  for (const Prompt& p : PROMPTS)
    if (p.code == code) prompt = &p;
  // A code without a row in PROMPTS draws nothing, leaving the box as it was.
  if (prompt == nullptr) return;
  hide_mouse();
  gfx_set_line_style(0xFFFF);
  // Fills only the inside of the box, so the frame stays and the text can be changed without an
  // erase.
  paint_fill(15, x + 4, y + 13, x + 146, y + 53);
  txt_set_font(font_bit5x7);
  txt_set_face(48);
  txt_set_align(TXT_LEFT, TXT_TOP);
  const char* verb = "Enter Expense Report";
  if (screen_code == SCREEN_EXPENSE_REVIEW) verb = "Edit Expense Report";
  if (screen_code == SCREEN_EXPENSE_INFO) verb = "Print Expense Report";
  draw_centred_text(static_cast<int16_t>(x + 75), static_cast<int16_t>(y + 15), verb, 5);
  draw_centred_text(static_cast<int16_t>(x + 75), static_cast<int16_t>(y + 25), prompt->what, 4);
  const TextPiece third[2] = {{prompt->word, 4}, {"in Box", 5}};
  draw_composed_line(static_cast<int16_t>(x + 75), static_cast<int16_t>(y + 35), third, 2);
  leave_text_left();
  show_mouse();
}

void hover_expense_fields(EditorCall* call, int16_t x, int16_t y) {
  const bool form = screen_code == SCREEN_EXPENSE_ENTRY || screen_code == SCREEN_EXPENSE_REVIEW;
  // The right edge follows date_heading_width, since the heading is as wide as its date text.
  if (form && call->hover == 0 && within(x, 172, date_heading_width + 176) && within(y, 83, 97)) {
    show_mouse_help(4999, 245, 109);
    call->hover = 4999;
    return;
  }
  // While the heading's prompt is open no other is considered, even in the call that erases it.
  if (call->hover == 4999) {
    if (!within(x, 172, date_heading_width + 176) || !within(y, 83, 97)) {
      show_mouse_help(MH_ERASE, 245, 109);
      call->hover = 0;
    }
    return;
  }
  int16_t zone = 0;
  const int16_t code = field_code_at(x, y, &zone);
  if (is_field_code(call->hover)) {
    // Leaving the zone erases the box. Within it, moving from Taxi to Hotel repaints the text, and
    // a spot with no code keeps the old prompt.
    if (!pointer_in_zone(zone_of_code(call->hover), x, y)) {
      show_mouse_help(MH_ERASE, PROMPT_X, PROMPT_Y);
      call->hover = 0;
    } else if (code != 0 && code != call->hover && zone == zone_of_code(call->hover)) {
      show_expense_field_prompt(code, PROMPT_X, PROMPT_Y);
      call->hover = code;
    }
    return;
  }
  if (call->hover == 0 && code != 0) {
    // The frame must be drawn first, because the field prompt paints only the inside.
    show_mouse_help(MH_FRAME_ONLY, PROMPT_X, PROMPT_Y);
    show_expense_field_prompt(code, PROMPT_X, PROMPT_Y);
    call->hover = code;
    return;
  }
  // Reached only when neither the heading nor a field has claimed the pointer.
  if (form || screen_code == SCREEN_EXPENSE_INFO) hover_bar_keys(call, x, y);
}
