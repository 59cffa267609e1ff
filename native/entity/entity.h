// Entity records: every world object is allocated from its class's pool,
// lives on the active or the inactive ring, on its class list and perhaps on
// the selection list, and goes back to its pool on release, after the clean-up
// its class needs. The records come from the game heap, so every 32-bit link
// between them stays valid.
#pragma once

#include <cstdint>

#include "entity/image_vars.h"
#include "runtime/records.h"

constexpr uint32_t kEntityClassCount = 16;
constexpr uint32_t kEntityClassSlotCount = 18;  // slot 0 the global lists, 17 the terminator

// The classes by what their records hold; 5, 10, 12 and 15 are plain.
constexpr uint32_t kShipClass = 1;
constexpr uint32_t kEffectClass = 2;   // short-lived effects and building markers
constexpr uint32_t kCarrierClass = 3;  // a shot or a boarding line in flight
constexpr uint32_t kUnitClass = 4;     // a land unit
constexpr uint32_t kBuildingClass = 6;
constexpr uint32_t kTownObjectClass = 7;
constexpr uint32_t kSceneryClass = 8;  // scenery and map markers; never saved
constexpr uint32_t kTownDecorationClass = 9;
constexpr uint32_t kNodeMarkerClass = 11;  // a marker on a world node
constexpr uint32_t kTrackPointClass = 13;  // a point of an approach track
constexpr uint32_t kClass14 = 14;
constexpr uint32_t kCarriedMarkerClass = 16;  // a marker a ship can carry

// Header flag bits; those below 0x100000 belong to the class.
constexpr uint32_t kEntityReleased = 0x80000000;
constexpr uint32_t kEntityDormant = 0x40000000;
constexpr uint32_t kEntitySelected = 0x20000000;
constexpr uint32_t kEntityBackground = 0x10000000;
constexpr uint32_t kEntityNotHoverable = 0x8000000;
constexpr uint32_t kEntityNew = 0x4000000;
constexpr uint32_t kEntityFullRate = 0x2000000;
constexpr uint32_t kEntityNoTerrainHeight = 0x1000000;
constexpr uint32_t kEntityInactive = 0x800000;
constexpr uint32_t kEntitySlopedContact = 0x400000;
constexpr uint32_t kEntityAnimateWhenQueued = 0x200000;
constexpr uint32_t kEntityNoTerrainRefresh = 0x100000;

// The allegiance byte: the player's side, and a released record's.
constexpr uint8_t kAllegiancePlayer = 5;
constexpr uint8_t kAllegianceReleased = 7;

// Bits of the flags word that only ships (class 1) use.
constexpr uint32_t kShipUnderWay = 0x1;          // sails an order
constexpr uint32_t kShipFleetLeader = 0x20;      // leads its fleet
constexpr uint32_t kShipStruck = 0x40;           // has struck its colours
constexpr uint32_t kShipMissionShip = 0x100;     // a mission's ship
constexpr uint32_t kShipInPort = 0x400;          // no encounters
constexpr uint32_t kShipMayTakeChest = 0x20000;  // may pick up a chest
constexpr uint32_t kShipPrize = 0x80000;         // a prize under a letter of marque
// Bits of the flags word that only land units (class 4) use.
constexpr uint32_t kUnitCaptain = 0x1;    // the ship's captain
constexpr uint32_t kUnitAboard = 0x2;     // on a ship's roster
constexpr uint32_t kUnitPassenger = 0x8;  // a passenger

// The file-form size of each class, 0 ends the table (class 8 is never saved).
extern const uint32_t kCampaignEntitySizes[kEntityClassCount + 1];

// Where the heap blocks of entity records and action nodes come from:
// OriginalMalloc, or a test's stand-in.
using EntityBlockAllocator = void* (*)(uint32_t size);
extern EntityBlockAllocator g_entityBlockAllocator;

// The global lists in slot 0 and the lists of ships, units, buildings and
// town objects, by their names
// (views of the slots, as the image's aliases are of 32-bit blocks).
inline void*& og_alias_g_activeEntityHead = g_entityClassSlots[0].head;
inline void*& og_alias_g_selectedEntityHead = g_entityClassSlots[0].pool;
inline uint32_t& og_alias_g_activeEntityCount = g_entityClassSlots[0].count;
inline uint32_t& og_alias_g_inactiveEntityCount = g_entityClassSlots[0].highWater;
inline void*& og_alias_g_inactiveEntityHead = g_entityClassSlots[0].inactiveHead;
inline void*& og_alias_g_activeShipHead = g_entityClassSlots[1].head;
inline uint32_t& og_alias_g_activeShipCount = g_entityClassSlots[1].count;
inline void*& og_alias_g_buildingListHead = g_entityClassSlots[6].head;
inline uint32_t& og_alias_g_buildingListCount = g_entityClassSlots[6].count;
inline void*& og_alias_g_unitListHead = g_entityClassSlots[4].head;
inline uint32_t& og_alias_g_unitListCount = g_entityClassSlots[4].count;
inline void*& og_alias_g_class7EntityHead = g_entityClassSlots[7].head;
inline uint32_t& og_alias_g_class7EntityCount = g_entityClassSlots[7].count;

// The four words behind the header of every class record.
inline OriginalEntityExtension* EntityExtension(OriginalEntity* entity) {
  return reinterpret_cast<OriginalEntityExtension*>(entity + 1);
}
// The world point of an entity as the signed pair the geometry works in.
inline int32_t EntityX(const OriginalEntity* entity) { return static_cast<int32_t>(entity->x); }
inline int32_t EntityY(const OriginalEntity* entity) { return static_cast<int32_t>(entity->y); }
// A 32-bit link of a record (entities and their blocks lie below 4 GB).
inline uint32_t EntityLink(const void* record) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(record));
}
template <typename Record = OriginalEntity>
Record* EntityFromLink(uint32_t link) {
  return reinterpret_cast<Record*>(static_cast<uintptr_t>(link));
}

// A zeroed record of the class at the end of the active ring and the head
// of its class list, or null with every list unchanged.
OriginalEntity* AllocateOriginalEntityByClass(uint32_t entityClass);
// Runs the class clean-up, unlinks the entity from every list and pushes it
// on its pool; the record stays readable with kEntityReleased set.
OriginalEntity* ReleaseOriginalEntity(OriginalEntity* entity);
void ReleaseOriginalEntitiesByClassMask(uint32_t classMask);
// Releases every entity, clears the pending view, frees the pools.
void ReleaseAllOriginalEntities();
void FreeOriginalEntityClassPools();
// Releases every ship whose allegiance is not the player's; answers 0.
int PurgeOriginalUntaggedActiveEntities();

void MoveOriginalEntityToInactiveList(OriginalEntity* entity);
void RestoreOriginalEntityToActiveList(OriginalEntity* entity);
OriginalEntity* RemoveOriginalEntityFromFlaggedList(OriginalEntity* entity);
// Null: the selection head; an unselected entity: null; a selected one:
// its successor, wrapping from the last to the head.
OriginalEntity* QueryOriginalEntityNextOrPoolHead(OriginalEntity* entity);

// Takes a class-16 marker off its carrier's chain back onto the active
// ring; answers the former carrier, or null when it had none.
OriginalEntity* DetachOriginalClass16Entity(OriginalEntity* marker);

// Internal to the entity files: ring unlinking and the class clean-up of
// ships, units, buildings and class-16 markers (the release skips the call
// for the other classes, the effects released every few frames).
inline void UnlinkEntityFromRing(OriginalEntity* entity, void** head, uint32_t* count) {
  auto* next = static_cast<OriginalEntity*>(entity->ringNext);
  auto* previous = static_cast<OriginalEntity*>(entity->ringPrevious);
  if (next == entity) {
    *head = nullptr;
  } else {
    previous->ringNext = next;
    next->ringPrevious = previous;
    if (*head == entity) *head = next;
  }
  --*count;
}

inline void LinkEntityBeforeHead(OriginalEntity* entity, void** head, uint32_t* count) {
  auto* first = static_cast<OriginalEntity*>(*head);
  if (first == nullptr) {
    entity->ringNext = entity->ringPrevious = entity;
    *head = entity;
  } else {
    auto* last = static_cast<OriginalEntity*>(first->ringPrevious);
    entity->ringNext = first;
    entity->ringPrevious = last;
    last->ringNext = entity;
    first->ringPrevious = entity;
  }
  ++*count;
}

constexpr uint32_t kEntityClassesWithCleanup = 1u << 1 | 1u << 4 | 1u << 6 | 1u << 7 | 1u << 16;
void RunOriginalEntityClassCleanup(OriginalEntity* entity);

// The parts of the class table that rooms above fill at start-up: a
// class's clean-up on release (ships, land units) and the default action a
// class's action tree starts with (the ship's: sail to the node's point).
void SetOriginalEntityClassCleanup(uint32_t entityClass, void (*cleanup)(OriginalEntity* entity));
void SetOriginalEntityClassAction(uint32_t entityClass, void* action);
// Called on the release of every entity of a class with a clean-up, before
// the clean-up: the land units forget their links to it.
void SetOriginalEntityReleaseWatcher(void (*watcher)(OriginalEntity* entity));
