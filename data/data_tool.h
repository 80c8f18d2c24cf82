// The data tool: makes the record files the suite delivers in the run
// directory. A file that is already there is never touched.
#pragma once

struct OrganizerParams;

// 1 when the data file or its index exists (whatever the case of its name).
bool delivered_file_present(const char* data_file, const char* index_file);
// Removes a pair that could not be made whole.
void remove_delivered_file(const char* data_file, const char* index_file);

void fill_delivered_params(OrganizerParams* record);
int make_params_file();   // 0 made or already there, -1 failed
