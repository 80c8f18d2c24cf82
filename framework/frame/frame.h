// The program frame: the launch check and its refusal screen, the keyboard
// traps, graphics and font set-up, the decoding of the shell's argument
// vector, and the return to the shell with its failure path.
//
// Every program is started by TORVA.EXE with a fixed vector and ends by
// replacing its own process with TORVA.EXE, handing back a second one:
//   "0" "TORVA.EXE" "10" program "mouse help" "import code" "import flag"
//   "pointer" and a null entry.
#pragma once
#include <cstdint>

int16_t edition_code();   // 200, the edition of this build

[[noreturn]] void cant_run_directly(int16_t file_number);
void traps_on();
void traps_off();
void load_fonts();
void free_fonts();
[[noreturn]] void show_font_error(int16_t index);   // 1..6 in loading order
void show_return_message(int16_t program);
// The window's close button, taken at a poll: the program hands back to the
// shell as its own return does ("Returning To", then TORVA.EXE with the
// return vector). frame_start hands it to the platform.
[[noreturn]] void close_to_shell();
[[noreturn]] void return_to_shell_from_module(int16_t after_error);
[[noreturn]] void fatal_exit();
void clean_videobuf();

// The running program's return to the shell, the routine its build record
// names (frame/program_build.h).
[[noreturn]] void return_to_shell(int16_t after_error);

// ---- Shared steps of the start-up sequence ----

// argv[i] as the program sees it; a missing entry counts as "".
const char* shell_arg(int argc, char** argv, int index);
// The run time's ASCII-to-integer conversion of argv[i] (a non-number is 0).
int16_t shell_arg_number(int argc, char** argv, int index);

// argv[1] against the program's own name, byte for byte; a mismatch shows
// the refusal screen with the program's file number and ends the process.
void launch_check(int argc, char** argv, const char* own_name, int16_t file_number);

// Display type 5 (640 x 350, 16 colours) and graphics mode.
void start_graphics();
void build_halftone_pattern();

// Steps 1 to 8 of every start-up: launch check, traps on, the words that
// start from known values (standalone_accessory 0, the icon_keycon_flags),
// graphics, fonts, halftone pattern, hover box, program_number, parameters.
void frame_start(int argc, char** argv, const char* own_name, int16_t file_number,
                 int16_t program);

// The customer name of argv[6] into the slot argv[7] names (1..16, any
// other value selects slot 1): name_slot is set, the copy is bounded to the
// slot, and every 0x1F among the first blank_limit bytes becomes a blank.
void receive_customer_name(int argc, char** argv, int16_t blank_limit);

// entry_kind-like words: 1 for run mode 15, 2 for run mode 5, else unchanged.
void set_entry_kind(int16_t* kind);

// Where a program's vector holds the words every program receives (an index
// of argv, 0 for a word the vector does not hold).
struct ProgramVector {
  int run_mode, accessory_submode, mouse_help, printer, pointer;
  int import_flag;   // for an import run (launch code "49" in argv[2])
};

// The planner, the call report and the expense report: run mode (argv[3]),
// mouse help (4), printer (5), pointer (8; the expense report's 6).
constexpr ProgramVector FORM_PROGRAM_VECTOR = {3, 0, 4, 5, 8, 0};
constexpr ProgramVector EXPENSE_VECTOR = {3, 0, 4, 5, 6, 0};
// The calendar and the tickler run as programs of their own: run mode (3),
// accessory sub-mode (4), mouse help (5), printer (6), pointer (8), and for
// an import run the import flag of argv[7] added to the imported run mode.
constexpr ProgramVector ACCESSORY_VECTOR = {3, 4, 5, 6, 8, 7};

// The words of the vector into the run state as the layout places them;
// with an entry kind word, that word set from the run mode (set_entry_kind)
// before an import run changes the run mode.
void receive_program_vector(int argc, char** argv, const ProgramVector& layout, int16_t* entry_kind_word);

// ---- The return vector ----
constexpr int RETURN_ENTRIES = 9;

struct ReturnVector {
  char text[RETURN_ENTRIES - 1][12];
  char* entry[RETURN_ENTRIES];   // the last is null
};

// Builds the outgoing vector; import_case allows the "49" entries for an
// import run of the calendar or tickler.
void build_return_vector(ReturnVector* out, int16_t program, int import_case);

// The steps of every return after the vector: the "Returning To" message
// (message_code, or none when 0), traps off, fonts freed, the disk store of
// saved screens removed unless after an error, the process replaced by
// TORVA.EXE, and the fatal exit when that fails.
[[noreturn]] void leave_to_shell(ReturnVector* vector, int16_t message_code, int16_t after_error);

// The return of a program without an import run: its vector built and
// handed to leave_to_shell.
[[noreturn]] void leave_to_shell_from(int16_t program, int16_t message_code, int16_t after_error);
