// Walks of the battle's selection list and fleet ring.
#pragma once

#include <cstdint>

#include "entity/entity.h"
#include "ships/ship.h"

// Every entity of the selection list, in its order (the next is read before
// the visit, so a visit may leave the list).
template <typename Visit>
void ForEachSelected(Visit visit) {
  auto* at = static_cast<OriginalEntity*>(og_alias_g_selectedEntityHead);
  for (uint32_t guard = 0; at != nullptr && guard < 65536; ++guard) {
    OriginalEntity* next = EntityFromLink(at->flaggedNext);
    visit(at);
    at = next;
  }
}

inline OriginalEntity* FirstSelectedEntity() { return static_cast<OriginalEntity*>(og_alias_g_selectedEntityHead); }

inline OriginalShip* AsBattleShip(OriginalEntity* entity) {
  return entity != nullptr && entity->entityClass == kShipClass ? reinterpret_cast<OriginalShip*>(entity) : nullptr;
}
inline OriginalUnit* AsBattleUnit(OriginalEntity* entity) {
  return entity != nullptr && entity->entityClass == kUnitClass ? reinterpret_cast<OriginalUnit*>(entity) : nullptr;
}

// Whether the selection holds an entity of the class.
inline bool SelectionHoldsClass(uint32_t entityClass) {
  bool found = false;
  ForEachSelected([&](OriginalEntity* e) { found = found || e->entityClass == entityClass; });
  return found;
}
