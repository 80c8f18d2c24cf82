// What a failed kdb_open of a program's record file means to the person.
//
// Every program of the suite tells the two cases apart with db_file_missing:
//   - the file does not exist: the program's "No ... on File" message, or the
//     creating of a new file where the program creates one;
//   - the file exists but cannot be used (damaged, marked by a change that
//     failed part-way, cut short, not a regular file, unreadable, in a
//     folder or with rights that refuse the access): the database error box
//     of the step that failed, so that the person knows the records are
//     still there. The box of the opening is 10 x 0 + the database number
//     (for example 9 for the plan file), of a failed lock 10 + the number,
//     of a failed read of the first or the next record 106 or 107.
// A "No ... on File" message is never shown for a file that exists.
#pragma once

// After a failed kdb_open of data_file (error_word still as the open left
// it): true only when the data file is not there. A data file whose index is
// missing is damaged, not missing.
bool db_file_missing(const char* data_file);
