// Framed windows with their title plate, the prompt bar, the busy box, the
// raised title plate, the work-area wipe and the fixed message pieces that
// the message routines and the day screens share.
#include "framework/windows/paint.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/text.h"

namespace {

// Paints the framed boxes, bars and plates of the windows, and the wording that depends on a kind,
// on the running program or on run_mode. Frames are built from filled rectangles laid over each
// other from the outside in, so the order of the paint calls is part of the picture. Small tables
// turn a kind into its words. Some boxes stay open until a later call closes them, while the edit
// question stores, asks and restores in a single call.
struct KindText {
  int16_t kind;
  const char* text;
};

const KindText action_prompts[] = {
    {1, "Make a Selection"},
    {5, "Make Selection(s)"},
    {15, "Enter Information"},
    {20, "Select the Desired Database"},
};

const KindText busy_verbs[] = {
    {2, "Initializing"}, {3, "Reinitializing"}, {5, "Exporting"}, {9, "Printing"},
};

// The count is passed by hand, so a row added to a table also needs a new count at the call. An
// unknown kind gives nullptr, which each caller tests before drawing.
const char* kind_text(const KindText* table, int count, int16_t kind) {
  for (int i = 0; i < count; ++i) {
    if (table[i].kind == kind) return table[i].text;
  }
  return nullptr;
}

const KindText existing_subjects[] = {
    {1, "Report"}, {2, "Schedule"}, {3, "Entry"}, {4, "Product"}, {5, "Events"},
};

// Codes 398 and 399 name their subject directly; for any other code the running program decides,
// and program 3 also looks at order_or_quote.
const char* no_selection_subject(int16_t code) {
  if (code == 398) return "Number";
  if (code == 399) return "Names";
  switch (program_number) {
    case 1: return "Customers";
    case 3:
      if (order_or_quote == 1) return "Orders";
      if (order_or_quote == 2) return "Quotes";
      return "Products";
    case 5: return "Reports";
    case 7:
    case 8: return "Dates";
    case 9: return "Plans";
    default: return "Names";
  }
}

}  // namespace

// The smallest frame is 200 by 80 and the extras enlarge it. The standard box at (200, 115) with
// extras 40 and 30 ends at (440, 225), the very rectangle that is stored and restored for it.
void draw_window_frame(int16_t x, int16_t y, int16_t extra_width, int16_t extra_height,
                       int16_t body_style) {
  int r = x + 200 + extra_width;
  int b = y + 80 + extra_height;
  // Half of the extra width keeps the title plate centred: x 200 with 40 extra gives m = 220, a
  // plate from 268 to 372 and its middle at 320.
  int m = x + extra_width / 2;
  static const int body_colours[3] = {15, 7, 10};
  // A body style outside 0 to 2 falls back to colour 15 rather than reading past the table.
  int body = (body_style >= 0 && body_style <= 2) ? body_colours[body_style] : 15;
  paint_fill(5, x, y, r, b);
  paint_fill(13, x + 2, y + 2, r - 2, b - 2);
  paint_fill(5, x + 4, y + 3, r - 4, y + 9);
  paint_fill(15, m + 48, y + 2, m + 152, y + 10);
  paint_fill(4, m + 48, y + 2, m + 49, y + 10);
  paint_fill(4, m + 151, y + 2, m + 152, y + 10);
  paint_fill(body, x + 4, y + 13, r - 4, b - 4);
  paint_outline(5, x + 4, y + 11, r - 4, b - 4);
  paint_outline(5, x + 5, y + 12, r - 5, b - 5);
}

void draw_action_bar(int16_t kind, int16_t x, int16_t y) {
  // These two kinds remove the bar by filling its area with colour 15 or 7; nothing is saved or
  // restored.
  if (kind == 200 || kind == 205) {
    paint_fill(kind == 200 ? 15 : 7, x, y, x + 440, y + 31);
    return;
  }
  paint_fill(5, x, y, x + 440, y + 31);
  paint_fill(13, x + 1, y + 1, x + 439, y + 30);
  paint_fill(5, x + 2, y + 2, x + 438, y + 29);
  paint_fill(15, x + 4, y + 11, x + 436, y + 27);
  paint_outline(13, x + 4, y + 11, x + 436, y + 27);
  paint_outline(5, x + 5, y + 12, x + 435, y + 26);
  paint_fill(15, x + 6, y + 13, x + 434, y + 25);
  paint_fill(11, x + 173, y + 2, x + 267, y + 10);
  static const int stripes[4] = {173, 177, 262, 266};
  for (int s : stripes) paint_fill(12, x + s, y + 2, x + s + 1, y + 10);

  set_text_style(STYLE_TITLE, 0);
  // Texts are centred on 320 while the bar follows x; its middle is x + 220, so the two agree when
  // x is 100.
  txt_draw(320, y + 3, kind == 100 ? "Status Window" : "Action Menu");
  // Kinds 50 and 100 leave the text field empty for the caller.
  if (kind != 50 && kind != 100) {
    const char* rest = kind_text(action_prompts, 4, kind);
    int16_t colour = COLOUR_TEXT;
    if (kind == 20) {
      beep_twice();
      colour = COLOUR_RED;
    }
    set_text_style(STYLE_LINE, 3);
    // Without a prompt for the kind, only the first piece is drawn, as the count passed below is
    // then 1.
    TextPiece pieces[2] = {{"Please ", colour}, {rest != nullptr ? rest : "", colour}};
    draw_composed_line(320, y + 11, pieces, rest != nullptr ? 2 : 1);
  }
  leave_text_left();
}

// Returns with the box still on screen, so the caller ends it with kind 200, which puts back the
// same fixed rectangle.
void show_busy_box(int16_t kind, int16_t x, int16_t y) {
  if (kind == 200) {
    restore_window(250, 149, 390, 200);
    return;
  }
  // Has to come before the first fill, or the box itself would be saved as the background.
  store_window(250, 149, 390, 200);
  paint_fill(5, 250, 149, 390, 200);
  paint_fill(13, 252, 151, 388, 198);
  paint_fill(5, 254, 152, 386, 158);
  paint_fill(15, 254, 160, 386, 196);
  paint_outline(5, 254, 160, 386, 196);
  paint_outline(5, 255, 161, 385, 195);
  paint_fill(15, 280, 151, 360, 159);
  paint_fill(4, 280, 151, 281, 159);
  paint_fill(4, 359, 151, 360, 159);
  set_text_style(STYLE_TITLE, 0);
  txt_draw(320, 152, "Action Menu");
  if (kind == 7) {
    set_text_style(STYLE_LINE, 3);
    draw_centred_text(320, 170, "Please Wait", COLOUR_TEXT);
    leave_text_left();
    return;
  }
  // Kind 1 serves both saving and deleting and takes its word from run_mode. A kind without a verb
  // shows just the wait line.
  const char* verb = kind == 1 ? (run_mode == RUN_MODE_DELETE ? "Deleting" : "Saving")
                               : kind_text(busy_verbs, 4, kind);
  if (verb != nullptr) {
    set_text_style(STYLE_LINE, 2);
    draw_centred_text(320, 166, verb, COLOUR_RED);
  }
  set_text_style(STYLE_WAIT, 0);
  txt_draw(320, 186, "Please Wait");
  leave_text_left();
}

void draw_text_plate(int16_t centre_x, int16_t y) {
  // Uses the width left by draw_composed_line, so a line must be composed before the plate is
  // drawn. A width of 100 centred on 320 gives h = 50, a lower layer from 270 to 377 and an upper
  // one from 273 to 380.
  int h = text_width_scratch / 2;
  paint_fill(5, centre_x - h, y, centre_x + h + 7, y + 21);
  paint_fill(5, centre_x - h + 3, y - 2, centre_x + h + 10, y + 18);
  paint_outline(12, centre_x - h + 3, y - 2, centre_x + h + 10, y + 19);
  paint_outline(13, centre_x - h + 4, y - 1, centre_x + h + 9, y + 18);
}

void clear_work_area(int16_t colour, int16_t full) {
  // A full wipe starts at row 42; otherwise rows 42 to 77 are kept.
  paint_fill(colour, 10, full != 0 ? 42 : 78, 629, 340);
}

void draw_please_wait_line(int16_t box_y) {
  set_text_style(STYLE_WAIT, 0);
  txt_draw(320, box_y + 96, "Please Wait");
  leave_text_left();
}

// Writes into a box that is already open and leaves closing it to the caller.
void draw_no_selection_text(int16_t code, int16_t box_x, int16_t box_y) {
  beep_twice();
  set_text_style(STYLE_HEADING, 3);
  txt_draw(320, box_y + 13, "Error");
  set_text_style(STYLE_LINE, 3);
  TextPiece first[4] = {{"No ", COLOUR_TEXT}, {no_selection_subject(code), COLOUR_RED},
                        {" on ", COLOUR_TEXT}, {"File", COLOUR_RED}};
  // Code 500 swaps the third piece and drops the fourth through the count below, so "No Customers
  // on File" becomes "No Customers selected".
  if (code == 500) first[2] = {" selected", COLOUR_TEXT};
  draw_composed_line(static_cast<int16_t>(box_x + 120), static_cast<int16_t>(box_y + 33), first,
                     code == 500 ? 3 : 4);
  const char* purpose = run_mode == RUN_MODE_PRINT ? "Printing"
                        : run_mode == 20           ? "Dialing"
                                                   : "Editing";
  TextPiece second[2] = {{"for ", COLOUR_TEXT}, {purpose, COLOUR_RED}};
  draw_composed_line(static_cast<int16_t>(box_x + 120), static_cast<int16_t>(box_y + 50), second, 2);
  leave_text_left();
}

// Leaves the box open with the centred title style set; the caller picks its own style next and
// later restores the same rectangle.
void open_standard_box(const char* title) {
  store_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
  beep_twice();
  draw_window_frame(BOX_X, BOX_Y, 40, 30, 0);
  set_text_style(STYLE_TITLE, 0);
  txt_draw(321, BOX_Y + 3, title);
}

void ask_edit_existing(int16_t kind) {
  open_standard_box("Action Window");
  set_text_style(STYLE_LINE, 3);
  draw_centred_text(320, 137, "Edit", COLOUR_TEXT);
  const char* subject = kind_text(existing_subjects, 5, kind);
  TextPiece pieces[2] = {{"Existing ", COLOUR_TEXT}, {subject != nullptr ? subject : "", COLOUR_RED}};
  // The line is laid out by hand because of the 3 pixel gap before the question mark. With widths
  // 60, 50 and 7 the total is 120, so the text starts at 260 and the mark is drawn at 373, ending
  // at 380.
  int total = txt_string_width(pieces[0].text) + txt_string_width(pieces[1].text) + 3 +
              txt_string_width("?");
  int x = 320 - total / 2;
  for (const TextPiece& p : pieces) {
    txt_set_colors(p.colour, 15);
    txt_draw(x, 159, p.text);
    x += txt_string_width(p.text);
  }
  txt_set_colors(COLOUR_TEXT, 15);
  txt_draw(x + 3, 159, "?");
  leave_text_left();
  int16_t answer = ask_dialog_buttons(DLG_EDIT_OTHER, 30);
  // Leaving is the default, so both the right button and Esc end here; only the left button sets
  // nav_code and switches to editing.
  run_mode = RUN_MODE_LEAVE;
  if (answer == 1) {
    nav_code = NAV_EDIT_EXISTING;
    run_mode = RUN_MODE_EDIT;
  }
  restore_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
}
