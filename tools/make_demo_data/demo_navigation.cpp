#include "demo_navigation.h"

#include <vector>

#include "demo_file.h"
#include "demo_world.h"
#include "fixtures/navigation_writer.h"

namespace {

constexpr uint8_t kTownNodeFlag = 0x02;

// Each node links the other ends of its lanes; town nodes carry their town.
std::vector<NavigationNodeSpec> DemoNodes() {
  const DemoWorld& world = TheDemoWorld();
  std::vector<NavigationNodeSpec> nodes(world.nodes.size());
  for (size_t i = 0; i < world.nodes.size(); ++i) {
    nodes[i].x = world.nodes[i].at.x;
    nodes[i].y = world.nodes[i].at.y;
    if (world.nodes[i].town >= 0) {
      nodes[i].flags = kTownNodeFlag;
      nodes[i].town = static_cast<uint8_t>(world.nodes[i].town);
    }
  }
  for (const DemoLane& lane : world.lanes) {
    nodes[lane.from].links.push_back(lane.to);
    nodes[lane.to].links.push_back(lane.from);
  }
  return nodes;
}

}  // namespace

bool WriteDemoNavigation(const std::filesystem::path& root) {
  NavigationFiles files = WriteNavigationSet(DemoNodes());
  return WriteDemoFile(root / "data" / "nr" / "main.nf", files.nodeFile) &&
         WriteDemoFile(root / "data" / "nr" / "main.roo", files.routeFile);
}
