// Starting a program: the shell replaces itself with it, as the programs
// replace themselves with the shell when they end.
#include "shell/shell.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// TORVA_EXEC_LOG gets the whole vector, one entry a line and then an empty
// line, before the replacement is tried (the same record the suite's
// programs write).
void write_exec_log(char* const argv[]) {
  const char* path = std::getenv("TORVA_EXEC_LOG");
  if (path == nullptr || path[0] == '\0') return;
  FILE* log = std::fopen(path, "a");
  if (log == nullptr) return;
  for (int i = 0; argv[i] != nullptr; i++) std::fprintf(log, "%s\n", argv[i]);
  std::fprintf(log, "\n");
  std::fclose(log);
}

// Returns only when the program could not be started.
int start_program(const ShellProgram* program, ShellVector* vector) {
  char path[SHELL_ARG_MAX + 2];
  std::snprintf(path, sizeof path, "./%s", program->file);
  write_exec_log(vector->argv);
  std::fflush(stdout);
  execv(path, vector->argv);
  std::printf("Cannot start %s: %s\n", program->file, std::strerror(errno));
  return -1;
}
