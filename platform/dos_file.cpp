// DOS-like file calls over POSIX. A DOS name is split at backslashes (and
// slashes); each component that exists is found whatever the case of its
// letters (an exact match first, else the smallest case-insensitive match, so
// the choice is deterministic), and a component that does not exist keeps the
// caller's spelling. Locks are open-file-description locks over the whole
// file and never wait. Only regular files are opened, and an open never
// waits (a FIFO or a device is refused). Files are created, written,
// truncated, renamed and deleted only inside the working folder: a relative
// name without "." or ".." parts, through real folders, and never through a
// symbolic link (refused as access denied); reading follows links. Reads and writes are positioned and loop until the
// whole count is moved.
#include "platform/dos_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

int dos_error = 0;
int (*dos_fault_hook)(int handle, int is_sync, long offset, long count) = nullptr;

static int dos_code_of(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return DOS_ENOENT;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ELOOP:
      return DOS_EACCES;
    case EEXIST:
    case ENOTEMPTY:
      return DOS_EEXIST;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return DOS_ENOSPC;
    case EAGAIN:
      return DOS_EBUSY;
    case ENAMETOOLONG:
    case EINVAL:
      return DOS_EINVAL;
    default:
      return DOS_EIO;
  }
}

static int fail_errno() {
  dos_error = dos_code_of(errno);
  return -1;
}

static bool same_letters(const char* a, const char* b) {
  for (;; ++a, ++b) {
    unsigned char ca = (unsigned char)*a, cb = (unsigned char)*b;
    if (ca >= 'a' && ca <= 'z') ca = (unsigned char)(ca - 32);
    if (cb >= 'a' && cb <= 'z') cb = (unsigned char)(cb - 32);
    if (ca != cb) return false;
    if (ca == 0) return true;
  }
}

// Appends one component to path (length len), replacing it by the spelling of
// an existing entry of the folder when the letters match in another case.
static bool append_component(char* path, int size, int* len, const char* comp, int comp_len) {
  char want[256];
  if (comp_len >= (int)sizeof want) return false;
  memcpy(want, comp, (size_t)comp_len);
  want[comp_len] = 0;
  int base = *len;
  bool need_slash = base > 0 && path[base - 1] != '/';
  int extra = (need_slash ? 1 : 0) + comp_len;
  if (base + extra >= size) return false;
  if (need_slash) path[base++] = '/';
  memcpy(path + base, want, (size_t)comp_len + 1);
  struct stat st;
  bool dots = strcmp(want, ".") == 0 || strcmp(want, "..") == 0;
  if (dots || lstat(path, &st) == 0) {
    *len = base + comp_len;
    return true;
  }
  path[base] = 0;
  DIR* dir = opendir(base == 0 ? "." : path);
  char best[256] = "";
  if (dir) {
    while (struct dirent* ent = readdir(dir)) {
      if (!same_letters(ent->d_name, want)) continue;
      if (best[0] == 0 || strcmp(ent->d_name, best) < 0) snprintf(best, sizeof best, "%s", ent->d_name);
    }
    closedir(dir);
  }
  memcpy(path + base, best[0] ? best : want, (size_t)comp_len + 1);
  *len = base + comp_len;
  return true;
}

int dos_resolve(const char* name, char* path, int size) {
  if (!name || !path || size < 2) {
    dos_error = DOS_EINVAL;
    return -1;
  }
  int len = 0;
  path[0] = 0;
  const char* p = name;
  if (*p == '\\' || *p == '/') {
    path[len++] = '/';
    path[len] = 0;
    while (*p == '\\' || *p == '/') ++p;
  }
  while (*p) {
    const char* start = p;
    while (*p && *p != '\\' && *p != '/') ++p;
    if (p > start && !append_component(path, size, &len, start, (int)(p - start))) {
      dos_error = DOS_EINVAL;
      return -1;
    }
    while (*p == '\\' || *p == '/') ++p;
  }
  if (len == 0) {
    dos_error = DOS_ENOENT;
    return -1;
  }
  return 0;
}

static bool resolve_or_fail(const char* name, char* path, int size) {
  return dos_resolve(name, path, size) == 0;
}

static int refuse() {
  dos_error = DOS_EACCES;
  return -1;
}

// A place the programs may create, write, truncate or delete a file in: a
// name relative to the working folder, without "." or ".." parts, whose
// folders on the way are real folders, not symbolic links. The last part
// is checked by each call (opened without following a link, a link never
// deleted or renamed). Resolves name into path; false (13) for any other
// place.
static bool resolve_for_change(const char* name, char* path, int size) {
  if (!name || name[0] == '\\' || name[0] == '/') return refuse() == 0;
  if (!resolve_or_fail(name, path, size)) return false;
  for (char* p = path;;) {
    char* slash = std::strchr(p, '/');
    size_t len = slash ? (size_t)(slash - p) : std::strlen(p);
    if ((len == 1 && p[0] == '.') || (len == 2 && p[0] == '.' && p[1] == '.')) return refuse() == 0;
    if (!slash) return true;
    *slash = 0;
    struct stat st;
    int found = lstat(path, &st);
    bool missing = found != 0 && errno == ENOENT;
    bool real_folder = found == 0 && S_ISDIR(st.st_mode);
    *slash = '/';
    if (missing) {
      dos_error = DOS_ENOENT;
      return false;
    }
    if (!real_folder) return refuse() == 0;
    p = slash + 1;
  }
}

// The last part of a place to change: anything but a symbolic link.
static bool not_a_link(const char* path) {
  struct stat st;
  return lstat(path, &st) != 0 || !S_ISLNK(st.st_mode);
}

// Opens without waiting (a FIFO or a device never holds the open up) and
// keeps the handle only for a regular file; anything else is refused as
// access denied. The handle then blocks as usual (of the status flags the
// open sets only O_APPEND stays). *size (when asked) is the file's size.
static int open_regular(const char* path, int flags, long* size) {
  int fd = open(path, flags | O_NONBLOCK, 0666);
  if (fd < 0) return fail_errno();
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    dos_error = DOS_EACCES;
    return -1;
  }
  fcntl(fd, F_SETFL, flags & O_APPEND);
  if (size) *size = (long)st.st_size;
  return fd;
}

// A name of the working folder itself: one part, neither "." nor "..".
static bool plain_name(const char* name) {
  return name && name[0] && !std::strpbrk(name, "\\/") && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

int dos_open(const char* name, int mode, long* size) {
  char path[1024];
  int flags = O_CLOEXEC;
  if (mode == DOS_READ) flags |= O_RDONLY;
  else if (mode == DOS_READWRITE) flags |= O_RDWR | O_NOFOLLOW;
  else if (mode == DOS_TRUNCATE) flags |= O_RDWR | O_CREAT | O_NOFOLLOW;
  else {
    dos_error = DOS_EINVAL;
    return -1;
  }
  // A plain name spelt as the file is named opens at once: the lookup
  // would find that exact spelling first. Any other spelling is looked up.
  if (mode != DOS_TRUNCATE && plain_name(name)) {
    int fd = open_regular(name, flags, size);
    if (fd >= 0 || dos_error != DOS_ENOENT) return fd;
  }
  if (mode == DOS_READ ? !resolve_or_fail(name, path, sizeof path) : !resolve_for_change(name, path, sizeof path))
    return -1;
  int fd = open_regular(path, flags, size);
  if (fd >= 0 && mode == DOS_TRUNCATE) {
    if (ftruncate(fd, 0) != 0) {
      fail_errno();
      close(fd);
      return -1;
    }
    if (size) *size = 0;
  }
  return fd;
}

int dos_create_new(const char* name, long* size) {
  char path[1024];
  if (!resolve_for_change(name, path, sizeof path)) return -1;
  return open_regular(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, size);
}

int dos_close(int handle) {
  if (close(handle) != 0) return fail_errno();
  return 0;
}

long dos_read_at(int handle, long offset, void* buf, long count) {
  long done = 0;
  while (done < count) {
    ssize_t n = pread(handle, (char*)buf + done, (size_t)(count - done), (off_t)(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail_errno();
    }
    if (n == 0) break;
    done += n;
  }
  return done;
}

// Writes the first limit bytes of the pieces, as many system calls as it
// takes: the bytes written, or -1 when nothing could be.
static long write_first(int handle, long offset, const DosPiece* pieces, int count, long limit) {
  constexpr int BATCH = 64;
  long done = 0;
  int piece = 0;
  long into = 0;   // bytes of pieces[piece] already written
  while (done < limit && piece < count) {
    struct iovec iov[BATCH];
    int n = 0;
    long want = 0;
    for (int p = piece; p < count && n < BATCH && done + want < limit; ++p) {
      long skip = p == piece ? into : 0;
      long len = pieces[p].length - skip;
      if (len > limit - done - want) len = limit - done - want;
      if (len <= 0) continue;
      iov[n].iov_base = (char*)pieces[p].data + skip;
      iov[n].iov_len = (size_t)len;
      want += len;
      ++n;
    }
    if (n == 0) break;
    ssize_t w = pwritev(handle, iov, n, (off_t)(offset + done));
    if (w < 0) {
      if (errno == EINTR) continue;
      if (done == 0) return fail_errno();
      dos_error = dos_code_of(errno);
      return done;
    }
    if (w == 0) {
      dos_error = DOS_ENOSPC;
      return done;
    }
    done += w;
    long left = into + w;   // bytes written from the start of pieces[piece] on
    while (piece < count && left >= pieces[piece].length) left -= pieces[piece++].length;
    into = left;
  }
  return done;
}

long dos_write_pieces_at(int handle, long offset, const DosPiece* pieces, int count) {
  long total = 0;
  for (int i = 0; i < count; ++i) total += pieces[i].length;
  int fault = dos_fault_hook ? dos_fault_hook(handle, 0, offset, total) : 0;
  switch (fault) {
    case 0:
      return write_first(handle, offset, pieces, count, total);
    case DOS_FAULT_FULL:
      dos_error = DOS_ENOSPC;
      return -1;
    case DOS_FAULT_SHORT: {
      long n = write_first(handle, offset, pieces, count, total / 2);
      if (n >= 0) dos_error = DOS_ENOSPC;
      return n;
    }
    case DOS_FAULT_LOST:
      return total;
    case DOS_FAULT_TORN:
      if (write_first(handle, offset, pieces, count, total < 512 ? total : 512) < 0) return -1;
      return total;
    default:
      dos_error = DOS_EIO;
      return -1;
  }
}

long dos_write_at(int handle, long offset, const void* buf, long count) {
  DosPiece one{buf, count};
  return dos_write_pieces_at(handle, offset, &one, 1);
}

int dos_sync(int handle) {
  int fault = dos_fault_hook ? dos_fault_hook(handle, 1, 0, 0) : 0;
  if (fault == DOS_FAULT_LOST || fault == DOS_FAULT_TORN) return 0;
  if (fault == DOS_FAULT_FULL) {
    dos_error = DOS_ENOSPC;
    return -1;
  }
  if (fault != 0) {
    dos_error = DOS_EIO;
    return -1;
  }
  if (fdatasync(handle) != 0) return fail_errno();
  return 0;
}

long dos_size(int handle) {
  struct stat st;
  if (fstat(handle, &st) != 0) return fail_errno();
  return (long)st.st_size;
}

int dos_truncate(int handle, long size) {
  while (ftruncate(handle, (off_t)size) != 0) {
    if (errno != EINTR) return fail_errno();
  }
  return 0;
}

int dos_lock(int handle, int kind) {
  struct flock fl;
  memset(&fl, 0, sizeof fl);
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 0;
  if (kind == DOS_LOCK_NONE) fl.l_type = F_UNLCK;
  else if (kind == DOS_LOCK_SHARED) fl.l_type = F_RDLCK;
  else if (kind == DOS_LOCK_EXCLUSIVE) fl.l_type = F_WRLCK;
  else {
    dos_error = DOS_EINVAL;
    return -1;
  }
  while (fcntl(handle, F_OFD_SETLK, &fl) != 0) {
    if (errno == EINTR) continue;
    if (errno == EACCES || errno == EAGAIN) {
      dos_error = DOS_EBUSY;
      return -1;
    }
    return fail_errno();
  }
  return 0;
}

int dos_exists(const char* name) {
  char path[1024];
  if (!resolve_or_fail(name, path, sizeof path)) return 0;
  struct stat st;
  return stat(path, &st) == 0 ? 1 : 0;
}

int dos_delete(const char* name) {
  char path[1024];
  if (!resolve_for_change(name, path, sizeof path)) return -1;
  if (!not_a_link(path)) return refuse();
  if (unlink(path) != 0) return fail_errno();
  return 0;
}

int dos_rename(const char* from, const char* to) {
  char src[1024], dst[1024];
  if (!resolve_for_change(from, src, sizeof src) || !resolve_for_change(to, dst, sizeof dst)) return -1;
  struct stat st;
  if (lstat(src, &st) != 0) return fail_errno();
  if (S_ISLNK(st.st_mode)) return refuse();
  // A target that exists is refused, unless it is the source itself under
  // another spelling of its letters (a change of case only).
  struct stat dt;
  if (lstat(dst, &dt) == 0 && !(dt.st_dev == st.st_dev && dt.st_ino == st.st_ino)) {
    dos_error = DOS_EEXIST;
    return -1;
  }
  // The new name keeps the caller's spelling of its last component; the
  // resolved path differs from it only in the case of those letters.
  const char* leaf = to + strlen(to);
  while (leaf > to && leaf[-1] != '\\' && leaf[-1] != '/') --leaf;
  size_t leaf_len = strlen(leaf), dst_len = strlen(dst);
  if (leaf_len > 0 && leaf_len <= dst_len) memcpy(dst + dst_len - leaf_len, leaf, leaf_len);
  if (rename(src, dst) != 0) return fail_errno();
  return 0;
}

int dos_make_dir(const char* name) {
  char path[1024];
  if (!resolve_for_change(name, path, sizeof path)) return -1;
  if (mkdir(path, 0777) != 0) return fail_errno();
  return 0;
}

int dos_remove_dir(const char* name) {
  char path[1024];
  if (!resolve_for_change(name, path, sizeof path)) return -1;
  if (rmdir(path) != 0) return fail_errno();
  return 0;
}

FILE* dos_fopen(const char* name, const char* mode) {
  char path[1024];
  if (!mode || (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a')) {
    dos_error = DOS_EINVAL;
    return nullptr;
  }
  bool plus = std::strchr(mode, '+') != nullptr;
  int flags = O_CLOEXEC;
  if (mode[0] == 'r') flags |= plus ? O_RDWR | O_NOFOLLOW : O_RDONLY;
  else flags |= (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_NOFOLLOW | (mode[0] == 'a' ? O_APPEND : 0);
  bool change = flags & O_NOFOLLOW;
  if (change ? !resolve_for_change(name, path, sizeof path) : !resolve_or_fail(name, path, sizeof path))
    return nullptr;
  int fd = open_regular(path, flags, nullptr);
  if (fd < 0) return nullptr;
  if (mode[0] == 'w' && ftruncate(fd, 0) != 0) {
    fail_errno();
    close(fd);
    return nullptr;
  }
  FILE* f = fdopen(fd, mode);
  if (!f) {
    fail_errno();
    close(fd);
  }
  return f;
}
