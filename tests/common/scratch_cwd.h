// A test that works in a fresh scratch directory made its current
// directory; the old one comes back and the scratch directory is removed
// when the test ends.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/common/run_dir.h"

namespace torva_test {

class ScratchCwdTest : public ::testing::Test {
 protected:
  explicit ScratchCwdTest(const char* prefix) : prefix_(prefix) {}

  fs::path dir, old_dir;

  void SetUp() override {
    dir = make_scratch_dir(prefix_);
    ASSERT_FALSE(dir.empty());
    old_dir = fs::current_path();
    fs::current_path(dir);
  }
  void TearDown() override {
    fs::current_path(old_dir);
    fs::remove_all(dir);
  }

 private:
  const char* prefix_;
};

}  // namespace torva_test
