// The navigation node reader: node files and their two companion forms,
// the town node rule, the refusals of lying counts and lengths, the town
// set's year search and the saved marker counts.
#include "ships/navigation_nodes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fixtures/navigation_writer.h"
#include "fixtures/scratch_tree.h"
#include "ships/image_vars.h"
#include "world/image_vars.h"

namespace {

void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  fwrite(bytes.data(), 1, bytes.size(), file);
  fclose(file);
}

// Four nodes in a row, 1-2-3, with node 0 the placeholder.
std::vector<NavigationNodeSpec> Line() { return {{0, 0, {}}, {100, 0, {2}}, {200, 0, {1, 3}}, {300, 0, {2}}}; }

class NavigationNodes : public ::testing::Test {
 protected:
  void TearDown() override {
    ReleaseOriginalNavigationNodes(&nodes, &count, &raw);
    ReleaseOriginalNavigationNodes(&g_worldNodes, &g_worldNodeCount, nullptr);
    ReleaseOriginalNavigationNodes(&g_townNodes, &g_townNodeCount, nullptr);
    memset(g_townRecords, 0, sizeof g_townRecords);
  }
  OriginalNavigationNode* Load(const std::vector<uint8_t>& nodeFile, const std::vector<uint8_t>* companion,
                               bool wantRaw = false) {
    Put("set.nf", nodeFile);
    if (companion != nullptr) Put("set.roo", *companion);
    count = 77;
    nodes = LoadOriginalNavigationNodes("set.nf", &count, wantRaw ? &raw : nullptr);
    return nodes;
  }
  ScratchTree tree{"data", "data/nr"};
  OriginalNavigationNode* nodes = nullptr;
  uint32_t count = 0;
  void* raw = nullptr;
};

}  // namespace

TEST_F(NavigationNodes, ReadsRecordsLinksAndBlobs) {
  NavigationFiles files = WriteNavigationSet(Line());
  ASSERT_NE(Load(files.nodeFile, &files.routeFile), nullptr);
  EXPECT_EQ(count, 4u);
  EXPECT_EQ(nodes[2].index, 2u);
  EXPECT_EQ(nodes[2].x, 200);
  EXPECT_EQ(nodes[2].links[0], &nodes[1]);
  EXPECT_EQ(nodes[2].links[1], &nodes[3]);
  EXPECT_EQ(nodes[2].links[2], nullptr);
  std::vector<std::vector<uint8_t>> blobs = RouteBlobsFor(ComputeNextHops(Line()));
  for (uint32_t i = 0; i < 4; ++i) {
    ASSERT_EQ(OriginalRouteBlobLength(&nodes[i]), blobs[i].size()) << i;
    EXPECT_EQ(memcmp(nodes[i].routeBlob, blobs[i].data(), blobs[i].size()), 0) << i;
    EXPECT_EQ(nodes[i].markerCount, 0u);
  }
}

TEST_F(NavigationNodes, FileTable) {
  std::vector<NavigationNodeSpec> line = Line();
  std::vector<uint8_t> good = WriteNavigationNodeFile(line);
  std::vector<uint8_t> blobs = WriteRouteBlobFile(RouteBlobsFor(ComputeNextHops(line)));
  std::vector<NavigationNodeSpec> farLinks = line;
  farLinks[1].links = {4, -1, 2};
  struct Case {
    const char* label;
    std::vector<uint8_t> nodeFile;
    std::vector<uint8_t> companion;
    bool loads;
    uint32_t count;
    bool blobs;
  } cases[] = {
      {"empty set", WriteNavigationNodeFile({}), WriteRouteBlobFile({}), true, 0, false},
      {"wrong magic", WriteNavigationNodeFile(line, std::nullopt, "3DOM"), blobs, false, 77, false},
      {"count beyond the records", WriteNavigationNodeFile(line, 5), blobs, false, 77, false},
      {"count past the limit", WriteNavigationNodeFile(line, 0x40000000), blobs, false, 77, false},
      {"companion of another count", good,
       WriteRouteBlobFile(RouteBlobsFor(ComputeNextHops(line)), {3, std::nullopt, 0}), true, 4, false},
      {"companion missing its magic", good, WriteNextHopMatrix(ComputeNextHops(line)), true, 4, false},
      {"links outside the set", WriteNavigationNodeFile(farLinks), blobs, true, 4, true},
  };
  for (const Case& c : cases) {
    remove("set.roo");
    OriginalNavigationNode* loaded = Load(c.nodeFile, &c.companion);
    EXPECT_EQ(loaded != nullptr, c.loads) << c.label;
    EXPECT_EQ(count, c.count) << c.label;
    for (uint32_t i = 0; loaded != nullptr && i < count; ++i)
      EXPECT_EQ(loaded[i].routeBlob != nullptr, c.blobs) << c.label << " node " << i;
    ReleaseOriginalNavigationNodes(&nodes, &count, &raw);
  }
  Load(WriteNavigationNodeFile(farLinks), &blobs);
  EXPECT_EQ(nodes[1].links[0], nullptr);
  EXPECT_EQ(nodes[1].links[1], nullptr);
  EXPECT_EQ(nodes[1].links[2], &nodes[2]);
}

TEST_F(NavigationNodes, ABlobLongerThanTheFileLeavesThatNodeAndTheRestWithout) {
  std::vector<std::vector<uint8_t>> blobs = RouteBlobsFor(ComputeNextHops(Line()));
  std::vector<uint8_t> lying = WriteRouteBlobFile(blobs, {std::nullopt, 2, 1000});
  ASSERT_NE(Load(WriteNavigationNodeFile(Line()), &lying), nullptr);
  EXPECT_NE(nodes[0].routeBlob, nullptr);
  EXPECT_NE(nodes[1].routeBlob, nullptr);
  EXPECT_EQ(nodes[2].routeBlob, nullptr);
  EXPECT_EQ(nodes[3].routeBlob, nullptr);
}

TEST_F(NavigationNodes, TheRawMatrixIsKeptOnlyWhenAskedAndWhole) {
  NextHops hops = ComputeNextHops(Line());
  std::vector<uint8_t> matrix = WriteNextHopMatrix(hops);
  ASSERT_NE(Load(WriteNavigationNodeFile(Line()), &matrix, true), nullptr);
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(static_cast<uint16_t*>(raw)[1 * 4 + 3], 2);
  EXPECT_EQ(nodes[1].routeBlob, nullptr);
  ReleaseOriginalNavigationNodes(&nodes, &count, &raw);
  EXPECT_EQ(raw, nullptr);

  std::vector<uint8_t> shortMatrix(matrix.begin(), matrix.end() - 2);
  raw = reinterpret_cast<void*>(1);
  ASSERT_NE(Load(WriteNavigationNodeFile(Line()), &shortMatrix, true), nullptr);
  EXPECT_EQ(raw, nullptr);
}

TEST_F(NavigationNodes, TownNodesGoToTheirTownsTheLaterWinning) {
  std::vector<NavigationNodeSpec> line = Line();
  line[1].flags = kNavigationTownNode, line[1].town = 7;
  line[2].flags = kNavigationTownNode | 0x10, line[2].town = 7;
  line[3].flags = kNavigationTownNode, line[3].town = 85;
  g_townRecords[84].worldNode = 99;
  line[0].flags = 0x10, line[0].town = 3;  // no town flag: the town byte is not read
  ASSERT_NE(Load(WriteNavigationNodeFile(line), nullptr), nullptr);
  EXPECT_EQ(g_townRecords[7].worldNode, 2u);
  EXPECT_EQ(g_townRecords[3].worldNode, 0u);
  EXPECT_EQ(g_townRecords[84].worldNode, 99u);
  EXPECT_EQ(nodes[2].flags, kNavigationTownNode | 0x10);
}

TEST_F(NavigationNodes, TheWorldSetLoadsOnceAndKeepsItsMarkerCounts) {
  NavigationFiles files = WriteNavigationSet(Line());
  EXPECT_EQ(EnsureOriginalMainNavigationNodes(), 0);
  Put("data/nr/main.nf", files.nodeFile);
  Put("data/nr/main.roo", files.routeFile);
  ASSERT_EQ(EnsureOriginalMainNavigationNodes(), 1);
  OriginalNavigationNode* first = g_worldNodes;
  remove("data/nr/main.nf");
  EXPECT_EQ(EnsureOriginalMainNavigationNodes(), 1);
  EXPECT_EQ(g_worldNodes, first);

  g_worldNodes[1].markerCount = 0x0102, g_worldNodes[3].markerCount = 9;
  uint8_t saved[8] = {};
  EXPECT_EQ(StoreOriginalWorldNodeMarkerCounts(saved, 7), 0u);
  ASSERT_EQ(StoreOriginalWorldNodeMarkerCounts(saved, sizeof saved), 8u);
  EXPECT_EQ(saved[2], 0x02);
  EXPECT_EQ(saved[3], 0x01);
  g_worldNodes[1].markerCount = g_worldNodes[3].markerCount = 0;
  EXPECT_EQ(RestoreOriginalWorldNodeMarkerCounts(saved, 6), 0);
  EXPECT_EQ(g_worldNodes[1].markerCount, 0u);
  EXPECT_EQ(RestoreOriginalWorldNodeMarkerCounts(saved, 8), 1);
  EXPECT_EQ(g_worldNodes[1].markerCount, 0x0102u);
  EXPECT_EQ(g_worldNodes[3].markerCount, 9u);
}

TEST_F(NavigationNodes, TheTownSetIsTheLatestYearNotAfterTheCurrentOne) {
  const uint32_t town = 79;
  std::string name = g_townNames[town];
  NavigationFiles small = WriteNavigationSet({{0, 0, {}}, {5, 5, {}}});
  NavigationFiles large = WriteNavigationSet(Line());
  struct Case {
    int16_t year;
    std::vector<int> years;  // files present
    uint32_t count;
  } cases[] = {
      {1630, {1624, 1628}, 4}, {1630, {}, 0}, {1630, {1631}, 0}, {1624, {1624}, 4}, {1623, {1623, 1624}, 0},
  };
  for (const Case& c : cases) {
    for (int year : {1623, 1624, 1628, 1631}) remove(("data/nr/" + name + "_" + std::to_string(year) + "S.nf").c_str());
    for (int year : c.years) {
      const NavigationFiles& files = year == 1624 && c.years.size() > 1 ? small : large;
      Put("data/nr/" + name + "_" + std::to_string(year) + "S.nf", files.nodeFile);
    }
    g_currentDate.year = c.year;
    LoadOriginalTownNavigationNodes(town);
    EXPECT_EQ(g_townNodeCount, c.count) << c.year;
    EXPECT_EQ(g_townNodes != nullptr, c.count != 0) << c.year;
  }
  LoadOriginalTownNavigationNodes(85);
  EXPECT_EQ(g_townNodes, nullptr);
}

TEST_F(NavigationNodes, ATownNameThatLeavesTheFolderIsRefused) {
  const char* kept = g_townNames[5];
  Put("data/x_1650S.nf", WriteNavigationNodeFile(Line()));
  g_currentDate.year = 1650;
  for (const char* name : {"../x", "a/../../x", "..\\x", "nr/x"}) {
    g_townNames[5] = name;
    LoadOriginalTownNavigationNodes(5);
    EXPECT_EQ(g_townNodes, nullptr) << name;
  }
  g_townNames[5] = kept;
}
