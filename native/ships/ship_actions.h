// Ship orders: the action nodes a ship's update runs, the refusal rule for
// protected kinds, the follow-the-leader set-up of a fleet and the ship
// callbacks by simulation state (map, sailing view, battle). Every callback
// answers -1 done, 0 keep running, -2 the ship was released, or -3 a view
// switch or detour was laid out (counted as 0).
#pragma once

#include <cstdint>

#include "entity/action_tree.h"
#include "runtime/records.h"

// A view switch or a detour was laid out; the engine treats it as running.
constexpr int kActionSwitched = -3;

// Action kinds of ship orders.
constexpr int32_t kShipKindPlain = 0;
constexpr int32_t kShipKindSailAhead = 1;
constexpr int32_t kShipKindMovePoint = 3;
constexpr int32_t kShipKindAttackEnd = 4;
constexpr int32_t kShipKindPopupOrder = 5;
constexpr int32_t kShipKindAttack = 17;
constexpr int32_t kShipKindProtected = 21;
constexpr int32_t kShipKindTravel = 22;
constexpr int32_t kShipKindAvoidance = 28;
constexpr int32_t kShipKindFollow = 29;
constexpr int32_t kShipKindStruck = 34;
constexpr int32_t kShipKindBattleOrder = 35;
constexpr int32_t kShipKindBoard = 40;
constexpr int32_t kShipKindPartnerRelease = 42;
constexpr int32_t kShipKindPanelPursuit = 43;
constexpr int32_t kShipKindSailingPursuit = 44;
constexpr int32_t kShipKindEscort = 46;

// Entity flags the orders set and test.
constexpr uint32_t kShipHoveTo = 0x20000;
constexpr uint32_t kShipAbandoned = 0x80;
constexpr uint32_t kShipNoCaptain = 0x200;
constexpr uint32_t kShipSailOverride = 0x100;

// The depth orders for the ship's own conduct are added at: the root
// node's callback word holds it (2, or 3 while a detour is laid out).
uint32_t OriginalShipBaseOrderDepth(const OriginalShip* ship);
void SetOriginalShipBaseOrderDepth(OriginalShip* ship, uint32_t depth);

// The new node, or null for a null ship, a refused order (a protected kind
// other than the new one is current; the tree stays as it was) or no node.
OriginalEntityActionNode* AddOriginalShipCallbackAction(OriginalShip* ship, uint32_t flags, uint32_t depth,
                                                        OriginalEntityActionCallback callback, int32_t kind);
// Gives every follower of the ship's fleet the follow action of the kind
// (forced: never refused) and caps the fleet's speed; the cap's answer.
int32_t PrepareOriginalFleetFollowerActions(OriginalShip* ship, uint32_t kind, uint32_t force);
// Sends a rowing boat back to the ship it was lowered from.
void ResolveOriginalShipOwnerAndScheduleAction(OriginalShip* boat);

// Hold: trims the sails and waits until replaced.
int RunOriginalShipAction004c5840(OriginalEntity* ship);
// Abandoned ship: boat parties leave, then it drifts as allegiance 7.
int RunOriginalShipAction004c44f0(OriginalEntity* ship);
// Stop: speed and sails down, then done.
int RunOriginalShipAction004c4c70(OriginalEntity* ship);
// A resting end: the ship waits until something replaces it.
int RunOriginalShipAction004c1b50(OriginalEntity* ship);
// Leave and vanish after a countdown (saved games only).
int RunOriginalShipAction004c48f0(OriginalEntity* ship);
// Keeps the motion points fresh and waits (saved games only).
int RunOriginalShipAction004c4820(OriginalEntity* ship);
// Sail ahead along the wanted heading; never done.
int RunOriginalShipAction004c5cc0(OriginalEntity* ship);
// Pursuit ordered on the attack panel.
int RunOriginalShipAction004c46d0(OriginalEntity* ship);
// Board a ship.
int RunOriginalShipAction004c4b70(OriginalEntity* ship);
// Follow the fleet leader at the ship's station.
int RunOriginalShipAction004c5890(OriginalEntity* ship);
// Escort, or a rowing boat's return to its ship.
int RunOriginalShipAction004c4380(OriginalEntity* ship);
// Pursuit ordered on the sailing screen.
int RunOriginalShipAction004c4430(OriginalEntity* ship);
// Slow down, then fire at will (saved games only).
int RunOriginalShipAction004c4960(OriginalEntity* ship);
// Clear mark: drops the sail override.
int RunOriginalShipAction004c4350(OriginalEntity* ship);
// Under-way mark: sets the sail override to 32.
int RunOriginalShipAction004c4330(OriginalEntity* ship);
// Sail to the point in the node's parameters.
int RunOriginalShipAction004c4a00(OriginalEntity* ship);
// Attack the ship in the node's first parameter.
int RunOriginalShipAction004c5a30(OriginalEntity* ship);
// Fire at will.
int RunOriginalShipAction004c49d0(OriginalEntity* ship);
// Hove-to check against nearby ships (saved games only).
int RunOriginalShipAction004c4830(OriginalEntity* ship);
// Pursuit without avoidance (saved games only).
int RunOriginalShipAction004c4c20(OriginalEntity* ship);
// Wait, done on the map (saved games only).
int RunOriginalShipAction004c5e80(OriginalEntity* ship);
// Battle countdown (saved games only).
int RunOriginalShipAction004c5c90(OriginalEntity* ship);
// Flank station beside the target (saved games only).
int RunOriginalShipAction004c5d20(OriginalEntity* ship);
