#include "screens/battle/battle_panel_links.h"

#include "gfx/ui_root_window.h"
#include "screens/battle/battle_view.h"
#include "screens/battle/image_vars.h"

namespace {

// A panel without its commands: the toolkit draws it and its close box
// closes it (a root with a handler closes only when the handler says so).
void CloseOnCloseBox(const OriginalControlEvent* event) {
  if (event->code == kUiEventCloseBox) CloseOriginalControlRoot(event->root);
}

}  // namespace

void HandleOriginalOfficerCommands(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalPirateCommands(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalOfficerGroup(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalBuildingAttack(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalLandDeployment(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalDeploy2(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalOfferTermsPanel(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalTermsGoodsPanel(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalEnvoyPanel(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalSurrenderSummaryPanel(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalLeavingConfirm3008(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalSelectOfficer(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalLeavingConfirm3010(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalPressMenPanel(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalLeavingConfirm3020(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalTreasureChest(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalSurrenderedUnits(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalPrisoner(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalAttachCannon(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalPostSeaBattle1_0040b790(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalPostSeaBattle2Panel(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalPostSeaBattle1_0040d210(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalShipInfoPanel(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalLeavingConfirm2fe0(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalLeavingConfirm2fe4(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalDockShipPanel(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalLeavingConfirm3024(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalMissionMessagePanel(OriginalControlEvent* event) { CloseOnCloseBox(event); }

// No action buttons or crew events yet.
void RefreshOriginalBattleActionButtons() {}
void TickOriginalBattleCrewMoraleEvent() {}

// No landing party can be chosen yet: Cancel and OK both give the battle
// its clock back and close the panel with no officer ticked.
void HandleOriginalDeploy1(OriginalControlEvent* event) {
  if (event == nullptr || event->code != kUiEventReleased || event->control == nullptr) return;
  if (event->control->id != kDeploy1Cancel && event->control->id != kDeploy1Ok) return;
  LeaveOriginalBattleModalState();
  CloseOriginalControlRoot(event->root);
  g_checkedOfficerCount = 0;
}
