// The six fonts of the text kit, loaded from the current directory in a
// fixed order, and the text screen shown when one of them fails to load.
#include <cstdio>

#include "framework/frame/frame.h"
#include "framework/frame/params.h"
#include "framework/frame/run_state.h"
#include "platform/console.h"
#include "platform/dos_process.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace {

// Points at the global font pointer itself, so loading and freeing through the table change the
// pointers the drawing code uses.
struct FontSlot {
  TextFont** slot;
  const char* file_name;
  const char* base_name;
};

// The position in this table plus 1 is the number show_font_error takes, so 4 names SSM15;
// reordering the rows changes which font each number reports.
const FontSlot font_slots[6] = {
    {&font_hlv13, "HLV13.GFT", "HLV13"},   {&font_hlv16, "HLV16.GFT", "HLV16"},
    {&font_hlv20, "HLV20.GFT", "HLV20"},   {&font_ssm15, "SSM15.GFT", "SSM15"},
    {&font_bit5x8, "BIT5X8.GFT", "BIT5X8"}, {&font_bit5x7, "BIT5X7.GFT", "BIT5X7"},
};

}  // namespace

void load_fonts() {
  for (int i = 0; i < 6; ++i) {
    *font_slots[i].slot = txt_load_font(font_slots[i].file_name);
    // Does not return on a failure, so the later fonts are not attempted.
    if (*font_slots[i].slot == nullptr) show_font_error(static_cast<int16_t>(i + 1));
  }
}

// Clearing each pointer makes a second call harmless, and a partly loaded set can be freed too.
void free_fonts() {
  for (const FontSlot& f : font_slots) {
    if (*f.slot != nullptr) txt_free_font(*f.slot);
    *f.slot = nullptr;
  }
}

void show_font_error(int16_t index) {
  const char* base = (index >= 1 && index <= 6) ? font_slots[index - 1].base_name : "";
  char text[512];
  snprintf(text, sizeof text,
           "\n\n\n\n\n\n%20sError Loading -- %s.GFT -- Font File"
           "\n\n%18sFont File is either Damaged or Can't Be Found"
           "\n\n%19sReload Font File from the Master Diskettes"
           "\n\n\n\n\n\n%28sType Any Key To Continue",
           "", base, "", "", "");
  // The message goes to the console as plain text, so graphics mode is left before anything is
  // written.
  restore_video_mode();
  dos_command("cls");
  con_write(text);
  con_wait_key();
  dos_command("cls");
  traps_off();
  free_fonts();
  platform_exit(0);
}
