#include "app/static_records.h"

#include "app/startup.h"
#include "screens/sea/front_port_strings.h"

namespace {
StaticRecordObserver g_staticRecordObserver;
}

void SetStaticRecordObserver(StaticRecordObserver observer) { g_staticRecordObserver = observer; }

void NotifyStaticRecord(int number, int destroyed) {
  if (g_staticRecordObserver != nullptr) g_staticRecordObserver(number, destroyed);
}

// The game's global records, constructed before the main loop; each one
// registers its clean-up, so they are destroyed in the reverse order.
void RunStaticInitializers() {
  InitializeOriginalFrontPortStringTableThunk();
  NotifyStaticRecord(1, 0);
  InitializeOriginalPostBattleRecordGlobal();
  InitializeOriginalGlobalRecord00422390(0);
  InitializeOriginalShipRosterVectorGlobal(0);
  InitializeOriginalShipRecordVectorGlobal(0);
  InitializeOriginalGlobalRecord0042b3f0(0);
  InitializeOriginalGlobalRecord0042b460(0);
  InitializeOriginalGlobalRecord0042b4d0(0);
  ConstructOriginalStaticObject5570(0);
  ConstructOriginalStaticObject6a30(0);
  ConstructOriginalStaticObject5560(0);
  ConstructOriginalStaticObject55a0(0);
  InitializeOriginalGlobalRecord0042b700(0);
  InitializeOriginalGlobalRecord0042b770(0);
  InitializeOriginalGlobalRecord0042b7e0(0);
  InitializeOriginalGlobalRecord0042b850(0);
  InitializeOriginalGlobalRecord0042b8c0(0);
  InitializeOriginalGlobalRecord0042b930(0);
  InitializeOriginalContainerArray0042b9a0();
  InitializeOriginalGlobalRecord0042ba20(0);
  InitializeOriginalOverlayFleetEntityVectorGlobal(0);
  InitializeOriginalOverlayFleetRecordVectorGlobal(0);
  InitializeOriginalSaveRecordBlockGlobal();
  InitializeOriginalStaticObject004578e0(0);
  InitializeOriginalRecordArray0047c840();
  InitializeOriginalVector006dd2f0Global(0);
  SetupOriginalVisitPostBattleRecordGlobal();
  InitializeOriginalRecruitPoolVector004ac8c0(0);
  InitializeOriginalFleetShipVector004adab0(0);
  InitializeOriginalFleetRecordVector004adb20(0);
  InitializeOriginalFleetPriceVector004adb90(0);
  InitializeOriginalGlobalVector004adc00(0);
  InitializeOriginalGlobalRecord004adc70(0);
  InitializeOriginalGlobalRecord004adce0(0);
  InitializeOriginalGlobalRecord004add50(0);
  InitializeOriginalGlobalRecord004e5a00(0);
}
