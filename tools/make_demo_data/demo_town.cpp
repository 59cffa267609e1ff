#include "demo_town.h"

#include <cmath>
#include <set>
#include <string>

#include "demo_file.h"
#include "demo_world.h"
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

// A kind of the demo towns and its outline's size in world units.
struct DemoKind {
  int16_t kind;
  int32_t width, height;
};

// Where each object stands: steps inland from the coast corner and across,
// in units of kStep.
struct DemoPlacement {
  DemoKind what;
  int32_t inland, across;
  uint8_t flags;
  uint8_t garrison;
};

constexpr int32_t kStep = 4000;
constexpr int32_t kMaxInlandMoves = 12;
constexpr DemoKind kGovernorHouse{kGovernor, 5000, 4000}, kChurchHall{kChurch, 4000, 6000}, kBarracks{1, 5000, 3000},
    kHouse1{12, 2500, 2500}, kHouse2{13, 2500, 2500}, kHouse3{14, 2500, 2500}, kTreasuryMid{16, 3000, 3000},
    kTurret{kGunTurretKind, 2000, 2000}, kWall{45, 4000, 600}, kTree{140, 1500, 1500}, kBush{128, 800, 800},
    kRock{110, 1000, 800};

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
      x = demo->position.x + std::lround((inland * ux - p.across * uy) * kStep);
      y = demo->position.y + std::lround((inland * uy + p.across * ux) * kStep);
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

bool WriteDemoTown(const fs::path& root) {
  for (const DemoTown& demo : TheDemoWorld().towns) {
    TownObjectFileSpec file;
    file.form = '4';
    file.objects = DemoTownObjects(demo.town);
    std::string name = std::string(g_townNames[demo.town]) + "_" + std::to_string(kDemoTownObjectYear) + ".sf4";
    if (!WriteDemoFile(root / "data" / "TownData" / name, WriteTownObjectFile(file))) return false;
  }
  for (const DemoPlacement& p : kPlacements) {
    MapBitsFileSpec outline = TownDetailOutline(p.what.width, p.what.height);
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
