// Ships: creation and the fleet ring, and the first services of rosters,
// carried boats and stores that the entity system and the new game rely on
// (those keep ship-wide counts only; spreading crews and guns over the masts
// and sides and the panels come with the full stores).
#pragma once

#include <cstdint>

#include "entity/action_tree.h"
#include "runtime/records.h"
#include "ships/ship_actions.h"
#include "world/town_records.h"

constexpr uint32_t kShipFleetLeader = 0x20;      // entity flag: leads its fleet
constexpr uint32_t kShipStruck = 0x40;           // entity flag: has struck its colours
constexpr uint32_t kShipInPort = 0x400;          // entity flag: no encounters
constexpr uint32_t kUnitCaptain = 0x1;           // unit flag: the ship's captain
constexpr uint32_t kUnitAboard = 0x2;            // unit flag: on a ship's roster
constexpr uint32_t kUnitPassenger = 0x8;         // unit flag: a passenger
constexpr uint8_t kShipTypeRowingBoat = 6;
constexpr uint8_t kAllegiancePlayer = 5;
constexpr uint8_t kAllegianceReleased = 7;

// Load units per store (the tuning block's defaults).
constexpr uint32_t kCrewUnitCost = 200;
constexpr uint32_t kCannonUnitCost = 2048;
constexpr uint32_t kRowboatUnitCost = 4096;
constexpr float kCargoUnitsPerTon = 2048.0f;
constexpr uint8_t kCommodityJewels = 12;

// A carried rowing boat (104 bytes in memory).
struct OriginalShipLinkedRecord {
  OriginalShipLinkedRecord* next;
  uint32_t word;
  char name[72];
  uint8_t condition;
  uint8_t kept[12];
  uint8_t number;
  uint8_t kept2[2];
  uint32_t notSaved;
};
static_assert(sizeof(OriginalShipLinkedRecord) == 104);

// A class-1 record of the type (0 to 6) and allegiance, named, whole,
// leading a fleet of its own in the active ring; the first allegiance-5 ship
// becomes the flagship. Null for a type above 6 or when no record can be had.
OriginalShip* CreateOriginalShip(uint32_t shipType, uint8_t allegiance);

// Fleets: a ring through fleetNext and fleetPrev; the leader (flag 0x20)
// keeps the member count in fleetLeader, every follower its leader. The
// player's last ship leaving in the battle view ends the game.
void DetachOriginalShipFromFleet(OriginalShip* ship);
void AttachOriginalShipToFleet(OriginalShip* ship, OriginalShip* target);
void PromoteOriginalShipFleetLeader(OriginalShip* ship);
void SetOriginalFleetFlag400(OriginalShip* ship);
void ClearOriginalFleetFlag400(OriginalShip* ship);
uint32_t OriginalFleetMemberCount(const OriginalShip* leader);
// The ship itself when it leads or belongs to no fleet, else its leader.
OriginalShip* OriginalFleetLeaderOf(OriginalShip* ship);
// The number of ships in the ship's fleet (0 for a follower without leader).
uint32_t OriginalFleetSizeOf(OriginalShip* ship);
// The player's flagship, the 32-bit link g_primaryShip of the player record.
OriginalShip* OriginalPrimaryShip();
void SetOriginalPrimaryShip(OriginalShip* ship);

// Rosters and carried boats.
void AttachOriginalUnitToShipRoster(OriginalShip* ship, OriginalUnit* unit);
void DetachOriginalUnitFromShipRoster(OriginalUnit* unit);
void SelectOriginalShipRosterFlag1ByAttributes(OriginalShip* ship);
OriginalShipLinkedRecord* CreateOriginalShipLinkedRecord(OriginalShip* ship);
OriginalShipLinkedRecord* UnlinkOriginalShipRecord(OriginalShip* ship, uint32_t index);

// Stores: each returns the new count.
uint32_t AddOriginalShipQuantity4dc(OriginalShip* ship, uint32_t count);
uint32_t AddOriginalShipQuantity498(OriginalShip* ship, uint32_t count);
uint32_t AddOriginalShipQuantity49c(OriginalShip* ship, uint32_t count);
uint32_t AddOriginalShipQuantity4a0(OriginalShip* ship, uint32_t count);
uint32_t RemoveOriginalShipQuantity4dc(OriginalShip* ship, uint32_t count);
uint32_t ApplyOriginalShipField498Loss(OriginalShip* ship, uint32_t count);
uint32_t ApplyOriginalShipField49cLoss(OriginalShip* ship, uint32_t count);
uint32_t ApplyOriginalShipField4a0Loss(OriginalShip* ship, uint32_t count);
void AddOriginalCargoUnitsToTotals(OriginalShip* ship, uint32_t units);
double AdjustOriginalShipAttributeValue(OriginalShip* ship, uint8_t commodity, float tons);

// Recounts persons and adds the cargo to the load after an assembly.
void RefreshOriginalShipPresentationState(OriginalShip* ship);

// Adds steps x the tuning's reputation rate to the first or (second set)
// the second reputation byte, capped at 255; the decrease floors at one
// rate step, not 0.
void IncreaseOriginalShipReputationByte(OriginalShip* ship, uint32_t steps, int second);
void DecreaseOriginalShipReputationByte(OriginalShip* ship, uint32_t steps, int second);

// The object UI that does not exist yet.
void ReleaseOriginalObjectUi(void** handleSlot);
// The template id an object UI was opened from; -1 for none.
int32_t OriginalObjectUiTemplateId(const void* objectUi);
// Links two ships as contact partners (ship, ship, -1, distance, 0).
void LinkOriginalShipPartnersForRelease004ceab0(OriginalShip* a, OriginalShip* b, int32_t slot, uint32_t distance,
                                                int32_t flags);
