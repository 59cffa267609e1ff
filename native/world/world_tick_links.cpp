// First versions of the services the clock and the town cycle call in world
// steps not built yet: each changes nothing.
#include "world/world_tick_links.h"

// No wind file is loaded yet: no bank to move toward.
uint32_t* g_targetWindBank = nullptr;
// The grid stays as it is.
void AdvanceOriginalWindGrid() {}
// No bank to roll from.
uint32_t* SelectOriginalWindBank(uint8_t) { return nullptr; }

// No rations are drawn yet.
int UpdateOriginalFleetFoodSupplyTick() { return 1; }
int UpdateOriginalFleetFreshWaterSupplyTick() { return 1; }
int UpdateOriginalFleetProvisionReserves() { return 1; }
int UpdateOriginalFleetRumSupply() { return 1; }
// No want, so no consequences.
void ApplyOriginalFleetStarvationConsequences() {}

// No harbour charges yet.
void UpdateOriginalFleetMarkerGroupAllotment() {}
// No arrest roll yet.
void StartOriginalTownTrialSequence() {}
// No reinforcements yet.
void InvokeOriginalBoundedIndexHandler(uint32_t) {}
// No damage files to repair yet.
void SyncOriginalTownTempRecordFile() {}


// No town fleets yet.
OriginalShip* SpawnOriginalTownShipTypeFleet(uint32_t, uint8_t) { return nullptr; }

// No standing moves yet.
void UpdateOriginalShipPortRelationStatus(OriginalShip*) {}
// No gold is paid yet.
void DepositOriginalPlunderToFlagship(float) {}
