// Form mouse zones: the prompts of the form header's icons and their right
// click, the prompts of the planner's phase-screen fields, and the field
// picks of the phase screens.
// The day screens' zones and the event pick are in day_zones.cpp.
#include "framework/forms/form_zones.h"
#include "framework/forms/popups.h"

#include "framework/forms/zones.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/printing.h"
#include "framework/frame/program_build.h"
#include "framework/windows/mouse_help.h"
#include "framework/frame/run_state.h"
#include "platform/keyboard.h"

namespace {

// ---- Header icons ----

enum IconCondition { ACCESSORY, PRINTER, ALWAYS, KEYCONS_ARE_SHOWN, KEYCONS_ARE_HIDDEN };

// One prompt zone of the header, with a zone and a box place for each keycon layout. The code is
// both the prompt number for show_mouse_help and the hover state kept by the caller, so no two
// rows may share one.
struct HeaderIcon {
  Zone shown, hidden;   // hidden.x1 < 0: no zone in that layout
  int16_t code;
  int16_t box_x, box_y, hidden_box_x, hidden_box_y;
  IconCondition condition;
};

const HeaderIcon header_icons[] = {
    {{25, 45, 65, 73}, {158, 305, 198, 333}, 41, 1, 81, 103, 245, ACCESSORY},
    {{75, 45, 115, 73}, {300, 305, 340, 333}, 42, 20, 81, 245, 245, ACCESSORY},
    {{125, 45, 165, 73}, {442, 305, 482, 333}, 43, 70, 81, 387, 245, ACCESSORY},
    {{485, 45, 525, 73}, {485, 45, 525, 73}, 44, 430, 81, 430, 81, PRINTER},
    {{585, 45, 625, 73}, {585, 45, 625, 73}, 46, 489, 81, 489, 81, ALWAYS},
    {{535, 45, 575, 73}, {-1, 0, 0, 0}, 47, 482, 81, 0, 0, KEYCONS_ARE_SHOWN},
    {{-1, 0, 0, 0}, {585, 305, 625, 333}, 48, 0, 0, 489, 245, KEYCONS_ARE_HIDDEN},
    {{-1, 0, 0, 0}, {525, 45, 565, 73}, 49, 0, 0, 480, 81, KEYCONS_ARE_HIDDEN},
};

// Evaluated anew on each hover call, so a changed mode or layout also closes a prompt that is
// already open.
bool condition_holds(IconCondition c) {
  bool hidden = keycon_display == KEYCONS_HIDDEN;
  switch (c) {
    case ACCESSORY:
      return program_number != PROGRAM_PHONE && program_number != PROGRAM_CALENDAR &&
             program_number != PROGRAM_TICKLER;
    case PRINTER: return run_mode == RUN_MODE_EDIT;
    case KEYCONS_ARE_SHOWN: return !hidden;
    case KEYCONS_ARE_HIDDEN: return hidden;
    default: return true;
  }
}

// The icon's zone in the current layout, or false when it has none there.
bool icon_zone(const HeaderIcon& icon, Zone* zone) {
  *zone = keycon_display == KEYCONS_HIDDEN ? icon.hidden : icon.shown;
  // A negative x1 rules the icon out before its condition is asked; *zone is written even when the
  // result is false.
  return zone->x1 >= 0 && condition_holds(icon.condition);
}

// ---- Phase-screen fields ----

// The field zone of the phase screen under (x, y): the field number of the
// prompt code (base + number), 0 for none.
int16_t prospect_hover_field(int16_t x, int16_t y) {
  // Three columns 155 apart: for c = 1 the zones run from x 319 to 459 and give field 2 in the top
  // row, 5 in the second.
  for (int16_t c = 0; c < 3; c++) {
    Zone top = {static_cast<int16_t>(164 + 155 * c), 116, static_cast<int16_t>(304 + 155 * c), 130};
    Zone second = {top.x1, 139, top.x2, 153};
    if (zone_holds(top, x, y)) return static_cast<int16_t>(1 + c);
    if (zone_holds(second, x, y)) return static_cast<int16_t>(4 + c);
  }
  if (zone_holds({164, 162, 614, 176}, x, y)) return 9;
  // Numbers run down the left column (10..13), then down the right (14..17). At y 231 (r = 2) the
  // right box is 16, while prospect_click_field calls the same box 14, so prompt numbers and
  // picked fields must not be mixed.
  for (int16_t r = 0; r < 4; r++) {
    int16_t y1 = static_cast<int16_t>(185 + 23 * r);
    if (zone_holds({164, y1, 314, static_cast<int16_t>(y1 + 14)}, x, y)) return static_cast<int16_t>(10 + r);
    if (zone_holds({464, y1, 614, static_cast<int16_t>(y1 + 14)}, x, y)) return static_cast<int16_t>(14 + r);
  }
  return 0;
}

// Question rows of a check list: rows r = 0..rows-1 at y0 + step r, from the
// label width + left to 600.
int16_t question_row(int16_t x, int16_t y, int16_t rows, int16_t y0, int16_t step, int16_t left) {
  // Each row starts where its own label ends, so a pointer on the label hits nothing.
  // plan_label_widths needs at least `rows` entries. With y0 112 and step 22, row r = 2 covers y
  // 156 to 170 and returns 3.
  for (int16_t r = 0; r < rows; r++) {
    int16_t y1 = static_cast<int16_t>(y0 + step * r);
    Zone row = {static_cast<int16_t>(plan_label_widths[r] + left), y1, 600, static_cast<int16_t>(y1 + 14)};
    if (zone_holds(row, x, y)) return static_cast<int16_t>(r + 1);
  }
  return 0;
}

// Qualify: questions 1..5, question 6 as field 9, and the two names rows;
// names_x / names_w give the names boxes' zones (hover and click differ).
int16_t qualify_field(int16_t x, int16_t y, int16_t names_x, int16_t names_w, int16_t names_h) {
  // Field numbers follow the screen downwards: questions 1..5 start at y 112 to 200, the first
  // names row (6..8) at 222, question 6 (9) at 244 and the second names row (10..12) at 266.
  int16_t q = question_row(x, y, 5, 112, 22, 55);
  if (q != 0) return q;
  Zone sixth = {static_cast<int16_t>(plan_label_widths[5] + 55), 244, 600, 258};
  if (zone_holds(sixth, x, y)) return 9;
  for (int16_t c = 0; c < 3; c++) {
    int16_t x1 = static_cast<int16_t>(names_x + 175 * c);
    int16_t x2 = static_cast<int16_t>(x1 + names_w);
    if (zone_holds({x1, 222, x2, static_cast<int16_t>(222 + names_h)}, x, y)) return static_cast<int16_t>(6 + c);
    if (zone_holds({x1, 266, x2, static_cast<int16_t>(266 + names_h)}, x, y)) return static_cast<int16_t>(10 + c);
  }
  return 0;
}

int16_t phase_hover_field(int16_t phase, int16_t x, int16_t y) {
  switch (phase) {
    case 0: return prospect_hover_field(x, y);
    // The prompt zones of the names boxes are larger than the click zones (110, 145, 12): the
    // middle box prompts from x 280 but is picked only from 285, both ending at 430.
    case 1: return qualify_field(x, y, 105, 150, 14);
    case 2: return question_row(x, y, 8, 112, 22, 44);
    case 3: return question_row(x, y, 5, 135, 30, 44);
    default: return question_row(x, y, 3, 148, 40, 44);
  }
}

// The hover code tells only the phase, so this is needed to notice a move from one field to
// another. It has meaning only while the hover code is the phase's base.
int16_t shown_field = 0;   // the field whose prompt the phase-screen box shows

// The place (245, 145) must match the frame and the erase in hover_phase_fields. Phases 2 and up
// share one painter and are told apart by the code, such as 443 or 463 for field 3.
void paint_field_prompt(int16_t phase, int16_t code) {
  if (phase == 0)
    show_prospect_field_prompt(code, 245, 145);
  else if (phase == 1)
    show_qualify_field_prompt(code, 245, 145);
  else
    show_status_field_prompt(code, 245, 145);
}

// The field picked on the Prospect screen, 0 for none.
int16_t prospect_click_field(int16_t x, int16_t y) {
  for (int16_t r = 0; r < 2; r++)
    for (int16_t c = 0; c < 3; c++) {
      Zone z = {static_cast<int16_t>(164 + 155 * c), static_cast<int16_t>(116 + 23 * r),
                static_cast<int16_t>(314 + 155 * c), static_cast<int16_t>(130 + 23 * r)};
      if (zone_holds(z, x, y)) return static_cast<int16_t>(3 * r + c + 1);
    }
  // Two groups of two rows, numbered left pair first and then right pair within each group. For g
  // = 1, r = 0 the y is 231, and the fields are 12 on the left and 14 on the right.
  for (int16_t g = 0; g < 2; g++)
    for (int16_t r = 0; r < 2; r++) {
      int16_t y1 = static_cast<int16_t>(185 + 46 * g + 23 * r);
      if (zone_holds({164, y1, 314, static_cast<int16_t>(y1 + 14)}, x, y)) return static_cast<int16_t>(8 + 4 * g + r);
      if (zone_holds({464, y1, 614, static_cast<int16_t>(y1 + 14)}, x, y))
        return static_cast<int16_t>(8 + 4 * g + 2 + r);
    }
  // No right edge is tested here; click_phase_fields has already limited x to its click area.
  if (x >= 164 && y >= 162 && y <= 176) return 7;
  return 0;
}

// A check-list row picked by its y alone (Commit, Closing).
int16_t row_by_y(int16_t y, int16_t rows, int16_t y0, int16_t step) {
  // The whole width counts, label included. With y0 135 and step 30, y 200 gives row 3, and y 215
  // falls in the gap and gives 0.
  for (int16_t r = 0; r < rows; r++)
    if (y >= y0 + step * r && y <= y0 + step * r + 14) return static_cast<int16_t>(r + 1);
  return 0;
}

}  // namespace

// On the shown day-screen layout icons 1 and 2 have the same place, so skipping the program's own
// accessory decides which of them is reported there.
int16_t accessory_icon_under(int16_t x, int16_t y) {
  for (int16_t k = 1; k <= 3; ++k) {
    // The accessory of the screen's own program has no icon there.
    if ((k == 1 && program_number == PROGRAM_TICKLER) || (k == 2 && program_number == PROGRAM_CALENDAR)) continue;
    int16_t x0, y0;
    accessory_icon_place(k, &x0, &y0);
    if (zone_holds({x0, y0, static_cast<int16_t>(x0 + 40), static_cast<int16_t>(y0 + 28)}, x, y)) return k;
  }
  return 0;
}

void shared_right_click_editor_icons(int16_t x, int16_t y) {
  constexpr Zone PRINTER_ICON = {485, 45, 525, 73};
  constexpr Zone TRANSFER_ICON = {15, 45, 95, 73};
  if (is_review_screen() && zone_holds(PRINTER_ICON, x, y)) {
    toggle_printer_availability(10);
    return;
  }
  // In other programs the accessories are tried before the transfer button and end the click when
  // hit, so one click switches at most one icon.
  if (program_number != PROGRAM_CALENDAR && program_number != PROGRAM_TICKLER) {
    const int16_t icon = accessory_icon_under(x, y);
    if (icon != 0) {
      // The switch only draws and returns the new word; it must be stored here, or the next redraw
      // brings back the old form.
      icon_keycon_flags[icon] = toggle_header_icon(icon_keycon_flags[icon], icon);
      return;
    }
  }
  if (is_day_screen() && zone_holds(TRANSFER_ICON, x, y))
    icon_keycon_flags[4] = toggle_header_icon(icon_keycon_flags[4], 4);
}

int16_t shared_hover_editor_icons(int16_t x, int16_t y, int16_t hover) {
  // A waiting key leaves box and state untouched, so an open prompt stays until a later call finds
  // no key.
  if (kbd_hit()) return hover;
  bool hidden = keycon_display == KEYCONS_HIDDEN;
  if (hover == 0) {
    for (const HeaderIcon& icon : header_icons) {
      Zone zone;
      if (!icon_zone(icon, &zone) || !zone_holds(zone, x, y)) continue;
      show_mouse_help(icon.code, hidden ? icon.hidden_box_x : icon.box_x, hidden ? icon.hidden_box_y : icon.box_y);
      return icon.code;
    }
    return 0;
  }
  for (const HeaderIcon& icon : header_icons) {
    if (icon.code != hover) continue;
    Zone zone;
    // The zone is taken from the current layout. If the keycons were hidden while prompt 47 was
    // open, its row has no zone any more and the box is erased.
    if (icon_zone(icon, &zone) && zone_holds(zone, x, y)) return hover;
    show_mouse_help(MH_ERASE, hover_box_x, hover_box_y);
    return 0;
  }
  // A code not in the table belongs to another prompt routine and must pass through unchanged.
  return hover;
}

int16_t hover_phase_fields(int16_t x, int16_t y, int16_t hover) {
  int16_t phase = phase_of_screen();
  if (phase < 0 || kbd_hit()) return hover;
  // Bases lie 20 apart and the highest field is 17, so base + field never reaches the next phase's
  // base: phase 2 uses 440, with prompts from 441.
  int16_t base = static_cast<int16_t>(400 + 20 * phase);
  int16_t field = phase_hover_field(phase, x, y);
  if (hover == base) {
    // Moving straight to another field only erases the box; the next call, with hover 0, opens the
    // new one.
    if (field == shown_field) return hover;
    show_mouse_help(MH_ERASE, 245, 145);
    shown_field = 0;
    return 0;
  }
  if (hover != 0 || field == 0) return hover;
  // The frame comes first because the painter fills it. shown_field is then set so that the next
  // call can compare.
  show_mouse_help(MH_FRAME_ONLY, 245, 145);
  paint_field_prompt(phase, static_cast<int16_t>(base + field));
  shown_field = field;
  return base;
}

// Clicks outside the area return before the wait, leaving the release to the caller's other zones.
int16_t click_phase_fields(int16_t x, int16_t y) {
  int16_t phase = phase_of_screen();
  if (phase < 0) return -1;
  int16_t field = 0;
  switch (phase) {
    case 0:
      if (!zone_holds({160, 116, 630, 299}, x, y)) return -1;
      field = prospect_click_field(x, y);
      wait_for_release();
      // A miss inside the Prospect area gives -1, not 0, but only after the release was waited
      // for.
      return field == 0 ? -1 : field;
    case 1:
      if (y < 112 || y > 278) return -1;
      field = qualify_field(x, y, 110, 145, 12);
      break;
    case 2:
      // The limits enclose the rows exactly: the eighth starts at 112 + 22 * 7 = 266 and ends at
      // 280. If a row count or step changes, they must change too, as in the cases below.
      if (y < 112 || y > 280) return -1;
      field = question_row(x, y, 8, 112, 22, 44);
      break;
    case 3:
      if (y < 135 || y > 269) return -1;
      field = row_by_y(y, 5, 135, 30);
      break;
    default:
      if (y < 148 || y > 242) return -1;
      field = row_by_y(y, 3, 148, 40);
      break;
  }
  wait_for_release();
  return field;
}
