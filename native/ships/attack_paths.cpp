// The loaded attack paths: the records, their keys and waypoints through
// the references the loader resolved (layout in attack_path_load.cpp), and
// a ship's chosen record in a saved game.
#include "ships/attack_paths.h"

#include "entity/entity.h"
#include "gfx/whole_file.h"
#include "ships/image_vars.h"

namespace {

uint32_t U32At(const uint8_t* data, uint64_t offset) { return ReadOriginalU32LittleEndian(data + offset); }

}  // namespace

uint32_t OriginalShipAttackPathCount() {
  return g_shipAttackPathData == nullptr ? 0 : U32At(g_shipAttackPathData, 8);
}

const uint8_t* OriginalShipAttackPathRecord(uint32_t index) {
  if (index >= OriginalShipAttackPathCount()) return nullptr;
  auto* records = EntityFromLink<const uint8_t>(U32At(g_shipAttackPathData, 4));
  return records + uint64_t{index} * kShipAttackPathRecordBytes;
}

OriginalShipAttackPathKeys OriginalShipAttackPathRecordKeys(const uint8_t* record) {
  return {record[12], record[13], record[14], record[15]};
}

uint32_t OriginalShipAttackPathWaypointCount(const uint8_t* record) { return U32At(record, 4); }

OriginalShipAttackWaypoint OriginalShipAttackPathRecordWaypoint(const uint8_t* record, uint32_t index) {
  const uint8_t* at = EntityFromLink<const uint8_t>(U32At(record, 0)) + uint64_t{index} * kShipAttackWaypointBytes;
  return {U32At(at, 0), U32At(at, 4), at[8]};
}

uint32_t SaveOriginalShipAttackPathWord(const OriginalShip* ship) {
  if (ship->attackPathWord == 0) return kShipAttackPathNone;
  return U32At(EntityFromLink<const uint8_t>(ship->attackPathWord), 8);
}

void RestoreOriginalShipAttackPathWord(OriginalShip* ship, uint32_t saved) {
  // Mended: a number outside the loaded records is none, not a reference
  // past the data.
  const uint8_t* record = saved == kShipAttackPathNone ? nullptr : OriginalShipAttackPathRecord(saved);
  ship->attackPathWord = record == nullptr ? 0 : EntityLink(record);
}
