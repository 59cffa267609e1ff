// Town objects from in-memory beacon records: the dating, the kind, the
// colour, the halved ranges and sector headings, the copied texts, the
// unit-type ranges; the chest's hand-over, the bell and the short-lived
// target.
#include "town/class7.h"

#include <cstring>
#include <vector>

#include "entity/entity.h"
#include "fixtures/beacon_record_writer.h"
#include "runtime/arena.h"
#include "ships/ship.h"
#include "terrain/effect_fixture.h"
#include "town/image_vars.h"
#include "town/town_objects.h"
#include "world/image_vars.h"

namespace {

class TownObjects : public EffectWorld {
 protected:
  void SetUp() override {
    EffectWorld::SetUp();
    g_currentDate.year = 1650;
    g_class7AlarmActive = g_class7BeaconActive = 1;
    g_alarmSoundCooldown = 0;
    g_lastNearbyShip = nullptr;
    g_chestPresentFlag = 0;
    g_landPartyDeployed = 1, g_landPartyUnitCount = 0;
    g_pendingBuildingLoot = g_townBattleLootPesos = 0;
    std::memset(og_alias_g_smallUnitKindCounts, 0, sizeof og_alias_g_smallUnitKindCounts);
    og_alias_g_battleTownIndex = 7;
  }
  static OriginalClass7Entity* Create(const BeaconRecordFields& f) {
    return CreateOriginalClass7FromRecord(WriteBeaconRecord(f).data());
  }
  static OriginalShip* Flagship(int32_t x, int32_t y) {
    auto* ship = CreateOriginalShip(0, kAllegiancePlayer);
    EXPECT_NE(ship, nullptr);
    ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
    ship->header.flags |= 0x20000;
    SetOriginalPrimaryShip(ship);
    return ship;
  }
  static OriginalUnit* Unit(uint8_t type, int32_t x, int32_t y, uint8_t variant = 0) {
    auto* u = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(4));
    EXPECT_NE(u, nullptr);
    u->unitType = type, u->variant = variant, u->inScene = 1;
    u->header.x = static_cast<uint32_t>(x), u->header.y = static_cast<uint32_t>(y);
    return u;
  }
};

TEST_F(TownObjects, DatingKindColourAndCopiedFields) {
  struct Case {
    int16_t first, end;
    bool created;
  } years[] = {{1650, 1650, false}, {1640, 1651, true}, {1651, 1700, false}, {1600, 1651, true}, {1650, 1651, true}};
  for (const Case& c : years) {
    BeaconRecordFields f;
    f.firstYear = c.first, f.endYear = c.end;
    EXPECT_EQ(Create(f) != nullptr, c.created) << c.first << "-" << c.end;
  }
  struct Kind {
    int16_t kind;
    uint32_t expected;
  } kinds[] = {{7, 0}, {6, 6}, {21, 21}, {22, 0}, {-3, 0}, {20, 20}};
  for (const Kind& k : kinds) {
    BeaconRecordFields f;
    f.kind = k.kind;
    EXPECT_EQ(Create(f)->kind, k.expected) << k.kind;
  }
  BeaconRecordFields f;
  f.kind = 21, f.colour = 8, f.lifetime = 4, f.range = -7, f.nearRadius = 9, f.meterLimit = 100;
  f.sectorHeading = 90, f.sectorWidth = 359, f.value192 = 33, f.value188 = 44, f.x = 1234, f.y = -5678;
  f.texts[2] = "beware";
  OriginalClass7Entity* o = Create(f);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->colour, 28);
  EXPECT_EQ(o->lifetime, 60);
  EXPECT_EQ(o->range, -3);  // halved toward zero
  EXPECT_EQ(o->nearRadius, 4);
  EXPECT_EQ(o->meterLimit, 50);
  EXPECT_EQ(o->heading, 64);
  EXPECT_EQ(o->sector, 255);
  EXPECT_EQ(o->value200, 0);  // kind 21
  EXPECT_EQ(o->value202, 44);
  EXPECT_EQ(EntityX(&o->header), 1234);
  EXPECT_EQ(EntityY(&o->header), -5678);
  EXPECT_STREQ(static_cast<const char*>(o->texts[2]), "beware");
  EXPECT_STREQ(static_cast<const char*>(o->texts[0]), "");
  EXPECT_EQ(o->header.viewMask, kViewBattle);
  EXPECT_EQ(o->header.cadenceMask, 15);
  EXPECT_NE(o->header.flags & kEntityFullRate, 0u);
  EXPECT_EQ(o->header.drawCallback, nullptr);
  f.colour = 9;
  EXPECT_EQ(Create(f)->colour, 0);
}

TEST_F(TownObjects, AFullNameFieldIsCopiedWithinItsThirtyTwoBytes) {
  std::vector<uint8_t> record = WriteBeaconRecord(BeaconRecordFields{});
  std::memset(record.data(), 'N', 32);  // no NUL: byte 32 and 33 follow at once
  record[32] = 'X', record[33] = 1;
  OriginalClass7Entity* o = CreateOriginalClass7FromRecord(record.data());
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(std::string(static_cast<const char*>(o->name)), std::string(32, 'N'));
  EXPECT_EQ(o->colour, 21);
}

// The arena marks a freed block; with the C heap the leak checker sees them.
TEST_F(TownObjects, ReleasingAnObjectFreesItsNameAndTexts) {
  BeaconRecordFields f;
  f.texts[1] = "muster";
  OriginalClass7Entity* o = Create(f);
  ASSERT_NE(o, nullptr);
  std::vector<void*> blocks{o->name, o->texts[0], o->texts[1], o->texts[2], o->texts[3]};
  for (void* block : blocks) ASSERT_NE(block, nullptr);
  ReleaseOriginalEntity(&o->header);
  EXPECT_EQ(o->name, nullptr);
  for (void* text : o->texts) EXPECT_EQ(text, nullptr);
  if (ArenaBase() == 0) return;
  for (void* block : blocks)
    EXPECT_EQ(reinterpret_cast<const ArenaBlockHeader*>(static_cast<uint8_t*>(block) - 16)->magic, kArenaMagicFree);
}

TEST_F(TownObjects, UnitTypeRangesFromTheFlagWords) {
  struct Case {
    uint32_t flags, companion;
    bool secondary;
    int32_t low, high;
  } cases[] = {
      {0x21, 0, false, 4, 4},  {0, 0, false, 32, 32},  {0, 5, false, 0, 0},       {0x20, 0, false, 5, 8},
      {0x20, 0, true, 5, 9},   {0x2, 0, true, 0, 0},   {0x3, 0, true, 4, 4},      {0x100, 0, true, 13, 17},
      {0x300, 0, false, 1, 1}, {0x200, 0, true, 1, 2}, {0x480, 0, false, 10, 10}, {0xfff, 0, false, 32, 32},
  };
  for (const Case& c : cases) {
    int32_t low = -1, high = -1;
    OriginalClass7TypeRange(c.flags, c.companion, c.secondary, &low, &high);
    EXPECT_EQ(low, c.low) << std::hex << c.flags << " " << c.secondary;
    EXPECT_EQ(high, c.high) << std::hex << c.flags << " " << c.secondary;
  }
  BeaconRecordFields f;
  f.primaryFlags = 0x21, f.secondaryFlags = 0x100;
  OriginalClass7Entity* o = Create(f);
  EXPECT_EQ(o->primaryTypeLow, 4);
  EXPECT_EQ(o->secondaryTypeHigh, 17);
}

TEST_F(TownObjects, BellsBeaconsAndTheChestSetTheirTownState) {
  BeaconRecordFields bell;
  bell.kind = 5;
  Create(bell);
  EXPECT_EQ(g_class7AlarmActive, 0);
  EXPECT_EQ(g_class7BeaconActive, 1);
  BeaconRecordFields beacon;
  beacon.kind = 4;
  Create(beacon);
  EXPECT_EQ(g_class7BeaconActive, 0);
  g_chestAnimationBundle = Bundle(1);
  BeaconRecordFields chest;
  chest.kind = 20, chest.x = 300, chest.y = 400;
  OriginalClass7Entity* o = Create(chest);
  EXPECT_EQ(g_foundChestWorldX, 300);
  EXPECT_EQ(g_foundChestWorldY, 400);
  EXPECT_EQ(g_chestPresentFlag, 1);
  EXPECT_EQ(o->header.drawCallback, reinterpret_cast<void*>(DrawOriginalClass7Kind20));
  EXPECT_NE(o->header.animation.node, nullptr);
  EXPECT_EQ(o->header.animation.flags & kAnimationRunning, 0u);
}

TEST_F(TownObjects, ChestTakesPesosFromTheTownIntoTheShip) {
  BeaconRecordFields f;
  f.kind = 20, f.x = 10000, f.y = 10000;
  OriginalClass7Entity* chest = Create(f);
  OriginalShip* ship = Flagship(10000 + 40960, 10000);
  struct Case {
    uint32_t town;
    float wealth, expected;
  } cases[] = {{7, 300.0f, 0.0f}, {7, 800.0f, 300.0f}, {90, 300.0f, 300.0f}};
  for (const Case& c : cases) {
    og_alias_g_battleTownIndex = c.town;
    g_townRecords[7].wealth = c.wealth;
    ship->shipGold = 0, g_townBattleLootPesos = 0;
    OriginalUnit* u = Unit(13, 10000 + 2400, 10000);
    u->lootCarried = 500, u->lootValue = 25;
    g_presentationFlags = 0;
    EXPECT_TRUE(UpdateOriginalClass7Chest(chest));
    EXPECT_EQ(chest->shipNear, 1);
    EXPECT_FLOAT_EQ(g_townRecords[7].wealth, c.expected) << c.town;
    EXPECT_EQ(ship->shipGold, 525u);
    EXPECT_EQ(g_townBattleLootPesos, 500);
    EXPECT_EQ(u->lootCarried, 0u);
    EXPECT_EQ(u->dying, 1);  // aboard
    EXPECT_NE(g_presentationFlags & kPresentationBattleRosterChanged, 0u);
    ReleaseOriginalEntity(&u->header);
  }
  EXPECT_EQ(g_pendingBuildingLoot, 75);
  ship->header.x += 1;  // beyond 40960: nobody moves
  OriginalUnit* u = Unit(13, 10000, 10000);
  u->lootCarried = 5;
  g_lastNearbyShip = nullptr;
  EXPECT_TRUE(UpdateOriginalClass7Chest(chest));
  EXPECT_EQ(chest->shipNear, 0);
  EXPECT_EQ(u->lootCarried, 5u);
  EXPECT_EQ(g_lastNearbyShip, nullptr);
}

TEST_F(TownObjects, UnitsGoAboardByVariantAndReach) {
  BeaconRecordFields f;
  f.kind = 20;
  OriginalClass7Entity* chest = Create(f);
  OriginalShip* ship = Flagship(0, 0);
  struct Case {
    uint8_t type, variant, ammunition;
    int32_t distance;
    uint32_t marines, shot, grenades, cannons, pistols, muskets;
    bool aboard;
  } cases[] = {
      {13, 20, 0, 2400, 1, 1000, 0, 0, 0, 0, true}, {14, 28, 0, 0, 1, 1000, 0, 0, 0, 0, true},
      {15, 21, 1, 0, 1, 0, 1, 0, 0, 0, true},       {15, 21, 0, 0, 0, 0, 0, 0, 0, 0, true},
      {13, 24, 0, 0, 4, 0, 0, 1, 0, 0, true},       {13, 25, 0, 0, 1, 0, 0, 0, 0, 0, true},
      {13, 26, 0, 0, 1, 0, 0, 0, 1, 0, true},       {13, 27, 0, 0, 1, 0, 0, 0, 0, 1, true},
      {13, 30, 0, 0, 0, 0, 0, 0, 0, 0, true},       {13, 25, 0, 2401, 0, 0, 0, 0, 0, 0, false},
      {18, 25, 0, 4800, 1, 0, 0, 0, 0, 0, true},    {18, 25, 0, 4801, 0, 0, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    ship->marineCount = ship->shotUnits = ship->smallArmsA = ship->smallArmsB = ship->smallArmsC = 0;
    ship->cannonCount = 0;
    OriginalUnit* u = Unit(c.type, c.distance, 0, c.variant);
    u->ammunition = c.ammunition;
    UpdateOriginalClass7Chest(chest);
    int where = c.type * 100 + c.variant;
    EXPECT_EQ(u->dying == 1, c.aboard) << where;
    EXPECT_EQ(ship->marineCount, c.marines) << where;
    EXPECT_EQ(ship->shotUnits, c.shot) << where;
    EXPECT_EQ(ship->smallArmsC, c.grenades) << where;
    EXPECT_EQ(ship->cannonCount, c.cannons) << where;
    EXPECT_EQ(ship->smallArmsB, c.pistols) << where;
    EXPECT_EQ(ship->smallArmsA, c.muskets) << where;
    ReleaseOriginalEntity(&u->header);
  }
  // An officer goes aboard as a person; a party not yet deployed stays ashore.
  g_landPartyUnitCount = 3;
  OriginalUnit* officer = Unit(16, 0, 0);
  UpdateOriginalClass7Chest(chest);
  EXPECT_EQ(officer->inScene, 0);
  EXPECT_EQ(g_landPartyUnitCount, 2);
  EXPECT_EQ(ship->officerCount + ship->prisonerCount + ship->passengerCount, 1u);
  g_landPartyDeployed = 0;
  OriginalUnit* ashore = Unit(13, 0, 0, 25);
  ashore->lootCarried = 10;
  ship->marineCount = 0;
  UpdateOriginalClass7Chest(chest);
  EXPECT_EQ(ashore->dying, 0);
  EXPECT_EQ(ashore->lootCarried, 0u);
  EXPECT_EQ(ship->marineCount, 0u);
}

TEST_F(TownObjects, ChestCountsTownUnitsThatFollow) {
  BeaconRecordFields f;
  f.kind = 20;
  OriginalClass7Entity* chest = Create(f);
  Flagship(0, 0);
  OriginalUnit* follower = Unit(4, 4800, 0);
  follower->surrendering = 1, follower->following = 1;
  OriginalUnit* idle = Unit(4, 0, 0);
  UpdateOriginalClass7Chest(chest);
  EXPECT_EQ(og_alias_g_smallUnitKindCounts[4], 1);
  EXPECT_EQ(follower->dying, 1);
  EXPECT_EQ(idle->dying, 0);
}

TEST_F(TownObjects, TheChestTriesTheShipAfterThePreviousOneFirst) {
  BeaconRecordFields f;
  f.kind = 20;
  OriginalClass7Entity* chest = Create(f);
  OriginalShip* flagship = Flagship(0, 0);
  OriginalShip* second = CreateOriginalShip(0, kAllegiancePlayer);
  second->header.flags |= 0x20000;
  AttachOriginalShipToFleet(second, flagship);
  EXPECT_EQ(SelectOriginalChestShip(nullptr, chest), flagship);
  EXPECT_EQ(SelectOriginalChestShip(flagship, chest), second);
  EXPECT_EQ(SelectOriginalChestShip(second, chest), flagship);
  flagship->header.flags &= ~0x20000u;
  EXPECT_EQ(SelectOriginalChestShip(second, chest), second);  // the previous ship comes last
  SetOriginalPrimaryShip(nullptr);
  EXPECT_EQ(SelectOriginalChestShip(second, chest), nullptr);
}

TEST_F(TownObjects, TheBellAlarmsTheTownAndRingsEveryFiftyFirstUpdate) {
  BeaconRecordFields f;
  f.kind = 5, f.range = 200, f.primaryFlags = 0x100;  // range 100: 1600 world units, type 13
  OriginalClass7Entity* bell = Create(f);
  BeaconRecordFields lookout;
  lookout.kind = 0, lookout.primaryFlags = 0x1;
  OriginalClass7Entity* post = Create(lookout);
  OriginalClass7Entity* linked = Create(BeaconRecordFields{});
  post->links[1] = linked;
  OriginalUnit* u = Unit(13, 1600, 0);
  u->slowCountdown = 1;
  UpdateOriginalClass7Kind5Alarm(bell);
  EXPECT_EQ(g_class7AlarmActive, 0);  // not closer than 1600
  u->header.x = 1599;
  std::vector<int> rings;
  for (int update = 1; update <= 110; ++update) {
    UpdateOriginalClass7Kind5Alarm(bell);
    if (g_alarmSoundCooldown == 50) rings.push_back(update);
  }
  EXPECT_EQ(g_class7AlarmActive, 1);
  EXPECT_EQ(rings, (std::vector<int>{1, 52, 103}));
  EXPECT_EQ(linked->alarmRaised, 1);
  EXPECT_EQ(linked->wanted, 10);
  u->header.x = 1000000;  // the alarm is never lowered
  UpdateOriginalClass7Kind5Alarm(bell);
  EXPECT_EQ(g_class7AlarmActive, 1);
}

TEST_F(TownObjects, AShortLivedTargetEndsAfterItsLifetime) {
  struct Case {
    int32_t given, lasts;
  } cases[] = {{0, 50}, {-4, 50}, {3, 3}};
  for (const Case& c : cases) {
    OriginalWorldPoint point{100, 200, 0};
    OriginalClass7Entity* t = CreateOriginalClass7Kind22(&point, 64, c.given);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->range, 32);
    int updates = 0;
    while ((t->header.flags & kEntityReleased) == 0 && updates < 1000) {
      UpdateOriginalClass7Kind22Lifetime(t);
      ++updates;
    }
    EXPECT_EQ(updates, c.lasts + 1) << c.given;
    EXPECT_EQ(t->meter, 32);
  }
}

TEST_F(TownObjects, TheDispatcherRunsTheKindOnCadenceStepsInBattleOnly) {
  OriginalWorldPoint point{0, 0, 0};
  OriginalClass7Entity* t = CreateOriginalClass7Kind22(&point, 10, 5);
  t->header.cadenceTag = 3;
  og_pack_g_currentEntityCadence = 3;
  EXPECT_TRUE(UpdateOriginalClass7Entity(&t->header));
  EXPECT_EQ(t->lifetime, 4);
  og_pack_g_currentEntityCadence = 4;
  UpdateOriginalClass7Entity(&t->header);
  EXPECT_EQ(t->lifetime, 4);
  og_pack_g_currentEntityCadence = 19;
  g_activeViewId = kViewSailing;
  UpdateOriginalClass7Entity(&t->header);
  EXPECT_EQ(t->lifetime, 4);
  g_activeViewId = kViewBattle;
  UpdateOriginalClass7Entity(&t->header);
  EXPECT_EQ(t->lifetime, 3);
}

}  // namespace
