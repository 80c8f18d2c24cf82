// Telling a missing record file from one that exists but cannot be used.
#include "framework/frame/db_open.h"

#include "engine/engine_error.h"
#include "platform/dos_file.h"

bool db_file_missing(const char* data_file) {
  int16_t code = error_word;
  bool missing = code == ERR_NO_FILE && !dos_exists(data_file);
  error_word = code;
  return missing;
}
