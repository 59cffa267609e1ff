// Painter's order: where the overlap insertion puts an entry and how the
// sort's comparator orders close pairs, on small scenes of ships, units,
// effects and buildings; the segment test underneath. Every insertion is
// checked against the plain scan of the whole queue, the reference the
// insertion's index must agree with, here and on random layouts.
#include <cstring>
#include <random>
#include <vector>

#include "entity/draw_queue.h"
#include "entity/entity_update.h"
#include "entity/painter_order.h"
#include "entity_fixture.h"
#include "gfx/presentation_flags.h"

namespace {

// The reference: every entry decides in queue order, until one stops the scan.
void ScanInsert(OriginalEntityDrawQueue* queue, OriginalEntity* entity, int32_t x, int32_t y) {
  uint32_t place = 0;
  for (uint32_t i = 0; i < queue->count; ++i) {
    OverlapDecision d = DecideOverlapPlacement(queue->entries[i].entity, entity);
    if (d == kOverlapStop) break;
    if (d == kOverlapAnchor) place = i + 1;
  }
  std::memmove(&queue->entries[place + 1], &queue->entries[place], (queue->count - place) * sizeof queue->entries[0]);
  queue->entries[place] = {entity, x, y};
  ++queue->count;
}

// The keel runs from the bow to the middle of the stern corners.
void SetKeel(OriginalShip* s, int32_t bowX, int32_t bowY, int32_t sternX, int32_t sternY) {
  s->motionGeometry[0] = {bowX, bowY, 0};
  s->motionGeometry[1] = {bowX, bowY, 0};
  s->motionGeometry[2] = {sternX - 10, sternY - 10, 0};
  s->motionGeometry[3] = {sternX + 10, sternY + 10, 0};
  s->motionGeometry[4] = {sternX, sternY, 0};
}

std::vector<OriginalEntity*> EntitiesOf(const OriginalEntityDrawQueue& queue) {
  std::vector<OriginalEntity*> out;
  for (uint32_t i = 0; i < queue.count; ++i) out.push_back(queue.entries[i].entity);
  return out;
}

class Painter : public EntityWorld {
 protected:
  void SetUp() override {
    EntityWorld::SetUp();
    queue_.count = 0;
  }
  OriginalEntity* At(uint32_t entityClass, int32_t x, int32_t y) {
    OriginalEntity* e = Make(entityClass);
    e->x = static_cast<uint32_t>(x), e->y = static_cast<uint32_t>(y);
    return e;
  }
  // A building with its footprint line and both bands.
  OriginalEntity* Building(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t kind, int32_t y) {
    auto* b = reinterpret_cast<OriginalBuilding*>(At(6, (x0 + x1) / 2, y));
    b->extentLeftX = x0, b->extentLeftY = y0, b->extentRightX = x1, b->extentRightY = y1;
    b->extentMinY = b->boxTop = y0 - 1000;
    b->extentMaxY = b->boxBottom = y0 + 1000;
    b->kind = kind;
    return &b->header;
  }
  // A ship with its keel from the bow to the middle of the stern corners.
  OriginalEntity* Ship(int32_t bowX, int32_t bowY, int32_t sternX, int32_t sternY, int32_t y) {
    auto* s = reinterpret_cast<OriginalShip*>(At(1, (bowX + sternX) / 2, y));
    SetKeel(s, bowX, bowY, sternX, sternY);
    return &s->header;
  }
  OriginalEntity* ElevatedUnit(int32_t x, int32_t y) {
    OriginalEntity* u = At(4, x, y);
    reinterpret_cast<OriginalUnit*>(u)->onRaisedGround = 1;
    return u;
  }
  void Insert(OriginalEntity* e) {
    reference_ = queue_;
    ScanInsert(&reference_, e, 0, 0);
    InsertOriginalEntityByOverlap(&queue_, e, 0, 0);
    EXPECT_EQ(Queued(), EntitiesOf(reference_));
  }
  std::vector<OriginalEntity*> Queued() const { return EntitiesOf(queue_); }
  OriginalEntityDrawQueue queue_;
  OriginalEntityDrawQueue reference_;
};

using Entities = std::vector<OriginalEntity*>;

TEST_F(Painter, FarApartTheSmallerYComesFirstAndTiesGoInFront) {
  OriginalEntity* a = At(2, 0, 5000);
  Insert(a);
  EXPECT_EQ(Queued(), Entities({a}));  // an empty queue takes it at the front
  OriginalEntity* b = At(2, 900000, 5000);
  Insert(b);
  EXPECT_EQ(Queued(), Entities({b, a}));  // the anchor needs a strictly smaller y
  OriginalEntity* c = At(9, 50, 6000);
  Insert(c);
  EXPECT_EQ(Queued(), Entities({b, a, c}));
  EXPECT_EQ(queue_.entries[2].entity, c);
  EXPECT_LT(CompareEntityDrawOrder(a, c), 0);
  EXPECT_GT(CompareEntityDrawOrder(a, b), 0);  // equal y: b first
}

TEST_F(Painter, BuildingZonesReachThreeHundredNineteenUnitsOut) {
  // A unit left of the building, in front of its line's y0 only by the zone rule.
  struct Case {
    int32_t unitX;
    bool beforeBuilding;
  } cases[] = {
      {10000 - 319, true},   // left zone: y0 >= unit y stops the scan
      {10000 - 320, false},  // plain y rule: the building's y is smaller
      {12000 + 319, true},   // right zone: y1 not below the unit's y stops
      {12000 + 320, false},
      {11000, true},         // over the footprint, behind its line
  };
  for (const Case& c : cases) {
    queue_.count = 0;
    OriginalEntity* wall = Building(10000, 5000, 12000, 5000, 50, 4000);
    Insert(wall);
    OriginalEntity* unit = At(4, c.unitX, 4500);
    Insert(unit);
    EXPECT_EQ(Queued(), c.beforeBuilding ? Entities({unit, wall}) : Entities({wall, unit})) << c.unitX;
  }
}

TEST_F(Painter, AnElevatedUnitStandsInFrontOfItsWallInBothMechanisms) {
  for (uint32_t kind : {162u, 170u, 177u}) {
    queue_.count = 0;
    OriginalEntity* wall = Building(10000, 5000, 12000, 5000, kind, 4000);
    Insert(wall);
    OriginalEntity* up = ElevatedUnit(11000, 4500);
    Insert(up);
    EXPECT_EQ(Queued(), Entities({wall, up})) << kind;
    EXPECT_EQ(CompareTypeAgainstBoundary(up, wall), 2);
    EXPECT_GT(CompareEntityDrawOrder(up, wall), 0);  // the wall first
    EXPECT_LT(CompareEntityDrawOrder(wall, up), 0);
    // Inserted before the unit, the wall still goes behind it.
    queue_.count = 0;
    Insert(up);
    Insert(wall);
    EXPECT_EQ(Queued(), Entities({wall, up})) << kind;
  }
  // Another kind, or a unit on the ground, stays behind the line.
  queue_.count = 0;
  OriginalEntity* house = Building(10000, 5000, 12000, 5000, 161, 4000);
  Insert(house);
  OriginalEntity* up = ElevatedUnit(11000, 4500);
  Insert(up);
  EXPECT_EQ(Queued(), Entities({up, house}));
  EXPECT_EQ(CompareTypeAgainstBoundary(up, house), 1);
  EXPECT_LT(CompareEntityDrawOrder(up, house), 0);
}

TEST_F(Painter, ShipsOrderByKeelsUnlessTheyCross) {
  // Parallel keels overlapping in x: the one whose keel end lies higher is behind.
  OriginalEntity* back = Ship(1000, 1000, 3000, 1000, 2000);
  OriginalEntity* front = Ship(2000, 1200, 4000, 1200, 1000);
  EXPECT_EQ(CompareFootprintSegments(back, front), 1);
  EXPECT_EQ(CompareFootprintSegments(front, back), -1);
  EXPECT_LT(CompareEntityDrawOrder(back, front), 0);  // despite its larger y
  Insert(front);
  Insert(back);
  EXPECT_EQ(Queued(), Entities({back, front}));
  // Crossing keels fall back to y.
  OriginalEntity* a = Ship(10000, 10000, 12000, 12000, 11000);
  OriginalEntity* b = Ship(10000, 12000, 12000, 10000, 11001);
  EXPECT_EQ(CompareFootprintSegments(a, b), 1);
  EXPECT_EQ(CompareFootprintSegments(b, a), -1);
}

TEST_F(Painter, AUnitAgainstAShipUsesTheFootprintLine) {
  OriginalEntity* ship = Ship(1000, 1000, 3000, 2000, 1500);
  OriginalEntity* under = At(4, 2000, 1400);  // the line is at y 1500 there
  OriginalEntity* over = At(4, 2000, 1600);
  EXPECT_EQ(ComparePointAgainstFootprint(under, ship), 1);
  EXPECT_EQ(ComparePointAgainstFootprint(over, ship), 3);
  EXPECT_LT(CompareEntityDrawOrder(under, ship), 0);
  EXPECT_GT(CompareEntityDrawOrder(ship, under), 0);
  EXPECT_LT(CompareEntityDrawOrder(ship, over), 0);
}

TEST_F(Painter, BuildingKindsTwentyAndEightyAndFortyEightBeforeFortyNine) {
  OriginalEntity* chest = Building(0, 0, 100, 0, 20, 100);
  OriginalEntity* dock = Building(0, 0, 100, 0, 80, 50);
  EXPECT_GT(CompareEntityDrawOrder(chest, dock), 0);  // the kind-80 building first
  EXPECT_LT(CompareEntityDrawOrder(dock, chest), 0);
  Insert(dock);
  Insert(chest);
  EXPECT_EQ(Queued(), Entities({dock, chest}));
  queue_.count = 0;
  Insert(chest);
  Insert(dock);
  EXPECT_EQ(Queued(), Entities({dock, chest}));  // the kind-20 entry stops the scan in front of it
  OriginalEntity* k48 = Building(0, 0, 100, 0, 48, 300);
  OriginalEntity* k49 = Building(0, 0, 100, 0, 49, 300);
  EXPECT_LT(CompareEntityDrawOrder(k48, k49), 0);
  EXPECT_GT(CompareEntityDrawOrder(k49, k48), 0);
  queue_.count = 0;
  Insert(k49);
  Insert(k48);
  EXPECT_EQ(Queued(), Entities({k48, k49}));
  queue_.count = 0;
  Insert(k48);
  Insert(k49);
  EXPECT_EQ(Queued(), Entities({k48, k49}));
}

TEST_F(Painter, SortRunsTheComparatorOverTheQueue) {
  OriginalEntity* a = At(2, 0, 300);
  OriginalEntity* b = At(2, 900000, 100);
  OriginalEntity* c = At(2, 0, 200);
  queue_.entries[0] = {a, 1, 1}, queue_.entries[1] = {b, 2, 2}, queue_.entries[2] = {c, 3, 3};
  queue_.count = 3;
  SortQueuedEntitiesForDraw(&queue_);
  EXPECT_EQ(Queued(), Entities({b, c, a}));
  EXPECT_EQ(queue_.entries[0].x, 2);  // the screen points travel with their entities
}

// Random scenes of every class crowded into a small area (ties, zones,
// overlapping keels, paired building kinds, elevated units, coordinates
// near the ends of the range), inserted into up to three queues, between
// appends, sorts and resets the index must notice, and writes that bypass
// them (the count cleared, the last entry swapped with another).
class PainterLayouts : public EntityWorld {
 protected:
  void SetUp() override {
    EntityWorld::SetUp();
    saved_view_ = g_activeViewId;
    g_activeViewId = kViewCaribbeanMap;  // appends are never culled there
  }
  void TearDown() override {
    g_activeViewId = saved_view_;
    EntityWorld::TearDown();
  }
  static void NoDraw(OriginalEntity*) {}
  struct Scene {
    std::mt19937 rng;
    int32_t span, base;
    std::vector<OriginalEntity*> made;
  };
  static int32_t Pick(Scene& s, int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(s.rng);
  }
  static bool Chance(Scene& s, int percent) { return Pick(s, 0, 99) < percent; }
  // A coordinate on a coarse grid, so that equal values are common.
  static int32_t Coordinate(Scene& s) {
    int32_t step = s.span / 40 + 1;
    return static_cast<int32_t>(int64_t{s.base} + int64_t{Pick(s, 0, 40)} * step);
  }
  static void Place(OriginalEntity* e, int32_t x, int32_t y) {
    e->x = static_cast<uint32_t>(x), e->y = static_cast<uint32_t>(y);
  }
  OriginalEntity* Ship(Scene& s) {
    auto* ship = reinterpret_cast<OriginalShip*>(Make(1));
    int32_t x = Coordinate(s), y = Coordinate(s);
    Place(&ship->header, x, y);
    for (OriginalEntity* other : s.made)
      if (other->entityClass == 1 && Chance(s, 10)) {
        std::memcpy(ship->motionGeometry, reinterpret_cast<OriginalShip*>(other)->motionGeometry,
                    sizeof ship->motionGeometry);
        return &ship->header;
      }
    int32_t reach = s.span / 8 + 1;
    int32_t bx = x + Pick(s, -reach, reach), by = y + Pick(s, -reach, reach);
    int32_t sx = Chance(s, 15) ? bx : x - (bx - x), sy = y - (by - y);
    SetKeel(ship, bx, by, sx, sy);
    return &ship->header;
  }
  OriginalEntity* Building(Scene& s) {
    static const uint32_t kinds[] = {20, 48, 49, 80, 83, 86, 87, 162, 170, 177, 161, 50};
    auto* b = reinterpret_cast<OriginalBuilding*>(Make(6));
    Place(&b->header, Coordinate(s), Coordinate(s));
    b->extentLeftX = Coordinate(s);
    b->extentRightX = Chance(s, 15) ? b->extentLeftX - Pick(s, 0, 300) : b->extentLeftX + Pick(s, 0, s.span / 4 + 1);
    b->extentLeftY = Coordinate(s), b->extentRightY = Coordinate(s);
    b->extentMinY = b->extentLeftY - Pick(s, 0, s.span / 4 + 1);
    b->extentMaxY = b->extentLeftY + Pick(s, 0, s.span / 4 + 1);
    b->boxTop = b->extentMinY, b->boxBottom = b->extentMaxY;
    b->kind = kinds[Pick(s, 0, 11)];
    return &b->header;
  }
  OriginalEntity* Any(Scene& s) {
    if (!s.made.empty() && Chance(s, 4)) return s.made[static_cast<size_t>(Pick(s, 0, int32_t(s.made.size()) - 1))];
    static const uint32_t others[] = {2, 4, 4, 8, 9, 3};
    OriginalEntity* e = nullptr;
    int kind = Pick(s, 0, 9);
    if (kind < 4)
      e = Ship(s);
    else if (kind < 6)
      e = Building(s);
    else {
      e = Make(others[Pick(s, 0, 5)]);
      Place(e, Coordinate(s), Coordinate(s));
      if (e->entityClass == 4) reinterpret_cast<OriginalUnit*>(e)->onRaisedGround = Chance(s, 40);
    }
    e->drawCallback = reinterpret_cast<void*>(NoDraw);
    e->viewMask = kViewCaribbeanMap;
    s.made.push_back(e);
    return e;
  }

  uint32_t saved_view_ = 0;
  static constexpr int kQueues = 3;
  OriginalEntityDrawQueue indexed_[kQueues];
  OriginalEntityDrawQueue scanned_[kQueues];
};

TEST_F(PainterLayouts, TheIndexPlacesEveryEntryWhereTheScanDoes) {
  const int32_t spans[] = {600, 4000, 40000, 4000000};
  for (uint32_t layout = 0; layout < 1000; ++layout) {
    Reset();
    Scene s{std::mt19937(layout), spans[layout % 4], 0, {}};
    // Zones reaching past the ends of the range.
    if (layout % 50 == 7) s.base = layout % 100 < 50 ? INT32_MAX - s.span - s.span / 4 - 50 : INT32_MIN + s.span / 4 + 350;
    int queues = 1 + static_cast<int>(layout % 3);
    int steps = layout % 100 == 0 ? 2100 : Pick(s, 1, 150);
    for (int q = 0; q < kQueues; ++q) indexed_[q].count = scanned_[q].count = 0;
    for (int step = 0; step < steps; ++step) {
      int q = Pick(s, 0, queues - 1);
      OriginalEntityDrawQueue& a = indexed_[q];
      OriginalEntityDrawQueue& b = scanned_[q];
      int what = Pick(s, 0, 99);
      if (what < 1) {
        ResetOriginalViewQueueCount(&a);
        b.count = 0;
      } else if (what < 2) {
        a.count = b.count = 0;
      } else if (what < 4 && a.count > 1) {
        SortQueuedEntitiesForDraw(&a);
        SortQueuedEntitiesForDraw(&b);
      } else if (what < 6 && a.count > 1) {
        uint32_t i = static_cast<uint32_t>(Pick(s, 0, int32_t(a.count) - 2)), j = a.count - 1;
        std::swap(a.entries[i], a.entries[j]);
        std::swap(b.entries[i], b.entries[j]);
      } else if (a.count < kDrawQueueCapacity) {
        OriginalEntity* e = Any(s);
        if (what < 8) {
          ASSERT_EQ(AppendOriginalEntityToDrawQueue(&a, e), 1);
          b.entries[b.count++] = {e, 0, 0};
        } else {
          InsertOriginalEntityByOverlap(&a, e, step, q);
          ScanInsert(&b, e, step, q);
        }
      }
      if (EntitiesOf(a) != EntitiesOf(b)) {
        ADD_FAILURE() << "layout " << layout << ", step " << step << ", queue " << q;
        return;
      }
    }
  }
}

TEST(Segments, IntersectionTouchingCountsAndParallelsDoNot) {
  struct Case {
    bool meet;
    OriginalPoint p1, p2, p3, p4;
  } cases[] = {
      {true, {0, 0}, {10, 10}, {0, 10}, {10, 0}},
      {true, {0, 0}, {10, 0}, {5, 0}, {5, 5}},     // an end on the line
      {false, {0, 0}, {10, 0}, {0, 1}, {10, 1}},    // parallel, y ranges apart
      {false, {0, 0}, {10, 10}, {6, 0}, {10, 3}},   // ranges overlap, no meeting
      {false, {0, 0}, {1, 1}, {5, 5}, {6, 7}},      // x ranges apart
      {true, {-2000000000, 0}, {2000000000, 1}, {0, -2000000000}, {1, 2000000000}},  // products need 64 bits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SegmentsIntersect(c.p1, c.p2, c.p3, c.p4), c.meet) << c.p3.x << "," << c.p3.y;
    EXPECT_EQ(SegmentsIntersect(c.p3, c.p4, c.p1, c.p2), c.meet);
  }
}

}  // namespace
