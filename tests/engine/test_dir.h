// A fresh temporary directory that is the current directory for one test.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Makes a new temporary directory current for the whole process and, when destroyed, returns to
// the old one and deletes it.
struct TestDir {
  std::filesystem::path old_dir;
  std::filesystem::path dir;
  TestDir() {
    old_dir = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "torva_engine_XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    dir = tmpl;
    std::filesystem::current_path(dir);
  }
  ~TestDir() {
    // Leaves the directory before removing it; the error_code overload reports failure without
    // throwing from the destructor.
    std::filesystem::current_path(old_dir);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  TestDir(const TestDir&) = delete;
  TestDir& operator=(const TestDir&) = delete;
};
