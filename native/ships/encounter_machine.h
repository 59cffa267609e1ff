// The encounter state machine of a fleet that is not the player's: the
// driver that spots the flagship and plays the approach cues, the surrender
// roll, the role steppers, the capture of the player, and the 14 states
// with their enter, tick and exit callbacks (encounter_states.cpp).
#pragma once

#include <cstdint>

#include "runtime/records.h"

// encounterFlags bits.
constexpr uint32_t kEncounterSpotted = 0x1;
constexpr uint32_t kEncounterHitByPlayer = 0x2;
constexpr uint32_t kEncounterContactLost = 0x8;
constexpr uint32_t kEncounterClosed = 0x10;
constexpr uint32_t kEncounterRecognised = 0x20;
constexpr uint32_t kEncounterOrderedAttacked = 0x40;
constexpr uint32_t kEncounterClosing = 0x80;
constexpr uint32_t kEncounterNationCue = 0x400;
constexpr uint32_t kEncounterSizeCue = 0x800;
constexpr uint32_t kEncounterGroupsFormed = 0x1000;
constexpr uint32_t kEncounterTypeCue = 0x2000;
constexpr uint32_t kEncounterNear = 0x4000;
constexpr uint32_t kEncounterNoQuarterSeen = 0x10000;
constexpr uint32_t kEncounterPrizeTaken = 0x100000;
constexpr uint32_t kEncounterSurrenderRolled = 0x200000;
constexpr uint32_t kEncounterGroupsBalanced = 0x400000;
constexpr uint32_t kEncounterSurrendered = 0x800000;
constexpr uint32_t kEncounterOfferAnswered = 0x1000000;
constexpr uint32_t kEncounterRoleReported = 0x80000000;
// The bits a fleet keeps when it loses contact (0x8 is set after).
constexpr uint32_t kEncounterLostMask = 0xF91683DF;

// Entity flag: the ship leads an encounter group.

// Signals (encounterOffer) of a fleet and of the flagship.
constexpr uint8_t kSignalNoQuarter = 5;
constexpr uint8_t kSignalDefy = 6;
constexpr uint8_t kSignalSurrender = 7;
constexpr uint8_t kSignalAcceptTruce = 8;
constexpr uint8_t kSignalRequestFood = 9;
constexpr uint8_t kSignalExchangeInformation = 10;
constexpr uint8_t kSignalRequestEscort = 11;
constexpr uint8_t kSignalOfferAlliance = 12;
constexpr uint8_t kSignalNone = 255;

constexpr int kEncounterStates = 14;
constexpr uint8_t kEncounterStateCapture = 12;

// Distances from the flagship.
constexpr uint32_t kEncounterSpotRange = 819200;
constexpr uint32_t kEncounterLostRange = 1228800;
constexpr uint32_t kEncounterSizeRange = 655360;
constexpr uint32_t kEncounterNationRange = 491520;
constexpr uint32_t kEncounterTypeRange = 327680;
constexpr uint32_t kEncounterNearRange = 245760;
constexpr uint32_t kEncounterBalanceRange = 81920;
constexpr uint32_t kEncounterPopupRange = 45000;
constexpr uint32_t kEncounterCaptureRange = 40960;

// The driver of a fleet leader: nothing for a follower or a ship in port.
void UpdateOriginalShipEncounterPresentation(OriginalShip* ship);

// The role steppers: they change encounterState and encounterOffer only.
void StepOriginalShipEncounterPresentationState(OriginalShip* leader);
void UpdateOriginalShipGunSmokeCueState(OriginalShip* leader);
void UpdateOriginalShipGunFireSmokeState(OriginalShip* leader);

// The surrender chance of a fleet of the role: 0 when fame does not
// exceed infamy and the threshold, else 5 to 95.
uint32_t OriginalEncounterSurrenderChance(uint32_t fame, uint32_t infamy, uint8_t fleetRole);

// The state callbacks, each of the fleet leader.
using OriginalShipEncounterCallback = void (*)(OriginalShip* leader);
extern const OriginalShipEncounterCallback OriginalShipEncounterEnterCallbacks[kEncounterStates];
extern const OriginalShipEncounterCallback OriginalShipEncounterTickCallbacks[kEncounterStates];
extern const OriginalShipEncounterCallback OriginalShipEncounterExitCallbacks[kEncounterStates];

void EnterOriginalShipEncounterState0(OriginalShip* leader);
void EnterOriginalShipEncounterStates1_13(OriginalShip* leader);
void TickOriginalShipEncounterStates1_13(OriginalShip* leader);
void ExitOriginalShipEncounterStates1_13(OriginalShip* leader);
void EnterOriginalShipEncounterStates2To5(OriginalShip* leader);
void TickOriginalShipEncounterStates2_3_5(OriginalShip* leader);
void TickOriginalShipEncounterState4(OriginalShip* leader);
void EnterOriginalShipEncounterState6(OriginalShip* leader);
void TickOriginalShipEncounterState6(OriginalShip* leader);
void EnterOriginalShipEncounterStates7_8_10_11(OriginalShip* leader);
void TickOriginalShipEncounterStates7_8_10_11(OriginalShip* leader);
void EnterOriginalShipEncounterState9(OriginalShip* leader);
void TickOriginalShipEncounterState9(OriginalShip* leader);
void EnterOriginalShipEncounterState12(OriginalShip* leader);
void TickOriginalShipEncounterState12(OriginalShip* leader);
void ExitOriginalShipEncounterState12(OriginalShip* leader);

// The flagship heaves to for an offer: its own orders pruned at its base
// depth, then a hold and a stop (flags 8, depth -1, kind 5).
void HoldOriginalFlagshipForOffer(OriginalShip* flagship);

// The fleet's food: cargo slot 0 summed ship by ship, cut to a whole
// number after each addition.
uint32_t CountOriginalFleetWholeFood(OriginalShip* leader);
