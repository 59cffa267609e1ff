// The selection list: ships and the player's land units, pushed at the
// head of the list through the header's selection link.
#include "entity/entity.h"
#include "entity/entity_render.h"
#include "entity/entity_update.h"
#include "entity/world_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/log.h"
#include "shell/image_vars.h"

namespace {

constexpr uint8_t kSelectableUnitFirst = 13, kSelectableUnitLast = 18;
constexpr uint32_t kReportedCandidates = 3;

bool SelectableKind(const OriginalEntity* e) {
  if (e->entityClass == 1) return true;
  if (e->entityClass != 4) return false;
  uint8_t type = reinterpret_cast<const OriginalUnit*>(e)->unitType;
  return type >= kSelectableUnitFirst && type <= kSelectableUnitLast;
}

struct Rectangle {
  int32_t x0, y0, x1, y1;
  bool Holds(int32_t x, int32_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

struct BattleTally {
  uint32_t ofMask, inside, eligible;
};

template <typename Visit>
void ForEachActiveOfMask(uint32_t classMask, Visit visit) {
  auto* e = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  for (uint32_t i = 0, n = og_alias_g_activeEntityCount; i < n && e != nullptr; ++i) {
    auto* next = static_cast<OriginalEntity*>(e->ringNext);
    if ((e->classBit & classMask) != 0) visit(e);
    e = next;
  }
}

// The screen point without the height; the terrain height is added once x
// lies inside.
bool InsideOnScreen(const Rectangle& r, OriginalEntity* e, int32_t* sx, int32_t* sy) {
  WorldToScreen(EntityX(e), EntityY(e), sx, sy);
  if (*sx < r.x0 || *sx > r.x1) return false;
  int32_t y = *sy;
  if ((e->flags & kEntityNoTerrainHeight) == 0) y += GetOriginalBattleTerrainOffset(EntityX(e), EntityY(e));
  return y >= r.y0 && y <= r.y1;
}

bool Selectable(const OriginalEntity* e) {
  return e->allegiance == kAllegiancePlayer && (e->flags & (kEntitySelected | kEntityInactive)) == 0 &&
         SelectableKind(e);
}

void LogEmptyBattleSelection(uint32_t classMask) {
  uint32_t reported = 0;
  ForEachActiveOfMask(classMask, [&](OriginalEntity* e) {
    if (reported >= kReportedCandidates || e->entityClass != 4 || e->allegiance != kAllegiancePlayer) return;
    int32_t sx = 0, sy = 0;
    WorldToScreen(EntityX(e), EntityY(e), &sx, &sy);
    ReferenceLog("battle-select candidate %u type=%u identity=%u flags=%08x world=(%d,%d) projected-base=(%d,%d)",
                 reported++, reinterpret_cast<const OriginalUnit*>(e)->unitType, e->allegiance, e->flags, EntityX(e),
                 EntityY(e), sx, sy);
  });
}

void SelectOnBattleScreen(const Rectangle& r, uint32_t classMask, int clearFirst, bool logged) {
  BattleTally tally = {0, 0, 0};
  ForEachActiveOfMask(classMask, [&](OriginalEntity* e) {
    ++tally.ofMask;
    int32_t sx = 0, sy = 0;
    if (!InsideOnScreen(r, e, &sx, &sy)) return;
    ++tally.inside;
    if (Selectable(e)) ++tally.eligible;
    SelectOriginalEntity(e);
  });
  if (!logged) return;
  ReferenceLog("battle-select rectangle #%u (%d,%d)-(%d,%d) clear=%u active=%u class=%u inside=%u eligible=%u "
               "head=%p",
               g_rectangleSelectionLogCount, r.x0, r.y0, r.x1, r.y1, static_cast<uint32_t>(clearFirst),
               og_alias_g_activeEntityCount, tally.ofMask, tally.inside, tally.eligible,
               og_alias_g_selectedEntityHead);
  if (og_alias_g_selectedEntityHead == nullptr) LogEmptyBattleSelection(classMask);
}

}  // namespace

void SelectOriginalEntity(OriginalEntity* entity) {
  if (entity == nullptr || entity->allegiance != kAllegiancePlayer) return;
  if ((entity->flags & (kEntitySelected | kEntityInactive)) == 0 && SelectableKind(entity)) {
    entity->flaggedNext = EntityLink(og_alias_g_selectedEntityHead);
    og_alias_g_selectedEntityHead = entity;
    entity->flags |= kEntitySelected;
  }
  if ((g_presentationFlags & kPresentationSingleSelection) != 0) g_selectedEntity = entity;
}

void ClearOriginalEntitySelection() {
  auto* at = static_cast<OriginalEntity*>(og_alias_g_selectedEntityHead);
  while (at != nullptr) {
    OriginalEntity* next = EntityFromLink(at->flaggedNext);
    at->flaggedNext = 0;
    at->flags &= ~kEntitySelected;
    at = next;
  }
  og_alias_g_selectedEntityHead = nullptr;
}

void SelectOriginalEntitiesInRectangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t classMask,
                                       int clearFirst) {
  bool logged = g_rectangleSelectionLogCount < kLoggedRectangleSelections;
  if (logged) ++g_rectangleSelectionLogCount;
  if (clearFirst) ClearOriginalEntitySelection();
  Rectangle r = {x0 < x1 ? x0 : x1, y0 < y1 ? y0 : y1, x0 < x1 ? x1 : x0, y0 < y1 ? y1 : y0};
  if (g_activeViewId == kViewBattle) return SelectOnBattleScreen(r, classMask, clearFirst, logged);
  ForEachActiveOfMask(classMask, [&](OriginalEntity* e) {
    if (r.Holds(EntityX(e), EntityY(e))) SelectOriginalEntity(e);
  });
}
