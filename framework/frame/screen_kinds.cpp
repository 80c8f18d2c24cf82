// The screen-kind tests of the current screen code.
#include "framework/frame/codes.h"
#include "framework/frame/run_state.h"

// Returns the phase index 0 to 4, or -1 for any other screen. The codes of a phase lie
// SCREEN_PHASE_STEP apart from those of the next.
int16_t phase_of_screen() {
  const int16_t last_review = SCREEN_PHASE_REVIEW + 4 * SCREEN_PHASE_STEP;
  if (screen_code < SCREEN_PHASE_ENTRY || screen_code > last_review) return -1;
  const int16_t last = screen_code % SCREEN_PHASE_STEP;
  // Inside the range only remainder 1 (entry) and 2 (review) are phase screens; the codes between
  // them are refused.
  if (last != 1 && last != 2) return -1;
  return static_cast<int16_t>((screen_code - SCREEN_PHASE_ENTRY) / SCREEN_PHASE_STEP);
}

bool is_phase_screen() { return phase_of_screen() >= 0; }

// The range test must come first, since the remainder alone would also accept codes outside the
// phases.
bool is_phase_entry_screen() { return is_phase_screen() && screen_code % SCREEN_PHASE_STEP == 1; }

bool is_day_screen() {
  return screen_code == SCREEN_CALENDAR_ENTRY || screen_code == SCREEN_CALENDAR_REVIEW ||
         screen_code == SCREEN_TICKLER_ENTRY || screen_code == SCREEN_TICKLER_REVIEW;
}

bool is_review_screen() {
  // A phase screen has remainder 1 or 2, so one that is not an entry screen is a review screen.
  if (is_phase_screen()) return !is_phase_entry_screen();
  return screen_code == SCREEN_CALENDAR_REVIEW || screen_code == SCREEN_TICKLER_REVIEW ||
         screen_code == SCREEN_EXPENSE_REVIEW || screen_code == SCREEN_CALL_FIRST_STORED ||
         screen_code == SCREEN_CALL_SECOND_STORED;
}

bool is_entry_screen() {
  if (is_phase_screen()) return is_phase_entry_screen();
  return screen_code == SCREEN_CALENDAR_ENTRY || screen_code == SCREEN_TICKLER_ENTRY ||
         screen_code == SCREEN_EXPENSE_ENTRY || screen_code == SCREEN_CALL_FIRST_NEW ||
         screen_code == SCREEN_CALL_SECOND_NEW;
}

bool is_box_field_screen() {
  return screen_code == SCREEN_BOX_FIELD_FIRST || screen_code == SCREEN_BOX_FIELD_SECOND ||
         screen_code == SCREEN_LOW_BOX;
}
