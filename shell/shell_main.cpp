// TORVA.EXE, the stand-in menu shell.
#include "shell/shell.h"

#include <cstdio>

int main(int argc, char** argv) {
  // Unbuffered input: nothing typed ahead is lost when the shell replaces
  // itself with a program, and the next shell reads on where this one stopped.
  std::setvbuf(stdin, nullptr, _IONBF, 0);
  std::printf("TORVA.EXE stand-in: a plain menu that starts the programs; "
              "it is not part of the Sales TORVA Organizer.\n");
  ShellState state;
  read_return_vector(argc, argv, &state);
  read_shell_printer(&state);
  run_shell_menu(&state);
  return 0;
}
