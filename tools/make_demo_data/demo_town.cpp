#include "demo_town.h"

#include <cmath>
#include <set>
#include <string>

#include "demo_file.h"
#include "demo_world.h"
#include "fixtures/anb_writer.h"
#include "fixtures/map_files.h"
#include "fixtures/navigation_writer.h"
#include "gfx/animation_bundle.h"
#include "town/town_buildings.h"
#include "town/town_data_files.h"
#include "town/town_detail_vectors.h"
#include "world/image_vars.h"

namespace fs = std::filesystem;

namespace {

// Every object stands through all the demo's start years.
constexpr int16_t kFirstYear = 1600;
constexpr int16_t kLastYear = 1700;
constexpr int16_t kChurch = kChurchKind, kGovernor = kGovernorKind;
const char* const kNations[] = {"English", "French", "Spanish", "Dutch"};

// A kind of the demo towns, its outline's size in world units and the
// palette index of its flat picture.
struct DemoKind {
  int16_t kind;
  int32_t width, height;
  uint8_t colour;
};

// Where each object stands: steps inland from the landing beach and across,
// in units of kStep.
struct DemoPlacement {
  DemoKind what;
  int32_t inland, across;
  uint8_t flags;
  uint8_t garrison;
};

constexpr int32_t kStep = 4000;
constexpr int32_t kMaxInlandMoves = 12;
constexpr DemoKind kGovernorHouse{kGovernor, 5000, 4000, kDemoMapRed}, kChurchHall{kChurch, 4000, 6000, 12},
    kBarracks{1, 5000, 3000, 156}, kHouse1{12, 2500, 2500, kDemoMapWood}, kHouse2{13, 2500, 2500, 146},
    kHouse3{14, 2500, 2500, 140}, kTreasuryMid{16, 3000, 3000, 110}, kTurret{kGunTurretKind, 2000, 2000, 8},
    kWall{45, 4000, 600, 6}, kTree{140, 1500, 1500, kDemoMapGreen}, kBush{128, 800, 800, 204},
    kRock{110, 1000, 800, 10};
// World units a detail unit of the outlines, and a pixel of the battle view
// across and down.
constexpr int32_t kDetailUnit = 16, kBattlePixelX = 16, kBattlePixelY = 32;
constexpr uint32_t kArtDirections = 8;

constexpr DemoPlacement kPlacements[] = {
    {kGovernorHouse, 3, 0, kTownObjectMainBuilding, 6},
    {kChurchHall, 3, 2, 0, 0},
    {kBarracks, 4, -2, 0, 12},
    {kHouse1, 2, -1, 0, 0},
    {kHouse2, 2, 1, 0, 0},
    {kHouse3, 4, 1, 0, 0},
    {kTreasuryMid, 5, 0, kTownObjectTreasury, 4},
    {kTurret, 1, 0, 0, 3},
    {kWall, 1, -1, 0, 0},
    {kWall, 1, 1, 0, 0},
    {kTree, 6, -2, 0, 0},
    {kTree, 6, 2, 0, 0},
    {kBush, 5, 2, 0, 0},
    {kRock, 6, 0, 0, 0},
};

}  // namespace

std::vector<TownObjectSpec> DemoTownObjects(uint8_t town) {
  std::vector<TownObjectSpec> objects;
  const DemoTown* demo = FindDemoTown(town);
  if (demo == nullptr) return objects;
  double ux = static_cast<double>(demo->beach.x) - demo->position.x,
         uy = static_cast<double>(demo->beach.y) - demo->position.y;
  double length = std::sqrt(ux * ux + uy * uy);
  ux /= length, uy /= length;
  for (const DemoPlacement& p : kPlacements) {
    // A place that falls in the sea beside a sharp corner moves further inland.
    int64_t x = 0, y = 0;
    for (int32_t inland = p.inland; inland < p.inland + kMaxInlandMoves; ++inland) {
      x = demo->beach.x + std::lround((inland * ux - p.across * uy) * kStep);
      y = demo->beach.y + std::lround((inland * uy + p.across * ux) * kStep);
      if (DemoPointIsLand(x, y)) break;
    }
    if (!DemoPointIsLand(x, y)) continue;
    TownObjectSpec object;
    object.ownerTown = town;
    object.x = static_cast<int32_t>(x), object.y = static_cast<int32_t>(y);
    object.kind = p.what.kind, object.firstYear = kFirstYear, object.lastYear = kLastYear;
    object.garrisonVariantCode = p.garrison > 0 ? 1 : 0, object.garrisonCount = p.garrison;
    object.lootScale = p.flags != 0 ? 100 : 10, object.lootThresholdScale = 10;
    object.buildingValueA = object.buildingValueB = 1;
    object.objectFlags = p.flags;
    if (p.what.kind == kTurret.kind) object.cannonMaskLow = 0x0f, object.cannonMaskHigh = 0x05;
    objects.push_back(object);
  }
  return objects;
}

std::vector<fs::path> DemoTownOutlinePaths() {
  std::set<std::string> names;
  for (const DemoPlacement& p : kPlacements)
    if (p.what.kind != kChurch && p.what.kind != kGovernor) names.insert(g_townDetailKindNames[p.what.kind]);
  std::vector<fs::path> paths;
  for (const std::string& name : names) paths.push_back(fs::path("data") / "Bases" / (name + ".vf"));
  for (const char* nation : kNations)
    for (const char* kind : {"Church", "Governor"})
      paths.push_back(fs::path("data") / "Bases" / (std::string(nation) + kind + ".vf"));
  return paths;
}

namespace {

// The kind's flat picture standing on the object's place (its bottom edge
// there, centred across), in eight directions (a decoration shows its
// facing's step 0).
bool WriteArt(const fs::path& spb, const DemoKind& what) {
  int w = what.width / kBattlePixelX, h = what.height / kBattlePixelY;
  SpbBundle sprites;
  sprites.entries.push_back(DemoRleEntry("picture", {DemoBox(w, h, what.colour)}));
  std::vector<AnbAnimation> animations(kArtDirections);
  for (AnbAnimation& a : animations) a.steps.push_back({1, 0, {{0, 0, -w / 2, -h, 0}}});
  // A step's x and y give the picture's reach: the draw queue culls by it
  // and sorts the picture by its foot.
  std::vector<AnbNode> nodes = LayOutAnimations(animations);
  for (AnbNode& node : nodes)
    if ((node.flags & kAnimationKindMask) == kAnimationKindStep) node.x = w, node.y = h;
  fs::path anb = spb;
  anb.replace_extension(".AnB");
  return WriteDemoFile(spb, WriteSpriteBundle(sprites)) &&
         WriteDemoFile(anb, WriteAnimationBundle(nodes, kArtDirections));
}

// The town's land graph: the placeholder, then a node at each object,
// each linked to the one before it.
bool WriteLandGraph(const fs::path& root, uint8_t town) {
  std::vector<NavigationNodeSpec> nodes(1);
  for (const TownObjectSpec& object : DemoTownObjects(town)) {
    NavigationNodeSpec node;
    node.x = object.x, node.y = object.y;
    if (nodes.size() > 1) node.links.push_back(static_cast<int32_t>(nodes.size() - 1));
    nodes.push_back(node);
  }
  for (size_t i = 1; i + 1 < nodes.size(); ++i) nodes[i].links.push_back(static_cast<int32_t>(i + 1));
  NavigationFiles files = WriteNavigationSet(nodes);
  std::string stem = std::string(g_townNames[town]) + "_" + std::to_string(kDemoTownObjectYear);
  return WriteDemoFile(root / "data" / "nr" / (stem + ".nf"), files.nodeFile) &&
         WriteDemoFile(root / "data" / "nr" / (stem + ".roo"), files.routeFile);
}

bool WriteTownArt(const fs::path& root) {
  fs::path buildings = root / "Graphics" / "Buildings";
  for (const DemoPlacement& p : kPlacements) {
    if (p.what.kind != kChurch && p.what.kind != kGovernor) {
      if (!WriteArt(buildings / "AllNations" / (std::string(g_townDetailKindNames[p.what.kind]) + ".SpB"), p.what))
        return false;
      continue;
    }
    for (const char* nation : kNations)
      if (!WriteArt(buildings / nation / (p.what.kind == kChurch ? "Church.SpB" : "Governor.SpB"), p.what))
        return false;
  }
  return true;
}

}  // namespace

std::vector<fs::path> DemoTownArtPaths() {
  std::set<std::string> names;
  for (const DemoPlacement& p : kPlacements)
    if (p.what.kind != kChurch && p.what.kind != kGovernor)
      names.insert(std::string("AllNations/") + g_townDetailKindNames[p.what.kind]);
  for (const char* nation : kNations)
    for (const char* kind : {"Church", "Governor"}) names.insert(std::string(nation) + "/" + kind);
  std::vector<fs::path> paths;
  for (const std::string& name : names) paths.push_back(fs::path("Graphics") / "Buildings" / (name + ".SpB"));
  return paths;
}

bool WriteDemoTown(const fs::path& root) {
  if (!WriteTownArt(root)) return false;
  for (const DemoTown& demo : TheDemoWorld().towns)
    if (!WriteLandGraph(root, demo.town)) return false;
  for (const DemoTown& demo : TheDemoWorld().towns) {
    TownObjectFileSpec file;
    file.form = '4';
    file.objects = DemoTownObjects(demo.town);
    std::string name = std::string(g_townNames[demo.town]) + "_" + std::to_string(kDemoTownObjectYear) + ".sf4";
    if (!WriteDemoFile(root / "data" / "TownData" / name, WriteTownObjectFile(file))) return false;
  }
  for (const DemoPlacement& p : kPlacements) {
    MapBitsFileSpec outline = TownDetailOutline(p.what.width / kDetailUnit, p.what.height / kDetailUnit);
    if (p.what.kind == kChurch || p.what.kind == kGovernor) {
      const char* kind = p.what.kind == kChurch ? "Church" : "Governor";
      for (const char* nation : kNations)
        if (!WriteDemoFile(root / "data" / "Bases" / (std::string(nation) + kind + ".vf"),
                           WriteTownDetailVectorFile(outline)))
          return false;
    } else if (!WriteDemoFile(root / "data" / "Bases" / (std::string(g_townDetailKindNames[p.what.kind]) + ".vf"),
                              WriteTownDetailVectorFile(outline))) {
      return false;
    }
  }
  return true;
}
