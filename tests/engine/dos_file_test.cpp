// The DOS-like file calls: case-insensitive lookup, exclusive create, locks
// between open file descriptions, positioned I/O and the fault hook; changes
// only inside the working folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/dos_file.h"
#include "tests/engine/test_dir.h"

namespace fs = std::filesystem;

// The file is created through the exact folder names and then reached through other spellings,
// with either kind of slash. dos_resolve must give back the names as they stand on disk, joined
// with forward slashes.
TEST(DosFile, LookupIgnoresCaseOfEveryComponent) {
  TestDir dir;
  fs::create_directories("Data/Sub");
  int fd = dos_create_new("Data\\Sub\\CALENDAR.TDB");
  ASSERT_GE(fd, 0);
  ASSERT_EQ(dos_write_at(fd, 0, "abc", 3), 3);
  dos_close(fd);

  const char* spellings[] = {"data\\sub\\calendar.tdb", "DATA\\SUB\\Calendar.Tdb", "data/SUB/calendar.TDB"};
  for (const char* name : spellings) {
    EXPECT_EQ(dos_exists(name), 1) << name;
    char path[256];
    ASSERT_EQ(dos_resolve(name, path, sizeof path), 0);
    EXPECT_STREQ(path, "Data/Sub/CALENDAR.TDB") << name;
    int h = dos_open(name, DOS_READ);
    ASSERT_GE(h, 0) << name;
    char buf[4] = {};
    // Asking for 10 bytes of a 3-byte file gives the short count 3, not an error; the zeroed
    // fourth byte of buf ends the string.
    EXPECT_EQ(dos_read_at(h, 0, buf, 10), 3);
    EXPECT_STREQ(buf, "abc");
    dos_close(h);
  }
  EXPECT_EQ(dos_exists("data\\other.tdb"), 0);
  EXPECT_EQ(dos_open("data\\other.tdb", DOS_READ), -1);
  EXPECT_EQ(dos_error, DOS_ENOENT);
}

TEST(DosFile, ExclusiveCreateFailsForAnyCase) {
  TestDir dir;
  int fd = dos_create_new("calendar.tdb");
  ASSERT_GE(fd, 0);
  dos_close(fd);
  for (const char* name : {"calendar.tdb", "CALENDAR.TDB", "Calendar.tdb"}) {
    // Cleared so that DOS_EEXIST must come from this call and not from the pass before.
    dos_error = 0;
    EXPECT_EQ(dos_create_new(name), -1) << name;
    EXPECT_EQ(dos_error, DOS_EEXIST) << name;
  }
  // Where the file system ignores case, both names exist but are one file, which equivalent
  // accepts. Where case counts, a second file under the upper-case name would make this fail.
  EXPECT_FALSE(fs::exists("CALENDAR.TDB") && !fs::equivalent("CALENDAR.TDB", "calendar.tdb"));
}

TEST(DosFile, DeleteRenameAndFoldersFindAnyCase) {
  TestDir dir;
  dos_close(dos_create_new("CALTMP.TDB"));
  EXPECT_EQ(dos_delete("caltmp.tdb"), 0);
  EXPECT_FALSE(fs::exists("CALTMP.TDB"));
  EXPECT_EQ(dos_delete("caltmp.tdb"), -1);
  EXPECT_EQ(dos_error, DOS_ENOENT);

  ASSERT_EQ(dos_make_dir("VIDEOBUF"), 0);
  EXPECT_EQ(dos_make_dir("videobuf"), -1);
  EXPECT_EQ(dos_error, DOS_EEXIST);
  dos_close(dos_create_new("videobuf\\AAAAAAAA"));
  EXPECT_TRUE(fs::exists("VIDEOBUF/AAAAAAAA"));
  // A folder that still holds a file must stay; the same call succeeds once the file is deleted.
  EXPECT_EQ(dos_remove_dir("videobuf"), -1);
  EXPECT_EQ(dos_delete("VideoBuf\\aaaaaaaa"), 0);
  EXPECT_EQ(dos_remove_dir("videobuf"), 0);
  EXPECT_FALSE(fs::exists("VIDEOBUF"));

  dos_close(dos_create_new("ONE.TDB"));
  dos_close(dos_create_new("TWO.TDB"));
  // Renaming must not replace an existing file, and the clash is found although the target is
  // spelled in another case.
  EXPECT_EQ(dos_rename("one.tdb", "two.tdb"), -1);
  EXPECT_EQ(dos_error, DOS_EEXIST);
  EXPECT_EQ(dos_rename("one.tdb", "Three.tdb"), 0);
  EXPECT_TRUE(fs::exists("Three.tdb"));
  // Here the target differs from the source in case alone, so a lookup that ignores case finds the
  // source itself; that must not count as a clash.
  EXPECT_EQ(dos_rename("three.tdb", "THREE.TDB"), 0);
  EXPECT_TRUE(fs::exists("THREE.TDB"));

  FILE* f = dos_fopen("two.tdb", "rb");
  ASSERT_NE(f, nullptr);
  fclose(f);
  EXPECT_EQ(dos_fopen("four.tdb", "rb"), nullptr);
}

TEST(DosFile, LocksConflictBetweenOpenFilesAndNeverWait) {
  TestDir dir;
  dos_close(dos_create_new("LOCK.TDB"));
  // Two separate opens of one file within one process: the locks must belong to the open file, as
  // locks held per process would not conflict here. The test has one thread, so a call that waited
  // would hang it.
  int a = dos_open("lock.tdb", DOS_READWRITE);
  int b = dos_open("LOCK.TDB", DOS_READWRITE);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_EQ(dos_lock(a, DOS_LOCK_SHARED), 0);
  EXPECT_EQ(dos_lock(b, DOS_LOCK_SHARED), 0);
  // b cannot go from shared to exclusive while a still holds its shared lock; it can as soon as a
  // lets go.
  EXPECT_EQ(dos_lock(b, DOS_LOCK_EXCLUSIVE), -1);
  EXPECT_EQ(dos_error, DOS_EBUSY);
  EXPECT_EQ(dos_lock(a, DOS_LOCK_NONE), 0);
  EXPECT_EQ(dos_lock(b, DOS_LOCK_EXCLUSIVE), 0);
  EXPECT_EQ(dos_lock(a, DOS_LOCK_SHARED), -1);
  EXPECT_EQ(dos_error, DOS_EBUSY);
  // Closing releases the exclusive lock without an explicit unlock, so a can take it next.
  dos_close(b);
  EXPECT_EQ(dos_lock(a, DOS_LOCK_EXCLUSIVE), 0);
  dos_close(a);
}

static int fault_kind;
// Syncs pass with 0, meaning no fault; other calls get the kind that the running case has put in
// fault_kind.
static int fault_hook(int, int is_sync, long, long) { return is_sync ? 0 : fault_kind; }

TEST(DosFile, FaultHookShapesWrites) {
  TestDir dir;
  int fd = dos_open("F.TDB", DOS_TRUNCATE);
  ASSERT_GE(fd, 0);
  char data[1024];
  memset(data, 'x', sizeof data);
  struct Case {
    int fault;
    long result;
    int error;
    long size_after;
  };
  // Each case writes 1024 bytes to an emptied file. The lost and torn faults report full success
  // while 0 or 512 bytes arrive, so just the size afterwards gives them away. The last row,
  // without a fault, shows that the hook itself changes nothing.
  const Case cases[] = {
      {DOS_FAULT_ERROR, -1, DOS_EIO, 0},
      {DOS_FAULT_FULL, -1, DOS_ENOSPC, 0},
      {DOS_FAULT_SHORT, 512, DOS_ENOSPC, 512},
      {DOS_FAULT_LOST, 1024, 0, 0},
      {DOS_FAULT_TORN, 1024, 0, 512},
      {0, 1024, 0, 1024},
  };
  dos_fault_hook = fault_hook;
  for (const Case& c : cases) {
    // Truncating again gives each case an empty file, so size_after counts this write alone.
    int h = dos_open("F.TDB", DOS_TRUNCATE);
    fault_kind = c.fault;
    dos_error = 0;
    EXPECT_EQ(dos_write_at(h, 0, data, sizeof data), c.result) << c.fault;
    EXPECT_EQ(dos_error, c.error) << c.fault;
    EXPECT_EQ(dos_size(h), c.size_after) << c.fault;
    dos_close(h);
  }
  // The hook is global and would reach into later tests. The loop above uses EXPECT, not ASSERT,
  // so a failed case does not skip this line.
  dos_fault_hook = nullptr;
  dos_close(fd);
}

// Changes happen only to regular files inside the working folder, never
// through a symbolic link, and no open waits on a FIFO; reading follows links.
TEST(DosFile, ChangesStayInsideTheWorkingFolder) {
  TestDir dir;
  TestDir outside_dir;   // made second: the current folder is now this one
  fs::path outside = fs::current_path();
  fs::current_path(dir.dir);
  // The temporary stream closes at the end of the statement, so the text is in the file before any
  // case runs.
  std::ofstream(outside / "target.txt") << "outside";
  fs::create_directory("REAL");
  fs::create_directory_symlink(outside, "LINKDIR");
  fs::create_symlink(outside / "target.txt", "LINK.TXT");
  // Nothing ever opens the other end of this FIFO, so an open that waited for a partner would hang
  // the test.
  ASSERT_EQ(mkfifo("PIPE.TDB", 0600), 0);
  fs::create_directory("FOLDER.TDB");
  std::string up = "..\\" + outside.filename().string() + "\\target.txt";
  std::string absolute = outside.string() + "/target.txt";

  struct Case {
    const char* what;
    // True when the call was refused. std::function is needed because some cases capture the local
    // paths up and absolute.
    std::function<bool()> refused;
  };
  const Case cases[] = {
      {"update through a link", [] { return dos_open("LINK.TXT", DOS_READWRITE) < 0; }},
      {"truncate through a link", [] { return dos_open("link.txt", DOS_TRUNCATE) < 0; }},
      {"write stream through a link", [] { return dos_fopen("LINK.TXT", "w") == nullptr; }},
      {"append stream through a link", [] { return dos_fopen("LINK.TXT", "a") == nullptr; }},
      {"delete a link", [] { return dos_delete("LINK.TXT") != 0; }},
      {"rename a link", [] { return dos_rename("LINK.TXT", "OTHER.TXT") != 0; }},
      {"create in a linked folder", [] { return dos_create_new("LINKDIR\\NEW.TDB") < 0; }},
      {"delete in a linked folder", [] { return dos_delete("LINKDIR\\target.txt") != 0; }},
      {"write with ..", [&] { return dos_fopen(up.c_str(), "w") == nullptr; }},
      {"delete with ..", [&] { return dos_delete(up.c_str()) != 0; }},
      {"absolute write", [&] { return dos_open(absolute.c_str(), DOS_READWRITE) < 0; }},
      {"absolute delete", [&] { return dos_delete(absolute.c_str()) != 0; }},
      {"FIFO read", [] { return dos_open("PIPE.TDB", DOS_READ) < 0; }},
      {"FIFO update", [] { return dos_open("PIPE.TDB", DOS_READWRITE) < 0; }},
      {"FIFO stream", [] { return dos_fopen("PIPE.TDB", "rb") == nullptr; }},
      {"folder read", [] { return dos_open("FOLDER.TDB", DOS_READ) < 0; }},
  };
  // A refusal must come with DOS_EACCES: failing for another reason, such as a name not found,
  // does not pass.
  for (const Case& c : cases) {
    dos_error = 0;
    EXPECT_TRUE(c.refused()) << c.what;
    EXPECT_EQ(dos_error, DOS_EACCES) << c.what;
  }
  // The link must still be there under its own name with its old target, so it was neither
  // deleted, renamed nor replaced by a file.
  EXPECT_EQ(fs::read_symlink("LINK.TXT"), outside / "target.txt");
  EXPECT_EQ(fs::directory_iterator(outside)->path().filename(), "target.txt");
  std::ifstream in(outside / "target.txt");
  std::string text;
  in >> text;
  // The old text shows that no refused call had truncated or overwritten the target before it
  // failed.
  EXPECT_EQ(text, "outside");

  // Inside the folder and its real subfolders everything works; reading
  // follows the link.
  int h = dos_create_new("REAL\\NEW.TDB");
  EXPECT_GE(h, 0);
  dos_close(h);
  EXPECT_EQ(dos_delete("real\\new.tdb"), 0);
  h = dos_open("LINK.TXT", DOS_READ);
  ASSERT_GE(h, 0);
  char buf[8] = {};
  // Seven bytes are the whole of "outside"; the eighth, still zero, ends the string.
  EXPECT_EQ(dos_read_at(h, 0, buf, 7), 7);
  EXPECT_STREQ(buf, "outside");
  dos_close(h);
}
