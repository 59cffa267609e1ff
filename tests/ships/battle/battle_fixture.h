// A fixture battle: the battle view with the tuning defaults, ships placed
// and armed by hand, each seeing the others through its nearby list and its
// target table, the effect and attached-animation pools empty, the movie
// queue empty and the spies reset.
#pragma once

#include <string>
#include <vector>

#include "battle_spies.h"
#include "gfx/attached_animation.h"
#include "runtime/random.h"
#include "shell/movie_queue.h"
#include "ship_world_fixture.h"
#include "ships/impact_carriers.h"
#include "ships/route_planning.h"
#include "ships/ship_firing.h"
#include "ships/ship_motion.h"
#include "shell/image_vars.h"

class FiringBattle : public ShipWorld {
 protected:
  void SetUp() override {
    ShipWorld::SetUp();
    ResetSpies();
    ResetOriginalMovieRequests(1);
    OriginalSrand(7);
  }
  void TearDown() override {
    ReleaseAllOriginalAttachedAnimations();
    ResetOriginalMovieRequests(1);
    SetOriginalPrimaryShip(nullptr);
    ForgetSpies();
    ShipWorld::TearDown();
  }

  // A ship of the type at (x, y) on the heading, unarmed, with round shot
  // loaded, cannon fire on and its hull points built.
  static OriginalShip* Warship(uint8_t type, uint8_t allegiance, int32_t x, int32_t y, uint8_t heading) {
    OriginalShip* ship = Ship(type, allegiance, x, y);
    ship->header.heading = heading;
    ship->header.flags |= kEntityFullRate | kShipCannonFireOn;
    ship->shotKind = 0;
    ship->shotUnits = 10000;
    ship->windStrength = 0;
    ship->frameAccumulator = 1;  // muskets reloading unless a test says so
    for (OriginalShipSideGroup& g : ship->sideGroups) g.cannons = g.gunners = g.gunnersPerCannon = 0, g.firepower = 0;
    RefreshOriginalShipMotionGeometry(ship);
    return ship;
  }
  // Side group g with cannons manned by gunnersPerCannon gunners each.
  static void Arm(OriginalShip* ship, uint32_t g, uint8_t cannons, uint8_t gunnersPerCannon = 4) {
    OriginalShipSideGroup& group = ship->sideGroups[g];
    group.cannons = cannons;
    group.gunners = static_cast<uint8_t>(cannons * gunnersPerCannon);
    group.gunnersPerCannon = gunnersPerCannon;
    group.firepower = cannons * 10;
    group.reloadTimer = 0;
    group.condition = 255;
  }
  static void ArmAll(OriginalShip* ship, uint8_t cannons) {
    for (uint32_t g = 0; g < 6; ++g) Arm(ship, g, cannons);
  }
  // Every ship lists the others in the given order and builds its table.
  static void SeeEachOther(const std::vector<OriginalShip*>& ships) {
    for (OriginalShip* ship : ships) {
      RefreshOriginalShipMotionGeometry(ship);
      ship->nearbyShipCount = 0;
      for (OriginalShip* other : ships)
        if (other != ship) ship->nearbyShips[ship->nearbyShipCount++] = other;
    }
    for (OriginalShip* ship : ships) BuildOriginalNearestTargetHeadingTable(ship);
  }
  static std::vector<OriginalImpactCarrier*> Carriers() {
    std::vector<OriginalImpactCarrier*> out;
    const OriginalEntityClassSlot& slot = g_entityClassSlots[3];
    auto* e = static_cast<OriginalEntity*>(slot.head);
    for (uint32_t i = 0; i < slot.count && e != nullptr; ++i, e = static_cast<OriginalEntity*>(e->classNext))
      out.push_back(reinterpret_cast<OriginalImpactCarrier*>(e));
    return out;
  }
  static uint32_t CountOfClass(uint32_t entityClass) { return g_entityClassSlots[entityClass].count; }
  static std::vector<std::string> QueuedMovies() {
    std::vector<std::string> paths;
    for (auto* r = g_movieQueueHead; r != nullptr; r = static_cast<OriginalMovieRequest*>(r->next))
      paths.emplace_back(reinterpret_cast<const char*>(r->path));
    return paths;
  }
  static std::vector<int32_t> SoundEntries() {
    std::vector<int32_t> out;
    for (const SoundRequest& s : Spies().sounds) out.push_back(s.entry);
    return out;
  }
  // Flies the carrier frame by frame until it releases itself; the frames.
  static int FlyToHit(OriginalImpactCarrier* carrier, int limit = 200) {
    for (int frame = 1; frame <= limit; ++frame)
      if (!UpdateOriginalImpactCarrier(&carrier->header)) return frame;
    return -1;
  }
};
