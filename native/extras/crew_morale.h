// Crew morale: the loyalty of the player's company, moved each day toward a
// target of captain, quality and provisions, shaken by losses, lifted a
// little by victories, with three warnings and a seven-day ultimatum below
// the lowest. Values in basis points run 0..10000. Nothing of the game calls
// the model in this edition, so it stays at its initial state.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kCrewMoraleStateVersion = 1;
constexpr int32_t kCrewMoraleFullBasisPoints = 10000;
constexpr int32_t kCrewMoraleUnobserved = -1;
constexpr uint32_t kCrewMoraleDockDeposits = 4;
constexpr uint8_t kCrewMoraleUltimatumDays = 7;
constexpr uint32_t kCrewMoraleLastDayIdentity = 24379764;
constexpr size_t kCrewMoralePauseLabelSize = 112;

// The state record, 72 bytes little-endian, as saved and as validated:
//   off size field                     valid
//     0  4  version                    1
//     4  4  loyalty (bp)               0..10000
//     8  4  company quality (bp)       0..10000
//    12  4  company count              at least the sum of the deposits
//    16  4  last daily update (day id) at most 24,379,764; non-zero with the day flag
//    20  4  last victory bonus day     not above the last day; non-zero with the victory flag
//    24  4  last provision ratio (bp)  -1..10000; -1 while the day flag is clear
//    28  4  last daily change          -300..400
//    32  2  victory bonus of that day  0..300; non-zero only with the victory flag
//    34  1  day flag                   0/1
//    35  1  victory flag               0/1, needs the day flag
//    36  1  ultimatum on               0/1
//    37  1  ultimatum bad days         0..7; 0 while the ultimatum is off
//    38  1  pending warning            0, 20, 35 or 50
//    39  1  armed warnings             bits 1, 2, 4 for 50, 35, 20
//    40  1  mutiny due                 0/1, needs the ultimatum with 7 bad days
//    41  1  encounter open             0/1
//    42  1  encounter settled          0/1, clear while one is open
//    43  3  reserved                   0
//    46  2  not used
//    48  4  company at encounter start non-zero exactly while one is open
//    52  4  own losses in it           not above the start; 0 when none is open
//    56 16  dock deposits 0..3
struct CrewMoraleState {
  uint32_t version;
  int32_t loyalty;
  int32_t quality;
  uint32_t companyCount;
  uint32_t lastDay;
  uint32_t victoryDay;
  int32_t provisionRatio;
  int32_t lastChange;
  uint16_t victoryBonus;
  uint8_t dayRecorded;
  uint8_t victoryRecorded;
  uint8_t ultimatumOn;
  uint8_t ultimatumBadDays;
  uint8_t pendingWarning;
  uint8_t armedWarnings;
  uint8_t mutinyDue;
  uint8_t encounterOpen;
  uint8_t encounterSettled;
  uint8_t reserved[3];
  uint8_t unused[2];
  uint32_t encounterStartCompany;
  uint32_t encounterLosses;
  uint32_t dockDeposits[kCrewMoraleDockDeposits];
};
static_assert(sizeof(CrewMoraleState) == 72);
static_assert(offsetof(CrewMoraleState, victoryBonus) == 32);
static_assert(offsetof(CrewMoraleState, reserved) == 43);
static_assert(offsetof(CrewMoraleState, encounterStartCompany) == 48);
static_assert(offsetof(CrewMoraleState, dockDeposits) == 56);

// What CrewMoraleFoodDays reads of the fleet, which lives in rooms above:
// the food stock (tons) of each ship of the flagship's fleet and the food
// ration rate. Unregistered, the fleet holds no food.
struct CrewMoraleFleetFood {
  void (*forEachFoodStock)(void (*visit)(float tons, void* context), void* context);
  uint8_t (*foodRationRate)();
};
void SetCrewMoraleFleetFood(const CrewMoraleFleetFood& fleet);

// State and set-up.
uint32_t CrewMoraleDayIdentity(uint32_t year, uint32_t month, uint32_t day);
int32_t CrewMoraleReset(int32_t qualityPercent);
void CrewMoraleImportLegacy(int32_t loyaltyPercent, int32_t qualityPercent);
CrewMoraleState* CrewMoraleGetState(CrewMoraleState* out);
int CrewMoraleValidateState(const CrewMoraleState* state);
int CrewMoraleLoadState(const CrewMoraleState* state);
void CrewMoraleSetCaptainBasisPoints(int32_t basisPoints);

// Queries.
int32_t CrewMoraleScore();
int32_t CrewMoralePercent();
uint32_t CrewMoraleCompanyCount();
int32_t CrewMoraleLastProvisionBasisPoints();
int CrewMoraleMutinyDue();
// The pending warning level (0, 20, 35 or 50), which is cleared.
int CrewMoraleTakeWarning();
uint32_t CrewMoraleFoodDays(uint32_t men);
// trunc(tons x 2048) for 0 < tons < 1e9, else 0 (NaN included).
uint64_t MoraleStockUnits(float tons);

// Company changes; arguments outside their preconditions change nothing.
void CrewMoraleSyncCompanyCount(uint32_t count);
void CrewMoraleJoin(uint32_t current, uint32_t joining, int32_t loyaltyPercent, int32_t qualityBasisPoints);
void CrewMoraleRemove(uint32_t current, uint32_t leaving, int32_t qualityBasisPoints);
void CrewMoraleLoss(uint32_t companyAtStart, uint32_t lost);
void CrewMoraleDockDeposit(uint32_t deposit, uint32_t men);
void CrewMoraleDockWithdraw(uint32_t deposit, uint32_t men);
void CrewMoraleDockAccept(uint32_t deposit, uint32_t men, int32_t loyaltyPercent, int32_t qualityBasisPoints);
void CrewMoraleDockDischarge(uint32_t deposit, uint32_t men);

// The day: open the report, add each supply's demand and delivery (supplies
// 0..2), then finish it.
void CrewMoraleBeginDay(uint32_t day);
void CrewMoraleReportSupply(uint32_t supply, uint32_t demand, uint32_t delivered);
void CrewMoraleFinishDay(uint32_t day, int32_t captainBasisPoints, int fullySupplied);

// Encounters.
void CrewMoraleBeginEncounter(uint32_t company);
void CrewMoraleAddOwnLoss(uint32_t men);
void CrewMoraleSettleEncounter(int victory);
void CrewMoraleVictory();

// Texts. Describe returns the characters written, or the last change when
// there is no buffer.
int CrewMoraleDescribe(char* buffer, size_t size);
void CrewMoraleUiText(char* buffer, size_t size);
// The pause label while the ultimatum is on, else null.
const char* CrewMoralePauseLabel();
void CrewMoraleResetUi();
void CrewMoraleServiceUi();

// The saved game's, the port's and the restore's entry points, all without
// effect in this edition.
int CrewMoralePrepareLoad();
int CrewMoraleCommitLoad();
void CrewMoraleCancelLoad();
void CrewMoraleNewSaveContext();
void CrewMoraleFinishLoadedCampaign();
void CrewMoraleWriteSave();
const char* CrewMoraleMigrationNotice();
uint32_t CrewMoraleOwnedDockCount();
uint32_t CrewMoralePhysicalCompanyCount();
uint32_t CrewMoraleDockWithdrawDifference(uint32_t value);
void CrewMoraleAbandonDock();
void CrewMoraleFinishRestore();
void CrewMoraleRefreshCaptain();
