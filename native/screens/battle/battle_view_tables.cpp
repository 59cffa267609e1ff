// The battle view's people tables: the animations of the land units and of
// the battle art, and the sprite bundles they draw from.
#include <cstdio>
#include <cstring>

#include "entity/image_vars.h"
#include "screens/battle/battle_view.h"
#include "screens/battle/image_vars.h"
#include "ships/image_vars.h"
#include "town/image_vars.h"

namespace {

constexpr const char* kNoSpritesFolder = "Graphics/People/Natives/";
constexpr const char* kNoSpritesRow = "Graphics/People/civilians/crawl.AnB";

#define PEOPLE(slot, file) {&slot, "Graphics/People/" file, nullptr}
#define ART(slot, file) {&slot, file, nullptr}

}  // namespace

// result slot, file (the sprite slot is bound by BuildOriginalBattleSpriteDescriptors)
OriginalAnimationDescriptor g_battleAnimationDescriptors[kBattleAnimationRows + 1] = {
    PEOPLE(g_type13Variant19MoveBundle, "fodder/walk with cutlas.AnB"),
    PEOPLE(g_type13Variant1bMoveBundle, "fodder/walk with musket.AnB"),
    PEOPLE(g_type13Variant1aMoveBundle, "fodder/walk with pistol.AnB"),
    PEOPLE(g_type13Variant15MoveBundle, "fodder/walk with grenade.AnB"),
    PEOPLE(g_type13Variant1cWalkBundle, "fodder/pirwalkbarrel.AnB"),
    PEOPLE(g_type13Variant19ActionBundleA, "fodder/fight1.AnB"),
    PEOPLE(g_type13Variant19ActionBundleB, "fodder/fight2.AnB"),
    PEOPLE(g_fodderFightBundle3, "fodder/fight3.AnB"),
    PEOPLE(g_fodderKillBundle1, "fodder/kill1.AnB"),
    PEOPLE(g_fodderKillBundle2, "fodder/kill2.AnB"),
    PEOPLE(g_fodderMusketShootBundle, "fodder/musketshoot.AnB"),
    PEOPLE(g_fodderPistolShootBundle, "fodder/pistolshoot.AnB"),
    PEOPLE(g_fodderPickupBarrelBundle, "fodder/pickupbarrel.AnB"),
    PEOPLE(g_fodderPutdownBarrelBundle, "fodder/piutdownbarrel.AnB"),
    PEOPLE(g_fodderGrenadeThrowBundle, "fodder/pirut throws grenade.anb"),
    PEOPLE(g_type13Variant19WalkBundle, "fodder/pirate still with cutlas.AnB"),
    PEOPLE(g_type13Variant1bWalkBundle, "fodder/pirate still with musket.AnB"),
    PEOPLE(g_type13Variant1aWalkBundle, "fodder/pirate still with pistol.AnB"),
    PEOPLE(g_type13Variant15WalkBundle, "fodder/pirate still with grenade.AnB"),
    PEOPLE(g_officerWalkBundle, "Officer/walk officer.anb"),
    PEOPLE(g_officerAttackBundle1, "Officer/attack1.AnB"),
    PEOPLE(g_officerAttackBundle2, "Officer/attack2.AnB"),
    PEOPLE(g_officerAttackBundle3, "Officer/attack3.AnB"),
    PEOPLE(g_officerKillBundle6, "Officer/kill6.AnB"),
    PEOPLE(g_officerKillBundle8, "Officer/kill8.AnB"),
    PEOPLE(g_soldierWalkBundle, "soldier/soldierwalk.AnB"),
    PEOPLE(g_soldierWalkPistolBundle, "soldier/soldierwalkpistol.AnB"),
    PEOPLE(g_soldierWalkMusketBundle, "soldier/soldierwalkmusket.AnB"),
    PEOPLE(g_soldierWalkGrenadeBundle, "soldier/soldierwalkgrenade.AnB"),
    PEOPLE(g_soldierFightBundle1, "soldier/soldierfight1stbit.AnB"),
    PEOPLE(g_soldierFightBundle2, "soldier/soldierfight2ndbit.AnB"),
    PEOPLE(g_soldierFightBundle3, "soldier/soldierfight3rdbit.AnB"),
    PEOPLE(g_soldierKillBundle1, "soldier/suk.AnB"),
    PEOPLE(g_soldierKillBundle2, "soldier/suk2.AnB"),
    PEOPLE(g_soldierMusketShootBundle, "soldier/soldiermusketshoot.AnB"),
    PEOPLE(g_soldierPistolShootBundle, "soldier/soldierpistolshoot.AnB"),
    PEOPLE(g_soldierGrenadeThrowBundle, "soldier/soldierthrow.AnB"),
    PEOPLE(g_type1Variant19WalkBundle, "soldier/soldier still with cutlas.AnB"),
    PEOPLE(g_type1Variant1bWalkBundle, "soldier/soldier still with musket.AnB"),
    PEOPLE(g_type1Variant1aWalkBundle, "soldier/soldier still with pistol.AnB"),
    PEOPLE(g_type1Variant15WalkBundle, "soldier/soldier still with grenade.AnB"),
    PEOPLE(g_type1TargetBundle, "soldier/soldierwalksurrenda.AnB"),
    PEOPLE(g_type4WalkBundle, "civilians/civwalkcutlas.AnB"),
    PEOPLE(g_civilianFightBundle1, "civilians/civfight1.AnB"),
    PEOPLE(g_civilianFightBundle2, "civilians/civfight2.AnB"),
    PEOPLE(g_civilianFightBundle3, "civilians/civfight3.AnB"),
    PEOPLE(g_civilianKillBundle1, "civilians/civkill1.AnB"),
    PEOPLE(g_civilianKillBundle2, "civilians/upkill2.AnB"),
    PEOPLE(g_type4TargetBundle, "civilians/civilianwalksurrenda.anb"),
    PEOPLE(g_civilianCrawlBundle, "civilians/crawl.AnB"),
    PEOPLE(g_type5WalkBundle, "CivilianWoman/woman walk.AnB"),
    PEOPLE(g_civilianWomanKillBundle1, "CivilianWoman/woman kill1.AnB"),
    PEOPLE(g_civilianWomanKillBundle2, "CivilianWoman/womankill2.AnB"),
    PEOPLE(g_type5TargetBundle, "CivilianWoman/walktorso surrender.anb"),
    PEOPLE(g_type6WalkBundle, "PeasantWoman/peasant woman walk.AnB"),
    PEOPLE(g_unitType6TerminalLightBundle, "PeasantWoman/peasant woman kill1.AnB"),
    PEOPLE(g_unitType6TerminalHeavyBundle, "PeasantWoman/peasant woman kill2.AnB"),
    PEOPLE(g_peasantWomanAttackBundle, "PeasantWoman/peasant woman attack.AnB"),
    PEOPLE(g_type6TargetBundle, "PeasantWoman/woman wlk surrender.AnB"),
    PEOPLE(g_type7WalkBundle, "CivilianBoy/civ child walk.AnB"),
    PEOPLE(g_unitType7TerminalLightBundle, "CivilianBoy/kill1.AnB"),
    PEOPLE(g_unitType7TerminalHeavyBundle, "CivilianBoy/kill2.AnB"),
    PEOPLE(g_type7TargetBundle, "CivilianBoy/walk surrender.anb"),
    PEOPLE(g_type8WalkBundle, "CivilianGirl/little girl walk.anb"),
    PEOPLE(g_unitType8TerminalLightBundle, "CivilianGirl/kill6.anb"),
    PEOPLE(g_unitType8TerminalHeavyBundle, "CivilianGirl/kill8.anb"),
    PEOPLE(g_type8TargetBundle, "CivilianGirl/gchild walksurrender.anb"),
    PEOPLE(g_type10Variant16WalkBundle, "Natives/walk with bow.AnB"),
    PEOPLE(g_type10Variant1dWalkBundle, "Natives/walk with spear.AnB"),
    PEOPLE(g_nativeBowAttackBundle, "Natives/attack with bow.AnB"),
    PEOPLE(g_nativeSpearAttackBundle, "Natives/attack with spear.AnB"),
    PEOPLE(g_unitType10TerminalLightBundle, "Natives/native kill1.AnB"),
    PEOPLE(g_unitType10TerminalHeavyBundle, "Natives/kill2.AnB"),
    PEOPLE(g_type10TargetBundle, "Natives/walk surrender.anb"),
    PEOPLE(g_governorWalkBundle, "Governor/walk.AnB"),
    PEOPLE(g_governorAttackBundle1, "Governor/attack1.AnB"),
    PEOPLE(g_governorAttackBundle2, "Governor/attack2.AnB"),
    PEOPLE(g_governorAttackBundle3, "Governor/attack3.AnB"),
    PEOPLE(g_unitType3TerminalLightBundle, "Governor/kill1.AnB"),
    PEOPLE(g_unitType3TerminalHeavyBundle, "Governor/kill2.AnB"),
    PEOPLE(g_type3TargetBundle, "Governor/walk surrenda.anb"),
    PEOPLE(g_type9WalkBundle, "Priest/priest walk.AnB"),
    PEOPLE(g_priestAttackBundle, "Priest/priest attack.AnB"),
    PEOPLE(g_unitType9TerminalLightBundle, "Priest/priest kill1.AnB"),
    PEOPLE(g_unitType9TerminalHeavyBundle, "Priest/priest kill2.AnB"),
    PEOPLE(g_type9TargetBundle, "Priest/walk surrender.anb"),
    PEOPLE(g_effectAnimations, "Projectiles/Grenade.AnB"),
    PEOPLE(g_type30EffectBundle, "Explosions/testexplo.AnB"),
    PEOPLE(g_type18AimBundle, "LandCannon/CANNONpush.AnB"),
    PEOPLE(g_landCannonSmokeBundle, "LandCannon/canonsmoke.AnB"),
    PEOPLE(g_unitSwingAnimationBundle, "LandCannon/fuse.AnB"),
    PEOPLE(g_unitType18TerminalBundle, "LandCannon/cannonexplodewith piruts.AnB"),
    ART(g_chestAnimationBundle, "Graphics/Buildings/Furniture/Chest 1 dir.AnB"),
    ART(g_buildingIconCoins, "Graphics/People/In Building Icons/ICON coins.AnB"),
    ART(g_buildingIconFps1, "Graphics/People/In Building Icons/ICON FPS1.AnB"),
    ART(g_buildingIconBurn, "Graphics/People/In Building Icons/iconburn.AnB"),
    ART(g_buildingIconNoPlunder, "Graphics/People/In Building Icons/ICON NO PLUNDER.AnB"),
    ART(g_buildingFireBundles[0], "Graphics/Buildings/Bang Bang/Smoke/Animations/Smoke01.AnB"),
    ART(g_buildingFireBundles[1], "Graphics/Buildings/Bang Bang/Smoke/Start/Start01.AnB"),
    ART(g_buildingFireBundles[2], "Graphics/Buildings/Bang Bang/Smoke/End/End01.AnB"),
    ART(g_buildingFireBundles[3], "Graphics/Buildings/Bang Bang/Flames/Front Flame.AnB"),
    ART(g_buildingFireBundles[4], "Graphics/Buildings/Bang Bang/Flames/Left Flame.AnB"),
    ART(g_buildingFireBundles[5], "Graphics/Buildings/Bang Bang/Flames/Right Flame.AnB"),
    ART(g_destructionAnimationBundle, "Graphics/Buildings/Bang Bang/MegaExplosions/MagBlow01.AnB"),
    ART(g_mainAnimationBundle, "gfx/bs/main.anb"),
    ART(g_movingWakeBundles, "gfx/bs/movingwakes.anb"),
    ART(g_stillWakeBundles, "gfx/bs/stillwakes.anb"),
    ART(g_pennantFlagBundles, "gfx/bs/pennantflags.anb"),
    ART(g_squareFlagBundles, "gfx/bs/squareflags.anb"),
    ART(g_shipUiAnimationBundle, "gfx/bs/info.anb"),
    ART(g_markerEffectBundle, "gfx/bs/smoke.anb"),
    {nullptr, nullptr, nullptr},
};

#undef PEOPLE
#undef ART

OriginalSpriteDescriptor g_battleSpriteDescriptors[kBattleSpriteRows + 1];

namespace {

bool OwnsSprites(const char* file) {
  return strncmp(file, kNoSpritesFolder, strlen(kNoSpritesFolder)) != 0 && strcmp(file, kNoSpritesRow) != 0;
}

// The path with its extension replaced by ".spb".
void SpritePath(const char* file, char* out, size_t size) {
  const char* dot = strrchr(file, '.');
  int stem = dot != nullptr ? static_cast<int>(dot - file) : static_cast<int>(strlen(file));
  snprintf(out, size, "%.*s.spb", stem, file);
}

}  // namespace

void BuildOriginalBattleSpriteDescriptors() {
  uint32_t sprites = 0;
  for (uint32_t row = 0; row < kBattleAnimationRows; ++row) {
    OriginalAnimationDescriptor& animation = g_battleAnimationDescriptors[row];
    SpriteBundle** slot = animation.slot == &g_mainAnimationBundle ? &g_shipOverlaySprites : &g_battlePeopleSprites[row];
    // The rows without sprites name a slot no sprite row fills.
    animation.sprites = slot;
    if (!OwnsSprites(animation.fileName) || sprites == kBattleSpriteRows) continue;
    OriginalSpriteDescriptor& sprite = g_battleSpriteDescriptors[sprites++];
    SpritePath(animation.fileName, sprite.fileName, sizeof sprite.fileName);
    sprite.slot = slot;
  }
  g_battleSpriteDescriptors[sprites] = {};
}
