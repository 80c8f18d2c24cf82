// The switches the shell keeps: mouse help and the pointer come back in the
// vector a program hands over; the printer choice is the shell's own and is
// carried across the programs in the environment, which every process
// replacement passes on. Until it is chosen it follows the printer's status
// as the programs will read it: available when LPT1 is ready, else none.
#include "shell/shell.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/printer.h"

static const char* const PRINTER_VARIABLE = "TORVA_SHELL_PRINTER";

// The return vector: "0", "TORVA.EXE", "10", program number, mouse help,
// "0" or "49", import flag, pointer.
void read_return_vector(int argc, char** argv, ShellState* state) {
  state->mouse_help_on = 1;
  state->pointer_shape = 1;
  if (argc < 8 || std::strcmp(argv[1], "TORVA.EXE") != 0) return;
  state->mouse_help_on = std::strcmp(argv[4], "1") == 0 ? 1 : 0;
  state->pointer_shape = std::strcmp(argv[7], "2") == 0 ? 2 : 1;
  const ShellProgram* program = find_program_by_number(std::atoi(argv[3]));
  if (program == nullptr) {
    std::printf("Back from program number %s.\n", argv[3]);
  } else if (std::strcmp(argv[5], "49") == 0) {
    std::printf("Back from the %s: its import run has ended.\n", program->title);
  } else {
    std::printf("Back from the %s.\n", program->title);
  }
}

void read_shell_printer(ShellState* state) {
  state->printer_state = lpt_status_ready(lpt_status_at_start()) ? 1 : 0;
  const char* value = std::getenv(PRINTER_VARIABLE);
  if (value != nullptr && value[0] >= '0' && value[0] <= '2' && value[1] == '\0') {
    state->printer_state = value[0] - '0';
  }
}

void keep_shell_printer(const ShellState* state) {
  char value[4];
  std::snprintf(value, sizeof value, "%d", state->printer_state);
  setenv(PRINTER_VARIABLE, value, 1);
}
