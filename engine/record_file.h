// Linked record files (.TDB): fixed-size records in a doubly linked list,
// one record per block of a block file, with a header flag marking a change
// in progress.
#pragma once
#include <cstdint>

#include "engine/block_file.h"

constexpr int SEQ_SLOTS = 20;
constexpr uint16_t SEQ_HEADER_SIZE = 20;
constexpr uint16_t SEQ_BUFFERS = 10;        // the least cache of record blocks
constexpr uint16_t SEQ_BUFFERS_MOST = 512;  // used when the sizes allow

// RecordFile state bits.
constexpr uint16_t SEQ_READABLE = BLK_READABLE;
constexpr uint16_t SEQ_WRITABLE = BLK_WRITABLE;
constexpr uint16_t SEQ_LOCKED = BLK_HANDLE_LOCKED;
constexpr uint16_t SEQ_WRITE_LOCKED = BLK_HANDLE_WRITE_LOCKED;
constexpr uint16_t SEQ_FAILED = 0x20;   // a change failed part-way: no more changes

struct RecordFileHeader {
  uint32_t free_head;
  uint16_t record_size;
  uint16_t flags;
  uint32_t first;
  uint32_t last;
  uint32_t count;
};

struct RecordCursor {
  uint32_t next;
  uint32_t previous;
  uint8_t* data;   // record size bytes
};

struct RecordFile {
  RecordFileHeader header;
  BlockFile* block_file;
  uint16_t state;
  uint32_t current;
  RecordCursor cursor;
  BlkChange change;        // never guarded
  uint32_t walk_steps;     // seq_next steps since the walk started
};

extern RecordFile record_file_table[SEQ_SLOTS];

int16_t seq_create(const char* path, uint16_t record_size);
RecordFile* seq_open(const char* path, const char* mode);
int16_t seq_close(RecordFile* rf);
int16_t seq_lock(RecordFile* rf, int16_t type);
int16_t seq_insert(RecordFile* rf, const void* record);
int16_t seq_delete(RecordFile* rf);
int16_t seq_next(RecordFile* rf);
int16_t seq_get_record(RecordFile* rf, void* buffer);
int16_t seq_get_field(RecordFile* rf, uint16_t offset, void* buffer, uint16_t length);
int16_t seq_get_position(RecordFile* rf, uint32_t* position);
int16_t seq_set_position(RecordFile* rf, const uint32_t* position);

// A change bracket: the first seq_begin_change sets HDR_UPDATING on disk, the
// matching last seq_end_change clears it after every block of the change has
// reached the disk. seq_insert and seq_delete bracket themselves; the keyed
// database holds one bracket around a whole record change.
int16_t seq_begin_change(RecordFile* rf);
int16_t seq_end_change(RecordFile* rf);
