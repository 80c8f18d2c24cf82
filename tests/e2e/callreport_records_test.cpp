// The keys of new call reports and the picks of stored ones end to end:
// the sequence numbers of a day ("01", "02", "01" again once it is free),
// and which report a letter, a capital or a click opens in a group; a
// replace or a delete that cannot open or write the file.
#include "tests/e2e/callreport_run.h"

namespace callreport_e2e {
namespace {

const char* const NAME = "ACME TOOL CO";
// 12-17-96 in the date menu (day serial 1083), a participant, saved.
const std::string NEW_REPORT = "key C\nkey L\nkey 1\nkey 7\ntype Al\nkey F2\n";

std::vector<std::string> stored_keys(const CallReportDir& d) {
  std::vector<std::string> keys;
  for (const std::string& r : d.stored()) keys.push_back(text_at(r, AT_KEY));
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST(CallReportRecords, ADayGivesItsReportsTheFirstFreeNumber) {
  CallReportDir d;
  ASSERT_EQ(d.new_report(NAME, NEW_REPORT), 0);
  EXPECT_TRUE(d.shown("Creating"));
  ASSERT_EQ(d.new_report(NAME, NEW_REPORT), 0);
  EXPECT_FALSE(d.shown("Creating"));
  // A customer whose name starts the same keeps numbers of its own.
  ASSERT_EQ(d.new_report("ACME TOOL", NEW_REPORT), 0);
  EXPECT_EQ(stored_keys(d), (std::vector<std::string>{report_key(NAME, "1083", "01"), report_key(NAME, "1083", "02"),
                                                      report_key("ACME TOOL", "1083", "01")}));
  ASSERT_EQ(d.edit(NAME, "key a\nkey F1\nkey Y\n"), 0);
  ASSERT_EQ(d.new_report(NAME, NEW_REPORT), 0);
  EXPECT_EQ(stored_keys(d), (std::vector<std::string>{report_key(NAME, "1083", "01"), report_key(NAME, "1083", "02"),
                                                      report_key("ACME TOOL", "1083", "01")}));
}

TEST(CallReportRecords, APickOpensTheReportAtItsPlace) {
  CallReportDir d;
  std::vector<Report> reports;
  // Twenty reports, two of each day: participant "Pn" is the n-th in key
  // order.
  for (int n = 1; n <= 20; ++n) {
    char date[9], serial[5], sequence[3], who[4];
    std::snprintf(date, sizeof date, "01-%02d-97", (n + 1) / 2);
    std::snprintf(serial, sizeof serial, "%04d", 1097 + (n + 1) / 2);
    std::snprintf(sequence, sizeof sequence, "%02d", 2 - n % 2);
    std::snprintf(who, sizeof who, "P%d", n);
    reports.push_back({report_key(NAME, serial, sequence), serial, date, {who}, {}, {}, "", {}, {}});
  }
  reports.push_back({report_key("ACME", "1098", "01"), "1098", "01-01-97", {"Other"}, {}, {}, "", {}, {}});
  d.seed(reports);
  struct Case {
    const char* steps;
    const char* opened;
  };
  const Case cases[] = {
      {"key b\n", "P2"},            {"key B\n", "P2"},
      {"click 340 130\n", "P4"},    {"click 100 232\n", "P15"},
      {"key F6\nkey b\n", "P18"},   {"key F6\nclick 100 113\n", "P17"},
      {"key F6\nkey e\n", nullptr},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(d.edit(NAME, std::string(c.steps) + "key ESC\nkey ESC\n"), 0) << c.steps;
    if (c.opened == nullptr) {
      EXPECT_TRUE(d.shown("Select an Entry with")) << c.steps;
      continue;
    }
    EXPECT_TRUE(d.shown(c.opened)) << c.steps;
    EXPECT_FALSE(d.shown("Other")) << c.steps;
  }
}

// The customer's one report, stored after twelve other customers' ones:
// its block is the last of the data file, which is larger than the index
// and the logs of a run.
const Report OWN = {report_key(NAME, "1083", "01"), "1083", "12-17-96", {"Al"}, {"Buyer"}, {}, "", {}, {}};

void seed_others_then_own(CallReportDir& d) {
  std::vector<Report> reports;
  for (int n = 1; n <= 12; ++n) {
    char other[16];
    std::snprintf(other, sizeof other, "OTHER %02d", n);
    reports.push_back({report_key(other, "1083", "01"), "1083", "12-17-96", {"Zed"}, {}, {}, "", {}, {}});
  }
  reports.push_back(OWN);
  d.seed(reports);
}

// A second report under the customer's key, as a file written elsewhere
// may hold: stored through a key field without the unique check.
void store_twin(CallReportDir& d) {
  const fs::path back = fs::current_path();
  fs::current_path(d.dir);
  FieldDef loose[CALL_FIELD_COUNT];
  std::memcpy(loose, CALL_REPORT_FIELDS, sizeof loose);
  loose[0].flags = FIELD_KEY;
  KeyedDb* db = kdb_open(CALL_REPORT_FILE, "r+", CALL_FIELD_COUNT, loose);
  ASSERT_NE(db, nullptr);
  ASSERT_EQ(kdb_lock(db, LOCK_WRITE_ALT), 0);
  Report twin = OWN;
  twin.participants = {"Twin"};
  EXPECT_EQ(kdb_insert(db, report_bytes(twin).data()), 0);
  kdb_close(db);
  fs::current_path(back);
}

std::vector<std::string> stored_participants(const CallReportDir& d) {
  std::vector<std::string> names;
  for (const std::string& r : d.stored()) names.push_back(text_at(r, AT_PARTICIPANTS));
  std::sort(names.begin(), names.end());
  return names;
}

// A replace whose insert fails after the delete: "Error Inserting" in every
// case, never the plain end of a save. An insert refused before it wrote
// anything (another report holds the key) leaves both reports as they were;
// a write refused in the change's last step (the data file may not reach
// past where the report's block starts) still gives the box.
TEST(CallReportRecords, AReplaceWhoseInsertFailsGivesTheBoxAndKeepsWhatItCan) {
  struct Case {
    const char* what;
    bool twin, file_cut;
  };
  const Case cases[] = {
      {"another report under the key", true, false},
      {"the last write refused", false, true},
  };
  for (const Case& c : cases) {
    CallReportDir d;
    seed_others_then_own(d);
    if (c.twin) store_twin(d);
    const std::vector<std::string> before = stored_participants(d);
    if (c.file_cut) d.limits.file_size = static_cast<long>(d.read(CALL_REPORT_FILE).size() - 1078);
    ASSERT_EQ(d.edit(NAME, "key a\ntype Bo\nkey F2\nkey ENTER\nkey ENTER\n"), 0) << c.what;
    EXPECT_TRUE(d.shown("AlBo")) << c.what;
    EXPECT_TRUE(d.error_box("Inserting")) << c.what;
    if (c.twin) {
      EXPECT_TRUE(d.shown("is already")) << c.what;
      EXPECT_EQ(stored_participants(d), before) << c.what;
    }
  }
}

// The report file turns unwritable after the report was picked (a symbolic
// link reads, but no change goes through one): the edit's save and the
// delete give "Error Opening" and leave the file as it was.
TEST(CallReportRecords, AFileThatCannotBeOpenedToChangeGivesTheOpeningBox) {
  struct Case {
    const char* what;
    const char* steps;
  };
  const Case cases[] = {
      {"edit", "key a\ntype Bo\nkey F2\nkey ENTER\n"},
      {"delete", "key a\nkey F1\nkey Y\nkey ENTER\n"},
  };
  for (const Case& c : cases) {
    CallReportDir d;
    seed_others_then_own(d);
    const std::string tdb = d.read(CALL_REPORT_FILE);
    fs::rename(d.dir / CALL_REPORT_FILE, d.dir / "reports.bin");
    fs::create_symlink("reports.bin", d.dir / CALL_REPORT_FILE);
    ASSERT_EQ(d.edit(NAME, c.steps), 0) << c.what;
    EXPECT_TRUE(d.shown("Buyer")) << c.what;
    EXPECT_TRUE(d.error_box("Opening")) << c.what;
    EXPECT_FALSE(d.shown("Inserting")) << c.what;
    EXPECT_TRUE(d.read("reports.bin") == tdb) << c.what;
  }
}

}  // namespace
}  // namespace callreport_e2e
