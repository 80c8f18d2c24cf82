// The list screens' scroll bars: drawing, arrow steps, thumb drag, refresh.
//
// The entries are shown in groups of sixteen; the group shown is
// list_page * 111 + (list_thumb_y - list_track_top), the main thumb running
// from top + 1 to top + 111. Lists longer than 111 groups also get the page
// bar, one step of which moves one page of 111 groups, so that every entry
// can be reached; list_page stays between 0 and the last page.
#include "framework/menus/list_bars.h"

#include "framework/forms/zones.h"
#include "framework/menus/command_bar.h"
#include "framework/frame/mouse_driver.h"
#include "framework/frame/run_state.h"
#include "platform/display.h"

namespace {

// The run-state words of one bar.
struct BarWords {
  int16_t* thumb;
  int16_t* prev;
  int16_t* moved;
  int16_t* redraw;
  int16_t* mouse_y;
};

// The split at x 40 stands for the two bars in use, main at 600 and page at 25. The returned
// pointers lead to the shared run state, so a write through them is seen at once by
// shown_list_group and the step functions.
BarWords bar_words(int16_t bar_x) {
  if (bar_x >= 40)
    return {&list_thumb_y, &list_thumb_prev, &list_thumb_moved, &list_bar_redraw, &list_bar_mouse_y};
  return {&page_thumb_y, &page_thumb_prev, &page_thumb_moved, &page_bar_redraw, &page_bar_mouse_y};
}

void box(int x1, int y1, int x2, int y2) {
  gfx_set_color(7);
  gfx_fill_rect(x1, y1, x2, y2);
  gfx_set_color(5);
  gfx_rect(x1, y1, x2, y2);
}

void outline(int x1, int y1, int x2, int y2) {
  gfx_set_color(5);
  gfx_rect(x1, y1, x2, y2);
}

// The comparison is made in int, before narrowing, so a sum such as top + 1 + list_page cannot
// wrap first.
int16_t clamp16(int v, int lo, int hi) { return static_cast<int16_t>(v < lo ? lo : (v > hi ? hi : v)); }

// The page bar's thumb shows which page is listed.
void place_page_thumb() {
  // With the track top at 110, page 0 puts the thumb at 111 and page 2 at 113; from page 110 on it
  // rests at 221. The old position is kept first because draw_scroll_thumb erases around it.
  const int16_t top = list_track_top;
  page_thumb_prev = page_thumb_y;
  page_thumb_y = clamp16(top + 1 + list_page, top + 1, top + 111);
  page_bar_redraw = 1;
}

}  // namespace

// Exactly 1776 entries still fit the main bar and give 0; 1777 give 1.
int16_t list_is_long(int32_t entry_count) { return entry_count > LONG_LIST_ENTRIES ? 1 : 0; }

int16_t list_last_page(int32_t entry_count) {
  if (entry_count <= 0) return 0;
  // Rounds up to whole groups, then counts pages from 0: 1776 entries make 111 groups and last
  // page 0, while 1777 make 112 groups and last page 1.
  const int32_t groups = (entry_count + 15) / 16;
  const int32_t page = (groups - 1) / LIST_GROUPS_PER_PAGE;
  return static_cast<int16_t>(page > 32767 ? 32767 : page);
}

void draw_scroll_bar_box(int16_t x, int16_t top, int16_t track) {
  const int bottom = top + track;
  gfx_set_line_style(0xFFFF);
  box(x, top - 15, x + 21, top);
  box(x, top, x + 21, bottom);
  box(x, bottom, x + 21, bottom + 15);
  gfx_set_color(5);
  const int16_t up[] = {int16_t(x + 5), int16_t(top - 5), int16_t(x + 10), int16_t(top - 11),
                        int16_t(x + 16), int16_t(top - 5)};
  gfx_polygon(up, 3, 1);
  gfx_fill_rect(x + 8, top - 5, x + 12, top - 3);
  const int16_t down[] = {int16_t(x + 5), int16_t(bottom + 5), int16_t(x + 10), int16_t(bottom + 11),
                          int16_t(x + 16), int16_t(bottom + 5)};
  gfx_polygon(down, 3, 1);
  gfx_fill_rect(x + 8, bottom + 3, x + 13, bottom + 5);
}

// The track length of 126 must agree with the top + 125 and top + 126 limits in draw_scroll_thumb
// and drag_scroll_thumb.
void draw_scroll_bar_frame(int16_t x) { draw_scroll_bar_box(x, list_track_top, 126); }

int16_t draw_scroll_thumb(int16_t mode, int16_t x) {
  const BarWords w = bar_words(x);
  const int top = list_track_top;
  gfx_set_line_style(0xFFFF);
  const int prev = *w.prev;
  // Only a previous thumb within the track is erased. The wipe reaches 20 pixels either way, more
  // than the thumb's height, and is cut to the inside of the frame so that the border and arrow
  // boxes survive.
  if (prev >= top && prev <= top + 126) {
    gfx_set_color(7);
    gfx_fill_rect(x + 1, prev - 20 < top + 1 ? top + 1 : prev - 20, x + 20,
                  prev + 20 > top + 125 ? top + 125 : prev + 20);
  }
  *w.thumb = clamp16(*w.thumb, top + 1, top + 112);
  const int t = *w.thumb;
  int16_t at_end = 0;
  // With top at 110, a thumb at 111 or less, or at 221 or more, counts as an end: the highlight is
  // dropped and 1 returned, which tells drag_scroll_thumb to stop. In mode 0 the result is 0 even
  // at an end.
  if (mode == 1 && (t <= top + 1 || t >= top + 111)) {
    mode = 0;
    at_end = 1;
  }
  outline(x, top - 15, x + 21, top);
  outline(x, top, x + 21, top + 126);
  outline(x, top + 126, x + 21, top + 141);
  gfx_set_color(mode == 1 ? 15 : 12);
  gfx_fill_rect(x + 1, t, x + 20, t + 14);
  gfx_set_color(15);
  gfx_fill_rect(x + 2, t + 1, x + 19, t + 13);
  // The halftone goes over the plain fill of colour 15, so the thumb shows a mix of both colours.
  // The mask is taken off again so that later fills are not patterned.
  gfx_set_fill_mask(halftone_pattern);
  gfx_set_color(x < 40 ? 9 : 7);
  gfx_fill_rect(x + 2, t + 1, x + 19, t + 13);
  gfx_set_fill_mask(nullptr);
  return at_end;
}

// The column of x alone chooses the bar, which is why the F4 key can pass a point inside the main
// bar instead of a real click.
void scroll_list_up(int16_t x, int16_t, int16_t main_x, int16_t page_x, int32_t entry_count) {
  const int top = list_track_top;
  const int16_t long_list = list_is_long(entry_count);
  hide_mouse();
  // A click on an arrow arrives with command_key 0 and so flashes no bar key.
  if (command_key == '>' && keycon_display != KEYCONS_HIDDEN) flash_bar_key();
  if (x >= main_x + 1 && x <= main_x + 20) {
    list_thumb_prev = list_thumb_y;
    list_thumb_y = static_cast<int16_t>(list_thumb_y - 1);
    list_thumb_moved = 1;
    list_bar_redraw = 1;
    // With top 110, page 1 and thumb 111 (group 112), the step gives 110, which turns into page 0
    // and thumb 221, group 111. The groups thus run on without a gap or a repeat.
    if (list_thumb_y < top + 1 && long_list && list_page > 0) {
      // Above the first group of a page comes the last group of the page before.
      list_page = static_cast<int16_t>(list_page - 1);
      list_thumb_y = static_cast<int16_t>(top + 111);
      place_page_thumb();
    }
  }
  if (x >= page_x + 1 && x <= page_x + 20) {
    page_thumb_prev = page_thumb_y;
    page_thumb_y = static_cast<int16_t>(page_thumb_y - 1);
    if (long_list && list_page > 0) list_page = static_cast<int16_t>(list_page - 1);
    page_thumb_moved = 1;
    page_bar_redraw = 1;
  }
  // Holds the thumbs at the first position when there was no earlier page to turn to.
  if (list_thumb_y < top + 1) list_thumb_y = static_cast<int16_t>(top + 1);
  if (page_thumb_y < top + 1) page_thumb_y = static_cast<int16_t>(top + 1);
  refresh_scroll_lists(main_x, page_x);
}

// Mirror of scroll_list_up. On the main bar nothing here stops a short list at its last group;
// step_down asks last_list_group_shown before it calls.
void scroll_list_down(int16_t x, int16_t, int16_t main_x, int16_t page_x, int32_t entry_count) {
  const int top = list_track_top;
  const int16_t long_list = list_is_long(entry_count);
  const int16_t last_page = list_last_page(entry_count);
  hide_mouse();
  if (command_key == '@' && keycon_display != KEYCONS_HIDDEN) flash_bar_key();
  if (x >= main_x + 1 && x <= main_x + 20) {
    list_thumb_prev = list_thumb_y;
    list_thumb_y = static_cast<int16_t>(list_thumb_y + 1);
    list_thumb_moved = 1;
    list_bar_redraw = 1;
    // With top 110, page 0 and thumb 221 (group 111), the step gives 222, which turns into page 1
    // and thumb 111, group 112.
    if (list_thumb_y > top + 111 && long_list && list_page < last_page) {
      // Below the last group of a page comes the first group of the next.
      list_page = static_cast<int16_t>(list_page + 1);
      list_thumb_y = static_cast<int16_t>(top + 1);
      place_page_thumb();
    }
  }
  if (x >= page_x + 1 && x <= page_x + 20) {
    page_thumb_prev = page_thumb_y;
    page_thumb_y = static_cast<int16_t>(page_thumb_y + 1);
    if (long_list && list_page < last_page) list_page = static_cast<int16_t>(list_page + 1);
    page_thumb_moved = 1;
    page_bar_redraw = 1;
  }
  if (list_thumb_y > top + 111) list_thumb_y = static_cast<int16_t>(top + 111);
  if (page_thumb_y > top + 111) page_thumb_y = static_cast<int16_t>(top + 111);
  refresh_scroll_lists(main_x, page_x);
}

// Blanks both entry columns, so the caller has to fill the list again afterwards. The redraw words
// stay set here; wait_list_action clears them on its next call after a scroll.
void refresh_scroll_lists(int16_t main_x, int16_t page_x) {
  if (list_bar_redraw != 1 && page_bar_redraw != 1) return;
  hide_mouse();
  const int16_t bars[2] = {main_x, page_x};
  for (int16_t bar : bars) {
    const BarWords w = bar_words(bar);
    if (*w.redraw != 1) continue;
    draw_scroll_thumb(0, bar);
    if (*w.moved != 1 && keycon_display != KEYCONS_HIDDEN) draw_command_keys(1, 3);
  }
  gfx_set_color(15);
  gfx_fill_rect(80, 110, 325, 244);
  gfx_fill_rect(345, 110, 580, 244);
  for (int16_t bar : bars) {
    const BarWords w = bar_words(bar);
    if (*w.redraw == 1) draw_scroll_thumb(0, bar);
  }
  show_mouse();
}

// Runs its own polling loop until the button is released, the pointer leaves the bar sideways or
// the thumb reaches an end. Each of these exits sets the bar's redraw word before
// refresh_scroll_lists, so the entries are blanked whichever way the drag ends.
int16_t drag_scroll_thumb(int16_t x, int16_t, int16_t main_x, int16_t page_x) {
  const int top = list_track_top;
  const int16_t bar = (x >= main_x && x <= main_x + 21) ? main_x : page_x;
  const BarWords w = bar_words(bar);
  int16_t been_on_bar = 0;
  // The range is a few pixels wider than the bar, so that leaving it sideways can still be
  // noticed; each exit puts back the wider range.
  set_mouse_range(static_cast<int16_t>(bar - 4), static_cast<int16_t>(top - 4),
                  static_cast<int16_t>(bar + 24), static_cast<int16_t>(top + 129));
  for (;;) {
    mouse_release_x(0);
    if (mouse_release_count >= 1) break;
    const int16_t mx = mouse_x();
    const int16_t my = mouse_y();
    const int16_t on_bar = (mx >= bar && mx <= bar + 21) ? 1 : 0;
    if (on_bar) {
      *w.mouse_y = my;
      been_on_bar = 1;
    }
    // A thumb resting at an end stays there while the pointer is close: with top 110, rows 111 to
    // 118 for a thumb at 111, rows 221 to 235 for one at 221. Without this, a press on the bottom
    // thumb would count as reaching the end and stop the drag at once.
    if ((*w.thumb == top + 1 && my >= top + 1 && my <= top + 8) ||
        (*w.thumb == top + 111 && my >= top + 111 && my <= top + 125)) {
      *w.moved = 1;
      continue;
    }
    if (!on_bar && been_on_bar) {
      hide_mouse();
      *w.moved = 1;
      draw_scroll_thumb(0, bar);
      *w.redraw = 1;
      refresh_scroll_lists(main_x, page_x);
      set_mouse_range(10, 40, 630, 340);
      return 9999;
    }
    if (on_bar) {
      *w.prev = *w.thumb;
      *w.thumb = my;
      // Draws only on a change of row. The pointer's row becomes the thumb's upper edge, and
      // draw_scroll_thumb clamps it into the track.
      if (*w.thumb != *w.prev) {
        hide_mouse();
        // An end of the track finishes the drag even with the button still down; the thumb is then
        // redrawn without highlight.
        if (draw_scroll_thumb(1, bar) == 1) {
          set_mouse_range(10, 40, 630, 340);
          *w.redraw = 1;
          refresh_scroll_lists(main_x, page_x);
          draw_scroll_thumb(0, bar);
          mouse_release_count = 0;
          return 0;
        }
        show_mouse();
      }
    }
    *w.moved = 1;
  }
  set_mouse_range(10, 40, 630, 340);
  *w.redraw = 1;
  refresh_scroll_lists(main_x, page_x);
  draw_scroll_thumb(0, bar);
  mouse_release_count = 0;
  return 9999;
}
