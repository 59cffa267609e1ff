// The campaign a save is checked on, built in the running game: a fleet
// leader with two followers and two carried boats, a class-8 entity, a unit
// with three items, a building with its five buffers, an entity on the
// inactive ring, a three-level action tree under the leader whose deepest
// node names the unit (flag 0x40), an update callback outside the table,
// two letter-history records, two treasures, three player letters, two
// repair selections, attached animations on a mast slot and a side slot, a
// released remembered unit and two nearby battle ships (one released).
// Ring order: leader 0, first 1, second 2, scenery 3, unit 4, building 5,
// then dormant 6 on the inactive ring.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "entity/action_tree.h"
#include "entity/entity.h"
#include "gfx/attached_animation.h"
#include "gfx/image_vars.h"
#include "runtime/arena.h"
#include "runtime/image_vars.h"
#include "save/image_vars.h"
#include "save/letter_history.h"
#include "save/saved_game_format.h"
#include "ships/ship.h"
#include "ships/ship_boats.h"
#include "world/buried_treasure.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"

// Rewrites a word of an entity's file form and reads it back, so that a
// test sets a field by the offset the format gives, whatever its name.
template <typename Record, void (*Pack)(void*, const Record*), void (*Unpack)(Record*, const void*)>
inline void SetFileWord(OriginalEntity* entity, uint32_t offset, uint32_t value, uint32_t bytes = 4) {
  uint8_t file[save_entity::kMaximumSize];
  Pack(file, reinterpret_cast<Record*>(entity));
  for (uint32_t i = 0; i < bytes; ++i) file[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  Unpack(reinterpret_cast<Record*>(entity), file);
}

inline int NotInTheTable(OriginalEntity*) { return 0; }

struct SaveScenario {
  OriginalShip* leader = nullptr;
  OriginalShip* first = nullptr;
  OriginalShip* second = nullptr;
  OriginalEntity* scenery = nullptr;
  OriginalEntity* unit = nullptr;
  OriginalEntity* building = nullptr;
  OriginalEntity* dormant = nullptr;
  OriginalEntityActionNode* deepest = nullptr;
  OriginalEntity* gone = nullptr;
  uint32_t* repairs = nullptr;
};

inline void BuildSaveScenario(SaveScenario* s) {
  s->leader = CreateOriginalShip(2, kAllegiancePlayer);
  ASSERT_NE(s->leader, nullptr);
  s->first = CreateOriginalShip(3, kAllegiancePlayer);
  s->second = CreateOriginalShip(3, kAllegiancePlayer);
  AttachOriginalShipToFleet(s->first, s->leader);
  AttachOriginalShipToFleet(s->second, s->leader);
  ASSERT_NE(CreateOriginalShipLinkedRecord(s->leader), nullptr);
  ASSERT_NE(CreateOriginalShipLinkedRecord(s->leader), nullptr);
  s->scenery = AllocateOriginalEntityByClass(kSceneryClass);
  ASSERT_NE(s->scenery, nullptr);

  s->unit = AllocateOriginalEntityByClass(kUnitClass);
  ASSERT_NE(s->unit, nullptr);
  void* items = OriginalMalloc(3 * save_entity::kUnitItemSize);
  memset(items, 0x5A, 3 * save_entity::kUnitItemSize);
  SetFileWord<OriginalUnit, Pack_OriginalUnit, Unpack_OriginalUnit>(s->unit, 324, EntityLink(items));
  SetFileWord<OriginalUnit, Pack_OriginalUnit, Unpack_OriginalUnit>(s->unit, save_entity::kUnitItemCount, 3, 2);

  s->building = AllocateOriginalEntityByClass(kBuildingClass);
  ASSERT_NE(s->building, nullptr);
  const uint32_t bufferFields[5] = {248, 256, 260, 268, 460};
  using SetBuilding = void (*)(OriginalEntity*, uint32_t, uint32_t, uint32_t);
  SetBuilding set = SetFileWord<OriginalBuilding, Pack_OriginalBuilding, Unpack_OriginalBuilding>;
  set(s->building, 252, 2, 4);
  set(s->building, 264, 1, 4);
  set(s->building, 458, 1, 2);
  for (int i = 0; i < 5; ++i) {
    const save_entity::BufferBlob& blob = save_entity::kBuildingBlobs[i];
    uint32_t count = i < 2 ? 2 : 1;
    void* buffer = OriginalMalloc(count * blob.itemSize);
    memset(buffer, 0x10 + i, count * blob.itemSize);
    set(s->building, bufferFields[i], EntityLink(buffer), 4);
  }

  s->dormant = AllocateOriginalEntityByClass(5);
  ASSERT_NE(s->dormant, nullptr);
  MoveOriginalEntityToInactiveList(s->dormant);

  // Depth 1, 2, 3 under the leader; the deepest names the unit.
  ASSERT_NE(AddOriginalEntityAction(&s->leader->header.actionRoot, 1, 0, 11), nullptr);
  ASSERT_NE(AddOriginalEntityAction(&s->leader->header.actionRoot, 2, 0, 12), nullptr);
  s->deepest = AddOriginalEntityAction(&s->leader->header.actionRoot, 3, kActionTargetEntityLink, 13);
  ASSERT_NE(s->deepest, nullptr);
  *OriginalActionParameter(s->deepest, 0) = EntityLink(s->unit);
  *OriginalActionParameter(s->deepest, 1) = 0x1234;
  s->leader->header.updateCallback = reinterpret_cast<void*>(NotInTheTable);

  g_primaryShip = EntityLink(s->leader);
  AppendOriginalLetterHistory(4, 1, 2, 3);
  AppendOriginalLetterHistory(9, 2, 0, 1);

  // Two treasures, three letters of the player, two repair selections,
  // attached animations on a mast slot and a side slot, and a remembered
  // unit that has been released.
  for (int32_t site : {3, 90}) {
    auto* treasure = static_cast<OriginalBuriedTreasureRecord*>(OriginalMalloc(sizeof(OriginalBuriedTreasureRecord)));
    memset(treasure, 0, sizeof *treasure);
    treasure->site = site;
    InsertOriginalBuriedTreasureRecord(treasure);
  }
  for (uint8_t town : {1, 2, 3}) {
    auto* letter = static_cast<OriginalGovernorLetterRecord*>(OriginalMalloc(sizeof(OriginalGovernorLetterRecord)));
    memset(letter, 0, sizeof *letter);
    letter->values[0] = town;
    InsertOriginalRecordIntoGlobalList(letter);
  }
  // The selections are the game's own records, which a load frees.
  s->repairs = static_cast<uint32_t*>(OriginalOperatorNew(8));
  for (int i = 0; i < 2; ++i) {
    void* selection = OriginalOperatorNew(16);
    memset(selection, i == 0 ? 0 : 0x77, 16);
    s->repairs[i] = EntityLink(selection);
  }
  g_repairSelectionsBegin = s->repairs;
  g_repairSelectionsEnd = g_repairSelectionsCapacity = s->repairs + 2;
  ASSERT_NE(
      CreateOriginalAttachedAnimation(
          reinterpret_cast<OriginalAttachedAnimation**>(&s->leader->mastGroups[0].attachments[0]), nullptr, 0, 0, 0),
      nullptr);
  ASSERT_NE(
      CreateOriginalAttachedAnimation(
          reinterpret_cast<OriginalAttachedAnimation**>(&s->leader->sideGroups[0].attachments[0]), nullptr, 0, 0, 0),
      nullptr);
  s->gone = AllocateOriginalEntityByClass(5);
  ReleaseOriginalEntity(s->gone);
  g_rememberedUnit = s->gone;
  g_nearbyBattleShips[0] = EntityLink(s->first);
  g_nearbyBattleShips[31] = EntityLink(s->gone);
}

// The repair selections and their vector, as the game keeps them.
inline void ReleaseScenarioRepairSelections() {
  if (g_repairSelectionsBegin != nullptr)
    for (uint32_t* at = g_repairSelectionsBegin; at < g_repairSelectionsEnd; ++at)
      OriginalOperatorDelete(EntityFromLink<void>(*at));
  OriginalOperatorDelete(g_repairSelectionsBegin);
  g_repairSelectionsBegin = g_repairSelectionsEnd = g_repairSelectionsCapacity = nullptr;
}

// Releases what the entities' release leaves: the animations, the lists of
// the player record, the repair selections and the references.
inline void ReleaseSaveScenario(SaveScenario* s) {
  ReleaseAllOriginalAttachedAnimations();
  ReleaseScenarioRepairSelections();
  (void)s;
  g_rememberedUnit = nullptr;
  memset(g_nearbyBattleShips, 0, sizeof g_nearbyBattleShips);
  while (auto* letter = EntityFromLink<OriginalGovernorLetterRecord>(og_block_g_primaryShip.letterHistoryListHead)) {
    RemoveOriginalRecordFromGlobalList(letter);
    OriginalFree(letter);
  }
  while (auto* treasure = EntityFromLink<OriginalBuriedTreasureRecord>(og_block_g_primaryShip.buriedTreasureHead))
    OriginalFree(RemoveOriginalBuriedTreasureRecord(treasure));
}
