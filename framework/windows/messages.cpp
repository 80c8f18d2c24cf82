// The shared build of the message routines: show_message over the catalogue
// of the running program's build record, the start and area-code message,
// and the painter of the influencer lines of message 314.
#include "framework/frame/program_build.h"
#include "framework/windows/db_error_table.h"
#include "framework/windows/message_rows.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/display.h"
#include "platform/text.h"

// Draws the messages shown when a program cannot start, the prompts for area code and mileage, and
// two lines of text for another box. A start message with a code outside 196 to 201 saves the
// screen under its box, paints, waits for the dialog and restores the screen itself. The prompts
// 196 to 198 return with the box still open, so the caller closes them later with code 201. The
// build record passed in decides which program names and mileage prompts are available.
void shared_show_message(int16_t code) { show_message_from(program_build.messages.catalogue, code); }

// The caller has already opened the box; the text is centred on box_x + 120, half of the standard
// width of 240.
void draw_not_influencer_text(int16_t box_x, int16_t box_y) {
  set_text_style(STYLE_LINE, 3);
  TextPiece first[3] = {{"Not an ", INK}, {"Influencer", RED_INK}, {" or", INK}};
  TextPiece second[2] = {{"Decision Maker ", RED_INK}, {"Field", RED_INK}};
  draw_composed_line(static_cast<int16_t>(box_x + 120), static_cast<int16_t>(box_y + 33), first, 3);
  draw_composed_line(static_cast<int16_t>(box_x + 120), static_cast<int16_t>(box_y + 50), second, 2);
  leave_text_left();
}

namespace {

bool is_prompt_code(int16_t code) { return code >= 196 && code <= 199; }

// The order matters: the second pass in colour 15 covers the first, leaving an INK edge one pixel
// to the left.
void draw_embossed(int16_t y, const char* text) {
  draw_centred_text(319, y, text, INK);
  draw_centred_text(320, y, text, 15);
}

const DbName planner_program[] = {{9, "Sales Cycle Planner"}};

// Gives nullptr for a number the build does not list, and the caller then falls back to a message
// without a name.
const char* program_name(const StartMessageBuild* build, int16_t code) {
  for (int i = 0; i < build->program_count; ++i)
    if (build->programs[i].number == code) return build->programs[i].name;
  return nullptr;
}

// The mileage prompts: 197 the miles (and 199, its face again), 198 the rate.
void draw_mileage_lines(int16_t code) {
  draw_embossed(159, code == 198 ? "Personal Car Mileage Rate" : "Personal Car Mileage ");
  txt_set_align(TXT_LEFT, TXT_TOP);
  if (code == 198) {
    txt_set_colors(INK, 15);
    txt_draw(283, 181, "$ .");
    txt_set_colors(15, 15);
    txt_draw(284, 181, "$ .");
  } else {
    txt_set_colors(INK, 15);
    txt_draw(335, 181, "Miles");
    txt_set_colors(13, 15);
    txt_draw(336, 181, "Miles");
  }
}

}  // namespace

const StartMessageBuild framework_start_messages = {planner_program, 1, false};

void shared_show_start_message(int16_t code) { show_start_message_from(&framework_start_messages, code); }

void show_start_message_from(const StartMessageBuild* build, int16_t code) {
  if (code == 201) {
    // Undoes the corner copy made for 196 to 198. Code 200 cannot do this, as it reads page 1 at
    // the box's own place.
    gfx_copy_block(1, 0, 0, BOX_W, BOX_H, 0, BOX_X, BOX_Y);
    return;
  }
  if (code == 200) {
    restore_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
    return;
  }
  if (code >= 196 && code <= 198) {
    // The prompt's background goes to the corner of page 1, rows 0 to 110. A standard box starts
    // at row 115, so opening one over the prompt leaves this copy intact.
    gfx_copy_block(0, BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H, 1, 0, 0);
  } else if (code != 199) {
    store_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
  }
  // Code 199 repaints the face of a prompt already on screen; saving again would store the prompt
  // itself as the background.
  if (code != 199) {
    beep_twice();
    draw_window_frame(BOX_X, BOX_Y, 40, 30, is_prompt_code(code) ? 1 : 0);
  }
  gfx_set_color(is_prompt_code(code) ? 7 : 15);
  gfx_fill_rect(204, 128, 436, 221);
  gfx_set_color(5);
  gfx_rect(204, 126, 436, 221);
  gfx_rect(205, 127, 435, 220);
  set_text_style(STYLE_TITLE, 0);
  txt_draw(321, 118, is_prompt_code(code) ? "Action Window" : "Status Window");

  if (is_prompt_code(code)) {
    beep_twice();
    set_text_style(STYLE_BODY, 3);
    draw_embossed(137, "Please Enter Your");
    if (code == 196) draw_embossed(159, "Local Area Code");
    if (code != 196 && build->mileage_prompts) draw_mileage_lines(code);
    leave_text_left();
    return;
  }
  set_text_style(STYLE_LINE, 3);
  TextPiece first[2] = {{"Error ", RED_INK}, {"Starting the", INK}};
  draw_composed_line(320, 131, first, 2);
  if (code == 0) {
    draw_centred_text(320, 148, "Sales TORVA Organizer", RED_INK);
    draw_centred_text(320, 165, "Main Menu", INK);
  } else if (const char* name = program_name(build, code)) {
    // With the framework's own record, code 9 gives "Sales Cycle Planner" here, while an unlisted
    // code such as 12 gets only the word "Program".
    draw_centred_text(320, 148, name, RED_INK);
    draw_centred_text(320, 165, "Program", INK);
  } else if (code < 60) {
    draw_centred_text(320, 165, "Program", INK);
  }
  leave_text_left();
  ask_dialog_buttons(DLG_ANY_KEY, 30);
  restore_window(BOX_X, BOX_Y, BOX_X + BOX_W, BOX_Y + BOX_H);
}
