// The town scene's art: the art list (a sprite bundle per kind, national
// ones for churches and governors' houses), and the binding of a building's
// or decoration's art and animation.
#include <mutex>

#include "entity/entity.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_player.h"
#include "gfx/sprite_bundle.h"
#include "runtime/format.h"
#include "town/image_vars.h"
#include "town/town_scene.h"
#include "world/image_vars.h"
#include "world/town_records.h"

// Art slots: kind x 5 + nation. Every named kind has its picture under
// "AllNations" in slot nation 0; churches and governors' houses have one
// per nation (English in slot 0, then French, Spanish and Dutch).
OriginalSpriteDescriptor g_townSpriteDescriptors[kTownArtRows + 1];
OriginalTownResourceEntry g_townResourceTable[kTownArtSlots];
const char* g_type20EffectAssetPath = "Graphics/Buildings/Furniture/PowderBarrel.AnB";

namespace {

constexpr int32_t kChurchArtKind = 5, kGovernorArtKind = 9;
const char* const kArtNations[] = {"English", "French", "Spanish", "Dutch"};
constexpr int32_t kFlagPoleArtKind = 73;
constexpr size_t kPathBytes = 260;

void AddRow(uint32_t* row, uint32_t slot, const char* format, const char* a, const char* b) {
  if (*row >= kTownArtRows) return;
  OriginalSpriteDescriptor& d = g_townSpriteDescriptors[(*row)++];
  OriginalSnprintf(d.fileName, sizeof d.fileName, format, a, b);
  d.slot = &g_townSpriteBundles[slot];
  g_townResourceTable[slot].path = d.fileName;
}

bool BuildArtList() {
  uint32_t row = 0;
  for (uint32_t kind = 0; kind < kTownDetailKindCount; ++kind) {
    const char* name = g_townDetailKindNames[kind];
    if (name == nullptr || name[0] == '\0') continue;
    if (kind != kChurchArtKind && kind != kGovernorArtKind) {
      AddRow(&row, kind * kTownArtNations, "Graphics/Buildings/AllNations/%s%s.SpB", name, "");
      continue;
    }
    for (uint32_t nation = 0; nation < sizeof kArtNations / sizeof kArtNations[0]; ++nation)
      AddRow(&row, kind * kTownArtNations + nation, "Graphics/Buildings/%s/%s", kArtNations[nation],
             kind == kChurchArtKind ? "Church.SpB" : "Governor.SpB");
  }
  g_townSpriteDescriptors[row] = {};
  return true;
}

// Mended: a flag pole flies the scene town's nation, not that of the town
// the player is at (which may be a beach site without a record, or another
// town once the preload worker swapped the scene); the neutral flag when the
// scene has no town record.
uint8_t FlagPoleNation() {
  const OriginalTownRecord* record = FindOriginalTownRecord(og_alias_g_battleTownIndex);
  return record != nullptr ? record->nation : static_cast<uint8_t>(kFlagPoleNeutralNation);
}

int32_t FrameCodeOffset(int32_t kind) {
  switch (kind) {
    case 45: return 3;
    case 46: return 8;
    case 47: return 13;
    case 54: return 18;
    case 55: return 23;
    default: return 24;
  }
}

// The wall corners and ends show one fixed direction whatever their heading.
uint32_t DirectionOf(int32_t frameCode, int32_t heading) {
  switch (frameCode) {
    case 228: case 271: return 1;
    case 229: case 238: case 269: case 274: case 279: case 284: case 288: case 289: return 0;
    case 270: return 2;
    case 272: return 3;
    default: return static_cast<uint32_t>(heading);
  }
}

AnimationBundle* SlotBundle(uint32_t slot) {
  SpriteBundle* sprites = g_townSpriteBundles[slot];
  if (sprites != nullptr) LoadSpriteBundleEntries(sprites);
  const char* path = g_townResourceTable[slot].path;
  if (g_animationBundles[slot] == nullptr && path != nullptr) {
    char animations[kPathBytes];
    ReplaceOriginalPathExtension(path, ".AnB", animations, sizeof animations);
    LoadOwnedAnimationBundle(&g_animationBundles[slot], animations, sprites);
  }
  return g_animationBundles[slot];
}

}  // namespace

void PrepareOriginalTownArtList() {
  static std::once_flag built;
  std::call_once(built, BuildArtList);
}

const char* OriginalTownArtPath(uint32_t slot) {
  PrepareOriginalTownArtList();
  return slot < kTownArtSlots ? g_townResourceTable[slot].path : nullptr;
}

void BindOriginalTownObjectResources(OriginalEntity* entity) {
  if (entity == nullptr) return;
  PrepareOriginalTownArtList();
  auto* building = entity->entityClass == kBuildingClass ? reinterpret_cast<OriginalBuilding*>(entity) : nullptr;
  if (building == nullptr && entity->entityClass != kTownDecorationClass) return;
  int32_t kind = building != nullptr ? building->kind : reinterpret_cast<OriginalTownDecoration*>(entity)->kind;
  int32_t facing = building != nullptr ? building->headingIndex : entity->heading;
  uint32_t nation = building != nullptr ? building->nation : entity->allegiance;
  uint8_t flagNation = kind == kFlagPoleArtKind ? FlagPoleNation() : 0;
  if (kind == kFlagPoleArtKind) nation = flagNation == kFlagPoleNeutralNation ? kFlagPoleNeutralSlot : flagNation;
  // Mended: a kind or nation past the table names no slot.
  if (kind < 0 || kind >= static_cast<int32_t>(kTownDetailKindCount) || nation >= kTownArtNations) return;
  uint32_t slot = static_cast<uint32_t>(kind) * kTownArtNations + nation;
  if (g_townResourceTable[slot].path == nullptr) slot = static_cast<uint32_t>(kind) * kTownArtNations;
  AnimationBundle* bundle = SlotBundle(slot);
  if (building == nullptr) {
    SelectAnimationStepByIndex(&entity->animation, bundle, static_cast<uint32_t>(facing), 0);
    return;
  }
  building->frameCode = static_cast<int16_t>(kind * static_cast<int32_t>(kTownArtNations) + facing + FrameCodeOffset(kind));
  if (kind == kFlagPoleArtKind) {
    AnimationBundle* flag = flagNation == kFlagPoleNeutralNation ? g_buildingKind49NeutralBundle
                            : flagNation < kFlagPoleNeutralNation ? g_buildingKind49NationBundles[flagNation]
                                                                   : nullptr;
    if (flag != nullptr) bundle = flag;
  }
  SelectAnimationDirection(&entity->animation, bundle, DirectionOf(building->frameCode, facing));
}
