// Launch check and refusal screen, keyboard traps, and the shared steps of
// every program's start-up sequence.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/frame/frame.h"
#include "framework/frame/params.h"
#include "framework/frame/run_state.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/dos_process.h"
#include "platform/platform.h"
#include "platform/traps.h"

namespace {

constexpr int16_t GRAPHICS_DISPLAY_TYPE = 5;   // 640 x 350, 16 colours

// Both loops stop one byte short of the buffer, which leaves room for the closing NUL; text that
// does not fit is cut off.
void blanks_then(int newlines, int blanks, const char* text) {
  char line[128];
  int used = 0;
  for (int i = 0; i < newlines && used < static_cast<int>(sizeof line) - 1; ++i) line[used++] = '\n';
  for (int i = 0; i < blanks && used < static_cast<int>(sizeof line) - 1; ++i) line[used++] = ' ';
  snprintf(line + used, sizeof line - static_cast<size_t>(used), "%s", text);
  con_write(line);
}

}  // namespace

// Never returns null, so callers can hand the result straight to strcmp, strtol or snprintf.
const char* shell_arg(int argc, char** argv, int index) {
  if (argv == nullptr || index < 0 || index >= argc || argv[index] == nullptr) return "";
  return argv[index];
}

// Values beyond 16 bits are clamped instead of wrapping: "40000" gives 32767. Trailing text is
// ignored, so "12ab" gives 12.
int16_t shell_arg_number(int argc, char** argv, int index) {
  long value = strtol(shell_arg(argc, argv, index), nullptr, 10);
  if (value > SHRT_MAX) return SHRT_MAX;
  if (value < SHRT_MIN) return SHRT_MIN;
  return static_cast<int16_t>(value);
}

void cant_run_directly(int16_t file_number) {
  char name[24];
  snprintf(name, sizeof name, "\"TORVA%d.EXE\"", file_number);
  dos_command("cls");
  blanks_then(3, 34, "You Can't Run");
  // A one-digit file number makes the name one character shorter, so it starts one column further
  // right to stay centred.
  blanks_then(2, file_number < 10 ? 35 : 34, name);
  blanks_then(2, 37, "Directly");
  blanks_then(5, 39, "Run");
  blanks_then(2, 35, "\"TORVA.EXE\"");
  blanks_then(2, 24, "To Start the Sales TORVA Organizer");
  blanks_then(5, 29, "Type Any Key to Continue");
  con_wait_key();
  dos_command("cls");
  platform_exit(0);
}

void launch_check(int argc, char** argv, const char* own_name, int16_t file_number) {
  if (strcmp(shell_arg(argc, argv, 1), own_name) != 0) cant_run_directly(file_number);
}

void traps_on() {
  trap_ctrl_c(1);
  trap_ctrl_p(1);
  trap_ctrl_s(1);
  trap_print_screen(1);
  trap_sys_req(1);
}

// Mirrors traps_on trap by trap; a trap added there needs its line here, since every way out
// through this frame relies on it.
void traps_off() {
  trap_ctrl_c(2);
  trap_ctrl_p(2);
  trap_ctrl_s(2);
  trap_print_screen(2);
  trap_sys_req(2);
}

void start_graphics() {
  gfx_set_display(GRAPHICS_DISPLAY_TYPE);
  gfx_graphics_mode_on();
}

void build_halftone_pattern() {
  // Alternates the rows 10101010 and 01010101, which gives a checkerboard of single pixels.
  for (int i = 0; i < 8; ++i) halftone_pattern[i] = (i % 2 == 0) ? 0xAA : 0x55;
}

void frame_start(int argc, char** argv, const char* own_name, int16_t file_number, int16_t program) {
  platform_init();
  // Comes before the traps and graphics because the refusal screen writes console text and exits
  // without undoing either.
  launch_check(argc, argv, own_name, file_number);
  traps_on();
  standalone_accessory = 0;
  for (int16_t& flag : icon_keycon_flags) flag = 0;
  start_graphics();
  load_fonts();
  build_halftone_pattern();
  hover_box_x = 0;
  hover_box_y = 0;
  program_number = program;
  load_parameters();
  // Registered last because close_to_shell builds its vector from program_number, which has to be
  // set by then.
  platform_on_close(close_to_shell);
}

void receive_customer_name(int argc, char** argv, int16_t blank_limit) {
  int16_t slot = shell_arg_number(argc, argv, 7);
  if (slot < 1 || slot > 16) slot = 1;
  // The argument counts from 1 and name_slot from 0, so "5" selects name_slots[4].
  name_slot = static_cast<uint8_t>(slot - 1);
  char* entry = reinterpret_cast<char*>(&name_slots[name_slot]);
  snprintf(entry, sizeof(NameSlot), "%s", shell_arg(argc, argv, 6));
  // The loop below runs by position and does not stop at the NUL, so the limit is capped at the
  // slot size to keep it inside the slot.
  int limit = blank_limit < static_cast<int16_t>(sizeof(NameSlot)) ? blank_limit : sizeof(NameSlot);
  for (int i = 0; i < limit; ++i) {
    if (entry[i] == 0x1F) entry[i] = ' ';
  }
}

void set_entry_kind(int16_t* kind) {
  if (run_mode == RUN_MODE_NEW) *kind = 1;
  if (run_mode == RUN_MODE_EDIT) *kind = 2;
}

void receive_program_vector(int argc, char** argv, const ProgramVector& layout, int16_t* entry_kind_word) {
  struct Word {
    int index;
    int16_t* word;
  };
  const Word words[] = {{layout.run_mode, &run_mode}, {layout.accessory_submode, &accessory_submode},
                        {layout.mouse_help, &mouse_help_on}, {layout.printer, &printer_state},
                        {layout.pointer, &pointer_shape}};
  // An index of 0 leaves the word as it was; the form programs' vectors do this with
  // accessory_submode.
  for (const Word& w : words)
    if (w.index > 0) *w.word = shell_arg_number(argc, argv, w.index);
  // Has to read run_mode before the import branch overwrites it, or an imported entry would lose
  // its new or edit kind.
  if (entry_kind_word) set_entry_kind(entry_kind_word);
  if (layout.import_flag > 0 && strcmp(shell_arg(argc, argv, 2), "49") == 0) {
    // A flag of 1 gives RUN_MODE_IMPORTED + 1, the mode that build_return_vector turns back into a
    // "1" for the shell.
    run_mode = static_cast<int16_t>(shell_arg_number(argc, argv, layout.import_flag) + RUN_MODE_IMPORTED);
  }
}
