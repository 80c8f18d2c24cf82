// Opening a desk accessory over the form from the field editor: the icon is
// drawn highlighted, the caller's run state is kept, the pop-up runs, and
// every pop-up this call opened that has returned gets its screen and run
// state back.
#include <cstddef>
#include <cstring>

#include "framework/forms/field_editor.h"
#include "framework/windows/icons.h"
#include "framework/frame/mouse_driver.h"
#include "framework/forms/popups.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen_stash.h"

namespace {

const int16_t KEYCON_HIGH[] = {27, 22, 17};

void draw_icon_highlighted(int16_t k) {
  int16_t x, y;
  accessory_icon_place(k, &x, &y);
  if (icon_keycon_flags[k] == 1) {
    draw_keycon(KEYCON_HIGH[k - 1], x, y);
  } else if (k == 1) {
    draw_tickler_icon(ICON_HIGHLIGHTED, x, y);
  } else if (k == 2) {
    draw_calendar_icon(ICON_HIGHLIGHTED, x, y);
  } else {
    draw_dialer_icon(ICON_HIGHLIGHTED, x, y);
  }
}

// The form's words an accessory may write: each global and its place in the
// saved set, which bears the same name.
struct FormWord {
  void* word;
  size_t offset, size;
};

// The saved copy must be as large as the word (fails to compile otherwise).
constexpr size_t same_size(size_t word, size_t saved) { return word == saved ? word : throw "sizes differ"; }

#define FORM_WORD(name) {&name, offsetof(AccessorySave, name), same_size(sizeof name, sizeof(AccessorySave::name))}
constexpr FormWord FORM_WORDS[] = {
    FORM_WORD(run_mode),           FORM_WORD(screen_code),     FORM_WORD(program_number),
    FORM_WORD(bar_type),           FORM_WORD(help_screen_id),  FORM_WORD(field_buffer),
    FORM_WORD(current_field),      FORM_WORD(field_entry_state), FORM_WORD(cursor_height_flag),
    FORM_WORD(bar_key_count),      FORM_WORD(bar_key_mark),    FORM_WORD(bar_letter_count),
    FORM_WORD(bar_letter_mark),    FORM_WORD(bar_letters_off), FORM_WORD(month),
    FORM_WORD(day),                FORM_WORD(year_index),      FORM_WORD(day_of_year),
    FORM_WORD(day_serial),         FORM_WORD(date_heading_width), FORM_WORD(previous_date_text),
    FORM_WORD(name_slots),         FORM_WORD(name_slot),       FORM_WORD(event_transfer_state),
    FORM_WORD(marked_line_count),  FORM_WORD(line_marks),      FORM_WORD(transfer_order),
};
#undef FORM_WORD

void keep_run_state(AccessorySave* s) {
  for (const FormWord& w : FORM_WORDS) std::memcpy(reinterpret_cast<char*>(s) + w.offset, w.word, w.size);
}

void put_back_run_state(const AccessorySave* s) {
  for (const FormWord& w : FORM_WORDS) std::memcpy(w.word, reinterpret_cast<const char*>(s) + w.offset, w.size);
}

}  // namespace

void editor_open_accessory(EditorCall* call, int16_t k) {
  if (k < 1 || k > 3 || accessory_active[k - 1]) return;
  // Neither the tickler nor the calendar opens inside itself.
  if ((k == 1 && program_number == PROGRAM_TICKLER) || (k == 2 && program_number == PROGRAM_CALENDAR)) return;
  hide_mouse();
  editor_erase_cursor(call);
  draw_icon_highlighted(k);
  const int16_t own_store = program_number == PROGRAM_CALENDAR || program_number == PROGRAM_TICKLER;
  if (!call->store_ready && !own_store) {
    draw_accessory_icons(k);
    show_mouse();
    return;
  }
  keep_run_state(&call->saved[k - 1]);
  call->opened[k - 1] = 1;
  call->saved_keycon_display = keycon_display;
  if (k == 1)
    tickler_popup();
  else if (k == 2)
    calendar_popup();
  else
    phone_popup();
  for (int16_t i = 1; i <= 3; ++i) {
    if (accessory_done[i - 1] != 1 || accessory_active[i - 1] != 1 || !call->opened[i - 1]) continue;
    call->opened[i - 1] = 0;
    const bool kept = screen_stash(static_cast<int16_t>(i - 1), 2) == 0;
    put_back_run_state(&call->saved[i - 1]);
    if (i == 1) tickler_date_moved = 0;
    if (i == 2) calendar_date_moved = 0;
    accessory_active[i - 1] = 0;
    // A day screen whose picture was not kept (the day programs open their
    // accessories without a store) is drawn again, so that nothing of the
    // accessory stays on it.
    if (!kept && is_day_screen()) {
      redraw_day_screen();
      if (editor_text_length() > 0) editor_redraw_line(call);
    }
    const bool whole = !kept || keycon_display != call->saved_keycon_display;
    redraw_form_header(keycon_display, whole ? 0 : k);
    // The day screens' header redraw leaves their accessory icons alone.
    if (is_day_screen()) draw_accessory_icon(i);
  }
  show_mouse();
}
