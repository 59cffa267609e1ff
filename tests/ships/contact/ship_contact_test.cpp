// Ship contact over a fixture terrain source: the battle points and the
// sailing leader, the chance rows, the land arc with its drift and hull
// damage, the threshold damage, the outline test, and what a touch between
// a pursuer and its target starts.
#include "ships/ship_contact.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "contact_spies.h"
#include "entity/object_panels.h"
#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root.h"
#include "runtime/random.h"
#include "shell/movie_queue.h"
#include "ships/ship.h"
#include "ships/ship_action_nodes.h"
#include "ships/ship_motion.h"
#include "ships/ship_panels.h"
#include "ships/ship_partners.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_source.h"
#include "world/tuning_block.h"
#include "world/world_fixture.h"

namespace {

// Source pixels of some classes (class index x 8).
constexpr uint8_t kDeep = 0;     // class 12
constexpr uint8_t kShoal = 32;   // class 16
constexpr uint8_t kLand = 40;    // class 0
constexpr uint8_t kReef = 120;   // class 6

// A battle terrain window over the first 163,840 units of each axis, 256
// units a pixel, all deep water until painted.
class Contact : public TownWorld {
 protected:
  void SetUp() override {
    TownWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    ResetSpies();
    for (int h = 0; h < 320; ++h) sine_[h] = static_cast<int32_t>(std::lround(32768 * std::sin(h * M_PI / 128)));  // exact on the axes
    savedSine_ = g_sinCosineTable;
    g_sinCosineTable = sine_;
    pixels_.assign(kBattleSourcePixels * kBattleSourcePixels, kDeep);
    savedSource_ = g_terrainSourceDesc;
    g_terrainSourceDesc = {};
    g_terrainSourceDesc.dwWidth = g_terrainSourceDesc.dwHeight = kBattleSourcePixels;
    g_terrainSourceDesc.lPitch = kBattleSourcePixels;
    g_terrainSourceDesc.lpSurface = pixels_.data();
    g_terrainSourceLeft = g_terrainSourceTop = 0;
    g_terrainSourceRight = g_terrainSourceBottom = kBattleWindowUnits;
    g_activeViewId = kViewBattle;
    OriginalUiRootDescriptor d{};
    panelRoot_ = CreateOriginalUiRoot(&d, nullptr);
    AppendOriginalRootNode(panelRoot_)->id = kObjectUiHostId;
    savedUiRoot_ = g_currentUiRoot;
    g_currentUiRoot = panelRoot_;
  }
  void TearDown() override {
    g_currentUiRoot = savedUiRoot_;
    DestroyOriginalControlRoot(panelRoot_);
    g_terrainSourceDesc = savedSource_;
    g_sinCosineTable = savedSine_;
    g_activeViewId = 0;
    ResetOriginalMovieRequests(0);
    ForgetSpies();
    TownWorld::TearDown();
  }
  OriginalUiRoot* panelRoot_ = nullptr;
  OriginalUiRoot* savedUiRoot_ = nullptr;
  // Paints world units [x0, x1) x [y0, y1).
  void Paint(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t pixel) {
    for (int32_t y = y0 / 256; y < (y1 + 255) / 256; ++y)
      for (int32_t x = x0 / 256; x < (x1 + 255) / 256; ++x) pixels_[y * kBattleSourcePixels + x] = pixel;
  }
  // A ship at (x, y) heading north whose bow and after-beam points are set.
  static OriginalShip* Ship(uint8_t type, int32_t x, int32_t y, uint8_t allegiance = 1) {
    OriginalShip* ship = CreateOriginalShip(type, allegiance);
    ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
    ship->motionGeometry[0] = {x, y - 800, 0};
    ship->motionGeometry[2] = {x + 300, y + 800, 0};
    ship->motionGeometry[3] = {x - 300, y + 800, 0};
    ship->loadTotal = 1 << 16;
    ship->header.speed = 100;
    return ship;
  }
  static void GiveCaptain(OriginalShip* ship) {
    auto* unit = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(4));
    ASSERT_NE(unit, nullptr);
    unit->header.flags |= kUnitCaptain;
    AttachOriginalUnitToShipRoster(ship, unit);
  }
  static std::vector<uint32_t> Groups() {
    std::vector<uint32_t> groups;
    for (const SideImpact& impact : Spies().impacts) groups.push_back(impact.group);
    return groups;
  }
  static bool Drifting(const OriginalShip* ship) {
    return ship->header.updateCallback == reinterpret_cast<void*>(UpdateOriginalShipDeceleratingMotion);
  }

  std::vector<uint8_t> pixels_;
  DDSURFACEDESC2 savedSource_{};
  int32_t sine_[320] = {};
  int32_t* savedSine_ = nullptr;
};

constexpr int32_t kMid = 80000;

}  // namespace

TEST_F(Contact, BattlePointsAndChanceClasses) {
  struct Case {
    const char* label;
    uint8_t type;
    uint8_t bow, after;  // pixels under the bow and under both after-beam points
    int bowOnly;
    int expected;
    bool drifting;
  };
  const Case cases[] = {
      {"deep water all round", 2, kDeep, kDeep, 0, 0, false},
      {"land at the bow", 2, kLand, kDeep, 0, 1, true},
      {"land astern", 2, kDeep, kLand, 0, 1, true},
      {"land astern, bow only", 2, kDeep, kLand, 1, 0, false},
      {"shoal at the bow: a sure chance for a galleon", 0, kShoal, kDeep, 0, 1, false},
      {"reef at the bow: a sure chance for a frigate", 1, kReef, kDeep, 0, 1, false},
      {"a rowing boat on the reef", 6, kReef, kReef, 0, 0, false},
      {"a rowing boat on land", 6, kLand, kDeep, 0, 1, true},
  };
  for (const Case& c : cases) {
    ResetSpies();
    std::fill(pixels_.begin(), pixels_.end(), kDeep);
    OriginalShip* ship = Ship(c.type, kMid, kMid);
    GiveCaptain(ship);
    Paint(kMid - 100, kMid - 900, kMid + 100, kMid - 700, c.bow);
    Paint(kMid - 400, kMid + 700, kMid + 400, kMid + 900, c.after);
    EXPECT_EQ(CheckOriginalShipTerrainContact(ship, c.bowOnly), c.expected) << c.label;
    EXPECT_EQ(Drifting(ship), c.drifting) << c.label;
    if (c.expected == 1 && !c.drifting) {
      EXPECT_EQ(Spies().impacts.size(), 6u) << c.label;
    }
  }
}

TEST_F(Contact, ABowOutsideTheWindowIsNoContact) {
  OriginalShip* ship = Ship(0, 400, 80000);
  ship->motionGeometry[0] = {-400, 80000, 0};  // 255: outside the window
  Paint(0, 0, kBattleWindowUnits, kBattleWindowUnits, kShoal);
  Paint(0, 70000, 5000, 90000, kDeep);
  EXPECT_EQ(CheckOriginalShipTerrainContact(ship, 0), 0);
  EXPECT_TRUE(Spies().impacts.empty());
}

TEST_F(Contact, TheSailingViewTestsLeadersWithTheirFleetsLowestType) {
  g_activeViewId = kViewSailing;
  g_terrainSourceRight = g_terrainSourceBottom = kSailingWindowUnits;
  // Sailing pixels: 2,560 units each, read 8 pixels in; class 16 everywhere.
  std::fill(pixels_.begin(), pixels_.end(), kShoal);
  OriginalShip* leader = Ship(5, kMid, kMid);
  OriginalShip* follower = Ship(0, kMid, kMid);
  GiveCaptain(leader);
  og_alias_g_shipTerrainContactChance[5 * 7 + 2] = 0;  // the sloop's own row never rolls true
  EXPECT_EQ(CheckOriginalShipTerrainContact(leader, 1), 0);
  AttachOriginalShipToFleet(follower, leader);
  EXPECT_EQ(CheckOriginalShipTerrainContact(follower, 1), 0) << "a follower is not tested";
  EXPECT_EQ(CheckOriginalShipTerrainContact(leader, 1), 1) << "the galleon's row: 100";
  EXPECT_EQ(Spies().impacts.size(), 4u) << "the leader, a sloop, has four sides";
  EXPECT_FALSE(Drifting(leader));
}

TEST_F(Contact, TheLandArcGivesTheDriftAndTheSidesHit) {
  struct Case {
    const char* label;
    int32_t x0, y0, x1, y1;  // the land near the ship at (kMid, kMid), whose pixel starts at kMid - 128
    uint8_t heading;
    uint8_t drift;
    std::vector<uint32_t> groups;
  };
  const Case cases[] = {
      {"land all round", 0, 0, kBattleWindowUnits, kBattleWindowUnits, 0, 128, {4, 2}},
      {"land to the east", kMid + 128, 0, kBattleWindowUnits, kBattleWindowUnits, 0, 192, {5, 3}},
      {"land to the north", 0, 0, kBattleWindowUnits, kMid - 128, 64, 128, {2, 0}},
      {"land to the west", 0, 0, kMid - 128, kBattleWindowUnits, 64, 64, {3, 1}},
  };
  for (const Case& c : cases) {
    ResetSpies();
    std::fill(pixels_.begin(), pixels_.end(), kDeep);
    Paint(c.x0, c.y0, c.x1, c.y1, kLand);
    OriginalShip* ship = Ship(2, kMid, kMid, kAllegiancePlayer);
    ship->header.heading = c.heading;
    RespondOriginalShipHardTerrainContact(ship);
    EXPECT_EQ(OriginalShipDriftHeading(ship), c.drift) << c.label;
    EXPECT_EQ(Groups(), c.groups) << c.label;
    ASSERT_EQ(Spies().impacts.size(), 2u) << c.label;
    EXPECT_EQ(Spies().impacts[0].amount, c.groups[0] <= 1 || c.groups[0] >= 4 ? 100u : 50u) << c.label;
    EXPECT_TRUE(Drifting(ship)) << c.label;
    EXPECT_EQ(static_cast<int32_t>(ship->header.speed), 64) << c.label;
    EXPECT_EQ(ship->sailOverride, 0) << "the player's sails are struck";
    EXPECT_NE(ship->header.flags & kShipSailOverride, 0u);
    EXPECT_EQ(Spies().calls.front(), "sound 44") << c.label;
  }
}

TEST_F(Contact, ThresholdDamageNeedsACaptainAndSparesTheMissingSides) {
  OriginalShip* ship = Ship(2, kMid, kMid);
  RespondOriginalShipThresholdTerrainContact(ship);
  EXPECT_TRUE(Spies().impacts.empty());
  EXPECT_TRUE(Spies().calls.empty());
  GiveCaptain(ship);
  ship->loadTotal = 1 << 16;  // the captain's own load left out
  RespondOriginalShipThresholdTerrainContact(ship);
  EXPECT_EQ(Groups(), (std::vector<uint32_t>{2, 3, 0, 1, 4, 5}));
  EXPECT_EQ(Spies().impacts[0].amount, (100u << 16) >> 10);
  EXPECT_EQ(Spies().calls, std::vector<std::string>{"sound 44"});
  ResetSpies();
  OriginalShip* sloop = Ship(5, kMid, kMid);
  GiveCaptain(sloop);
  RespondOriginalShipThresholdTerrainContact(sloop);
  EXPECT_EQ(Groups(), (std::vector<uint32_t>{0, 1, 4, 5}));
}

TEST(PointCrossings, RayCrossingsOverAllFiveEdges) {
  // A pentagon; the closing edge runs from point 4 back to point 0.
  const OriginalFootprintPoint pentagon[5] = {{0, -10, 0}, {10, -5, 0}, {10, 5, 0}, {0, 10, 0}, {-10, 0, 0}};
  struct Case {
    const char* label;
    int32_t x, y;
    int expected;
  } cases[] = {
      {"inside", 2, 1, 1},
      {"outside to the right", 20, 1, 0},
      {"left of the closing edge", -9, -2, 0},
      {"right of the closing edge", -6, -2, 1},
      {"level with a vertex, outside", -20, 0, 1},
      {"level with a vertex, inside", 5, -5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TestOriginalStridedPointCrossings(pentagon, 5, c.x, c.y), c.expected) << c.label;
  EXPECT_EQ(TestOriginalStridedPointCrossings(pentagon, 0, 2, 1), 0);
}

namespace {

void Order(OriginalShip* actor, OriginalShip* target, int32_t kind) {
  OriginalEntityActionNode* node =
      AddOriginalShipCallbackAction(actor, kActionReleaseOnComplete | kActionTargetEntityLink, 2,
                                    RunOriginalShipAction004c1b50, kind);
  ASSERT_NE(node, nullptr);
  *OriginalActionParameter(node, 0) = EntityLink(target);
}

std::vector<std::string> QueuedMovies() {
  std::vector<std::string> paths;
  for (auto* r = g_movieQueueHead; r != nullptr; r = static_cast<OriginalMovieRequest*>(r->next))
    paths.emplace_back(reinterpret_cast<const char*>(r->path));
  return paths;
}

}  // namespace

TEST_F(Contact, ATouchStartsWhatThePursuitAsks) {
  enum Actor { kA, kB, kNone };
  struct Case {
    const char* label;
    Actor actor;
    int32_t kind;
    uint8_t allegianceA, allegianceB;
    bool marked, marines, boat;
    std::vector<std::string> calls;
    Actor panelOn;  // the ship the first call names
    int linked;     // -1: the partners' own link decides
  };
  const Case cases[] = {
      {"pursuit", kA, kShipKindEscort, 1, 2, false, false, false, {"panel 1"}, kA, 1},
      {"a boat's pursuit ends aboard", kB, kShipKindEscort, 1, 1, false, false, true, {"transfer", "boat"}, kA, 0},
      {"a marked target of the player's", kA, kShipKindBoard, 5, 2, true, false, false, {"panel 0"}, kA, 1},
      {"the stranger's pursuit of a marked player", kB, kShipKindBoard, 5, 2, true, false, false,
       {"panel 0"}, kA, 1},
      {"the player's pursuit of a marked ship", kB, kShipKindBoard, 2, 5, true, false, false,
       {"panel 0"}, kB, 1},
      {"a friend of the player's", kA, kShipKindBoard, 5, 5, false, false, false, {"panel 1"}, kA, 1},
      {"an enemy with marines is grappled", kB, kShipKindBoard, 1, 2, false, true, false, {"board"}, kB, -1},
      {"another order", kA, 12, 1, 2, false, true, false, {}, kNone, 0},
  };
  for (const Case& c : cases) {
    ResetSpies();
    OriginalShip* a = Ship(2, kMid, kMid, c.allegianceA);
    OriginalShip* b = Ship(c.boat ? 6 : 2, kMid + 500, kMid, c.allegianceB);
    OriginalShip* ships[] = {a, b};
    if (c.actor != kNone) Order(ships[c.actor], ships[1 - c.actor], c.kind);
    if (c.marked) ships[1 - c.actor]->header.flags |= 0x40;
    if (c.marines) ships[c.actor == kNone ? 0 : c.actor]->marineCount = 10;
    a->header.cadenceTag = static_cast<uint8_t>(og_pack_g_currentEntityCadence + 1);
    b->header.cadenceTag = a->header.cadenceTag;
    HandleOriginalShipContact(a, b);
    std::vector<std::string> calls = Spies().calls;
    std::vector<OriginalShip*> callShips = Spies().callShips;
    for (OriginalShip* s : ships) {
      if (s->header.updateCallback == reinterpret_cast<void*>(UpdateOriginalShipTargetUiState)) {
        calls.push_back(OriginalObjectUiTemplateId(s->objectUi) == 12 ? "panel 1" : "panel 0");
        callShips.push_back(s);
      }
      if (s->header.updateCallback == reinterpret_cast<void*>(UpdateOriginalShipPartnerAnimation004c2c50)) {
        calls.push_back("board");
        callShips.push_back(s);
      }
    }
    EXPECT_EQ(calls, c.calls) << c.label;
    if (c.panelOn != kNone && !callShips.empty()) {
      EXPECT_EQ(callShips[0], ships[c.panelOn]) << c.label;
    }
    if (c.linked >= 0) {
      EXPECT_EQ(a->panelPartner == b && b->panelPartner == a, c.linked == 1) << c.label;
    }
    EXPECT_TRUE(Spies().impacts.empty()) << "off the cadence: " << c.label;
  }
}

TEST_F(Contact, ABoardingWithoutMarinesQueuesTheMovieAndFallsBackToTheLinkChance) {
  OriginalShip* a = Ship(2, kMid, kMid, kAllegiancePlayer);
  OriginalShip* b = Ship(2, kMid + 500, kMid, 2);
  GiveCaptain(a);
  GiveCaptain(b);
  Order(a, b, kShipKindBoard);
  uint32_t draws = g_originalRandCalls;
  HandleOriginalShipContact(a, b);
  // A successful link roll fouls the pair, which queues its own movie after.
  ASSERT_FALSE(QueuedMovies().empty());
  EXPECT_EQ(QueuedMovies().front(), "gfx/ad/cm/mswab.smk");
  EXPECT_EQ(QueuedMovies().size(), a->panelPartner == b ? 2u : 1u);
  EXPECT_EQ(CurrentShipNode(a)->value, 0u) << "the pursuit's kind is cleared";
  EXPECT_GT(g_originalRandCalls, draws) << "the link chance was rolled";
  EXPECT_TRUE(Spies().calls.empty());
}

TEST_F(Contact, TheSidesRubOnEachShipsCadence) {
  OriginalShip* a = Ship(2, kMid, kMid);
  OriginalShip* b = Ship(2, kMid + 500, kMid);  // east of a
  a->panelPartner = b, b->panelPartner = a;     // no new links
  a->header.cadenceTag = static_cast<uint8_t>(og_pack_g_currentEntityCadence + 16);
  b->header.cadenceTag = static_cast<uint8_t>(og_pack_g_currentEntityCadence + 1);
  HandleOriginalShipContact(a, b);
  // a heads north, b lies at 64 from it: q = 64 for a.
  EXPECT_EQ(Groups(), (std::vector<uint32_t>{2, 0}));
  EXPECT_EQ(Spies().impacts[0].amount, 2u);
  EXPECT_EQ(Spies().impacts[1].amount, 4u);
  ResetSpies();
  b->header.cadenceTag = a->header.cadenceTag;
  b->header.heading = 64;
  HandleOriginalShipContact(a, b);
  // For b: q = 64 + 64 + 128 = 0.
  EXPECT_EQ(Groups(), (std::vector<uint32_t>{2, 0, 4, 2}));
  EXPECT_EQ(Spies().impacts[0].ship, a);
  EXPECT_EQ(Spies().impacts[2].ship, b);
}

namespace {

// A full-rate fluyte at (x, y) with its outline built for its heading.
OriginalShip* Hulled(int32_t x, int32_t y, uint8_t heading, int32_t speed) {
  OriginalShip* ship = CreateOriginalShip(2, 1);
  ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
  ship->header.heading = heading;
  ship->header.speed = static_cast<uint32_t>(speed);
  ship->header.flags |= kEntityFullRate;
  RefreshOriginalShipMotionGeometry(ship);
  return ship;
}

void Near(OriginalShip* ship, std::vector<OriginalShip*> others) {
  ship->nearbyShipCount = static_cast<uint8_t>(others.size());
  for (size_t i = 0; i < others.size(); ++i) ship->nearbyShips[i] = others[i];
}

}  // namespace

TEST_F(Contact, TheNearbySearchSkipsTheEmptyTheReleasedTheExcludedAndTheFar) {
  OriginalShip* ship = Hulled(kMid, kMid, 0, 0);
  OriginalShip* released = Hulled(kMid, kMid - 400, 64, 0);
  released->header.flags |= kEntityReleased;
  OriginalShip* far = Hulled(kMid + 3000, kMid, 64, 0);
  std::copy(released->motionGeometry, released->motionGeometry + 5, far->motionGeometry);  // it would hold the bow
  OriginalShip* excluded = Hulled(kMid, kMid - 500, 64, 0);
  OriginalShip* hit = Hulled(kMid, kMid - 600, 64, 0);
  Near(ship, {nullptr, released, far, excluded, hit});
  OriginalShip* other = nullptr;
  int32_t index = -1;
  uint32_t distance = 0;
  ASSERT_EQ(FindOriginalNearbyShipPointContact(ship, ship->motionGeometry, &other, &index, &distance, excluded), 1);
  EXPECT_EQ(other, hit);
  EXPECT_EQ(index, 0) << "the bow";
  EXPECT_EQ(distance, 600u);
  Near(ship, {nullptr, released, far, excluded});
  EXPECT_EQ(FindOriginalNearbyShipPointContact(ship, ship->motionGeometry, &other, &index, &distance, excluded), 0);
}

TEST_F(Contact, BeamTouchesPartAcrossTheLineBetweenTheShips) {
  struct Case {
    const char* label;
    uint8_t otherHeading;
    int32_t shipX, otherX;
  } cases[] = {
      {"equal headings: sin 0 pushes nothing", 0, kMid, kMid - 400},
      {"crossing at right angles: the joint speed", 192, kMid + 150, kMid - 400 - 150},
  };
  for (const Case& c : cases) {
    OriginalShip* ship = Hulled(kMid, kMid, 0, 100);
    OriginalShip* other = Hulled(kMid - 400, kMid, c.otherHeading, 50);
    Near(ship, {other});
    OriginalWorldPoint next{kMid, kMid + 10, 0};
    EXPECT_EQ(ResolveOriginalShipPointContact(ship, &next, 0), 1) << c.label;
    EXPECT_EQ(EntityX(&ship->header), c.shipX) << c.label;
    EXPECT_EQ(EntityX(&other->header), c.otherX) << c.label;
    EXPECT_EQ(EntityY(&ship->header), kMid) << c.label;
    EXPECT_EQ(static_cast<int32_t>(ship->header.speed), 100) << "a beam touch costs no speed";
  }
}

TEST_F(Contact, ABowTouchBacksOffShovesAndTurnsBoth) {
  OriginalShip* ship = Hulled(kMid, kMid, 0, 100);
  OriginalShip* other = Hulled(kMid, kMid - 800, 64, 50);  // across the bow, heading east
  Near(ship, {other});
  OriginalWorldPoint next{kMid, kMid - 10, 0};
  EXPECT_EQ(ResolveOriginalShipPointContact(ship, &next, 0), 1);
  // The bow lies south of the other ship: both part along the course by
  // half the joint speed 150 and 16.
  EXPECT_EQ(EntityY(&other->header), kMid - 800 - 91);
  EXPECT_EQ(EntityY(&ship->header), kMid + 91);
  EXPECT_EQ(other->header.heading, 64 - 5);
  EXPECT_EQ(ship->header.heading, 5);
  EXPECT_EQ(static_cast<int32_t>(ship->header.speed), 100 - 4 - 9);
  Near(ship, {});
  EXPECT_EQ(ResolveOriginalShipPointContact(ship, &next, 0), 1) << "nothing near: the move goes ahead";
  EXPECT_EQ(ship->header.heading, 5);
}
