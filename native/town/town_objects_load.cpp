// The buildings and decorations of one yearly town object file: art,
// heading, stored damage, garrison, loot and polygon bookkeeping, and the
// town's cash shared out over its buildings and its treasury.
#include <cstring>

#include "entity/entity.h"
#include "gfx/presentation_flags.h"
#include "runtime/arena.h"
#include "runtime/format.h"
#include "ships/ambient_ship_effect.h"
#include "terrain/map_bits.h"
#include "town/image_vars.h"
#include "town/spawn.h"
#include "town/town_buildings.h"
#include "town/town_data_files.h"
#include "town/town_detail_vectors.h"
#include "town/town_scene.h"
#include "town/town_scene_links.h"
#include "world/building_kinds.h"
#include "world/image_vars.h"
#include "world/town_damage.h"
#include "world/town_records.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int16_t kIndestructibleLimit = 0x7fff;
constexpr int32_t kDestroyedBonus = 1000;
constexpr uint8_t kDefaultGarrisonWeapon = 25;
constexpr uint32_t kDecorationFlags = kEntityFullRate | kEntityAnimateWhenQueued;
constexpr uint8_t kBuildingCadenceMask = 3;
constexpr uint32_t kSpotStateBytes = 16, kSpotPointBytes = 12;
constexpr size_t kPathBytes = 260;
// The commodity whose price and stock rows give a building's goods loot.
constexpr uint32_t kLootCommodity = 12;

bool IsDecorationKind(int32_t kind) { return (kind >= 30 && kind <= 33) || (kind >= 104 && kind <= 160); }

bool DrawnWithoutTerrainOffset(int32_t kind) {
  return kind == 20 || kind == 37 || kind == 38 || (kind >= 74 && kind <= 86) || (kind >= 165 && kind <= 186);
}

bool NotHoverable(int32_t kind) {
  return (kind >= 30 && kind <= 33) || (kind >= 40 && kind <= 44) || (kind >= 56 && kind <= 64) ||
         (kind >= 66 && kind <= 68) || (kind >= 70 && kind <= 73) || (kind >= 90 && kind <= 99) ||
         (kind >= 102 && kind <= 161);
}

// The angle in whole degrees as a step count of the given size; 0 for an
// angle that is no whole step between 0 and -(steps - 1) x size.
int32_t HeadingOf(float angle, int32_t stepDegrees, int32_t steps) {
  auto degrees = static_cast<int32_t>(static_cast<double>(angle) * 180.0 / kPi);
  if (degrees > 0 || degrees % stepDegrees != 0 || -degrees / stepDegrees >= steps) return 0;
  return -degrees / stepDegrees;
}

int32_t EightWayHeading(float angle) { return HeadingOf(angle, 45, 8); }

uint8_t GarrisonWeapon(int16_t code) {
  switch (code) {
    case 1: return 21;
    case 6: return 26;
    case 7: return 27;
    case 8: return 28;
    default: return kDefaultGarrisonWeapon;
  }
}

bool InWindow(int32_t year, int32_t first, int32_t last) { return first <= year && year < last; }

// Mended: a kind past the kind table, a nation past the art slots or an
// owner without a town record would index past their tables.
bool Admitted(const TownObjectRecord& r) {
  return r.kind >= 0 && r.kind < static_cast<int16_t>(kTownDetailKindCount) && r.nation < kTownArtNations &&
         r.ownerTown < kTownCount;
}

bool ReadFile(uint32_t town, int32_t year, TownRecordArray* holder) {
  for (const char* extension : {"sf5", "sf4", "sf"}) {
    char path[kPathBytes];
    OriginalSnprintf(path, sizeof path, "Data/TownData/%s_%d.%s", g_townNames[town], year, extension);
    LoadOriginalTownObjectFile(path, holder);
    if (holder->count != 0) break;
  }
  return holder->count > 0;
}

void MakeDecoration(const TownObjectRecord& r) {
  auto* decoration = reinterpret_cast<OriginalTownDecoration*>(AllocateOriginalEntityByClass(kTownDecorationClass));
  if (decoration == nullptr) return;
  OriginalEntity& h = decoration->header;
  h.x = static_cast<uint32_t>(r.x), h.y = static_cast<uint32_t>(r.y), h.z = 0;
  h.allegiance = r.nation;
  h.flags |= kDecorationFlags;
  h.heading = static_cast<uint8_t>(EightWayHeading(r.angle));
  decoration->kind = r.kind;
  BindOriginalTownObjectResources(&h);
  h.viewMask = kViewBattle;
  h.drawCallback = reinterpret_cast<void*>(&DrawOriginalAmbientShipEffect);
  h.updateCallback = nullptr;
}

void CopyRecord(OriginalBuilding* b, const TownObjectRecord& r) {
  b->header.x = static_cast<uint32_t>(r.x), b->header.y = static_cast<uint32_t>(r.y), b->header.z = 0;
  b->header.allegiance = r.nation;
  b->header.flags |= kEntityAnimateWhenQueued;
  b->placeX = r.x, b->placeY = r.y;
  b->kind = r.kind;
  b->angle = r.angle;
  b->nation = r.nation;
  b->ownerTown = r.ownerTown;
  b->firstYear = r.firstYear, b->lastYear = r.lastYear;
  std::memcpy(&b->buildingValueA, &r.buildingValueA, sizeof b->buildingValueA);
  std::memcpy(&b->buildingValueB, &r.buildingValueB, sizeof b->buildingValueB);
  b->objectFlags = r.objectFlags;
  b->cannonMaskLow = r.cannonMaskLow, b->cannonMaskHigh = r.cannonMaskHigh;
  b->recordByte52 = r.reserved52;
}

void ApplyDamage(OriginalBuilding* b, uint32_t town) {
  int32_t damage = QueryOriginalTownObjectStoredValue(static_cast<int32_t>(town), b->placeX, b->placeY, b->kind);
  if (damage > kDestroyedBonus) damage -= kDestroyedBonus, b->destroyed = 1;
  b->damage = static_cast<uint16_t>(damage);
  b->damagedAtLoad = damage > 0;
  if (damage >= b->damageLimit / 2) b->destroyed = 1;
}

void ApplyGarrisonAndLoot(OriginalBuilding* b, const TownObjectRecord& r) {
  b->garrisonVariant = GarrisonWeapon(r.garrisonVariantCode);
  b->garrisonCount = r.garrisonCount;
  if (b->damagedAtLoad) {
    b->lootCash = b->lootGoods = 0;
    b->garrisonCount = 0;
    b->garrisonVariant = kDefaultGarrisonWeapon;
    return;
  }
  b->lootCash = ScaleOriginalTownRecordValue(r.ownerTown, r.lootScale);
  g_townCashAllocated += b->lootCash;
  b->lootGoods = QueryOriginalTownRecordValueThreshold(r.ownerTown, r.lootThresholdScale);
}

void* ZeroedBlock(int32_t count, uint32_t bytes) {
  if (count <= 0) return nullptr;
  void* block = OriginalMalloc(static_cast<uint32_t>(count) * bytes);
  if (block != nullptr) std::memset(block, 0, static_cast<size_t>(count) * bytes);
  return block;
}

void AllocateSpotArrays(OriginalBuilding* b) {
  const MapBitsChunk* chunk = OriginalTownDetailVector(static_cast<uint32_t>(b->kind), b->nation);
  const auto* polygons = static_cast<const MapBitsPolygon*>(chunk->polygons);
  int32_t spots = 0, blocks = 0;
  for (int32_t i = 0; polygons != nullptr && i < chunk->polygonCount; ++i) {
    spots += polygons[i].colourIndex == kTownSpotClass;
    blocks += polygons[i].colourIndex == kTownBlockClass;
  }
  b->spotStates = ZeroedBlock(spots, kSpotStateBytes), b->spotPoints = ZeroedBlock(spots, kSpotPointBytes);
  b->blockStates = ZeroedBlock(blocks, kSpotStateBytes), b->blockPoints = ZeroedBlock(blocks, kSpotPointBytes);
  b->spotCount = spots, b->blockCount = blocks;
}

void MakeBuilding(const TownObjectRecord& r, uint32_t town) {
  auto* b = reinterpret_cast<OriginalBuilding*>(AllocateOriginalEntityByClass(kBuildingClass));
  if (b == nullptr) return;
  CopyRecord(b, r);
  b->headingIndex = IsOriginalBuildingFourWayKind(r.kind) ? HeadingOf(r.angle, 90, 4) : EightWayHeading(r.angle);
  const BuildingKindRecord* row = OriginalBuildingKindRecord(r.kind);
  bool destructible = row != nullptr && row->destructible == 1;
  b->damageLimit = destructible ? row->damageLimit : kIndestructibleLimit;
  if (destructible) ++g_townClearableBuildingCount;
  b->destroyed = b->wallBreak = b->captureMovieShown = b->destroyMovieShown = 0;
  int32_t year = g_currentDate.year;
  if ((r.objectFlags & kTownObjectMainBuilding) != 0 && InWindow(year, r.firstYear, r.lastYear))
    g_activeBuilding = EntityLink(b);
  if ((r.objectFlags & kTownObjectTreasury) != 0 && InWindow(year, r.firstYear, r.lastYear))
    g_pendingTownBuilding = EntityLink(b);
  ApplyDamage(b, town);
  ApplyGarrisonAndLoot(b, r);
  b->fireStarted = 0;
  if (DrawnWithoutTerrainOffset(r.kind))
    b->header.flags |= kEntityNoTerrainHeight;
  else if (NotHoverable(r.kind))
    b->header.flags |= kEntityNotHoverable;
  b->unitCount = b->statusFlag = 0;
  b->objectUi = nullptr;
  AllocateSpotArrays(b);
  BindOriginalTownObjectResources(&b->header);
  if (r.kind == kGunTurretKind)
    for (uint32_t bit = 0; bit < 8; ++bit)
      if ((r.cannonMaskHigh >> bit) & 1) SpawnOriginalTownObjectUnit(EntityLink(b), r.x, r.y, bit);
  b->header.speed = 0;
  b->header.viewMask = kViewBattle;
  b->header.updateCallback = reinterpret_cast<void*>(&UpdateOriginalBuilding);
  b->header.drawCallback = reinterpret_cast<void*>(&DrawOriginalBuilding);
  b->header.cadenceMask = kBuildingCadenceMask;
  UpdateOriginalBuildingPolygonExtents(b);
}

void ShareOutTreasury() {
  g_townCashRemainder = g_townCashTarget - g_townCashAllocated;
  if (g_townCashRemainder < 0) g_townCashRemainder = 0;
  auto* treasury = EntityFromLink<OriginalBuilding>(g_pendingTownBuilding);
  if (treasury == nullptr) return;
  if (treasury->destroyed) {
    treasury->lootCash = 0;
    g_townCashRemainder = 0;
  } else {
    treasury->lootCash = g_townCashRemainder;
  }
}

}  // namespace

int32_t LoadOriginalTownObjects(int32_t town, int32_t year) {
  if (town < 0 || town >= static_cast<int32_t>(kTownCount)) return 0;
  TownRecordArray holder{};
  g_buildingClearMoraleBonus = 0;
  if (!ReadFile(static_cast<uint32_t>(town), year, &holder)) {
    ReleaseOriginalTownObjectFileRecords(&holder);
    return 0;
  }
  g_townUnderAttackFlag = 0;
  g_townCashTarget = static_cast<int32_t>(g_townRecords[town].wealth);
  g_townClearableBuildingCount = 0;
  const auto* records = reinterpret_cast<const TownObjectRecord*>(holder.records);
  for (int32_t i = 0; i < holder.count; ++i) {
    const TownObjectRecord& r = records[i];
    if (!InWindow(year, r.firstYear, r.lastYear) || !Admitted(r)) continue;
    if (IsDecorationKind(r.kind))
      MakeDecoration(r);
    else
      MakeBuilding(r, static_cast<uint32_t>(town));
  }
  ShareOutTreasury();
  ReleaseOriginalTownObjectFileRecords(&holder);
  return 1;
}

int32_t ScaleOriginalTownRecordValue(uint32_t ownerTown, float scale) {
  const OriginalTownRecord* owner = FindOriginalTownRecord(ownerTown);
  const OriginalTownRecord* battle = FindOriginalTownRecord(og_alias_g_battleTownIndex);
  if (owner == nullptr || battle == nullptr || owner->wealth == 0) return 0;
  double v = static_cast<double>(battle->wealth) * 0.01 * static_cast<double>(scale);
  if (v <= 0) return 0;
  if (battle->awareness == 1) v *= 0.5;
  if (battle->awareness == 2) v *= 0.25;
  return static_cast<int32_t>(v);
}

int32_t QueryOriginalTownRecordValueThreshold(uint32_t ownerTown, float scale) {
  const OriginalTownRecord* owner = FindOriginalTownRecord(ownerTown);
  const OriginalTownRecord* battle = FindOriginalTownRecord(og_alias_g_battleTownIndex);
  if (owner == nullptr || battle == nullptr) return 0;
  float s = owner->stock[kLootCommodity];
  if (s <= 0) return 0;
  float b = s * 0.01f * scale;
  if (b < 0) b = 0;
  uint8_t tier = QueryOriginalTownStatusTier(og_alias_g_battleTownIndex);
  // Mended: a town without a tier (255) has no row of the tier scales.
  if (tier >= sizeof og_alias_g_townValueTierScales / sizeof og_alias_g_townValueTierScales[0]) return 0;
  double t = og_alias_g_townValueTierScales[tier];
  return static_cast<int32_t>(t * (static_cast<double>(battle->price[kLootCommodity]) * 0.01) * b);
}
