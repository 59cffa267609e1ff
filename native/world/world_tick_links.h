// Services of other world steps that the clock and the town cycle call:
// wind, fleet supplies, waiting in port, town damage files, nation
// relations, the NPC ship rolls and fleets, the relation status of
// town-stationed ships and the flagship's gold. Until each is built here
// its first version (world_tick_links.cpp) changes nothing.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/npc_ships.h"
#include "world/economy_tables.h"

// Wind: the bank the active grid moves toward, one step toward it, and a
// bank rolled for a month 0-11.
extern uint32_t* g_targetWindBank;
void AdvanceOriginalWindGrid();
uint32_t* SelectOriginalWindBank(uint8_t month);

// The fleet's daily rations (the first four answer 1) and what want costs.
int UpdateOriginalFleetFoodSupplyTick();
int UpdateOriginalFleetFreshWaterSupplyTick();
int UpdateOriginalFleetProvisionReserves();
int UpdateOriginalFleetRumSupply();
void ApplyOriginalFleetStarvationConsequences();

// A waiting day in port: the harbour charges, then the arrest roll.
void UpdateOriginalFleetMarkerGroupAllotment();
void StartOriginalTownTrialSequence();
// A town's scheduled reinforcements (towns 0-79).
void InvokeOriginalBoundedIndexHandler(uint32_t town);
// The monthly repair of the towns' damage files.
void SyncOriginalTownTempRecordFile();
// The nations' relations (world/economy_tables.h), the NPC ship rolls and
// the shot (ships/npc_ships.h) and the fleet generation schedule
// g_shipGenerationSchedule (world/npc_ship_tables.h) are built.
// A town's fleet of one type; the leader, or null.
OriginalShip* SpawnOriginalTownShipTypeFleet(uint32_t town, uint8_t fleetType);

// What a town-stationed fleet met at sea, carried into its town's standing.
void UpdateOriginalShipPortRelationStatus(OriginalShip* ship);
// Gold for the flagship (or the dock), truncated to whole pesos.
void DepositOriginalPlunderToFlagship(float amount);
