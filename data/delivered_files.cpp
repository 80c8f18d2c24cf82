// Helpers of the data tool for the pair of files of one keyed database.
#include "data/data_tool.h"

#include "platform/dos_file.h"

bool delivered_file_present(const char* data_file, const char* index_file) {
  return dos_exists(data_file) || dos_exists(index_file);
}

void remove_delivered_file(const char* data_file, const char* index_file) {
  if (dos_exists(data_file)) dos_delete(data_file);
  if (dos_exists(index_file)) dos_delete(index_file);
}
