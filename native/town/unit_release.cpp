// The land unit's part of an entity's release: the links of other units to
// it, its ship's roster, its fuse and smoke and its path.
#include "town/unit_release.h"

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "gfx/attached_animation.h"
#include "runtime/arena.h"
#include "ships/ship_roster.h"
#include "town/image_vars.h"

namespace {

constexpr uint8_t kUnitTypeTownSideEnd = 13;
constexpr int32_t kNoFriendDistance = 0x7fffffff;

void ReleaseAttached(void* record) {
  ReleaseOriginalAttachedAnimation(static_cast<OriginalAttachedAnimation*>(record));
}

// Clears the links of one other unit to the retiring one.
void ClearLinksTo(OriginalUnit* other, uint32_t retiring) {
  if (other->leader == retiring) {
    uint8_t mode = other->following;
    other->leader = 0;
    other->following = 0;
    if (mode == 1 && other->unitType < kUnitTypeTownSideEnd) {
      other->strength = other->strengthCurrent = g_unitTypeDefaults[other->unitType];
    }
  }
  if (other->nearestFriend == retiring) {
    other->nearestFriend = 0;
    other->nearestFriendDistance = static_cast<uint32_t>(kNoFriendDistance);
  }
}

template <typename Slot, size_t N>
void DropFromList(Slot (&slots)[N], uint8_t& count, const void* gone) {
  uint8_t kept = 0;
  for (uint8_t i = 0; i < count && i < N; ++i)
    if (slots[i] != gone) slots[kept++] = slots[i];
  for (uint8_t i = kept; i < count && i < N; ++i) slots[i] = nullptr;
  count = kept;
}

// The links of one unit to an entity that is going.
void ClearPlainLinks(OriginalUnit* unit, OriginalEntity* gone) {
  uint32_t link = EntityLink(gone);
  if (unit->targetEntity == gone) unit->targetEntity = nullptr;
  if (unit->combatTarget == gone) unit->combatTarget = nullptr;
  if (unit->idleAnchor == gone) unit->idleAnchor = nullptr;
  if (unit->targetBuilding == gone) unit->targetBuilding = nullptr;
  for (void*& slot : unit->dispatchSlots)
    if (slot == gone) slot = nullptr;
  DropFromList(unit->nearbyUnits, unit->nearbyUnitCount, gone);
  DropFromList(unit->nearbyBuildings, unit->nearbyBuildingCount, gone);
  if (unit->projectile == link) unit->projectile = 0;
  if (unit->errandObject == link) unit->errandObject = 0;
  if (unit->passBuilding == link) unit->passBuilding = 0;
}

template <typename Visit>
void ForEachUnit(Visit visit) {
  OriginalEntityClassSlot& units = g_entityClassSlots[kUnitClass];
  auto* other = static_cast<OriginalUnit*>(units.head);
  for (uint32_t i = 0; other != nullptr && i < units.count;
       ++i, other = static_cast<OriginalUnit*>(other->header.classNext))
    visit(other);
}

}  // namespace

void ClearOriginalUnitLinksTo(OriginalEntity* entity) {
  uint32_t c = entity->entityClass;
  if (c != kUnitClass && c != kBuildingClass && c != kTownObjectClass && c != kCarriedMarkerClass) return;
  ForEachUnit([entity](OriginalUnit* unit) {
    if (&unit->header != entity) ClearPlainLinks(unit, entity);
  });
}

// The partner is the unit the retiring one escorts; it stays marked as
// escorted only while some other unit still escorts it.
void ClearRetiringUnitLinks(OriginalUnit* unit) {
  uint32_t self = EntityLink(unit);
  uint32_t partner = unit->following == 1 ? unit->leader : 0;
  bool partnerFound = false;
  bool partnerEscorted = false;
  OriginalEntityClassSlot& units = g_entityClassSlots[4];
  auto* other = static_cast<OriginalUnit*>(units.head);
  for (uint32_t i = 0; other != nullptr && i < units.count;
       ++i, other = static_cast<OriginalUnit*>(other->header.classNext)) {
    if (other == unit) continue;
    if (partner != 0 && EntityLink(other) == partner) partnerFound = true;
    ClearLinksTo(other, self);
    if (partner != 0 && other->leader == partner && other->following == 1) partnerEscorted = true;
  }
  if (partnerFound && !partnerEscorted) EntityFromLink<OriginalUnit>(partner)->leadsPrisoner = 0;
}

void CleanUpOriginalUnit(OriginalEntity* entity) {
  auto* unit = reinterpret_cast<OriginalUnit*>(entity);
  ClearRetiringUnitLinks(unit);
  DetachOriginalUnitFromShipRoster(unit);
  ReleaseAttached(unit->fuseAnimation);
  ReleaseAttached(unit->smokeAnimation);
  OriginalFree(EntityFromLink<void>(unit->pathBuffer));
  unit->pathBuffer = 0;
}
