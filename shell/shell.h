// The stand-in menu shell TORVA.EXE. It is not one of the suite's programs:
// it only starts them with the vector each one expects and reads back the
// vector each one hands over when it replaces itself with the shell again.
#pragma once

// Argument layouts of the incoming vector, one per kind of program.
enum ShellLayout {
  LAYOUT_NAMED,       // [4] mouse help, [5] printer, [6] name, [7] slot, [8] pointer
  LAYOUT_EXPENSE,     // [4] mouse help, [5] printer, [6] pointer
  LAYOUT_ACCESSORY,   // [4] sub-mode, [5] mouse help, [6] printer, [7] import flag, [8] pointer
};

// One piece of work a program can be started for.
struct ShellTask {
  const char* label;
  const char* launch_code;
  int run_mode;
  int submode;
  int needs_name;   // 1: the customer name is asked for and sent
};

struct ShellProgram {
  char key;                 // menu key
  const char* title;
  const char* file;         // "TORVA11.EXE"
  int number;               // program number handed back in the return vector
  ShellLayout layout;
  int name_max;             // longest customer name its record keys hold
  const ShellTask* tasks;
  int task_count;
};

// What the shell keeps between the programs it starts.
struct ShellState {
  int mouse_help_on;    // 1 on, 0 off
  int pointer_shape;    // 1 arrow, 2 the suite's own pointer
  int printer_state;    // 0 none, 1 available, 2 print to file only
};

constexpr int SHELL_ARG_MAX = 80;     // longest entry of a vector, NUL included
constexpr int SHELL_ARG_COUNT = 9;    // entries [0]..[8]
constexpr int SHELL_NAME_SLOT = 1;    // the name slot the shell always uses
constexpr char SHELL_BLANK_CODE = 0x1F;

// The vector built for one start; argv points into entries and ends with nullptr.
struct ShellVector {
  char entries[SHELL_ARG_COUNT][SHELL_ARG_MAX];
  char* argv[SHELL_ARG_COUNT + 1];
  int count;
};

// shell_programs.cpp
extern const ShellProgram shell_programs[];
extern const int shell_program_count;
const ShellProgram* find_program_by_key(char key);
const ShellProgram* find_program_by_number(int number);
const char* printer_state_text(int printer_state);

// shell_state.cpp
void read_return_vector(int argc, char** argv, ShellState* state);
void read_shell_printer(ShellState* state);
void keep_shell_printer(const ShellState* state);

// shell_vector.cpp
void encode_customer_name(const char* name, char* out, int out_size);
void build_start_vector(const ShellProgram* program, const ShellTask* task,
                        const ShellState* state, const char* name, ShellVector* vector);

// shell_launch.cpp
void write_exec_log(char* const argv[]);
int start_program(const ShellProgram* program, ShellVector* vector);

// shell_menu.cpp
int read_line(char* out, int out_size);
void run_shell_menu(ShellState* state);
