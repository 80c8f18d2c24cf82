// The five phase screens of a plan (Prospect, Qualify, Verify, Commit,
// Closing): header, form of labelled boxes, the plan's texts and the field
// loop over the field editor. Phases are 0..4; the phase menu's digit is the
// phase + '1'.
#pragma once
#include <cstdint>

#include "framework/frame/codes.h"

constexpr int16_t PHASE_PROSPECT = 0;
constexpr int16_t PHASE_CLOSING = 4;
constexpr int16_t PHASE_COUNT = 5;

// Where one field of a phase screen lies and which item it edits.
struct PhaseFieldPlace {
  int16_t record_field;   // 1..6 of the plan record
  int16_t item;           // 1-based item of that field
  int16_t text_x, text_y;
  int16_t right_limit;    // the editor's right edge
  int16_t shown_width;    // pixels a stored text may take
};

struct PhaseLayout {
  int16_t entry_screen, edit_screen;
  const char* entry_help;
  const char* edit_help;
  int16_t origin_x, origin_y;
  int16_t fields;
  int16_t row_step;   // check-list phases: the distance of the question rows
};

const PhaseLayout* phase_layout(int16_t phase);
// The place of field 1..fields of the phase (check lists use plan_label_widths).
PhaseFieldPlace phase_field_place(int16_t phase, int16_t field);
// The phase whose screen code is shown (9k1 / 9k2 -> k - 1), -1 elsewhere.
int16_t phase_of_screen(int16_t code);

const char* phase_item_label(int16_t item, int16_t set);
const char* phase_name(int16_t phase);

void prospect_screen();
void phase_screen(int16_t phase);

void draw_plan_screen_header(int16_t n);
void draw_phase_form(int16_t phase, int16_t x, int16_t y);
void draw_phase_values(int16_t phase, int16_t item, int16_t x, int16_t y);
void draw_plan_customer_name(int16_t x, int16_t y);
