// The database error box routines that every build of show_db_error and
// show_db_missing uses, with the build's names and special rows.
#pragma once
#include <cstdint>

#include "framework/windows/message_table.h"

struct DbName {
  int16_t number;
  const char* name;
};

struct DbErrorBuild {
  const DbName* databases;   // database number (last digit of codes 0..49) -> name
  int database_count;
  const MessageRow* specials;   // lines of special codes; dy is the absolute y
  int special_count;
  const DbName* missing;     // show_db_missing: which -> file name with its blank
  int missing_count;
  // What the build's tables do not hold is taken from the base build's
  // (nullptr: none), so that a build names only its additions.
  const DbErrorBuild* base = nullptr;
};

// Codes 10 * operation + database: 0 Opening, 1 Locking, 2 Unlocking,
// 3 Closing, 4 Creating; 60..64 Help, 70..74 Organizer Parameters,
// 80..84 Product; 250 not enough memory for the accessory windows.
void show_db_error_from(const DbErrorBuild* build, int16_t code);

// The framework's names and rows (the planner and the shared accessories).
extern const DbErrorBuild framework_db_errors;
void show_db_missing_from(const DbErrorBuild* build, int16_t which);
