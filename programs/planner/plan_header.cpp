// The planner's build of the header redraw: the shared redraw, and on the
// Prospect screens the title plate moved with the layout (right of the
// cleared icon area while the keycons are hidden, centred while shown).
#include "framework/frame/codes.h"
#include "framework/frame/run_state.h"
#include "framework/windows/paint.h"
#include "programs/planner/phase_screens.h"
#include "programs/planner/planner_build.h"

namespace {

constexpr int16_t TITLE_HIDDEN_LAYOUT = 6;   // draw_plan_screen_header variants
constexpr int16_t TITLE_SHOWN_LAYOUT = 7;

}  // namespace

void planner_redraw_form_header(int16_t layout, int16_t part) {
  const bool title = part == 0 && is_phase_screen() && phase_of_screen() == 0;
  if (title && layout != KEYCONS_HIDDEN) {
    paint_fill(7, 11, 45, 500, 73);
    draw_plan_screen_header(TITLE_SHOWN_LAYOUT);
  }
  shared_redraw_form_header(layout, part);
  if (title && layout == KEYCONS_HIDDEN) {
    paint_fill(7, 11, 45, 465, 73);
    paint_fill(7, 11, 280, 110, 320);
    draw_plan_screen_header(TITLE_HIDDEN_LAYOUT);
  }
}
