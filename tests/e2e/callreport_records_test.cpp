// The keys of new call reports and the picks of stored ones end to end:
// the sequence numbers of a day ("01", "02", "01" again once it is free),
// and which report a letter, a capital or a click opens in a group.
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
    reports.push_back({report_key(NAME, serial, sequence), serial, date, {who}});
  }
  reports.push_back({report_key("ACME", "1098", "01"), "1098", "01-01-97", {"Other"}});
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

}  // namespace
}  // namespace callreport_e2e
