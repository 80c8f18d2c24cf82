// Where the fields of the phase screens lie. The Prospect fields have fixed
// places; the check-list answers start after their question labels, whose
// widths the form drawing leaves in plan_label_widths.
#include "framework/frame/help_ids.h"
#include "framework/frame/run_state.h"
#include "programs/planner/phase_screens.h"

namespace {

// Positions are worked out on request from three sources: a fixed table for Prospect, a special
// order for phase 1, and a plain row formula for the other check lists. The rows of this table are
// indexed by phase, and both lookups clamp bad numbers into range. Answers of the check lists
// depend on plan_label_widths, which must hold the widths of the same phase when phase_field_place
// is called. The reverse lookup finds the phase from a screen code.
const PhaseLayout layouts[PHASE_COUNT] = {
    {911, 912, HELP_PHASE_NEW[0], HELP_PHASE_STORED[0], 34, 93, 15, 0},
    {921, 922, HELP_PHASE_NEW[1], HELP_PHASE_STORED[1], 45, 90, 12, 22},
    {931, 932, HELP_PHASE_NEW[2], HELP_PHASE_STORED[2], 34, 90, 8, 22},
    {941, 942, HELP_PHASE_NEW[3], HELP_PHASE_STORED[3], 34, 105, 5, 30},
    {951, 952, HELP_PHASE_NEW[4], HELP_PHASE_STORED[4], 34, 108, 3, 40},
};

// Field n is entry n - 1. The last number is the right limit less the text's x less 1, as in 304 -
// 166 - 1 = 137; keep it so when a box changes.
const PhaseFieldPlace prospect_places[15] = {
    {1, 1, 166, 116, 304, 137},  {1, 2, 321, 116, 459, 137},  {1, 3, 476, 116, 614, 137},
    {1, 4, 166, 139, 304, 137},  {1, 5, 321, 139, 459, 137},  {1, 6, 476, 139, 614, 137},
    {1, 7, 166, 162, 614, 447},  {1, 8, 166, 185, 314, 147},  {1, 9, 166, 208, 314, 147},
    {1, 10, 466, 185, 614, 147}, {1, 11, 466, 208, 614, 147}, {1, 12, 166, 231, 314, 147},
    {1, 13, 166, 254, 314, 147}, {1, 14, 466, 231, 614, 147}, {1, 15, 466, 254, 614, 147},
};

// A question row of a check list: question k at the row y.
PhaseFieldPlace question_place(int16_t phase, int16_t k, int16_t row_y, int16_t record_field, int16_t item) {
  const PhaseLayout& l = layouts[phase];
  int16_t w = plan_label_widths[k];
  // The label width cancels out, so answers end at one x: in phase 3 a label of 100 gives text at
  // 146 and room for 453, ending at 599.
  int16_t shown = static_cast<int16_t>((phase == 1 ? 547 : 553) - w);
  return {record_field, item, static_cast<int16_t>(l.origin_x + w + 12), row_y, 600, shown};
}

// Column m runs from 0 to 2 and row r from 0 to 1. The last name, m 2 and r 1, is item 6 at x 457,
// y 266.
PhaseFieldPlace names_place(int16_t m, int16_t r) {
  const PhaseLayout& l = layouts[1];
  int16_t x = static_cast<int16_t>(l.origin_x + 62 + 175 * m);
  int16_t y = static_cast<int16_t>(l.origin_y + 132 + 44 * r);
  return {3, static_cast<int16_t>(1 + m + 3 * r), x, y, static_cast<int16_t>(l.origin_x + 210 + 175 * m), 147};
}

// Fields follow the screen downwards: five questions, three names, the sixth question as field 9,
// three more names.
PhaseFieldPlace qualify_place(int16_t field) {
  const PhaseLayout& l = layouts[1];
  if (field <= 5)
    return question_place(1, static_cast<int16_t>(field - 1), static_cast<int16_t>(l.origin_y + 22 * field), 2,
                          field);
  if (field <= 8) return names_place(static_cast<int16_t>(field - 6), 0);
  if (field == 9) return question_place(1, 5, static_cast<int16_t>(l.origin_y + 154), 2, 6);
  return names_place(static_cast<int16_t>(field - 10), 1);
}

}  // namespace

const PhaseLayout* phase_layout(int16_t phase) {
  if (phase < 0 || phase >= PHASE_COUNT) phase = 0;
  return &layouts[phase];
}

PhaseFieldPlace phase_field_place(int16_t phase, int16_t field) {
  const PhaseLayout* l = phase_layout(phase);
  // Clamped before use, since the field becomes an index into the Prospect table.
  if (field < 1) field = 1;
  if (field > l->fields) field = l->fields;
  if (phase == PHASE_PROSPECT) return prospect_places[field - 1];
  if (phase == 1) return qualify_place(field);
  int16_t row_y = static_cast<int16_t>(l->origin_y + l->row_step * field);
  // Record fields 1 to 3 are taken by Prospect, the phase 1 questions and the names, so phase 2
  // starts at 4.
  return question_place(phase, static_cast<int16_t>(field - 1), row_y, static_cast<int16_t>(phase + 2), field);
}

int16_t phase_of_screen(int16_t code) {
  for (int16_t phase = 0; phase < PHASE_COUNT; phase++)
    if (code == layouts[phase].entry_screen || code == layouts[phase].edit_screen) return phase;
  // Unlike phase_layout, an unknown code gives -1 and not phase 0.
  return -1;
}
