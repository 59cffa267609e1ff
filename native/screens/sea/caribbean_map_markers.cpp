// The map's markers: creation at load, their frames and their draws.
#include "entity/callback_table.h"
#include "entity/entity.h"
#include "entity/entity_update.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/shadow_draw.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr int32_t kPirateNation = 6;
constexpr int32_t kTownMarkerLift = 10;
constexpr uint32_t kTown9 = 9;

// The filter groups in the order of the mask's bits and what each compares.
bool TownMeets(uint32_t bit, uint32_t town) {
  const OriginalTownRecord& t = g_townRecords[town];
  switch (bit) {
    case 0x02: return t.knownImport == static_cast<uint8_t>(g_mapFilterMajorImport);
    case 0x04: return t.knownExport == static_cast<uint8_t>(g_mapFilterMajorExport);
    case 0x08: return QueryOriginalTownGoldTier(town) == g_mapFilterWealthTier;
    case 0x10: return RemapOriginalTownStatusTier(town) == static_cast<uint8_t>(g_mapFilterAttitudeTier);
    case 0x20: return QueryOriginalTownTradeTier(town) == g_mapFilterPopulationTier;
    case 0x40: {
      int32_t nation = g_mapFilterNation == 5 ? kPirateNation : g_mapFilterNation;
      return t.knownNation == nation;
    }
    default: return false;
  }
}

RECT ViewportClip() { return OriginalViewportRectangle(); }

}  // namespace

// Mended: an entry or frame the bundle lacks draws nothing instead of
// reading past the bundle.
const OriginalSpriteFrame* OriginalMapSpriteFrame(uint32_t entry, uint32_t frame) {
  return OriginalBundleSpriteFrame(g_caribbeanMapSprites, entry, frame);
}

void SetOriginalMapMarkerFrame(OriginalEntity* marker, uint32_t entry, uint32_t frame) {
  marker->animation.stepNode = const_cast<OriginalSpriteFrame*>(OriginalMapSpriteFrame(entry, frame));
  marker->animation.flags |= kAnimationSingleFrame;
}

uint32_t OriginalTownMarkerEntry(int32_t town) { return town == kTown9 ? kTown9MarkerEntry : kTownMarkerEntry; }

OriginalSceneryEntity* OriginalMapMarkerOf(OriginalEntity* entity, uint8_t kind) {
  if (entity == nullptr || entity->entityClass != kSceneryClass) return nullptr;
  auto* marker = reinterpret_cast<OriginalSceneryEntity*>(entity);
  return kind == 0 || (marker->markerKind & kind) != 0 ? marker : nullptr;
}

OriginalSceneryEntity* CreateOriginalMapMarker(int32_t index, uint8_t kind, int32_t x, int32_t y, void* draw) {
  OriginalEntity* e = AllocateOriginalEntityByClass(kSceneryClass);
  if (e == nullptr) return nullptr;
  e->viewMask = kViewCaribbeanMap;
  e->x = static_cast<uint32_t>(x), e->y = static_cast<uint32_t>(y);
  e->drawCallback = draw;
  e->animation.flags = kAnimationSingleFrame;
  auto* marker = reinterpret_cast<OriginalSceneryEntity*>(e);
  marker->markerIndex = index;
  marker->markerKind = kind;
  return marker;
}

uint32_t OriginalTownFilterMatches(uint32_t town) {
  uint32_t met = 0;
  for (uint32_t bit = 0x02; bit <= 0x40; bit <<= 1)
    if ((g_mapFilterMask & bit) != 0 && TownMeets(bit, town)) met |= bit;
  return met;
}

void UpdateOriginalCaribbeanMarkerFrames() {
  auto* e = static_cast<OriginalEntity*>(g_entityClassSlots[kSceneryClass].head);
  for (uint32_t i = 0; i < g_entityClassSlots[kSceneryClass].count && e != nullptr;
       ++i, e = static_cast<OriginalEntity*>(e->classNext)) {
    OriginalSceneryEntity* marker = OriginalMapMarkerOf(e, kMarkerTown);
    if (marker == nullptr || static_cast<uint32_t>(marker->markerIndex) >= kTownCount) continue;
    auto town = static_cast<uint32_t>(marker->markerIndex);
    uint32_t frame = 0;
    if (g_mapFilterMask != 0 && OriginalTownFilterMatches(town) == g_mapFilterMask) frame = 1;
    if (marker->markerIndex == g_mapSelectedIndex) frame = 2;
    if (marker->markerIndex == og_alias_g_shipDestinationTownIndex) frame = 3;
    SetOriginalMapMarkerFrame(e, OriginalTownMarkerEntry(marker->markerIndex), frame);
  }
}

void DrawOriginalCaribbeanPrimaryMarker(OriginalEntity*, int32_t, int32_t) {
  if ((g_worldMapFlags & kWorldMapVoyage) == 0) return;
  uint32_t frame = 0;
  if (g_mapAlertMode == kMapAlertCruise)
    frame = 0;
  else if ((g_worldMapFlags & kWorldMapAnchored) != 0)
    frame = 1;
  else
    return;
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  int32_t x = 0, y = 0;
  WorldToScreen(EntityX(&flagship->header), EntityY(&flagship->header), &x, &y);
  const OriginalSpriteFrame* f = OriginalMapSpriteFrame(kFlagshipMarkerEntry, frame);
  RECT clip = ViewportClip();
  if (f != nullptr) ShadowDrawSpriteFrameToDirectDrawSurface(g_backBufferSurface, &clip, f, x, y);
}

void DrawOriginalCaribbeanMapMarker(OriginalEntity* entity, int32_t x, int32_t y) {
  OriginalSceneryEntity* marker = OriginalMapMarkerOf(entity, 0);
  auto* frame = static_cast<const OriginalSpriteFrame*>(entity->animation.stepNode);
  if (marker == nullptr || frame == nullptr) return;
  RECT clip = ViewportClip();
  if ((marker->markerKind & kMarkerTreasure) != 0) {
    if ((g_worldMapFlags & kWorldMapShowTreasure) == 0) return;
  } else {
    clip.top -= kTownMarkerLift;
  }
  ShadowDrawSpriteFrameToDirectDrawSurface(g_backBufferSurface, &clip, frame, x - static_cast<int32_t>(frame->width),
                                           y - static_cast<int32_t>(frame->height));
}

void RegisterOriginalCaribbeanMapCallbacks() {
  RegisterOriginalEntityCallback(kSlotDrawOriginalCaribbeanPrimaryMarker, DrawOriginalCaribbeanPrimaryMarker);
  RegisterOriginalEntityCallback(kSlotDrawOriginalCaribbeanMapMarker, DrawOriginalCaribbeanMapMarker);
}
