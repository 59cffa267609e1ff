// Land units put into the world: the start positions of a land battle, the
// mission's person and its settling, and the land cannon.
//
// A start-position file ("Unit_Start_Pos_" files, binary, little-endian):
//   i32 camera target x, i32 camera target y
//   88-byte records up to one named "END" (or the end of the file):
//     0 name (NUL-terminated, within the record), 70 unit type,
//     72 i32 x, 76 i32 y, 84 variant, 85 in-scene value, 86 side;
//     officers (types 16 and 17) take the whole record as their profile
#include <cstring>

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "ships/spawn_links.h"
#include "terrain/terrain_queries.h"
#include "terrain/view_caches.h"
#include "town/image_vars.h"
#include "town/spawn.h"
#include "town/unit_scene.h"
#include "town/unit_tally_links.h"
#include "world/missions.h"

namespace {

constexpr uint32_t kOfficerType = 16, kCaptainType = 17;
constexpr uint32_t kLandCannonType = 19;
constexpr uint32_t kPersonX = 36, kPersonY = 40, kPersonSide = 35, kPersonClass = 56;
// Unit type by the mission person's class 0-23.
constexpr uint8_t kTypeByClass[24] = {0, 0, 0, 0, 4, 5, 0, 9, 0, 0, 0, 10, 0, 4, 6, 7, 8, 1, 2, 13, 14, 15, 16, 17};

int IsEnd(const uint8_t* record) {
  return strnlen(reinterpret_cast<const char*>(record), kUnitStartRecordBytes) == 3 &&
         std::memcmp(record, "END", 3) == 0;
}

int32_t Word(const uint8_t* bytes, uint32_t offset) {
  int32_t value;
  std::memcpy(&value, bytes + offset, 4);
  return value;
}

void PlaceStartUnit(const uint8_t* record) {
  uint32_t type = record[kUnitStartType];
  int32_t x = Word(record, kUnitStartX), y = Word(record, kUnitStartY);
  uint8_t variant = record[kUnitStartVariant], inScene = record[kUnitStartInScene], side = record[kUnitStartSide];
  if (type == kOfficerType || type == kCaptainType)
    CreateOriginalUnitFromProfile(type, x, y, variant, inScene, side, record);
  else
    CreateOriginalUnit(type, x, y, variant, inScene, side, nullptr);
}

// The entity of the class list the link names, or null.
OriginalEntity* FindOnClassList(uint32_t entityClass, uint32_t link) {
  OriginalEntityClassSlot& slot = g_entityClassSlots[entityClass];
  auto* entity = static_cast<OriginalEntity*>(slot.head);
  for (uint32_t i = 0; entity != nullptr && i < slot.count;
       ++i, entity = static_cast<OriginalEntity*>(entity->classNext))
    if (EntityLink(entity) == link) return entity;
  return nullptr;
}

}  // namespace

int LoadOriginalUnitSaveRecords(const char* path) {
  uint32_t size = 0;
  uint8_t* file = path == nullptr ? nullptr : LoadWholeFile(path, &size);
  if (file != nullptr) {
    ByteReader reader = ByteReaderOver(file, size);
    int32_t x = ByteReaderI32(&reader), y = ByteReaderI32(&reader);
    if (ByteReaderOk(&reader)) {
      g_cameraTargetX = x;
      g_cameraTargetY = y;
      UpdateWorldViewCaches(1);
    }
    for (const uint8_t* record; (record = ByteReaderView(&reader, kUnitStartRecordBytes)) != nullptr && !IsEnd(record);)
      PlaceStartUnit(record);
    OriginalFree(file);
  }
  g_landPartyDeployed = 0;
  AggregateOriginalUnitRelationshipAndActionCounts();
  g_presentationFlags |= kPresentationBattleRosterChanged;
  return file != nullptr;
}

void SpawnOriginalSceneDescriptorUnit(OriginalMissionRecord* mission) {
  if (mission == nullptr || mission->active == 0) return;
  if (mission->kind != kMissionDeliverPerson && mission->kind != kMissionPersonJoins) return;
  uint8_t* person = mission->blockY;
  uint8_t unitClass = person[kPersonClass];
  if (unitClass > 23) unitClass = 13;
  if (unitClass == 0) unitClass = 4;
  person[kMissionPersonFlagsOffset] |= kMissionPersonPlaced;
  OriginalUnit* unit =
      CreateOriginalUnit(kTypeByClass[unitClass], Word(person, kPersonX), Word(person, kPersonY), kVariantCutlass, 1,
                         person[kPersonSide], reinterpret_cast<const char*>(person));
  mission->linkedUnit = EntityLink(unit);
  if (unit != nullptr && unit->unitType > 12) {
    unit->unitType = 2;
    unit->variant = kVariantCutlass;
    // The side byte beside the type.
    unit->poseKind = (person[kMissionPersonFlagsOffset] & kMissionPersonRandomTown) ? 11 : 12;
  }
  OriginalEntityClassSlot& buildings = g_entityClassSlots[kBuildingClass];
  auto* building = static_cast<OriginalEntity*>(buildings.head);
  for (uint32_t i = 0; building != nullptr && i < buildings.count;
       ++i, building = static_cast<OriginalEntity*>(building->classNext))
    TryOriginalLinkRecordToSpawnedDescriptor(mission, building);
}

void ResolveOriginalBattleCrewEntityAttachment(OriginalMissionRecord* mission) {
  if (mission == nullptr || mission->active == 0) return;
  if (mission->linkedUnit != 0) {
    auto* unit = reinterpret_cast<OriginalUnit*>(FindOnClassList(kUnitClass, mission->linkedUnit));
    if (unit == nullptr) return;
    if (mission->kind == kMissionPersonJoins) {
      AttachOriginalUnitToShipRoster(OriginalPrimaryShip(), unit);
    } else if (mission->kind == kMissionDeliverPerson) {
      mission->status |= kMissionCompleted;
      ReleaseOriginalEntity(&unit->header);
    }
  } else if (mission->marker != 0) {
    OriginalEntity* marker = FindOnClassList(kCarriedMarkerClass, mission->marker);
    OriginalShip* flagship = OriginalPrimaryShip();
    if (marker != nullptr && flagship != nullptr && mission->kind == kMissionItem)
      AttachOriginalEntityToActionLink(marker, &flagship->header);
  }
}

OriginalUnit* SpawnOriginalTownObjectUnit(uint32_t, int32_t x, int32_t y, uint32_t direction) {
  OriginalUnit* unit = CreateOriginalUnit(kLandCannonType, x, y, kVariantCannon, 1, 0, nullptr);
  // The facing byte: eight directions, wrapping in a byte.
  if (unit != nullptr) unit->motionMode = static_cast<uint8_t>(direction * 32);
  return unit;
}
