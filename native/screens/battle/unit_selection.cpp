#include "screens/battle/unit_selection.h"

#include "entity/entity.h"
#include "entity/entity_render.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "save/image_vars.h"
#include "screens/battle/battle_camera.h"
#include "screens/battle/battle_selection.h"
#include "screens/battle/image_vars.h"
#include "terrain/view_caches.h"

namespace {

constexpr uint8_t kFirstPirateType = 13, kLastWeaponType = 15, kOfficerType = 16, kCaptainType = 17;
constexpr uint8_t kFieldCannonType = 18;
constexpr uint32_t kCannonVariant = 18;
constexpr int32_t kWorldViewControl = 100;

bool PirateKind(const OriginalUnit* u) { return u->unitType >= kFirstPirateType && u->unitType <= kCaptainType; }
bool Carries(const OriginalUnit* u) { return u->lootCarried > 0 || u->lootValue > 0; }
bool Missing(const OriginalEntity* e) { return e == nullptr || (e->flags & kEntityReleased) != 0; }

// Appends to the selection list, so that it keeps the unit list's order.
void AppendToSelection(OriginalEntity* entity, OriginalEntity** tail) {
  entity->flaggedNext = 0;
  entity->flags |= kEntitySelected;
  if (*tail == nullptr)
    og_alias_g_selectedEntityHead = entity;
  else
    (*tail)->flaggedNext = EntityLink(entity);
  *tail = entity;
}

// Clears the selection and selects the scene's units that match; the
// inactive ring is skipped unless asked for. Answers the first.
template <typename Match>
OriginalEntity* SelectWhere(bool withInactive, Match match) {
  ClearOriginalEntitySelection();
  OriginalEntity* tail = nullptr;
  OriginalEntity* first = nullptr;
  auto* unit = static_cast<OriginalUnit*>(og_alias_g_unitListHead);
  for (uint32_t n = 0; unit != nullptr && n < og_alias_g_unitListCount; ++n) {
    auto* next = static_cast<OriginalUnit*>(unit->header.classNext);
    bool skip = unit->inScene != 1 || (!withInactive && (unit->header.flags & kEntityInactive) != 0);
    if (!skip && (unit->header.flags & kEntitySelected) == 0 && match(unit)) {
      AppendToSelection(&unit->header, &tail);
      if (first == nullptr) first = &unit->header;
    }
    unit = next;
  }
  return first;
}

// The remembered unit gives way to the first match when it is missing or
// no longer of the kind.
void Remember(OriginalEntity** remembered, OriginalEntity* first, bool stale) {
  if (Missing(*remembered) || stale) *remembered = first;
}

void CentreOn(OriginalEntity* entity) {
  CenterOriginalCameraOnEntity(entity);
  UpdateWorldViewCaches(0);
}

void SelectOnly(OriginalEntity* entity) {
  ClearOriginalEntitySelection();
  OriginalEntity* tail = nullptr;
  AppendToSelection(entity, &tail);
}

// One cycle step over the family's remembered unit, after its selection.
void Step(OriginalEntity** remembered, bool keepGroup) {
  OriginalEntity* next = QueryOriginalEntityNextOrPoolHead(Missing(*remembered) ? nullptr : *remembered);
  *remembered = next;
  if (next != nullptr) {
    CentreOn(next);
    if (!keepGroup) SelectOnly(next);
  }
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationSingleSelection, __ATOMIC_ACQ_REL);
}

// The loot and prisoner kinds, in the selections' order.
bool WithLoot(const OriginalUnit* u) { return PirateKind(u) && Carries(u); }
bool WithoutLoot(const OriginalUnit* u) { return PirateKind(u) && !Carries(u); }
bool WithPrisoner(const OriginalUnit* u) { return PirateKind(u) && u->leadsPrisoner == 1; }
bool WithoutPrisoner(const OriginalUnit* u) { return PirateKind(u) && u->leadsPrisoner == 0; }
bool Officer(const OriginalUnit* u) { return u->unitType == kOfficerType || u->unitType == kCaptainType; }

OriginalEntity* SelectKind(bool (*kind)(const OriginalUnit*)) {
  OriginalEntity* first = SelectWhere(false, kind);
  Remember(&g_rememberedUnit, first, false);
  return first;
}

}  // namespace

OriginalEntity* SelectOriginalBattleUnitsByVariant(uint32_t variant) {
  auto match = [variant](const OriginalUnit* u) {
    if (variant == kCannonVariant) return u->unitType == kFieldCannonType;
    return u->unitType >= kFirstPirateType && u->unitType <= kLastWeaponType && (variant == 0 || u->variant == variant);
  };
  OriginalEntity* first = SelectWhere(false, match);
  const OriginalUnit* r = AsBattleUnit(Missing(g_rememberedUnit) ? nullptr : g_rememberedUnit);
  const OriginalUnit* f = AsBattleUnit(first);
  bool stale = r == nullptr || f == nullptr ||
               (variant == kCannonVariant ? r->unitType != f->unitType : r->variant != f->variant);
  Remember(&g_rememberedUnit, first, stale);
  return first;
}

OriginalEntity* SelectOriginalBattleUnits00417610() { return SelectKind(WithLoot); }
OriginalEntity* SelectOriginalBattleUnits004176a0() { return SelectKind(WithoutLoot); }
OriginalEntity* SelectOriginalBattleUnits00417730() { return SelectKind(WithPrisoner); }
OriginalEntity* SelectOriginalBattleUnits004177b0() { return SelectKind(WithoutPrisoner); }

OriginalEntity* SelectOriginalBattleUnitsByField324(uint32_t group) {
  OriginalEntity* first = SelectWhere(true, [group](const OriginalUnit* u) { return u->groupNumber == group; });
  const OriginalUnit* r = AsBattleUnit(Missing(g_rememberedGroupUnit) ? nullptr : g_rememberedGroupUnit);
  Remember(&g_rememberedGroupUnit, first, r == nullptr || r->groupNumber != group);
  return first;
}

OriginalEntity* SelectOriginalBattleUnitsOfType10Or11() {
  OriginalEntity* first = SelectWhere(false, Officer);
  const OriginalUnit* r = AsBattleUnit(Missing(g_rememberedKind) ? nullptr : g_rememberedKind);
  const OriginalUnit* f = AsBattleUnit(first);
  Remember(&g_rememberedKind, first, r == nullptr || f == nullptr || r->unitType != f->unitType);
  return first;
}

void CycleOriginalBattleUnitsByVariant(uint32_t variant) {
  SelectOriginalBattleUnitsByVariant(variant);
  Step(&g_rememberedUnit, false);
}
void CycleOriginalBattleUnits004167e0() {
  SelectOriginalBattleUnits00417610();
  Step(&g_rememberedUnit, false);
}
void CycleOriginalBattleUnits00416830() {
  SelectOriginalBattleUnits004176a0();
  Step(&g_rememberedUnit, false);
}
void CycleOriginalBattleUnits00416880() {
  SelectOriginalBattleUnits00417730();
  Step(&g_rememberedUnit, false);
}
void CycleOriginalBattleUnits004168d0() {
  SelectOriginalBattleUnits004177b0();
  Step(&g_rememberedUnit, false);
}
void CycleOriginalBattleUnitsByField324(uint32_t group) {
  SelectOriginalBattleUnitsByField324(group);
  Step(&g_rememberedGroupUnit, true);
}
void CycleOriginalBattleUnitsOfType10Or11() {
  SelectOriginalBattleUnitsOfType10Or11();
  Step(&g_rememberedKind, false);
}

OriginalClass7Entity* FindOriginalBattleCenterEntity() {
  RECT r{};
  if (ResolveOriginalControlRectangle(FindOriginalRootControl(g_currentUiRoot, kWorldViewControl), &r) == 0)
    return nullptr;
  int32_t x = r.left + (r.right - r.left) / 2, y = r.top + (r.bottom - r.top) / 2;
  if (x < 0 || y < 0) return nullptr;
  int32_t point[3] = {};
  ScreenToOriginalWorldPoint(x, y, point);
  return FindNearestOriginalClass7Entity(point, kTownObjectChestKind, 0);
}

void CenterOriginalBattleSelection00416920() {
  if (OriginalClass7Entity* chest = FindOriginalBattleCenterEntity()) CentreOn(&chest->header);
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationSingleSelection, __ATOMIC_ACQ_REL);
}
