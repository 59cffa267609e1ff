#include "demo_world.h"

#include <cmath>
#include <cstddef>

namespace {

// The map is laid out in millions of world units.
constexpr int32_t kM = 1000000;

DemoPoint At(int32_t x, int32_t y) { return {x * kM, y * kM}; }

// A landing beach lies on the shore beside its town, a short way in from
// the town's corner: within 20,000 world units, so that a fleet landing
// there lies inside the town's scene, and near enough the coast for the
// sailing view to show the sea beside it.
constexpr double kBeachInland = 12000;

DemoPoint Inland(DemoPoint corner, DemoPoint toward) {
  double dx = static_cast<double>(toward.x) - corner.x, dy = static_cast<double>(toward.y) - corner.y;
  double length = std::sqrt(dx * dx + dy * dy);
  return {corner.x + static_cast<int32_t>(dx * kBeachInland / length),
          corner.y + static_cast<int32_t>(dy * kBeachInland / length)};
}

DemoWorld Build() {
  DemoWorld world;
  world.islands = {
      {"Great Key", {At(40, 40), At(75, 35), At(95, 50), At(85, 75), At(55, 80), At(35, 65)}},
      {"Long Cay", {At(120, 30), At(160, 28), At(165, 45), At(125, 50)}},
      {"South Reach", {At(150, 100), At(195, 95), At(210, 120), At(180, 140), At(145, 130)}},
      {"Little Rock", {At(80, 115), At(100, 110), At(105, 125), At(85, 132)}},
  };
  // town, coast corner, a point inland the beach lies toward, node
  world.towns = {
      {0, At(75, 35), At(72, 40), 1},     {14, At(35, 65), At(40, 64), 2},     {31, At(120, 30), At(124, 33), 3},
      {32, At(165, 45), At(160, 44), 4},  {48, At(150, 100), At(155, 103), 5}, {67, At(210, 120), At(204, 120), 6},
      {75, At(100, 110), At(98, 115), 7},
  };
  for (DemoTown& town : world.towns) town.beach = Inland(town.position, town.beach);
  world.nodes = {
      {At(0, 0), -1},                                                                 // placeholder
      {At(78, 28), 0},   {At(28, 67), 14},   {At(114, 27), 31},  {At(171, 47), 32},   // 1-4: town nodes
      {At(144, 96), 48}, {At(217, 120), 67}, {At(103, 104), 75},                      // 5-7
      {At(100, 20), -1}, {At(110, 70), -1},  {At(20, 90), -1},   {At(60, 100), -1},   // 8-11: open sea
      {At(130, 85), -1}, {At(190, 70), -1},  {At(120, 140), -1}, {At(230, 90), -1},   // 12-15
      {At(140, 20), -1}, {At(175, 25), -1},  {At(30, 35), -1},   {At(200, 155), -1},  // 16-19
      {At(70, 140), -1},                                                              // 20
  };
  world.lanes = {
      {1, 8},  {8, 3},  {3, 16}, {16, 17}, {17, 4},  {8, 9},  {2, 10}, {2, 18},  {18, 1}, {10, 11}, {11, 7},  {9, 7},
      {9, 12}, {12, 5}, {9, 13}, {4, 13},  {13, 15}, {15, 6}, {5, 14}, {14, 19}, {19, 6}, {11, 20}, {20, 14},
  };
  return world;
}

bool InsideOutline(const std::vector<DemoPoint>& outline, int64_t x, int64_t y) {
  bool inside = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    int64_t xi = outline[i].x, yi = outline[i].y, xj = outline[j].x, yj = outline[j].y;
    if ((yi > y) == (yj > y)) continue;
    // x of the edge at height y, compared without division.
    int64_t lhs = (x - xi) * (yj - yi), rhs = (xj - xi) * (y - yi);
    if (yj > yi ? lhs < rhs : lhs > rhs) inside = !inside;
  }
  return inside;
}

}  // namespace

const DemoWorld& TheDemoWorld() {
  static const DemoWorld world = Build();
  return world;
}

const DemoTown* FindDemoTown(int town) {
  for (const DemoTown& demo : TheDemoWorld().towns)
    if (demo.town == town) return &demo;
  return nullptr;
}

bool DemoPointIsLand(int64_t x, int64_t y) {
  for (const DemoIsland& island : TheDemoWorld().islands)
    if (InsideOutline(island.outline, x, y)) return true;
  return false;
}

uint16_t NearestDemoNode(DemoPoint point) {
  const std::vector<DemoNode>& nodes = TheDemoWorld().nodes;
  uint16_t best = 0;
  int64_t bestDistance = 0;
  for (size_t i = 1; i < nodes.size(); ++i) {
    int64_t dx = int64_t{nodes[i].at.x} - point.x, dy = int64_t{nodes[i].at.y} - point.y;
    int64_t distance = dx * dx + dy * dy;
    if (best == 0 || distance < bestDistance) best = static_cast<uint16_t>(i), bestDistance = distance;
  }
  return best;
}
