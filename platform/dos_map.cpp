// Read-only views of open files: the whole file mapped shared, so that reads
// of it become copies from memory. The caller keeps a view only while the
// file cannot shrink beneath it. Also zeroed memory whose pages are only
// taken where they are first written.
#include <sys/mman.h>

#include <cerrno>

#include "platform/dos_file.h"

const void* dos_map_read(int handle, long length) {
  if (length <= 0) {
    dos_error = DOS_EINVAL;
    return nullptr;
  }
  void* view = mmap(nullptr, (size_t)length, PROT_READ, MAP_SHARED, handle, 0);
  if (view == MAP_FAILED) {
    dos_error = errno == ENOMEM ? DOS_ENOSPC : DOS_EIO;
    return nullptr;
  }
  return view;
}

void* dos_map_zero(long length) {
  if (length <= 0) {
    dos_error = DOS_EINVAL;
    return nullptr;
  }
  void* area = mmap(nullptr, (size_t)length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (area == MAP_FAILED) {
    dos_error = DOS_ENOSPC;
    return nullptr;
  }
  return area;
}

void dos_unmap(const void* view, long length) {
  if (view) munmap(const_cast<void*>(view), (size_t)length);
}
