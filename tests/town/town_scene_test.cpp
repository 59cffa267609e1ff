// The town scene on a one-town scratch tree: what a load makes from the
// yearly object files and the damage file, the objects' headings, damage,
// loot, garrisons and fort guns, the art a flag pole binds, units inside
// walls, and what a release writes and keeps.
#include "town/town_scene.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <thread>
#include <string>
#include <vector>

#include "fixtures/anb_writer.h"
#include "fixtures/byte_writer.h"
#include "fixtures/map_files.h"
#include "fixtures/navigation_writer.h"
#include "fixtures/scratch_tree.h"
#include "fixtures/sprite_bundle_writer.h"
#include "fixtures/town_files.h"
#include "fixtures/test_surfaces.h"
#include "gfx/animation_bundle.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "platform/ddraw_types.h"
#include "platform/shim_create.h"
#include "platform/surface_live.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"
#include "terrain/map_bits.h"
#include "town/image_vars.h"
#include "town/land_world.h"
#include "town/town_data_files.h"
#include "town/town_detail_vectors.h"
#include "town/town_preload.h"
#include "entity/draw_queue.h"
#include "entity/entity_update.h"
#include "runtime/game_thread_start.h"
#include "world/image_vars.h"
#include "world/town_damage.h"

namespace {

constexpr uint32_t kTown = 5;
constexpr int16_t kYear = 1650;
constexpr int32_t kIconX = 2000000, kIconY = 3000000;
constexpr int16_t kBarn = 0, kCotton = 22, kTurret = 48, kFlagPole = 73, kTree = 140;
constexpr float kDegree = 3.14159265358979f / 180.0f;

void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
  ByteWriter writer;
  writer.Bytes(bytes.data(), bytes.size());
  ASSERT_TRUE(writer.WriteFile(path));
}

TownObjectSpec Object(int16_t kind, int32_t x, int32_t y) {
  TownObjectSpec o;
  o.ownerTown = kTown, o.kind = kind, o.x = x, o.y = y;
  o.firstYear = 1600, o.lastYear = 1700;
  return o;
}

std::vector<OriginalBuilding*> Buildings() {
  std::vector<OriginalBuilding*> list;
  auto* b = static_cast<OriginalBuilding*>(og_alias_g_buildingListHead);
  for (uint32_t n = 0; n < og_alias_g_buildingListCount && b != nullptr; ++n) {
    list.push_back(b);
    b = static_cast<OriginalBuilding*>(b->header.classNext);
  }
  return list;
}

std::vector<OriginalUnit*> Units() {
  std::vector<OriginalUnit*> list;
  auto* u = static_cast<OriginalUnit*>(g_unitListHead);
  for (uint32_t n = 0; n < g_unitListCount && u != nullptr; ++n) {
    list.push_back(u);
    u = static_cast<OriginalUnit*>(u->header.classNext);
  }
  return list;
}

class TownScene : public LandWorld {
 protected:
  void SetUp() override {
    LandWorld::SetUp();
    LiveResetPool();
    // The surface's set-up turns the outlines through the sine table.
    if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
    InitializeOriginalSurfaceLock();
    void* out = nullptr;
    ASSERT_EQ(ShimDirectDrawCreate(nullptr, &out, nullptr), 0);
    draw1_ = static_cast<DrawFace*>(out);
    ASSERT_EQ(draw1_->table->QueryInterface(draw1_, &IID_IDirectDraw4, &out), 0);
    g_directDrawDevice = static_cast<DrawFace*>(out);
    InitializeOriginalTownScratchSurface();
    ASSERT_NE(g_townBuildingSurface, nullptr);
    mkdir("Data", 0755), mkdir("Data/TownData", 0755), mkdir("Data/Temp", 0755), mkdir("Data/Bases", 0755);
    g_currentDate.year = kYear;
    g_townRecords[kTown].population = 900;
    g_townRecords[kTown].wealth = 10000;
    g_townRecords[kTown].nation = 2;
    g_townIconPositionsX[kTown] = {static_cast<uint32_t>(kIconX), static_cast<uint32_t>(kIconY), 0};
    og_alias_g_battleTownIndex = kTown;
    og_alias_g_currentTownIndex = kTown;
    // A square wall outline of 20 x 20 detail units (320 world units) for
    // the kinds the tests stand close together.
    Put("Data/Bases/Barn.vf", WriteTownDetailVectorFile(TownDetailOutline(20, 20)));
    ASSERT_EQ(LoadOriginalTownDetailVectorFile("Data/Bases/Barn.vf", OriginalTownDetailVector(kBarn, 0)), 1);
  }
  void TearDown() override {
    ReleaseOriginalTownSceneResources();
    ReleaseMapBitsChunk(OriginalTownDetailVector(kBarn, 0));
    auto* surface = static_cast<ShimSurface*>(g_townBuildingSurface);
    if (surface != nullptr) surface->table->Release(surface);
    g_townBuildingSurface = nullptr;
    g_townBuildingSurfacePixels = nullptr;
    g_townSurfaceLockDesc = {};
    if (g_terrainPalette != nullptr) g_terrainPalette->table->Release(g_terrainPalette);
    g_terrainPalette = nullptr;
    g_directDrawDevice->table->Release(g_directDrawDevice);
    draw1_->table->Release(draw1_);
    g_directDrawDevice = nullptr;
    g_presentationFlags = 0;
    g_currentDate = {};
    og_alias_g_battleTownIndex = static_cast<uint32_t>(kNoBattleTown);
    LiveResetPool();
    LandWorld::TearDown();
  }

  void WriteObjects(int16_t year, const std::vector<TownObjectSpec>& objects) {
    TownObjectFileSpec file;
    file.objects = objects;
    Put(std::string("Data/TownData/") + g_townNames[kTown] + "_" + std::to_string(year) + ".sf5",
        WriteTownObjectFile(file));
  }
  // The single building one record makes.
  OriginalBuilding* MakeOne(const TownObjectSpec& object) {
    WriteObjects(kYear, {object});
    EXPECT_EQ(LoadOriginalTownObjects(kTown, kYear), 1);
    std::vector<OriginalBuilding*> made = Buildings();
    return made.size() == 1 ? made[0] : nullptr;
  }
  void StoreDamage(int32_t x, int32_t y, int32_t kind, int16_t damage, uint16_t halfDamaged) {
    ByteWriter w;
    w.I32(x), w.I32(y), w.I32(kind), w.U16(static_cast<uint16_t>(damage)), w.Bytes("DAM", 4), w.U16(halfDamaged);
    w.I32(0), w.I32(0), w.I32(0), w.U16(0), w.Bytes("END", 4), w.U16(0);
    ASSERT_TRUE(w.WriteFile("Data/Temp/" + std::to_string(kTown) + ".nrh"));
  }
  void PaintSurface(int32_t x, int32_t y, uint8_t spatialClass) {
    auto* pixels = static_cast<uint8_t*>(g_townSurfaceLockDesc.lpSurface);
    ASSERT_NE(pixels, nullptr);
    int32_t cx = (x - g_townDrawOriginX) >> kTownSurfaceCellShift, cy = (y - g_townDrawOriginY) >> kTownSurfaceCellShift;
    pixels[cy * g_townSurfaceLockDesc.lPitch + cx] = spatialClass;
  }

  ScratchTree tree_;
  DrawFace* draw1_ = nullptr;
};

TEST_F(TownScene, ALoadMakesTheObjectsOfTheYearsBackTo1624) {
  struct Case {
    const char* what;
    int16_t currentYear;
    int16_t fileYear;
    std::vector<TownObjectSpec> objects;
    uint32_t restoring;
    std::vector<int32_t> keptX;  // the buildings left, by x, newest first
  };
  TownObjectSpec ended = Object(12, kIconX + 1000, kIconY), standing = Object(12, kIconX + 2000, kIconY);
  ended.firstYear = 1630, ended.lastYear = 1645, standing.firstYear = 1630;
  TownObjectSpec closeA = Object(kBarn, kIconX, kIconY), closeB = Object(kBarn, kIconX + 100, kIconY + 100);
  TownObjectSpec farB = Object(kBarn, kIconX + 200, kIconY);
  const Case cases[] = {
      {"a year before 1624", 1620, 1620, {Object(12, kIconX, kIconY)}, 0, {}},
      {"only an earlier year's file", kYear, 1640, {ended, standing}, 0, {kIconX + 2000}},
      {"one kind within 128 units", kYear, kYear, {closeA, closeB}, 0, {kIconX + 100}},
      {"one kind 200 apart on one axis", kYear, kYear, {closeA, farB}, 0, {kIconX + 200, kIconX}},
      {"a restored game", kYear, kYear, {closeA}, kPresentationRestoring, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_currentDate.year = c.currentYear;
    g_presentationFlags = c.restoring;
    WriteObjects(c.fileYear, c.objects);
    PaintTestSurface(static_cast<ShimSurface*>(g_townBuildingSurface), [](int32_t, int32_t) { return 9; });
    EXPECT_NE(LoadOriginalTownSceneResources(), 0);
    std::vector<int32_t> kept;
    for (OriginalBuilding* b : Buildings()) kept.push_back(EntityX(&b->header));
    EXPECT_EQ(kept, c.keptX);
    // The surface (cleared away from the buildings, which stamp their
    // outlines), origin and view state steps run in every case.
    EXPECT_EQ(ReadOriginalTownSpatialByte(kIconX - 20000, kIconY - 20000), 0);
    EXPECT_EQ(g_townDrawOriginX, kIconX - 40960);
    EXPECT_EQ(g_battleCrewEventActive, 1);
    ReleaseOriginalTownSceneResources();
    og_alias_g_battleTownIndex = kTown;
    unlink((std::string("Data/TownData/") + g_townNames[kTown] + "_" + std::to_string(c.fileYear) + ".sf5").c_str());
  }
}

TEST_F(TownScene, TheNavigationGraphIsTheNewestYearsFromTheCurrentBackTo1624) {
  mkdir("Data/NR", 0755);
  struct Case {
    int16_t fileYear;
    int32_t loaded;
    uint32_t nodes;
  } cases[] = {{kYear, 1, 3}, {1640, 1, 3}, {1624, 1, 3}, {1623, 0, 0}, {kYear + 1, 0, 0}};
  std::vector<NavigationNodeSpec> nodes(3);
  nodes[1].x = kIconX, nodes[1].links = {2};
  nodes[2].x = kIconX + 500, nodes[2].links = {1};
  NavigationFiles files = WriteNavigationSet(nodes);
  for (const Case& c : cases) {
    std::string stem = std::string("Data/NR/") + g_townNames[kTown] + "_" + std::to_string(c.fileYear);
    Put(stem + ".nf", files.nodeFile);
    Put(stem + ".roo", files.routeFile);
    EXPECT_EQ(LoadOriginalTownNrResource(), c.loaded) << c.fileYear;
    EXPECT_EQ(g_townNavNodes != nullptr ? g_townNavNodeCount : 0u, c.nodes) << c.fileYear;
    unlink((stem + ".nf").c_str()), unlink((stem + ".roo").c_str());
  }
}

TEST_F(TownScene, ObjectsTakeTheirHeadingDamageLootAndGarrison) {
  struct Case {
    const char* what;
    TownObjectSpec object;
    int16_t storedDamage;
    uint16_t halfDamaged;
    uint8_t approach;
    int32_t headingIndex;
    uint16_t damage;
    bool destroyed, damagedAtLoad;
    int32_t lootCash;
    uint8_t garrisonCount, garrisonVariant;
    int16_t damageLimit;
  };
  auto with = [](int16_t kind, float degrees, float lootScale, uint8_t garrison, int16_t code) {
    TownObjectSpec o = Object(kind, kIconX, kIconY);
    o.angle = degrees * kDegree, o.lootScale = lootScale, o.garrisonCount = garrison, o.garrisonVariantCode = code;
    return o;
  };
  const Case cases[] = {
      {"standing", with(kBarn, -90, 10, 4, 6), 0, 0, 0, 2, 0, false, false, 1000, 4, 26, 125},
      {"stored 30 destroyed", with(kBarn, 0, 10, 4, 6), 30, 1, 0, 0, 30, true, true, 0, 0, 25, 125},
      {"half the limit", with(kBarn, 0, 10, 4, 1), 62, 0, 0, 0, 62, true, true, 0, 0, 25, 125},
      {"under half the limit", with(kBarn, 0, 10, 4, 1), 61, 0, 0, 0, 61, false, true, 0, 0, 25, 125},
      {"approach 2", with(kBarn, 0, 10, 0, 0), 0, 0, 2, 0, 0, false, false, 250, 0, 25, 125},
      {"-30 degrees", with(kBarn, -30, 0, 0, 0), 0, 0, 0, 0, 0, false, false, 0, 0, 25, 125},
      {"a four-way kind", with(45, -270, 0, 0, 0), 0, 0, 0, 3, 0, false, false, 0, 0, 25, 400},
      {"cotton", with(kCotton, 0, 0, 0, 7), 0, 0, 0, 0, 0, false, false, 0, 0, 27, 0x7fff},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_townRecords[kTown].awareness = c.approach;
    if (c.storedDamage > 0) StoreDamage(c.object.x, c.object.y, c.object.kind, c.storedDamage, c.halfDamaged);
    OriginalBuilding* b = MakeOne(c.object);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->headingIndex, c.headingIndex);
    EXPECT_EQ(b->damage, c.damage);
    EXPECT_EQ(b->destroyed != 0, c.destroyed);
    EXPECT_EQ(b->damagedAtLoad != 0, c.damagedAtLoad);
    EXPECT_EQ(b->lootCash, c.lootCash);
    EXPECT_EQ(b->garrisonCount, c.garrisonCount);
    EXPECT_EQ(b->garrisonVariant, c.garrisonVariant);
    EXPECT_EQ(b->damageLimit, c.damageLimit);
    ReleaseOriginalTownSceneResources();
    og_alias_g_battleTownIndex = kTown;
    unlink(("Data/Temp/" + std::to_string(kTown) + ".nrh").c_str());
  }
}

TEST_F(TownScene, AnEmptyWindowOrABadRecordMakesNothing) {
  TownObjectSpec empty = Object(kBarn, kIconX, kIconY), badKind = empty, badNation = empty, badOwner = empty;
  empty.firstYear = empty.lastYear = kYear;
  badKind.kind = 188, badNation.nation = 5, badOwner.ownerTown = 85;
  for (const TownObjectSpec& o : {empty, badKind, badNation, badOwner}) {
    WriteObjects(kYear, {o});
    EXPECT_EQ(LoadOriginalTownObjects(kTown, kYear), 1);
    EXPECT_EQ(og_alias_g_buildingListCount, 0u) << o.kind << " " << int{o.nation} << " " << int{o.ownerTown};
    EXPECT_EQ(g_entityClassSlots[kTownDecorationClass].count, 0u);
  }
}

TEST_F(TownScene, TheTreasuryHoldsWhatTheOtherBuildingsDidNotTake) {
  TownObjectSpec house = Object(12, kIconX, kIconY), treasury = Object(16, kIconX + 5000, kIconY);
  house.lootScale = 10;  // 10 % of the wealth of 10,000
  treasury.objectFlags = kTownObjectTreasury;
  for (int16_t treasuryDamage : {0, 1010}) {
    SCOPED_TRACE(treasuryDamage);
    if (treasuryDamage > 0) StoreDamage(treasury.x, treasury.y, treasury.kind, 10, 1);
    WriteObjects(kYear, {house, treasury});
    ResetOriginalTownSceneBuildingState();
    ASSERT_EQ(LoadOriginalTownObjects(kTown, kYear), 1);
    auto* made = EntityFromLink<OriginalBuilding>(g_pendingTownBuilding);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(g_townCashRemainder, treasuryDamage > 0 ? 0 : 9000);
    EXPECT_EQ(made->lootCash, treasuryDamage > 0 ? 0 : 9000);
    ReleaseOriginalTownSceneResources();
    og_alias_g_battleTownIndex = kTown;
  }
}

TEST_F(TownScene, ATurretMansAFortGunForEachBitOfItsHighMask) {
  TownObjectSpec turret = Object(kTurret, kIconX, kIconY);
  turret.cannonMaskHigh = 0x81;
  ASSERT_NE(MakeOne(turret), nullptr);
  std::vector<int> facings;
  for (OriginalUnit* gun : Units()) facings.push_back(gun->motionMode);
  std::sort(facings.begin(), facings.end());
  EXPECT_EQ(facings, (std::vector<int>{0, 7 * 32}));
}

TEST_F(TownScene, AFlagPoleFliesItsTownsFlagOrTheNeutralOneWithSlot4sArt) {
  // The neutral slot's art and the flags: one animation each, told apart by
  // their bundles.
  SpbBundle sprites;
  sprites.entries.push_back(DemoRleEntry("pole", {DemoBox(4, 4, 9)}));
  std::vector<AnbAnimation> one(8);
  for (AnbAnimation& a : one) a.steps.push_back({1, 0, {{0, 0, 0, 0, 0}}});
  mkdir("Graphics", 0755);
  Put("Graphics/Pole4.SpB", WriteSpriteBundle(sprites));
  Put("Graphics/Pole4.AnB", WriteAnimationBundle(LayOutAnimations(one), 8));
  Put("Graphics/Flag.AnB", WriteAnimationBundle(LayOutAnimations(one), 8));
  const uint32_t neutralSlot = kFlagPole * kTownArtNations + kFlagPoleNeutralSlot;
  PrepareOriginalTownArtList();
  const char* kept = g_townResourceTable[neutralSlot].path;
  g_townResourceTable[neutralSlot].path = "Graphics/Pole4.SpB";
  g_townSpriteBundles[neutralSlot] = LoadSpriteBundle("Graphics/Pole4.SpB", 1);
  AnimationBundle* neutral = LoadAnimationBundle("Graphics/Flag.AnB", g_townSpriteBundles[neutralSlot]);
  AnimationBundle* national = LoadAnimationBundle("Graphics/Flag.AnB", g_townSpriteBundles[neutralSlot]);
  g_buildingKind49NeutralBundle = neutral, g_buildingKind49NationBundles[2] = national;
  struct Case {
    uint8_t townNation;
    AnimationBundle* flag;
    bool slot4Art;
  } cases[] = {{2, national, false}, {kFlagPoleNeutralNation, neutral, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.townNation});
    g_townRecords[kTown].nation = c.townNation;
    auto* pole = reinterpret_cast<OriginalBuilding*>(AllocateOriginalEntityByClass(kBuildingClass));
    ASSERT_NE(pole, nullptr);
    pole->kind = kFlagPole;
    BindOriginalTownObjectResources(&pole->header);
    const OriginalAnimationNode* node = AnimationLink(pole->header.animation.node);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node >= c.flag->nodes && node < c.flag->nodes + c.flag->nodeCount) << "the flag's bundle";
    EXPECT_EQ(g_animationBundles[neutralSlot] != nullptr, c.slot4Art);
    EXPECT_EQ(pole->frameCode, kFlagPole * 5 + 24);
    ReleaseOriginalEntity(&pole->header);
  }
  ReleaseAnimationBundleHandle(&g_buildingKind49NeutralBundle);
  ReleaseAnimationBundleHandle(&g_buildingKind49NationBundles[2]);
  g_townResourceTable[neutralSlot].path = kept;
  ReleaseAnimationBundleHandle(&g_animationBundles[neutralSlot]);
  ReleaseSpriteBundleHandle(&g_townSpriteBundles[neutralSlot]);
}

TEST_F(TownScene, UnitsInsideWallsOrBlockingOutlinesGoAtTheViewState) {
  struct Case {
    uint8_t spatialClass;
    bool stays;
  } cases[] = {{kTownWallClass, false}, {kTownBlockClass, false}, {kTownCentreClass, true}, {kTownSpotClass, true}};
  g_townDrawOriginX = kIconX - 40960, g_townDrawOriginY = kIconY - 40960;
  CacheOriginalTownSurfacePixels(g_townBuildingSurface);
  std::vector<OriginalUnit*> made;
  for (size_t i = 0; i < std::size(cases); ++i) {
    int32_t x = kIconX + static_cast<int32_t>(i) * 1024, y = kIconY;
    PaintSurface(x, y, cases[i].spatialClass);
    made.push_back(CreateOriginalUnit(kUnitTypeSoldier, x, y, kVariantMusket, 0, 0, nullptr));
    ASSERT_NE(made.back(), nullptr);
  }
  InitializeOriginalTownViewState();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ((made[i]->header.flags & kEntityReleased) == 0, cases[i].stays) << int{cases[i].spatialClass};
}

TEST_F(TownScene, AReleaseStoresTheDamageAndKeepsTheShipsMen) {
  TownObjectSpec barn = Object(kBarn, kIconX, kIconY);
  ASSERT_NE(MakeOne(barn), nullptr);
  Buildings()[0]->damage = 40;
  OriginalUnit* ashore = CreateOriginalUnit(kUnitTypeSoldier, kIconX, kIconY, kVariantMusket, 0, 0, nullptr);
  OriginalUnit* aboard = CreateOriginalUnit(kUnitTypeSoldier, kIconX, kIconY, kVariantMusket, 0, 0, nullptr);
  ASSERT_TRUE(ashore != nullptr && aboard != nullptr);
  aboard->rosterShip = 0x1000;
  ReleaseOriginalTownSceneResources();
  EXPECT_EQ(QueryOriginalTownObjectStoredValue(kTown, barn.x, barn.y, kBarn), 40);
  EXPECT_NE(ashore->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(aboard->header.flags & kEntityReleased, 0u) << "a unit on a ship's roster stays";
  EXPECT_EQ(og_alias_g_buildingListCount, 0u);
  EXPECT_EQ(og_alias_g_battleTownIndex, static_cast<uint32_t>(kNoBattleTown));
  aboard->rosterShip = 0;
}

TEST_F(TownScene, AReleaseWithoutASceneReleasesOnlyTheNavigationSets) {
  ASSERT_NE(MakeOne(Object(kBarn, kIconX, kIconY)), nullptr);
  StoreDamage(kIconX, kIconY, kBarn, 33, 0);
  og_alias_g_battleTownIndex = static_cast<uint32_t>(kNoBattleTown);
  g_townNavNodes = static_cast<OriginalNavigationNode*>(OriginalMalloc(sizeof(OriginalNavigationNode)));
  *g_townNavNodes = {};
  g_townNavNodeCount = 1;
  ReleaseOriginalTownSceneResources();
  EXPECT_EQ(g_townNavNodes, nullptr);
  EXPECT_EQ(og_alias_g_buildingListCount, 1u) << "the entities stay";
  EXPECT_EQ(QueryOriginalTownObjectStoredValue(kTown, kIconX, kIconY, kBarn), 33) << "the stored damage stays";
  EXPECT_EQ(og_alias_g_battleTownIndex, static_cast<uint32_t>(kNoBattleTown));
  og_alias_g_battleTownIndex = kTown;
}

TEST_F(TownScene, TheStatFlushScalesTheGarrisonBySurvivorsProportionally) {
  struct Case {
    int16_t live, baseline;
    uint16_t field, expected;
  } cases[] = {{4, 4, 100, 100}, {3, 4, 100, 75}, {0, 4, 100, 0}, {5, 4, 100, 125}, {3, 0, 100, 0}};
  int32_t slot = OriginalTownYearSlot(kTown, kYear);
  for (const Case& c : cases) {
    g_unitTypeLiveCounts[1] = c.live, g_unitTypeBaselineCounts[1] = c.baseline;
    g_townYearEconomyRecords[slot].populationC = c.field;
    FlushOriginalTownSceneStatAverages();
    EXPECT_EQ(g_townYearEconomyRecords[slot].populationC, c.expected) << c.live << "/" << c.baseline;
  }
  g_unitTypeLiveCounts[1] = g_unitTypeBaselineCounts[1] = 0;
  og_alias_g_battleTownIndex = 85;  // a beach site: no yearly records, nothing touched
  FlushOriginalTownSceneStatAverages();
  og_alias_g_battleTownIndex = kTown;
}

uintptr_t StartOnAThread(GameThreadRoutine routine, uint32_t, void* argument) {
  std::thread(routine, argument).detach();
  return 1;
}

// The frame's side: the entity update and a walk of what it queued to draw,
// under the scene's lock as the battle view holds it.
uint32_t RunFrame() {
  TownSceneGuard guard;
  UpdateActiveEntitiesAndAnimations();
  uint32_t pictures = 0;
  for (uint32_t i = 0; i < og_ext_g_interactiveDrawQueue.count; ++i) {
    const OriginalEntity* e = og_ext_g_interactiveDrawQueue.entries[i].entity;
    pictures += e->animation.stepNode != nullptr && (e->flags & kEntityReleased) == 0;
  }
  ResetOriginalDrawQueues();
  return pictures;
}

// The worker swaps the scene on a thread of its own while frames run; a
// second start while it runs is skipped. Run under ThreadSanitizer this
// shows the worker and the frame never touch the scene at once.
TEST_F(TownScene, ThePreloadWorkerSwapsTheSceneBesideTheFrame) {
  g_activeViewId = kViewBattle;
  g_townRecords[kTown].worldX = kIconX, g_townRecords[kTown].worldY = kIconY;
  g_cameraTargetX = kIconX, g_cameraTargetY = kIconY;
  std::vector<TownObjectSpec> objects;
  for (int i = 0; i < 40; ++i) objects.push_back(Object(i % 2 == 0 ? kBarn : kTree, kIconX + 1000 * i, kIconY));
  WriteObjects(kYear, objects);
  ASSERT_NE(LoadOriginalTownSceneResources(), 0);
  SetGameThreadServices({StartOnAThread, nullptr});
  g_townPreloadRunning = 0;
  uint32_t frames = 0;
  {
    TownSceneGuard frameHoldsTheScene;
    EXPECT_EQ(StartOriginalTownScenePreload(), 1);
    EXPECT_EQ(StartOriginalTownScenePreload(), 0) << "the first worker still runs";
  }
  while (__atomic_load_n(&g_townPreloadRunning, __ATOMIC_ACQUIRE) != 0) {
    RunFrame();
    ++frames;
  }
  EXPECT_GT(frames, 0u);
  EXPECT_EQ(og_alias_g_battleTownIndex, kTown);
  EXPECT_EQ(og_alias_g_buildingListCount, 20u) << "the scene loaded again";
  EXPECT_EQ(g_entityClassSlots[kTownDecorationClass].count, 20u);
  SetGameThreadServices({nullptr, nullptr});
  g_activeViewId = 0;
}

}  // namespace
