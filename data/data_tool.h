// The data tool: makes the record files the suite delivers in the run
// directory. A file that is already there is never touched.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/frame/help_file.h"

struct FieldDef;
struct PhoneRecord;

struct OrganizerParams;

// 1 when the data file or its index exists (whatever the case of its name).
bool delivered_file_present(const char* data_file, const char* index_file);
// Removes a pair that could not be made whole.
void remove_delivered_file(const char* data_file, const char* index_file);
// Inserts `count` records of `size` bytes into a file made empty; 0 or -1.
int write_delivered_records(const char* data_file, int16_t field_count, const FieldDef* fields, const void* records,
                            size_t size, size_t count);

void fill_delivered_params(OrganizerParams* record);
int make_params_file();   // 0 made or already there, -1 failed

// The records of a phone list text file (one person a line, Name|Title|
// Company|Phone Number|FAX Number); -1 after saying on standard error which
// lines are wrong.
int read_phone_list(const char* path, std::vector<PhoneRecord>* records);
int make_phone_file(const std::vector<PhoneRecord>& records);   // 0 made or already there, -1 failed
int make_months_file();   // 0 made or already there, -1 failed

// The help records of the help file's source (data/help_texts.txt); -1
// after saying on standard error which lines are wrong.
int read_help_source(const char* path, std::vector<HelpRecord>* records);
int make_help_file(const std::vector<HelpRecord>& records);   // 0 made or already there, -1 failed
