// Painter's order: where the overlap insertion puts an entry and how the
// sort's comparator orders close pairs, on small scenes of ships, units,
// effects and buildings; the segment test underneath.
#include <vector>

#include "entity/draw_queue.h"
#include "entity/painter_order.h"
#include "entity_fixture.h"

namespace {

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
    b->footprintX0 = x0, b->footprintY0 = y0, b->footprintX1 = x1, b->footprintY1 = y1;
    b->insertBandLow = b->sortBandLow = y0 - 1000;
    b->insertBandHigh = b->sortBandHigh = y0 + 1000;
    b->kind = kind;
    return &b->header;
  }
  // A ship with its keel from the bow to the middle of the stern corners.
  OriginalEntity* Ship(int32_t bowX, int32_t bowY, int32_t sternX, int32_t sternY, int32_t y) {
    auto* s = reinterpret_cast<OriginalShip*>(At(1, (bowX + sternX) / 2, y));
    s->motionGeometry[0] = {bowX, bowY, 0};
    s->motionGeometry[1] = {bowX, bowY, 0};
    s->motionGeometry[2] = {sternX - 10, sternY - 10, 0};
    s->motionGeometry[3] = {sternX + 10, sternY + 10, 0};
    s->motionGeometry[4] = {sternX, sternY, 0};
    return &s->header;
  }
  OriginalEntity* ElevatedUnit(int32_t x, int32_t y) {
    OriginalEntity* u = At(4, x, y);
    reinterpret_cast<OriginalUnit*>(u)->elevated = 1;
    return u;
  }
  void Insert(OriginalEntity* e) { InsertOriginalEntityByOverlap(&queue_, e, 0, 0); }
  std::vector<OriginalEntity*> Queued() const {
    std::vector<OriginalEntity*> out;
    for (uint32_t i = 0; i < queue_.count; ++i) out.push_back(queue_.entries[i].entity);
    return out;
  }
  OriginalEntityDrawQueue queue_;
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
