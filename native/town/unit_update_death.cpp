// The death of a land unit: its terminal picture, what it drops, its death
// sound, and once its hold ran down the loss accounting and the release.
#include "audio/audio_streams.h"
#include "audio/image_vars.h"
#include "gfx/animation_player.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "town/image_vars.h"
#include "town/unit_behaviour_links.h"
#include "town/unit_update.h"

namespace {

constexpr int32_t kBarrelBlastRadius = 2560;
constexpr int32_t kBarrelBlastMultiplier = 30;
constexpr int32_t kCannonBlastRadius = 2400;
constexpr int32_t kExplosionSound = 19;
constexpr uint8_t kExplosionKind = 28;
constexpr uint8_t kTypeNative = 10;

// The light terminal picture follows a cutlass hit (and for pirates and
// officers a removal or a spear), the heavy one anything else.
AnimationBundle* TerminalBundle(const OriginalUnit* unit) {
  bool light = unit->lastHitVariant == kVariantCutlass;
  bool blade = unit->lastHitVariant == 0 || unit->lastHitVariant == kVariantCutlass ||
               unit->lastHitVariant == kVariantSpear;
  // type 1-10: light, heavy (none for 2)
  static AnimationBundle** const kTown[][2] = {
      {&g_soldierKillBundle1, &g_soldierKillBundle2},
      {nullptr, nullptr},
      {&g_unitType3TerminalLightBundle, &g_unitType3TerminalHeavyBundle},
      {&g_civilianKillBundle1, &g_civilianKillBundle2},
      {&g_civilianWomanKillBundle1, &g_civilianWomanKillBundle2},
      {&g_unitType6TerminalLightBundle, &g_unitType6TerminalHeavyBundle},
      {&g_unitType7TerminalLightBundle, &g_unitType7TerminalHeavyBundle},
      {&g_unitType8TerminalLightBundle, &g_unitType8TerminalHeavyBundle},
      {&g_unitType9TerminalLightBundle, &g_unitType9TerminalHeavyBundle},
      {&g_unitType10TerminalLightBundle, &g_unitType10TerminalHeavyBundle},
  };
  uint8_t type = unit->unitType;
  if (type >= 1 && type <= kTypeNative) {
    AnimationBundle** slot = kTown[type - 1][light ? 0 : 1];
    return slot != nullptr ? *slot : nullptr;
  }
  if (type == kUnitTypePirate) return blade ? g_fodderKillBundle2 : g_fodderKillBundle1;
  if (type == 16 || type == 17) return blade ? g_officerKillBundle8 : g_officerKillBundle6;
  if (type == kUnitTypeLandCannon) return g_unitType18TerminalBundle;
  return nullptr;
}

// Whether the animation instance plays an animation of the bundle.
bool Plays(const AnimationInstance& animation, const AnimationBundle* bundle) {
  auto* node = static_cast<const OriginalAnimationNode*>(animation.node);
  return bundle != nullptr && bundle->nodes != nullptr && node >= bundle->nodes &&
         node < bundle->nodes + bundle->nodeCount;
}

int32_t DeathSound(uint8_t type) {
  switch (type) {
    case 1: case 2: case 10: case 13: case 16: case 17: return 11 + (OriginalRand() & 7);
    case 3: case 4: case 9: return 26 + OriginalRand() % 9;
    case 5: case 6: case 7: case 8: return 35 + OriginalRand() % 6;
    case kUnitTypeLandCannon: return kExplosionSound;
    default: return -1;
  }
}

void PlayAt(const OriginalUnit* unit, int32_t entry) {
  RequestOriginalSound(g_soundTable, entry, EntityX(&unit->header), EntityY(&unit->header), 0, 0, 255, 0);
}

// What a dying unit drops: grenades one time in three, a carried barrel
// that was not cut or removed explodes.
void DropWhatItCarries(OriginalUnit* unit) {
  int32_t x = EntityX(&unit->header), y = EntityY(&unit->header);
  if (unit->unitType == kUnitTypeSoldier || unit->unitType == kUnitTypePirate) {
    if (OriginalRand() % 3 == 2 && unit->variant == kVariantGrenade)
      for (uint8_t i = 0; i < unit->ammunition; ++i) CreateOriginalType21Effect(x, y, x, y, 1);
    uint8_t hit = unit->lastHitVariant;
    if (unit->variant == kVariantBarrel && hit != 0 && hit != kVariantBow && hit != kVariantCutlass &&
        hit != kVariantSpear) {
      ApplyOriginalAreaEffectToNearbyBuildings(x, y, kBarrelBlastRadius, kBarrelBlastMultiplier);
      CreateOriginalType30Effect(x, y, static_cast<int32_t>(unit->header.z), kExplosionKind);
      PlayAt(unit, kExplosionSound);
    }
  }
  if (unit->unitType == kTypeNative && unit->projectile != 0) {
    EntityFromLink<OriginalUnit>(unit->projectile)->inScene = 1;
    unit->projectile = 0;
  } else if (unit->unitType == kUnitTypeLandCannon) {
    ApplyOriginalAreaEffectToNearbyBuildings(x, y, kCannonBlastRadius, 0);
  }
}

void StartDying(OriginalUnit* unit, AnimationBundle* terminal) {
  if (unit->errandObject != 0 && unit->terminalHold == 0) {
    unit->destX = EntityX(&unit->header);
    unit->destY = EntityY(&unit->header);
    LowerOriginalErrandObjectCount(unit);
  }
  if (unit->carriedIndex != kUnitCarriesNothing) {
    RelocateOriginalUnitIntoContainingBuilding(unit);
    unit->carriedIndex = kUnitCarriesNothing;
  }
  // Kept: a direction above 15 is taken as a heading's high nibble.
  if (unit->direction >= kUnitDirections) unit->direction = static_cast<uint8_t>(unit->direction >> 4);
  SelectAnimationDirection(&unit->header.animation, terminal, unit->direction);
  unit->terminalHold = unit->unitType == kUnitTypeBarrel ? 3 : 60 + (OriginalRand() & 15);
  if (unit->unitType == kUnitTypeLandCannon) unit->terminalHold += 40;
  DropWhatItCarries(unit);
  if (int32_t sound = DeathSound(unit->unitType); sound >= 0) PlayAt(unit, sound);
}

template <typename T>
void LowerWhenPositive(T& count) {
  if (count > 0) --count;
}

// The landing party's weapon category of a variant: cutlass, musket,
// grenade, pistol, cannon, barrel.
int32_t WeaponCategory(uint8_t variant) {
  switch (variant) {
    case kVariantCutlass: return 0;
    case kVariantMusket: return 1;
    case kVariantGrenade: return 2;
    case kVariantPistol: return 3;
    case kVariantCannon: return 4;
    case kVariantBarrel: return 5;
    default: return -1;
  }
}

// A crew pirate leaves its gun's slots; a gun lets its crew go.
void LeaveCannonCrew(OriginalUnit* unit) {
  if (unit->unitType == kUnitTypePirate) {
    auto* gun = static_cast<OriginalUnit*>(unit->dispatchSlots[0]);
    if (gun == nullptr || gun->unitType != kUnitTypeLandCannon || gun->slotIndex == 0) return;
    --gun->slotIndex;
    for (void*& slot : gun->dispatchSlots)
      if (slot == unit) slot = nullptr;
  } else if (unit->unitType == kUnitTypeLandCannon && unit->slotIndex >= 1 && unit->slotIndex <= 3) {
    for (void* slot : unit->dispatchSlots)
      if (slot != nullptr) static_cast<OriginalUnit*>(slot)->dispatchSlots[0] = nullptr;
  }
}

// The building's count of units inside: the town's in statusFlag, the
// landing party's in unitCount.
void LeaveBuilding(OriginalUnit* unit) {
  auto* building = static_cast<OriginalBuilding*>(unit->targetBuilding);
  if (building == nullptr) return;
  if (unit->unitType >= 1 && unit->unitType <= 12) LowerWhenPositive(building->statusFlag);
  else if (unit->unitType >= 13 && unit->unitType <= 17) LowerWhenPositive(building->unitCount);
}

void CountLoss(OriginalUnit* unit) {
  uint8_t type = unit->unitType;
  unit->inScene = 0;
  LeaveBuilding(unit);
  LowerWhenPositive(g_unitTypeInstanceCounts[type]);
  g_deploymentOverlayActive = 1;
  if (type >= 13 && type <= kUnitTypeBarrel) {
    if (type == 16 || type == 17) LowerWhenPositive(g_landPartyUnitCount);
    else if (int32_t category = WeaponCategory(unit->variant); category >= 0)
      LowerWhenPositive(g_battleUnitCategoryCounts[category]);
    if (type <= 17) LowerWhenPositive(g_townEntryUnitCounts[type]);
    if (type != kUnitTypeBarrel) g_presentationFlags |= kPresentationBattleRosterChanged;
    LeaveCannonCrew(unit);
  } else if (type >= 1 && type <= 4) {
    LowerWhenPositive(g_unitTypeLiveCounts[type]);
    SetOriginalUnitTerminalAnimationFrame(type);
  }
  if (unit->lastHitVariant == 0) return;
  if (type == 1 || type == 2 || type == kTypeNative) ++g_unitLossCountA;
  else if (type >= 3 && type <= 9) ++g_unitLossCountB;
  else if (type == 13 || type == 16 || type == 17) ++g_landPartyLossCount;
  else if (type == kUnitTypeLandCannon) g_landPartyLossCount += 4;
}

}  // namespace

int UpdateOriginalUnitTerminalAnimation(OriginalUnit* unit) {
  AnimationBundle* terminal = TerminalBundle(unit);
  AnimationInstance& animation = unit->header.animation;
  if (terminal != nullptr && !Plays(animation, terminal) && unit->lastHitVariant != 0) {
    StartDying(unit, terminal);
    return 1;
  }
  // Mended: without a terminal picture the unit stays on the one it has and
  // is released after its hold.
  if (terminal == nullptr || OriginalUnitAnimationAtLastStep(animation)) animation.flags &= ~kAnimationRunning;
  if (unit->terminalHold != 0 && unit->lastHitVariant != 0) {
    --unit->terminalHold;
    return 1;
  }
  CountLoss(unit);
  ReleaseOriginalEntity(&unit->header);
  return 0;
}
