// Routines shared by the source files of the record layer.
#pragma once
#include <cstdint>

#include "engine/record_file.h"

int16_t seq_check_handle(RecordFile* rf);   // 0, or -1 with 22 / -23
int16_t seq_read_block(RecordFile* rf, uint32_t block);
int16_t seq_write_block(RecordFile* rf, uint32_t block, const void* record);   // the cursor's links, then record
void seq_clear_cursor_record(RecordFile* rf);
int16_t seq_write_header(RecordFile* rf);   // header bytes 4..19 from the copy
int16_t seq_reload_header(RecordFile* rf);
// A failed change: undone when nothing live was written and no enclosing
// operation owns it, else the file stays marked and the handle refuses
// changes. Keeps error_word.
void seq_fail_change(RecordFile* rf);
// Undoes the running change from the block file's restore point: the file
// and the header copy as they were, no current record. Keeps error_word on
// success; -1 when the file could not be put back.
int16_t seq_undo_change(RecordFile* rf);
