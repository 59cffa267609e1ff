// The links of each wall piece to the turrets and walls beside it: probes
// 1,500 world units out along the directions its frame code names.
#include "entity/entity.h"
#include "shell/image_vars.h"
#include "town/town_buildings.h"
#include "town/town_surface.h"

namespace {

constexpr int32_t kProbeReach = 1500;
constexpr int32_t kTurretKind = 48;

enum class Side { kA, kB };

struct LinkRule {
  int16_t frameCode;
  uint8_t type;
};

constexpr LinkRule kRules[] = {{270, 1}, {272, 0}, {229, 3},  {274, 10}, {279, 7}, {238, 11},
                               {284, 9}, {289, 8}, {288, 12}, {269, 5},  {271, 4}, {228, 6}};

// Per rule type: the headings probes A and B move by (-1: unused) and the
// side each probe is found into; a side no probe reaches is set null (type
// 0 clears its fixed flag as well). No frame code selects type 2.
struct RuleType {
  int16_t headingA, headingB;
  Side sideOfA;
  bool clearsNullFlag;
};

constexpr RuleType kTypes[13] = {
    {192, -1, Side::kA, true},   {64, -1, Side::kB, false},  {-1, -1, Side::kA, false}, {192, 64, Side::kA, false},
    {0, -1, Side::kA, false},    {128, -1, Side::kB, false}, {0, 128, Side::kA, false}, {224, -1, Side::kA, false},
    {160, -1, Side::kA, false},  {32, -1, Side::kB, false},  {96, -1, Side::kB, false}, {224, 96, Side::kA, false},
    {32, 160, Side::kA, false},
};

struct Probe {
  int32_t x, y;
};

Probe Moved(Probe p, uint8_t heading) {
  p.x += (g_sinCosineTable[heading] * kProbeReach) >> 15;
  p.y -= (g_sinCosineTable[heading + 64] * kProbeReach) >> 15;
  return p;
}

bool BoxHolds(const OriginalBuilding* b, Probe p) {
  return b->boxLeft <= p.x && p.x <= b->boxRight && b->boxTop <= p.y && p.y <= b->boxBottom;
}

template <typename Admits>
OriginalBuilding* FirstHolding(Probe p, Admits admits) {
  auto* b = static_cast<OriginalBuilding*>(og_alias_g_buildingListHead);
  for (uint32_t n = 0, count = og_alias_g_buildingListCount; n < count && b != nullptr; ++n) {
    if (admits(b) && BoxHolds(b, p)) return b;
    b = static_cast<OriginalBuilding*>(b->header.classNext);
  }
  return nullptr;
}

void Find(OriginalBuilding* wall, Probe p, Side side) {
  void*& neighbour = side == Side::kA ? wall->wallNeighbourA : wall->wallNeighbourB;
  uint8_t& fixed = side == Side::kA ? wall->wallNeighbourAFixed : wall->wallNeighbourBFixed;
  OriginalBuilding* turret = FirstHolding(p, [](const OriginalBuilding* b) { return b->kind == kTurretKind; });
  if (turret != nullptr) neighbour = turret;
  fixed = turret != nullptr ? 1 : 0;
  // Mended: a long piece's own box can hold its probe; a wall is never its
  // own neighbour.
  OriginalBuilding* other = FirstHolding(
      p, [wall](const OriginalBuilding* b) { return b != wall && IsOriginalBuildingVariantKind(b->kind); });
  if (other != nullptr) neighbour = other;
}

void ApplyRule(OriginalBuilding* wall, const RuleType& type) {
  Probe start{EntityX(&wall->header), EntityY(&wall->header)};
  Side other = type.sideOfA == Side::kA ? Side::kB : Side::kA;
  Find(wall, Moved(start, static_cast<uint8_t>(type.headingA)), type.sideOfA);
  if (type.headingB >= 0) {
    Find(wall, Moved(start, static_cast<uint8_t>(type.headingB)), Side::kB);
  } else if (other == Side::kB) {
    wall->wallNeighbourB = nullptr;
    if (type.clearsNullFlag) wall->wallNeighbourBFixed = 0;
  } else {
    wall->wallNeighbourA = nullptr;
  }
}

bool ClearsFixedFlags(int16_t frameCode) {
  return frameCode == 228 || frameCode == 229 || frameCode == 238 || frameCode == 288;
}

}  // namespace

void LinkOriginalTownBuildingNeighbors() {
  if (g_sinCosineTable == nullptr) return;
  auto* b = static_cast<OriginalBuilding*>(og_alias_g_buildingListHead);
  for (uint32_t n = 0, count = og_alias_g_buildingListCount; n < count && b != nullptr; ++n) {
    if (IsOriginalBuildingVariantKind(b->kind)) {
      for (const LinkRule& rule : kRules) {
        if (rule.frameCode != b->frameCode) continue;
        ApplyRule(b, kTypes[rule.type]);
        break;
      }
      if (ClearsFixedFlags(b->frameCode)) b->wallNeighbourAFixed = b->wallNeighbourBFixed = 0;
    }
    b = static_cast<OriginalBuilding*>(b->header.classNext);
  }
}
