// The demo world's description agrees with itself: nodes and lanes lie on
// open water, towns on their coasts with their beaches on the shore.
#include "demo_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Samples the leg every 100,000 world units (under a grid cell).
bool LegCrossesLand(DemoPoint a, DemoPoint b) {
  int64_t dx = int64_t{b.x} - a.x, dy = int64_t{b.y} - a.y;
  int64_t steps = (std::max(std::llabs(dx), std::llabs(dy)) / 100000) + 1;
  for (int64_t i = 0; i <= steps; ++i)
    if (DemoPointIsLand(a.x + dx * i / steps, a.y + dy * i / steps)) return true;
  return false;
}

bool IsCorner(DemoPoint point) {
  for (const DemoIsland& island : TheDemoWorld().islands)
    for (DemoPoint corner : island.outline)
      if (corner.x == point.x && corner.y == point.y) return true;
  return false;
}

}  // namespace

TEST(DemoWorld, LanesAndNodesStayAtSea) {
  const DemoWorld& world = TheDemoWorld();
  for (size_t i = 1; i < world.nodes.size(); ++i) {
    EXPECT_FALSE(DemoPointIsLand(world.nodes[i].at.x, world.nodes[i].at.y)) << "node " << i;
    EXPECT_LT(world.nodes[i].at.x, 245760000) << "node " << i;
    EXPECT_LT(world.nodes[i].at.y, 163840000) << "node " << i;
  }
  for (const DemoLane& lane : world.lanes) {
    ASSERT_LT(lane.from, world.nodes.size());
    ASSERT_LT(lane.to, world.nodes.size());
    EXPECT_FALSE(LegCrossesLand(world.nodes[lane.from].at, world.nodes[lane.to].at))
        << "lane " << lane.from << "-" << lane.to;
  }
}

TEST(DemoWorld, TownsSitOnTheirCoastsWithTheirNodes) {
  const DemoWorld& world = TheDemoWorld();
  for (const DemoTown& town : world.towns) {
    EXPECT_TRUE(IsCorner(town.position)) << "town " << int{town.town};
    EXPECT_TRUE(DemoPointIsLand(town.beach.x, town.beach.y)) << "town " << int{town.town};
    ASSERT_LT(town.node, world.nodes.size());
    EXPECT_EQ(world.nodes[town.node].town, town.town);
    EXPECT_EQ(FindDemoTown(town.town), &town);
  }
  EXPECT_EQ(FindDemoTown(1), nullptr);
}

// A fleet that lands is left on its beach; the sailing view moves it to
// the nearest water, which must lie within the view's terrain.
TEST(DemoWorld, BeachesLieOnTheShoreWithTheSeaBeside) {
  constexpr double kReach = 163840;  // 64 sailing pixels
  for (const DemoTown& town : TheDemoWorld().towns) {
    int sea = 0;
    for (int step = 0; step < 16; ++step) {
      double bearing = step * M_PI / 8;
      sea += !DemoPointIsLand(town.beach.x + std::lround(kReach * std::sin(bearing)),
                              town.beach.y - std::lround(kReach * std::cos(bearing)));
    }
    EXPECT_GT(sea, 0) << "town " << int{town.town};
  }
}

TEST(DemoWorld, NearestNodeTakesTheLowerOnTies) {
  const DemoWorld& world = TheDemoWorld();
  EXPECT_EQ(NearestDemoNode(world.nodes[5].at), 5);
  // Halfway between nodes 1 (78, 28) and 18 (30, 35) is nearer neither.
  DemoPoint a = world.nodes[1].at, b = world.nodes[18].at;
  EXPECT_EQ(NearestDemoNode({(a.x + b.x) / 2, (a.y + b.y) / 2}), 1);
}
