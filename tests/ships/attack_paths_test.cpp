// The attack paths: the loader with its refusals, the dominance choice and
// the first waypoint, the waypoint codes, the steering point with and
// without data, the saved record number, the sail steps and the ship to
// avoid.
#include "ships/attack_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "demo_ship_paths.h"
#include "extras/gameplay_qol.h"
#include "fixtures/attack_path_writer.h"
#include "fixtures/byte_writer.h"
#include "fixtures/scratch_tree.h"
#include "gfx/whole_file.h"
#include "platform/window_messages.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_behaviour_table.h"
#include "ships/ship_world.h"
#include "world/tuning_block.h"

namespace {

constexpr const char* kPath = "data/normal.path";
constexpr int32_t kAttackKind = 12;

void Put(const std::vector<uint8_t>& bytes) {
  ByteWriter w;
  w.Bytes(bytes.data(), bytes.size());
  ASSERT_TRUE(w.WriteFile(kPath));
}

class AttackPaths : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    for (int h = 0; h < 320; ++h) sine_[h] = static_cast<int32_t>(std::lround(32767 * std::sin(h * M_PI / 128)));
    savedSine_ = g_sinCosineTable;
    g_sinCosineTable = sine_;
  }
  void TearDown() override {
    LoadOriginalShipAttackPathData("none");
    g_sinCosineTable = savedSine_;
    TownShipWorld::TearDown();
  }
  void Load(const std::vector<AttackPathSpec>& records) {
    Put(WriteAttackPathFile(records));
    ASSERT_EQ(LoadOriginalShipAttackPathData(kPath), 1);
  }
  // An attacker at (x, y) whose current order targets a ship at the origin
  // heading 0.
  OriginalShip* Attacker(uint8_t type, int32_t x, int32_t y, uint8_t allegiance = 1) {
    target = CreateOriginalShip(5, 2);
    OriginalShip* ship = CreateOriginalShip(type, allegiance);
    ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
    OriginalEntityActionNode* node =
        AddOriginalShipCallbackAction(ship, kActionReleaseOnComplete | kActionTargetEntityLink, 2,
                                      RunOriginalShipAction004c1b50, kAttackKind);
    *OriginalActionParameter(node, 0) = EntityLink(target);
    return ship;
  }
  static uint32_t ChosenRecord(const OriginalShip* ship) { return SaveOriginalShipAttackPathWord(ship); }

  ScratchTree tree{"data"};
  OriginalShip* target = nullptr;
  int32_t sine_[320] = {};
  int32_t* savedSine_ = nullptr;
};

AttackPathSpec Record(uint8_t wind, uint8_t bearing, uint8_t order, uint8_t cannons,
                      std::vector<AttackWaypointSpec> waypoints = {{6, 100, 0}}) {
  AttackPathSpec r;
  r.wind = wind, r.bearing = bearing, r.order = order, r.cannons = cannons;
  r.waypoints = std::move(waypoints);
  return r;
}

}  // namespace

TEST(AbsByteDiff, IsTheShortWayRoundTheCircle) {
  struct Case {
    uint8_t expected, a, b;
  } cases[] = {{10, 250, 4}, {10, 4, 250}, {128, 0, 128}, {128, 128, 0}, {0, 77, 77}, {127, 0, 127}, {1, 0, 255}};
  for (const Case& c : cases) EXPECT_EQ(AbsByteDiff(c.a, c.b), c.expected) << int{c.a} << " " << int{c.b};
}

TEST_F(AttackPaths, AGoodFileResolvesItsReferences) {
  Load({Record(1, 2, 3, 4, {{2, 500, 10}}), Record(5, 6, 7, 8, {{3, 900, 20}, {7, 300, 30}})});
  ASSERT_EQ(OriginalShipAttackPathCount(), 2u);
  const uint8_t* second = OriginalShipAttackPathRecord(1);
  OriginalShipAttackPathKeys keys = OriginalShipAttackPathRecordKeys(second);
  EXPECT_EQ(keys.wind, 5);
  EXPECT_EQ(keys.cannons, 8);
  ASSERT_EQ(OriginalShipAttackPathWaypointCount(second), 2u);
  OriginalShipAttackWaypoint w = OriginalShipAttackPathRecordWaypoint(second, 1);
  EXPECT_EQ(w.code, 7u);
  EXPECT_EQ(w.distance, 300u);
  EXPECT_EQ(w.angle, 30);
  EXPECT_EQ(ReadOriginalU32LittleEndian(g_shipAttackPathData + 4), EntityLink(OriginalShipAttackPathRecord(0)));
  EXPECT_EQ(OriginalShipAttackPathRecord(2), nullptr);
}

TEST_F(AttackPaths, RefusedFilesLeaveNoData) {
  std::vector<AttackPathSpec> two = {Record(0, 0, 0, 0), Record(1, 1, 1, 1, {{2, 1, 0}, {3, 2, 0}})};
  auto with = [&](auto change) {
    AttackPathFaults faults;
    std::vector<AttackPathSpec> records = two;
    change(faults, records);
    return WriteAttackPathFile(records, faults);
  };
  struct Case {
    const char* label;
    std::vector<uint8_t> bytes;
    uint32_t beeps;
  };
  const Case cases[] = {
      {"wrong magic", with([](AttackPathFaults& f, auto&) { f.magic = "PN01"; }), 1},
      {"two bytes", {'P', 'N'}, 1},
      {"short header", {'P', 'N', '0', '2', 16, 0, 0, 0}, 0},
      {"no records", with([](AttackPathFaults& f, auto&) { f.recordCount = 0; }), 0},
      {"records past the end", with([](AttackPathFaults& f, auto&) { f.recordCount = 3; }), 0},
      {"record offset past the end", with([](AttackPathFaults& f, auto&) { f.recordOffset = 0xFFFFFFF0u; }), 0},
      // Every range fits as read, but the header's rewritten waypoint offset
      // would become the first record's first waypoint and count.
      {"records over the header",
       with([](AttackPathFaults& f, auto&) { f.recordOffset = 9, f.recordCount = 1, f.waypointOffset = 0; }), 0},
      {"waypoints past the end", with([](AttackPathFaults& f, auto&) { f.waypointOffset = 1000; }), 0},
      {"first waypoint past the end", with([](auto&, auto& r) { r[1].firstWaypoint = 0x40000000u; }), 0},
      {"waypoint count past the end", with([](auto&, auto& r) { r[1].waypointCount = 3; }), 0},
  };
  char status[64] = "";
  g_loaderStatusWindow = reinterpret_cast<OsWindow*>(status);
  g_loaderStatusText = status;
  g_loaderStatusEnabled = 1;
  for (const Case& c : cases) {
    Load(two);
    status[0] = 0;
    uint32_t beeps = WindowBeepCount();
    Put(c.bytes);
    EXPECT_EQ(LoadOriginalShipAttackPathData(kPath), 0) << c.label;
    EXPECT_EQ(g_shipAttackPathData, nullptr) << c.label;
    EXPECT_EQ(WindowBeepCount() - beeps, c.beeps) << c.label;
    EXPECT_STREQ(status, c.beeps != 0 ? "Ship attack paths are out of date." : "") << c.label;
  }
  Load(two);
  uint32_t beeps = WindowBeepCount();
  EXPECT_EQ(LoadOriginalShipAttackPathData("data/missing.path"), 0);
  EXPECT_EQ(g_shipAttackPathData, nullptr);
  EXPECT_EQ(WindowBeepCount(), beeps) << "a missing file is silent";
  g_loaderStatusWindow = nullptr, g_loaderStatusText = nullptr, g_loaderStatusEnabled = 0;
}

TEST_F(AttackPaths, TheChoiceIsADominanceTestWithTheCannonsStrict) {
  // The attacker: wind 0, order 12, cannons 10; it lies straight ahead of
  // the target, so its bearing key is 128.
  struct Case {
    const char* label;
    std::vector<AttackPathSpec> records;
    uint32_t expected;
  };
  const Case cases[] = {
      {"nearer in cannons wins", {Record(0, 128, 12, 0), Record(0, 128, 12, 9)}, 1},
      {"equal stays the earlier", {Record(0, 128, 12, 9), Record(0, 128, 12, 11)}, 0},
      {"nearer on three keys, farther in cannons", {Record(30, 100, 40, 10), Record(0, 128, 12, 200)}, 0},
      {"nearer on three keys, equal in cannons", {Record(30, 100, 40, 10), Record(0, 128, 12, 10)}, 0},
      {"farther in wind never wins", {Record(0, 128, 12, 0), Record(1, 128, 12, 10)}, 0},
      {"compared with the best so far", {Record(0, 128, 12, 0), Record(0, 128, 12, 8), Record(0, 128, 12, 5)}, 1},
      {"a record without waypoints is never chosen", {Record(0, 128, 12, 10, {}), Record(50, 50, 50, 50)}, 1},
  };
  for (const Case& c : cases) {
    Load(c.records);
    OriginalShip* ship = Attacker(2, 0, -5000);
    ship->windDirection = 0, ship->attackOrder = 12, ship->cannonCount = 10;
    ResolveOriginalShipAttackPathProfile(ship);
    EXPECT_EQ(ChosenRecord(ship), c.expected) << c.label;
  }
}

TEST_F(AttackPaths, WithTheExtensionsOnALaterRecordEqualInCannonsWins) {
  // Equal fourth differences: the later wins on, the earlier off; a record
  // farther on any key loses on both sides.
  struct Case {
    int qol;
    std::vector<AttackPathSpec> records;
    uint32_t expected;
  };
  const Case cases[] = {
      {1, {Record(0, 128, 12, 9), Record(0, 128, 12, 11)}, 1},
      {0, {Record(0, 128, 12, 9), Record(0, 128, 12, 11)}, 0},
      {1, {Record(30, 100, 40, 10), Record(0, 128, 12, 10)}, 1},
      {0, {Record(30, 100, 40, 10), Record(0, 128, 12, 10)}, 0},
      {1, {Record(0, 128, 12, 9), Record(0, 128, 12, 11), Record(0, 128, 12, 9)}, 2},
      {1, {Record(0, 128, 12, 9), Record(0, 128, 13, 9)}, 0},
      {1, {Record(0, 128, 12, 9), Record(0, 128, 12, 8)}, 0},
  };
  for (const Case& c : cases) {
    Load(c.records);
    OriginalShip* ship = Attacker(2, 0, -5000);
    ship->windDirection = 0, ship->attackOrder = 12, ship->cannonCount = 10;
    GameplayQolSetForTest(c.qol);
    ResolveOriginalShipAttackPathProfile(ship);
    EXPECT_EQ(ChosenRecord(ship), c.expected) << "switch " << c.qol << ", " << c.records.size() << " records";
    // Every waypoint (distance 100) is nearer than the target: the step
    // search stops at the chosen profile's end on both sides.
    EXPECT_EQ(ship->attackPathWords[0], 1u) << "switch " << c.qol;
  }
  GameplayQolSetForTest(0);
}

TEST_F(AttackPaths, TheFirstWaypointIsTheFirstNotNearerThanTheTarget) {
  Load({Record(0, 0, 0, 0, {{6, 3000, 0}, {6, 5000, 0}, {6, 9000, 0}})});
  struct Case {
    int32_t distance;
    uint32_t expected;
  } cases[] = {{100, 0}, {4999, 1}, {5000, 1}, {9000, 2}, {9001, 3}};
  for (const Case& c : cases) {
    OriginalShip* ship = Attacker(2, c.distance, 0);
    ship->attackPathWords[2] = 77;
    ResolveOriginalShipAttackPathProfile(ship);
    EXPECT_EQ(ship->attackPathWords[0], c.expected) << c.distance;
    EXPECT_EQ(ship->attackPathWords[1], 77u) << "the countdown takes the period";
  }
}

TEST_F(AttackPaths, WaypointCodesSetTheSailsOrThePeriod) {
  struct Case {
    uint32_t code;
    uint8_t sail;
    bool overridden;
    uint32_t period;
  } cases[] = {{1, 94, true, 255},   {2, 128, true, 255},  {3, 255, true, 255}, {4, 64, true, 255},
               {5, 192, true, 255},  {6, 7, false, 150},   {7, 7, false, 750},  {8, 7, false, 1500},
               {9, 7, false, 375},   {10, 7, false, 75},   {11, 7, false, 1125}, {12, 7, false, 225},
               {13, 7, false, 255},  {0, 7, false, 255}};
  for (const Case& c : cases) {
    // Two waypoints at the target, and the ship there: the first is reached
    // at once.
    Load({Record(0, 0, 0, 0, {{c.code, 0, 0}, {6, 0, 0}})});
    OriginalShip* ship = Attacker(2, 0, 0);  // a fluyte against a sloop at full sail
    target->sailCurrent = 255;
    ship->sailOverride = 7;
    AdvanceOriginalShipPathWaypoint(ship);
    EXPECT_EQ(ship->sailOverride, c.sail) << c.code;
    EXPECT_EQ((ship->header.flags & kShipSailOverride) != 0, c.overridden) << c.code;
    EXPECT_EQ(ship->attackPathWords[0], 1u) << c.code;
    EXPECT_EQ(ship->attackPathWords[1], c.period) << c.code;
  }
}

TEST_F(AttackPaths, AZeroSpeedCoefficientKeepsTheSailOverride) {
  Load({Record(0, 0, 0, 0, {{1, 0, 0}, {6, 0, 0}})});
  OriginalShip* ship = Attacker(2, 0, 0);
  og_alias_g_shipClassSpeedCoefficients[2] = 0;
  ship->sailOverride = 7;
  AdvanceOriginalShipPathWaypoint(ship);
  EXPECT_EQ(ship->sailOverride, 7);
  EXPECT_EQ(ship->attackPathWords[0], 1u);
}

TEST_F(AttackPaths, TheStepWaitsForTheWaypointAndRenewsTheChoice) {
  Load({Record(0, 0, 0, 0, {{3, 10000, 64}, {2, 0, 0}})});
  OriginalShip* ship = Attacker(2, 10000, 0);  // at the first waypoint: 10000 to the target's right
  AdvanceOriginalShipPathWaypoint(ship);
  EXPECT_EQ(ship->sailOverride, 255);
  ASSERT_EQ(ship->attackPathWords[0], 1u);
  AdvanceOriginalShipPathWaypoint(ship);  // 10000 from the second: not there yet
  EXPECT_EQ(ship->sailOverride, 255);
  EXPECT_EQ(ship->attackPathWords[1], 254u);
  ship->attackPathWords[1] = 1;  // the period runs out: the override goes and the path is chosen again
  AdvanceOriginalShipPathWaypoint(ship);
  EXPECT_EQ(ship->header.flags & kShipSailOverride, kShipSailOverride) << "the first waypoint is reached again";
  EXPECT_EQ(ship->attackPathWords[0], 1u);
  ship->header.x = 0;
  AdvanceOriginalShipPathWaypoint(ship);  // the last waypoint: the path is chosen afresh
  EXPECT_EQ(ship->sailOverride, 128);
  EXPECT_EQ(ship->attackPathWords[0], 0u);
}

TEST_F(AttackPaths, SteeringWithoutDataOrPastTheLastWaypoint) {
  OriginalShip* ship = Attacker(2, 50000, 0);
  int32_t x = 1, y = 1;
  AdvanceOriginalShipPathWaypoint(ship);
  OriginalShipAttackSteeringPoint(ship, target, &x, &y);
  EXPECT_EQ(ship->attackPathWord, 0u) << "no data, no choice";
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  Load({Record(0, 0, 0, 0, {{6, 8000, 64}, {6, 4000, 128}})});
  ResolveOriginalShipAttackPathProfile(ship);
  ASSERT_EQ(ship->attackPathWords[0], 2u) << "farther than every waypoint";
  OriginalShipAttackSteeringPoint(ship, target, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 4000) << "heads for the last waypoint, behind the target";
}

TEST_F(AttackPaths, SavedRecordNumbers) {
  Load({Record(0, 0, 0, 0), Record(0, 0, 0, 0)});
  OriginalShip* ship = Attacker(2, 0, 0);
  EXPECT_EQ(SaveOriginalShipAttackPathWord(ship), kShipAttackPathNone);
  struct Case {
    uint32_t saved;
    const uint8_t* expected;
  } cases[] = {{1, OriginalShipAttackPathRecord(1)}, {0, OriginalShipAttackPathRecord(0)}, {2, nullptr},
               {kShipAttackPathNone, nullptr}, {0x7FFFFFFF, nullptr}};
  for (const Case& c : cases) {
    RestoreOriginalShipAttackPathWord(ship, c.saved);
    EXPECT_EQ(ship->attackPathWord, EntityLink(c.expected)) << c.saved;
    EXPECT_EQ(SaveOriginalShipAttackPathWord(ship), c.expected == nullptr ? kShipAttackPathNone : c.saved);
  }
}

TEST_F(AttackPaths, SailStepsStopAtFullAndAtOneStep) {
  struct Case {
    bool raise;
    uint32_t steps;
    uint8_t from, expected;
  } cases[] = {{true, 1, 240, 255}, {true, 1, 100, 126}, {true, 257, 100, 126}, {false, 1, 40, 26},
               {false, 1, 26, 26},  {false, 1, 60, 34},  {false, 256, 200, 200}};
  OriginalShip* ship = CreateOriginalShip(2, 1);
  for (const Case& c : cases) {
    ship->sailSetting = c.from, ship->sailOverride = 3;
    (c.raise ? IncreaseOriginalShipReputationByte : DecreaseOriginalShipReputationByte)(ship, c.steps, 1);
    EXPECT_EQ(ship->sailSetting, c.expected) << c.raise << " " << c.steps << " " << int{c.from};
    EXPECT_EQ(ship->sailOverride, 3) << "which 1 steps the sail setting";
  }
  IncreaseOriginalShipReputationByte(ship, 1, 0);
  EXPECT_EQ(ship->sailOverride, 29);
}

namespace {

// A ship at (x, y) lying north-south (bow to smaller y) or east-west, with
// the points the avoidance reads: bow 0, stern 9, look-ahead 10, beam 11, 12.
OriginalShip* Hull(int32_t x, int32_t y, bool eastWest) {
  OriginalShip* ship = CreateOriginalShip(2, 1);
  ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
  ship->header.flags |= kEntityFullRate;
  auto set = [&](int point, int32_t along, int32_t across) {
    ship->motionGeometry[point].x = eastWest ? x + along : x + across;
    ship->motionGeometry[point].y = eastWest ? y + across : y - along;
  };
  set(0, 500, 0), set(9, -500, 0), set(10, 3000, 0), set(11, 0, 200), set(12, 0, -200);
  return ship;
}

void Avoid(OriginalShip* ship, int32_t x, int32_t y) {
  OriginalWorldPoint point{x, y, 0};
  SelectOriginalShipAvoidanceCandidate(ship, &point);
}

void Near(OriginalShip* ship, std::vector<OriginalShip*> others) {
  ship->nearbyShipCount = static_cast<uint8_t>(others.size());
  for (size_t i = 0; i < others.size(); ++i) ship->nearbyShips[i] = others[i];
}

}  // namespace

TEST_F(AttackPaths, TheShipToAvoidIsTheNearestAcrossTheLookAhead) {
  OriginalShip* ship = Hull(0, 0, false);
  OriginalShip* far = Hull(0, -2500, true);
  OriginalShip* nearer = Hull(0, -1500, true);
  OriginalShip* aside = Hull(5000, -1500, true);
  OriginalShip* idle = Hull(0, -1000, true);
  idle->header.flags &= ~kEntityFullRate;
  Near(ship, {aside, far, idle, nearer});
  Avoid(ship, 0, -100000);
  EXPECT_EQ(ship->avoidShip, EntityLink(nearer));

  struct Case {
    int32_t kind;
    OriginalShip* expected;
  } cases[] = {{kShipKindBoard, far}, {kShipKindPanelPursuit, far}, {kAttackKind, nearer}};
  for (const Case& c : cases) {
    ship->avoidShip = 0;
    OriginalEntityActionNode* node =
        AddOriginalShipCallbackAction(ship, kActionReleaseOnComplete | kActionTargetEntityLink, 2,
                                      RunOriginalShipAction004c1b50, c.kind);
    *OriginalActionParameter(node, 0) = EntityLink(nearer);
    Avoid(ship, 0, -100000);
    EXPECT_EQ(ship->avoidShip, EntityLink(c.expected)) << "kind " << c.kind;
  }

  // The ship already avoided stays one while the course to the point
  // crosses it, though the look-ahead no longer does.
  OriginalShip* wide = Hull(-4000, -1500, true);
  Near(ship, {wide});
  ship->avoidShip = EntityLink(wide);
  Avoid(ship, -8000, -3000);
  EXPECT_EQ(ship->avoidShip, EntityLink(wide));
  Avoid(ship, 0, -100000);
  EXPECT_EQ(ship->avoidShip, 0u);
  Near(ship, {});
  ship->avoidShip = EntityLink(wide);
  Avoid(ship, -8000, -3000);
  EXPECT_EQ(ship->avoidShip, 0u);
}

TEST_F(AttackPaths, TheDemoTreesShipDataLoads) {
  ASSERT_TRUE(WriteDemoShipPaths("."));
  ASSERT_EQ(LoadOriginalShipAttackPathData(kPath), 1);
  EXPECT_EQ(OriginalShipAttackPathCount(), 12u);
  for (uint32_t i = 0; i < 12; ++i) EXPECT_GT(OriginalShipAttackPathWaypointCount(OriginalShipAttackPathRecord(i)), 0u);
  EXPECT_EQ(LoadOriginalShipClassBehaviorTable("data/normal.txt"), 1);
  for (uint32_t section = 0; section < kShipBehaviorSections; ++section)
    for (uint32_t row = 0; row < kShipBehaviorRows; ++row)
      EXPECT_EQ(OriginalShipBehaviorEntry(section, row, 2)[0], 1) << "the third entry, " << section << " " << row;
}
