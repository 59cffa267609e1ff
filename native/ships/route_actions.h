// The route, port and arrival actions: what a fleet leader does at the
// legs of its route (waits, patrols, detours toward the world's priority
// node), how it docks at a reserved slot, stays in port and departs on its
// next route, where a roaming fleet heads next, and how the player's
// fleet arrives at a town or enters its port.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/ship_actions.h"

// Ranges of the route actions.
constexpr uint32_t kPatrolRangeUnit = 81920;
constexpr uint32_t kDetourRange = 6553600;
constexpr uint32_t kRoamToFlagshipRange = 4096000;
constexpr uint32_t kDetourRouteMaximum = 1024;
constexpr uint32_t kDetourBaseDepth = 3;
constexpr uint32_t kRouteBaseDepth = 2;
constexpr int32_t kDetourWaitDays = 3;
constexpr uint32_t kSlotApproachSailing = 2560;
constexpr uint32_t kSlotApproachBattle = 32;
constexpr uint32_t kRoamingTownDraws = 1000;
// The world map flags of the player's arrival at the end of a world route.
constexpr uint32_t kMapWorldRouteEnded = 0x800;
constexpr uint32_t kMapArrivalPanelOpen = 0x80000;
// The presentation bit the travel order into a port sets.
constexpr uint32_t kPresentationEnteringPort = 0x800000;

// The ship panel the route actions close in the battle view.
constexpr int32_t kShipPanelTemplate = 10;

// Route legs.
int RunOriginalShipAction004c5760(OriginalEntity* ship);  // wait at a leg
int RunOriginalShipAction004c4fd0(OriginalEntity* ship);  // patrol at a leg
int RunOriginalShipRouteAction004b8030(OriginalEntity* ship);  // end of a leg
int RunOriginalShipAction00425720(OriginalEntity* ship);  // done at once
// Docking and the stay in port.
int RunOriginalShipAction00425730(OriginalEntity* ship);  // docking
int RunOriginalShipAction004255a0(OriginalEntity* ship);  // onto the slot
int RunOriginalShipAction00425950(OriginalEntity* ship);  // docked, first step
int RunOriginalShipAction00425970(OriginalEntity* ship);  // docked, second step
int RunOriginalShipAction004c54f0(OriginalEntity* ship);  // in port until departure
// The ends of routes.
int RunOriginalShipAction004c1a70(OriginalEntity* ship);  // the player's town arrival
int RunOriginalShipAction004c1a20(OriginalEntity* ship);  // the player's world-route end
int RunOriginalShipAction004c1990(OriginalEntity* ship);  // the travel order into port
int RunOriginalShipDestinationContinuation00425b90(OriginalEntity* ship);  // a roaming fleet's next goal
int RunOriginalShipScriptContinuation004259a0(OriginalEntity* ship);  // a scripted fleet's next step

// Back under way: not hove to, no sail override, and its battle panel
// closed.
void ResumeOriginalShipUnderWay(OriginalShip* ship);
// The slot a ship holds at its destination town, or null when arrivalSlot
// or destinationTown name none (either may come from a saved game).
OriginalShipArrivalSlot* OriginalShipHeldSlot(const OriginalShip* ship);
// The town's route the ship sails (home town and route index), or null.
OriginalTownRoute* OriginalShipHomeRoute(const OriginalShip* ship);
