// Node searches and route walks: nearest and cone searches with their tie
// and near-node rules, each blob entry form, the walk's limits and the
// refusals of blobs and matrices that do not hold a way.
#include "ships/route_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixtures/navigation_writer.h"
#include "runtime/arena.h"
#include "ships/image_vars.h"
#include "ships/navigation_nodes.h"
#include "world/image_vars.h"

namespace {

// Nodes in memory with blobs from the writer in the reader's blocks.
class NodeSet {
 public:
  explicit NodeSet(const std::vector<NavigationNodeSpec>& specs, const std::vector<std::vector<uint8_t>>& blobs = {})
      : nodes_(specs.size()) {
    for (size_t i = 0; i < specs.size(); ++i) {
      nodes_[i].index = static_cast<uint32_t>(i);
      nodes_[i].x = specs[i].x, nodes_[i].y = specs[i].y;
      if (i < blobs.size())
        nodes_[i].routeBlob = CreateOriginalRouteBlob(blobs[i].data(), static_cast<uint32_t>(blobs[i].size()));
    }
  }
  ~NodeSet() {
    for (OriginalNavigationNode& node : nodes_) ReleaseOriginalRouteBlob(node.routeBlob);
  }
  NodeSet(const NodeSet&) = delete;
  NodeSet& operator=(const NodeSet&) = delete;
  OriginalNavigationNode* Nodes() { return nodes_.data(); }
  uint32_t Count() const { return static_cast<uint32_t>(nodes_.size()); }

 private:
  std::vector<OriginalNavigationNode> nodes_;
};

std::vector<NavigationNodeSpec> Chain(int n) {
  std::vector<NavigationNodeSpec> specs(n);
  for (int i = 1; i < n; ++i) {
    specs[i].x = i * 1000;
    if (i + 1 < n) specs[i].links = {i + 1};
  }
  return specs;
}

std::vector<uint32_t> Route(NodeSet& set, uint32_t from, uint32_t to, uint32_t maximum = kRouteBufferLength) {
  std::vector<uint32_t> route(kRouteBufferLength + 1, 0);
  uint32_t n = BuildOriginalNavigationNodeRoute(set.Nodes(), set.Count(), from, to, route.data(), maximum);
  if (n == kNoRoute) return {kNoRoute};
  route.resize(n);
  return route;
}

}  // namespace

TEST(RouteSearch, NearestNodeSkipsThePlaceholderAndKeepsTheLowerOnTies) {
  NodeSet set({{0, 0, {}}, {100, 0, {}}, {-100, 0, {}}, {0, 100, {}}});
  uint32_t distance = 0;
  EXPECT_EQ(FindOriginalNearestNavigationNode(set.Nodes(), set.Count(), 0, 0, &distance), 1u);  // all three at 100
  EXPECT_EQ(distance, 100u);
  EXPECT_EQ(FindOriginalNearestNavigationNode(set.Nodes(), set.Count(), 0, 60, &distance), 3u);
  EXPECT_EQ(distance, 40u);
  EXPECT_EQ(FindOriginalNearestNavigationNode(set.Nodes(), 1, 0, 0, &distance), 0u);
  EXPECT_EQ(distance, 0x7FFFFFFFu);
}

TEST(RouteSearch, TheConeSearch) {
  // Headings from a node toward the query point (0, 0): nodes west of it
  // look along 64, a node north of it along 128, one south of it along 0.
  NodeSet open({{0, 0, {}}, {-200000, 0, {}}, {-100000, 0, {}}, {0, -100000, {}}});
  NodeSet near({{0, 0, {}}, {-300, 0, {}}, {0, 500, {}}});
  struct Case {
    const char* label;
    NodeSet* set;
    uint8_t heading, halfWidth;
    uint32_t node, distance;
  } cases[] = {
      {"nearest in the cone", &open, 64, 16, 2, 100000},
      {"a cone of another heading", &open, 128, 16, 3, 100000},
      {"half-width 128 is empty", &open, 64, 128, 0, 0xFFFFFFFF},
      {"no heading in the cone", &open, 200, 16, 0, 0xFFFFFFFF},
      {"a node within 1024 outside the cone wins at once", &near, 64, 16, 2, 0},
  };
  for (const Case& c : cases) {
    uint32_t distance = 1;
    EXPECT_EQ(FindOriginalNavigationNodeInHeadingRange(c.set->Nodes(), c.set->Count(), 0, 0, c.heading, c.halfWidth,
                                                       &distance),
              c.node)
        << c.label;
    EXPECT_EQ(distance, c.distance) << c.label;
  }
}

TEST(RouteSearch, VisibleNodesAreThoseTheMatrixReaches) {
  std::vector<NavigationNodeSpec> specs = {{0, 0, {}}, {0, 0, {2}}, {10, 0, {}}, {20, 0, {}}};
  NodeSet set(specs);
  std::vector<uint16_t> matrix;
  for (const std::vector<uint16_t>& row : ComputeNextHops(specs)) matrix.insert(matrix.end(), row.begin(), row.end());
  uint32_t distance = 0;
  EXPECT_EQ(LocateOriginalNearestVisibleNavigationNode(set.Nodes(), 4, matrix.data(), 19, 0, 1, &distance), 2u);
  EXPECT_EQ(distance, 9u);
  EXPECT_EQ(LocateOriginalNearestVisibleNavigationNode(set.Nodes(), 4, matrix.data(), 19, 0, 3, &distance), 3u);
  EXPECT_EQ(QueryOriginalGridCellNonZero(matrix.data(), 1, 4, 2), 1);
  EXPECT_EQ(QueryOriginalGridCellNonZero(matrix.data(), 1, 4, 3), 0);
  EXPECT_EQ(QueryOriginalGridCellNonZero(nullptr, 1, 4, 2), 0);
}

TEST(RouteSearch, WalksFollowTheWriterNextHops) {
  std::vector<NavigationNodeSpec> specs = Chain(6);
  NodeSet set(specs, RouteBlobsFor(ComputeNextHops(specs)));
  EXPECT_EQ(Route(set, 3, 3), (std::vector<uint32_t>{3}));
  EXPECT_EQ(Route(set, 1, 5), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Route(set, 5, 2), (std::vector<uint32_t>{5, 4, 3, 2}));
  EXPECT_EQ(Route(set, 1, 5, 5), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Route(set, 1, 5, 4), (std::vector<uint32_t>{kNoRoute}));
  EXPECT_EQ(Route(set, 1, 6), (std::vector<uint32_t>{kNoRoute}));  // outside the set
}

TEST(RouteSearch, ARouteOfMoreThan1024NodesFails) {
  std::vector<NavigationNodeSpec> specs = Chain(1027);
  NodeSet set(specs, RouteBlobsFor(ComputeNextHops(specs)));
  EXPECT_EQ(Route(set, 1, 1024).size(), 1024u);
  EXPECT_EQ(Route(set, 1, 1025), (std::vector<uint32_t>{kNoRoute}));
}

TEST(RouteSearch, EachBlobForm) {
  // Node 1's blob sends each destination by another form; nodes 2 to 6
  // reach everything directly.
  std::vector<NavigationNodeSpec> specs(7);
  std::vector<uint8_t> direct = EncodeRouteEntries({{2, 6}});
  std::vector<std::vector<uint8_t>> blobs(7, direct);
  blobs[1] = EncodeRouteEntries({{0, 2, 6}, {1, 3, 5}, {3, 4, 2}, {2, 6}});
  NodeSet set(specs, blobs);
  struct Case {
    uint32_t to;
    std::vector<uint32_t> route;
  } cases[] = {
      {0, {1, 6, 0}},                  // form 00 (bound 2): the u16 node
      {2, {1, 6, 2}}, {3, {1, 5, 3}},  // form 01: the u8 node
      {4, {1, 3, 4}},                  // form 11: the blob's node + 2
      {5, {1, 5}},                     // form 10: reached directly
      {6, {1, 6}},
  };
  for (const Case& c : cases) EXPECT_EQ(Route(set, 1, c.to), c.route) << c.to;

  // Bounds that do not rise: the first entry serving the destination wins.
  blobs[1] = EncodeRouteEntries({{1, 5, 2}, {1, 1, 6}, {2, 6}});
  NodeSet unsorted(specs, blobs);
  EXPECT_EQ(Route(unsorted, 1, 0), (std::vector<uint32_t>{1, 2, 0}));
  EXPECT_EQ(Route(unsorted, 1, 6), (std::vector<uint32_t>{1, 6}));
}

TEST(RouteSearch, BlobsWithoutAWayGiveNoRoute) {
  std::vector<NavigationNodeSpec> specs(4);
  struct Case {
    const char* label;
    std::vector<uint8_t> blob;
  } cases[] = {
      {"entries end before the destination", EncodeRouteEntries({{2, 2}})},
      {"an entry cut short", std::vector<uint8_t>{0x03, 0x00, 0x02}},  // form 00 with one byte of its node
      {"a next node outside the set", EncodeRouteEntries({{0, 3, 900}})},
      {"a next node below zero", EncodeRouteEntries({{3, 3, -5}})},
      {"no blob", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<uint8_t>> blobs(4, EncodeRouteEntries({{2, 3}}));
    blobs[1] = c.blob;
    NodeSet set(specs, blobs);
    if (c.blob.empty()) ReleaseOriginalRouteBlob(set.Nodes()[1].routeBlob), set.Nodes()[1].routeBlob = nullptr;
    EXPECT_EQ(Route(set, 1, 3), (std::vector<uint32_t>{kNoRoute})) << c.label;
  }
}

TEST(RouteSearch, TheMatrixWalk) {
  std::vector<NavigationNodeSpec> specs = Chain(5);
  std::vector<uint16_t> matrix;
  for (const std::vector<uint16_t>& row : ComputeNextHops(specs)) matrix.insert(matrix.end(), row.begin(), row.end());
  uint32_t route[8] = {};
  EXPECT_EQ(BuildOriginalNextHopTableRoute(nullptr, 5, matrix.data(), 4, 1, route, 8), 4u);
  EXPECT_EQ(route[0], 4u);
  EXPECT_EQ(route[3], 1u);
  EXPECT_EQ(BuildOriginalNextHopTableRoute(nullptr, 5, matrix.data(), 2, 2, route, 8), 1u);
  EXPECT_EQ(BuildOriginalNextHopTableRoute(nullptr, 5, matrix.data(), 4, 1, route, 3), kNoRoute);
  EXPECT_EQ(BuildOriginalNextHopTableRoute(nullptr, 5, matrix.data(), 5, 1, route, 8), kNoRoute);
  std::vector<uint16_t> unreachable(25, 0);
  EXPECT_EQ(BuildOriginalNextHopTableRoute(nullptr, 5, unreachable.data(), 1, 3, route, 8), kNoRoute);
}

TEST(RouteSearch, AWalkOverALargerTownSetUsesTheDestinationItself) {
  std::vector<NavigationNodeSpec> specs = Chain(6);
  NodeSet town(specs, RouteBlobsFor(ComputeNextHops(specs)));
  NodeSet world({{0, 0, {}}, {0, 0, {}}});
  g_worldNodes = world.Nodes();
  g_worldNodeCount = world.Count();
  EXPECT_EQ(Route(town, 1, 4), (std::vector<uint32_t>{1, 2, 3, 4}));  // node 4 lies beyond the world set
  g_worldNodes = nullptr;
  g_worldNodeCount = 0;
  EXPECT_EQ(Route(town, 5, 2), (std::vector<uint32_t>{5, 4, 3, 2}));
}
