// The shell's terminal menu: the five programs, the work each is started
// for, the switches, and the end of the shell.
#include "shell/shell.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <unistd.h>

// One line of standard input without its line end. 1: read; 0: end of input;
// -1: longer than out_size allows (the rest of the line is skipped).
int read_line(char* out, int out_size) {
  std::fflush(stdout);
  if (std::fgets(out, out_size, stdin) == nullptr) return 0;
  size_t length = std::strlen(out);
  if (length > 0 && out[length - 1] == '\n') {
    out[--length] = '\0';
    if (length > 0 && out[length - 1] == '\r') out[--length] = '\0';
    return 1;
  }
  if (std::feof(stdin)) return 1;
  int c;
  while ((c = std::fgetc(stdin)) != EOF && c != '\n') {
  }
  out[0] = '\0';
  return -1;
}

// The first character of a line that is not a blank, in upper case; 0 for an
// empty line, -1 at the end of input.
static int read_choice() {
  char line[SHELL_ARG_MAX];
  int result = read_line(line, sizeof line);
  if (result == 0) return -1;
  for (const char* p = line; *p != '\0'; p++) {
    if (*p != ' ' && *p != '\t') return std::toupper(static_cast<unsigned char>(*p));
  }
  return 0;
}

static void show_main_menu(const ShellState* state) {
  std::printf("\n  Sales TORVA Organizer - Main Menu\n\n");
  for (int i = 0; i < shell_program_count; i++) {
    std::printf("    %c  %s\n", shell_programs[i].key, shell_programs[i].title);
  }
  std::printf("\n    P  Printer: %s\n", printer_state_text(state->printer_state));
  std::printf("    M  Mouse help: %s\n", state->mouse_help_on ? "on" : "off");
  std::printf("    A  Mouse pointer: %s\n",
              state->pointer_shape == 2 ? "the suite's own pointer" : "arrow");
  std::printf("    Q  Quit\n\n  Choice: ");
}

// Leading and trailing blanks would make keys that differ from the name as
// it is seen; they are dropped.
static void trim_blanks(char* text) {
  size_t start = 0;
  while (text[start] == ' ') start++;
  size_t length = std::strlen(text + start);
  std::memmove(text, text + start, length + 1);
  while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
}

// A customer name of printable characters, at most max_length of them.
// 1: name read; 0: left empty (back to the menu); -1: end of input.
static int ask_customer_name(int max_length, char* name, int name_size) {
  for (;;) {
    std::printf("  Customer name (up to %d characters, empty to go back): ", max_length);
    int result = read_line(name, name_size);
    if (result == 0) return -1;
    trim_blanks(name);
    bool fits = result == 1 && static_cast<int>(std::strlen(name)) <= max_length;
    for (const char* p = name; fits && *p != '\0'; p++) {
      if (*p < 0x20 || *p > 0x7E) fits = false;
    }
    if (!fits) {
      std::printf("  The name must be at most %d letters, digits, blanks or signs.\n",
                  max_length);
      continue;
    }
    return name[0] == '\0' ? 0 : 1;
  }
}

// The work menu of one program. Returns the chosen task, nullptr to go back;
// *ended is set at the end of input.
static const ShellTask* choose_task(const ShellProgram* program, bool* ended) {
  for (;;) {
    std::printf("\n  %s (%s)\n\n", program->title, program->file);
    for (int i = 0; i < program->task_count; i++) {
      std::printf("    %d  %s\n", i + 1, program->tasks[i].label);
    }
    std::printf("    B  Back to the main menu\n\n  Choice: ");
    int choice = read_choice();
    if (choice == -1) {
      *ended = true;
      return nullptr;
    }
    if (choice == 'B') return nullptr;
    int index = choice - '1';
    if (index >= 0 && index < program->task_count) return &program->tasks[index];
  }
}

// The text files of the current directory that the import can open: a name
// of 1 to 8 characters with the extension TXT, in any case.
static bool is_import_text_file(const char* name) {
  const char* dot = std::strrchr(name, '.');
  if (dot == nullptr || dot == name || dot - name > 8) return false;
  for (const char* p = name; p < dot; p++) {
    if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '_' && *p != '-') return false;
  }
  return strcasecmp(dot, ".TXT") == 0;
}

static int compare_names(const void* a, const void* b) {
  return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b));
}

static void list_import_files() {
  constexpr int MOST = 12;
  char names[MOST][256];
  int count = 0;
  DIR* folder = opendir(".");
  if (folder != nullptr) {
    for (struct dirent* e = readdir(folder); e != nullptr && count < MOST; e = readdir(folder)) {
      if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN) continue;
      if (!is_import_text_file(e->d_name)) continue;
      std::snprintf(names[count++], sizeof names[0], "%s", e->d_name);
    }
    closedir(folder);
  }
  std::qsort(names, static_cast<size_t>(count), sizeof names[0], compare_names);
  std::printf("  Text files here:");
  for (int i = 0; i < count; i++) std::printf(" %s", names[i]);
  std::printf("%s\n", count == 0 ? " none yet" : "");
}

// Before an import run: the file the program will ask for and what it holds.
static void show_import_note(const ShellProgram* program, const ShellTask* task) {
  if (std::strcmp(task->launch_code, "49") != 0) return;
  char directory[1024];
  if (getcwd(directory, sizeof directory) == nullptr) {
    std::snprintf(directory, sizeof directory, "%s", "the current directory");
  }
  bool calendar = program->number == 7;
  std::printf("  The %s asks for the name of the text file to import (NAME.TXT) in %s.\n",
              program->title, directory);
  std::printf("  One page a line: MM-DD-YY|line 1|line 2|... with up to %s; a blank line ends it.\n",
              calendar ? "16 lines of 40 characters (5:00 to 20:00)" : "8 activities of 60 characters");
  list_import_files();
}

// Runs the chosen program's work menu; starts the program when work and name
// are given. Returns false at the end of input.
static bool run_program_menu(const ShellProgram* program, ShellState* state) {
  bool ended = false;
  const ShellTask* task = choose_task(program, &ended);
  if (task == nullptr) return !ended;
  char name[SHELL_ARG_MAX] = "";
  if (task->needs_name) {
    int result = ask_customer_name(program->name_max, name, sizeof name);
    if (result <= 0) return result == 0;
  }
  show_import_note(program, task);
  ShellVector vector;
  build_start_vector(program, task, state, name, &vector);
  keep_shell_printer(state);
  start_program(program, &vector);
  return true;
}

void run_shell_menu(ShellState* state) {
  for (;;) {
    show_main_menu(state);
    int choice = read_choice();
    if (choice == -1 || choice == 'Q') {
      std::printf("\n");
      return;
    }
    if (choice == 'P') {
      state->printer_state = state->printer_state == 1 ? 0 : state->printer_state == 0 ? 2 : 1;
    } else if (choice == 'M') {
      state->mouse_help_on = state->mouse_help_on ? 0 : 1;
    } else if (choice == 'A') {
      state->pointer_shape = state->pointer_shape == 2 ? 1 : 2;
    } else {
      const ShellProgram* program = find_program_by_key(static_cast<char>(choice));
      if (program != nullptr && !run_program_menu(program, state)) return;
    }
  }
}
