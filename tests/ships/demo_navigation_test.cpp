// The demo tree's world navigation set, as the game reads it: every demo
// town's node is written into its record, and every town reaches every
// other over the lanes.
#include "demo_navigation.h"

#include <gtest/gtest.h>

#include "demo_world.h"
#include "fixtures/scratch_tree.h"
#include "ships/image_vars.h"
#include "ships/navigation_nodes.h"
#include "ships/route_search.h"
#include "world/image_vars.h"

TEST(DemoNavigation, EveryDemoTownReachesEveryOther) {
  ScratchTree tree;
  ASSERT_TRUE(WriteDemoNavigation("."));
  ASSERT_EQ(EnsureOriginalMainNavigationNodes(), 1);
  const DemoWorld& world = TheDemoWorld();
  EXPECT_EQ(g_worldNodeCount, world.nodes.size());
  uint32_t route[kRouteBufferLength];
  for (const DemoTown& from : world.towns) {
    EXPECT_EQ(g_townRecords[from.town].worldNode, from.node) << int{from.town};
    for (const DemoTown& to : world.towns) {
      uint32_t n = BuildOriginalNavigationNodeRoute(g_worldNodes, g_worldNodeCount, from.node, to.node, route,
                                                    kRouteBufferLength);
      ASSERT_NE(n, kNoRoute) << int{from.town} << " to " << int{to.town};
      EXPECT_EQ(route[0], from.node);
      EXPECT_EQ(route[n - 1], to.node);
    }
  }
  ReleaseOriginalNavigationNodes(&g_worldNodes, &g_worldNodeCount, nullptr);
  memset(g_townRecords, 0, sizeof g_townRecords);
}
