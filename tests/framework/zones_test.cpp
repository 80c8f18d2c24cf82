// Mouse zones: inclusive edges, the first zone holding the pointer wins.
#include <gtest/gtest.h>

#include "framework/forms/zones.h"

namespace {

struct Entry {
  Zone zone;
  int id;
};

TEST(Zones, EdgesAreInsideAndTheFirstZoneWins) {
  const Entry table[] = {{{10, 10, 20, 20}, 1}, {{15, 15, 30, 30}, 2}, {{40, 40, 40, 40}, 3}};
  struct Case {
    int16_t x, y;
    int index;
  };
  const Case cases[] = {{10, 10, 0}, {20, 20, 0}, {21, 20, 1}, {15, 15, 0}, {30, 30, 1},
                        {31, 30, -1}, {40, 40, 2}, {39, 40, -1}, {9, 10, -1}};
  for (const Case& c : cases) EXPECT_EQ(zone_under(table, 3, c.x, c.y), c.index) << c.x << "," << c.y;
}

}  // namespace
