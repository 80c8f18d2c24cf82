// File and directory calls with DOS-like names: a backslash (or a slash)
// separates folders, and every lookup finds an existing file or folder
// whatever the case of its letters. New files get the name as the caller
// spells it. Only regular files are opened, without waiting on a FIFO or a
// device. The calls that create, write, truncate, rename or delete work only
// inside the working folder and its real subfolders: an absolute name, a "."
// or ".." part, a folder on the way that is a symbolic link, or a file that
// is one are refused with 13. Reading follows symbolic links.
// Failures return -1 (or nullptr) and leave a DOS-style code in dos_error:
// 2 not found, 13 access denied, 11 busy (a lock held elsewhere), 17 exists,
// 28 disk full, 22 bad argument (a name too long), 5 for other I/O errors.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr int DOS_ENOENT = 2;
constexpr int DOS_EIO = 5;
constexpr int DOS_EBUSY = 11;
constexpr int DOS_EACCES = 13;
constexpr int DOS_EEXIST = 17;
constexpr int DOS_EINVAL = 22;
constexpr int DOS_ENOSPC = 28;

extern int dos_error;

constexpr int DOS_READ = 0;
constexpr int DOS_READWRITE = 2;
constexpr int DOS_TRUNCATE = 3;                      // read-write, created or emptied

// A handle >= 0; *size, when asked, takes the file's size at the open.
int dos_open(const char* name, int mode, long* size = nullptr);
int dos_create_new(const char* name, long* size = nullptr);   // exclusive: fails 17 when it exists
int dos_close(int handle);
long dos_read_at(int handle, long offset, void* buf, long count);         // bytes read
long dos_write_at(int handle, long offset, const void* buf, long count);  // bytes written
// Writes count pieces one after the other from offset on: bytes written.
struct DosPiece {
  const void* data;
  long length;
};
long dos_write_pieces_at(int handle, long offset, const DosPiece* pieces, int count);
int dos_sync(int handle);                            // data reaches the disk
// A read-only shared view of the first length bytes of an open file, or
// nullptr; it must be dropped before the file can be shortened.
const void* dos_map_read(int handle, long length);
// Zeroed memory of length bytes whose pages are taken only where written.
void* dos_map_zero(long length);
void dos_unmap(const void* view, long length);   // either kind
long dos_size(int handle);
int dos_truncate(int handle, long size);           // the file ends at size bytes

constexpr int DOS_LOCK_NONE = 0;
constexpr int DOS_LOCK_SHARED = 1;
constexpr int DOS_LOCK_EXCLUSIVE = 2;
int dos_lock(int handle, int kind);                  // never blocks; 11 when held elsewhere

int dos_exists(const char* name);                    // 1 file or folder exists, else 0
int dos_delete(const char* name);
int dos_rename(const char* from, const char* to);    // 17 when the target exists
int dos_make_dir(const char* name);
int dos_remove_dir(const char* name);
FILE* dos_fopen(const char* name, const char* mode); // stdio stream on the resolved name
int dos_resolve(const char* name, char* path, int size);  // host path of a DOS name; 0 ok

// Test hook: when set, consulted before every write of dos_write_at (and of
// dos_write_pieces_at, once for all its bytes) and every dos_sync. It returns 0 to let the call through, or one of the faults below.
constexpr int DOS_FAULT_ERROR = -1;   // the call fails with 5, nothing written
constexpr int DOS_FAULT_FULL = -2;    // the call fails with 28, nothing written
constexpr int DOS_FAULT_SHORT = -3;   // half the bytes are written and reported
constexpr int DOS_FAULT_LOST = -4;    // reported as done, nothing reaches the file
constexpr int DOS_FAULT_TORN = -5;    // reported as done, only the first 512 bytes written
extern int (*dos_fault_hook)(int handle, int is_sync, long offset, long count);
