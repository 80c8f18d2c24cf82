// The return to the shell: the outgoing vector, the "Returning To" notice,
// traps off, fonts freed, the disk store of saved screens removed, and the
// process replaced by TORVA.EXE; when that fails, the fatal exit.
#include <cstdio>
#include <cstring>

#include "framework/frame/frame.h"
#include "framework/frame/params.h"
#include "framework/frame/run_state.h"
#include "framework/windows/screen.h"
#include "platform/dos_file.h"
#include "platform/dos_process.h"
#include "platform/platform.h"
#include "platform/vscreen.h"

namespace {

constexpr const char* SHELL_PROGRAM = "TORVA.EXE";
constexpr const char* VIDEOBUF_DIR = "VIDEOBUF";
constexpr const char* VIDEOBUF_LIST = "vidxxx.txt";

// Both conditions are needed: the import modes count only while the calendar or the tickler is the
// running program.
bool is_import_run() {
  return (run_mode == RUN_MODE_IMPORTED || run_mode == RUN_MODE_IMPORTED + 1) &&
         (program_number == PROGRAM_CALENDAR || program_number == PROGRAM_TICKLER);
}

// Accepts exactly eight capital letters without an extension. clean_videobuf deletes by this test,
// so loosening it widens what gets deleted.
bool is_videobuf_name(const char* name) {
  if (strlen(name) != 8) return false;
  for (int i = 0; i < 8; ++i) {
    if (name[i] < 'A' || name[i] > 'Z') return false;
  }
  return true;
}

// The "Returning To" notice of each program.
int16_t returning_message(int16_t program) {
  // The planner has a message number of its own; the others follow from the program number, so
  // program 3 would show message 17.
  return program == PROGRAM_PLANNER ? 97 : static_cast<int16_t>(14 + program);
}

}  // namespace

void build_return_vector(ReturnVector* out, int16_t program, int import_case) {
  // A caller passing 0 gets "0" in entries 5 and 6 even during an import run.
  bool imported = import_case != 0 && is_import_run();
  snprintf(out->text[0], sizeof out->text[0], "0");
  snprintf(out->text[1], sizeof out->text[1], "%s", SHELL_PROGRAM);
  snprintf(out->text[2], sizeof out->text[2], "10");
  snprintf(out->text[3], sizeof out->text[3], "%d", program);
  snprintf(out->text[4], sizeof out->text[4], "%s", mouse_help_on == 1 ? "1" : "0");
  snprintf(out->text[5], sizeof out->text[5], "%s", imported ? "49" : "0");
  snprintf(out->text[6], sizeof out->text[6], "%s", imported && run_mode == RUN_MODE_IMPORTED + 1 ? "1" : "0");
  snprintf(out->text[7], sizeof out->text[7], "%s", pointer_shape == POINTER_OWN ? "2" : "1");
  // The entries point into this same structure, so it must stay alive until the process is
  // replaced, and a plain copy would still point at the original.
  for (int i = 0; i < RETURN_ENTRIES - 1; ++i) out->entry[i] = out->text[i];
  out->entry[RETURN_ENTRIES - 1] = nullptr;
}

void leave_to_shell(ReturnVector* vector, int16_t message_code, int16_t after_error) {
  if (message_code != 0) {
    // The message is drawn before the fonts are freed below.
    clear_work_area(after_error != 0 ? 10 : 3, 1);
    show_message(message_code);
  }
  traps_off();
  free_fonts();
  // After an error the disk store is left in place.
  if (after_error == 0 && vs_installed(VS_STORE_DISK)) vs_remove_disk();
  dos_exec_replace(SHELL_PROGRAM, vector->entry);
  // Reached only when the replacement fails, because a successful one does not come back.
  fatal_exit();
}

void leave_to_shell_from(int16_t program, int16_t message_code, int16_t after_error) {
  ReturnVector vector;
  build_return_vector(&vector, program, 0);
  leave_to_shell(&vector, message_code, after_error);
}

void return_to_shell_from_module(int16_t after_error) {
  ReturnVector vector;
  build_return_vector(&vector, program_number, 1);
  // The silent exit mode passes message 0, which makes leave_to_shell skip both the clearing and
  // the notice.
  int16_t message = run_mode == RUN_MODE_SILENT_EXIT ? 0 : returning_message(program_number);
  leave_to_shell(&vector, message, after_error);
}

void close_to_shell() { return_to_shell_from_module(0); }

void show_return_message(int16_t program) {
  clear_work_area(3, 1);
  show_message(returning_message(program));
}

void fatal_exit() {
  // leave_to_shell has already freed the fonts, so they are loaded again for the message that
  // follows.
  load_fonts();
  show_start_message(0);
  free_fonts();
  traps_off();
  restore_video_mode();
  // The files go first because a directory that still holds files cannot be removed.
  clean_videobuf();
  dos_remove_dir(VIDEOBUF_DIR);
  dos_command("cls");
  platform_exit(0);
}

void clean_videobuf() {
  if (!dos_exists(VIDEOBUF_DIR)) return;
  // The bare listing gives one name per line and is written to the current directory, outside the
  // directory being emptied.
  dos_command("dir/b videobuf> vidxxx.txt");
  text_file = dos_fopen(VIDEOBUF_LIST, "r");
  if (text_file == nullptr) return;
  char line[64];
  while (fgets(line, sizeof line, text_file) != nullptr) {
    size_t len = strcspn(line, "\r\n");
    // Must be tested before the line end is overwritten below. A line is whole if a line break was
    // found or the file ended; otherwise the name was longer than the buffer.
    bool whole_line = line[len] != '\0' || feof(text_file);
    line[len] = '\0';
    if (!whole_line) {
      int c;
      // Skips the rest of an overlong line, so that its last piece is not read as a line of its
      // own and mistaken for a saved screen's name.
      while ((c = fgetc(text_file)) != EOF && c != '\n') {
      }
      continue;
    }
    if (!is_videobuf_name(line)) continue;
    char path[80];
    snprintf(path, sizeof path, "%s\\%s", VIDEOBUF_DIR, line);
    dos_delete(path);
  }
  fclose(text_file);
  text_file = nullptr;
  // The list is closed before it is deleted, and text_file is cleared so that the shared pointer
  // does not keep a closed file.
  dos_delete(VIDEOBUF_LIST);
}
