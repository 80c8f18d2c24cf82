// The help file's source: the data tool reads its blocks into records (line
// codes and texts in order, unused lines empty) and refuses a source with a
// wrong line without making any file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/data_tool.h"
#include "tests/common/run_dir.h"
#include "tests/common/scratch_cwd.h"

namespace {

namespace fs = std::filesystem;

// Each test writes its source text to help.txt in a scratch directory, has read_help_source turn
// it into records, and where a file is wanted passes those records to make_help_file. That call
// takes no path and its results are looked for in the scratch directory, so the tests rely on the
// fixture having made it the current one. Reading returns 0 for an accepted source and -1 for a
// refused one.
class HelpSource : public torva_test::ScratchCwdTest {
 protected:
  HelpSource() : ScratchCwdTest("torva_help_source") {}
  int read(const std::string& text, std::vector<HelpRecord>* records) {
    torva_test::write_file(dir / "help.txt", text);
    return read_help_source((dir / "help.txt").c_str(), records);
  }
};

TEST_F(HelpSource, BlocksBecomeRecords) {
  std::vector<HelpRecord> records;
  ASSERT_EQ(read("# a comment\n@006 the calendar menu\n100 Heading\r\n\n000\n2w1 F10 - Help\n900\n@007\n900\n",
                 &records),
            0);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_STREQ(records[0].key, "006");
  // The explicit length 4 brings the terminating zero into the comparison; a plain literal would
  // stop after the three digits.
  EXPECT_EQ(std::string(records[0].codes[0], 4), std::string("100\0", 4));
  EXPECT_STREQ(records[0].texts[0], "Heading");
  EXPECT_STREQ(records[0].texts[1], "");
  EXPECT_EQ(std::string(records[0].codes[2], 3), "2w1");
  EXPECT_STREQ(records[0].texts[2], "F10 - Help");
  EXPECT_EQ(records[0].codes[4][0], '\0');
  EXPECT_STREQ(records[1].key, "007");
}

TEST_F(HelpSource, AWrongLineMakesNoFile) {
  const std::string thirty_one = [] {
    std::string s = "@001\n";
    for (int i = 0; i < 31; ++i) s += "000 line\n";
    return s;
  }();
  // In order: a line before any id, a two-digit id, a letter in an id, an id used twice, a
  // two-character code, no blank after the code, an 81-character text, and 31 lines in one block.
  for (const std::string& source : {std::string("000 before any id\n@001\n900\n"), std::string("@01\n900\n"),
                                    std::string("@0a1\n900\n"), std::string("@001\n900\n@001\n900\n"),
                                    std::string("@001\n00 short code\n"), std::string("@001\n0000text\n"),
                                    "@001\n000 " + std::string(81, 'x') + "\n", thirty_one}) {
    SCOPED_TRACE(source.substr(0, 40));
    std::vector<HelpRecord> records;
    EXPECT_EQ(read(source, &records), -1);
  }
  EXPECT_FALSE(fs::exists(dir / "TRVHELP.TDB"));
}

TEST_F(HelpSource, TheFileIsMadeOnceAndLeftAsItIs) {
  std::vector<HelpRecord> records;
  ASSERT_EQ(read("@006\n000 text\n900\n", &records), 0);
  ASSERT_EQ(make_help_file(records), 0);
  const std::string made = torva_test::slurp(dir / "TRVHELP.TDB");
  EXPECT_FALSE(made.empty());
  // The record now says "Text" where the file has "text", so a second call that rewrote the file
  // would change its bytes and be noticed.
  records[0].texts[0][0] = 'T';
  ASSERT_EQ(make_help_file(records), 0);
  EXPECT_EQ(torva_test::slurp(dir / "TRVHELP.TDB"), made);
}

// The committed help file is the one its committed source makes.
TEST_F(HelpSource, TheDeliveredFileIsMadeFromItsSource) {
  const fs::path data = fs::path(TORVA_SOURCE_DIR) / "data";
  std::vector<HelpRecord> records;
  ASSERT_EQ(read_help_source((data / "help_texts.txt").c_str(), &records), 0);
  ASSERT_EQ(make_help_file(records), 0);
  for (const char* name : {"TRVHELP.TDB", "TRVHELP.TDX"}) {
    SCOPED_TRACE(name);
    const std::string made = torva_test::slurp(dir / name);
    // slurp gives an empty string for an unreadable file, so without this check two missing files
    // would compare as equal.
    EXPECT_FALSE(made.empty());
    EXPECT_TRUE(made == torva_test::slurp(data / name)) << "remake data/" << name << " from data/help_texts.txt";
  }
}

}  // namespace
