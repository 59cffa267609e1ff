// Crew morale's entry points in the saved game, the port and the restore:
// none has an effect in this edition.
#include "extras/crew_morale.h"

int CrewMoralePrepareLoad() { return 1; }
int CrewMoraleCommitLoad() { return 1; }
void CrewMoraleCancelLoad() {}
void CrewMoraleNewSaveContext() {}
void CrewMoraleFinishLoadedCampaign() {}
void CrewMoraleWriteSave() {}
const char* CrewMoraleMigrationNotice() { return nullptr; }
uint32_t CrewMoraleOwnedDockCount() { return 0; }
uint32_t CrewMoralePhysicalCompanyCount() { return 0; }
uint32_t CrewMoraleDockWithdrawDifference(uint32_t value) { return value; }
void CrewMoraleAbandonDock() {}
void CrewMoraleFinishRestore() {}
void CrewMoraleRefreshCaptain() {}
