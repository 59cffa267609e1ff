#include "screens/battle/battle_panel_links.h"

#include "gfx/ui_root_window.h"
#include "screens/battle/battle_view.h"
#include "screens/battle/image_vars.h"

// A panel without its commands: the toolkit draws it and its close box closes it.
void HandleOriginalShipAttackPanel(OriginalControlEvent*) {}
void HandleOriginalShipMovePanel(OriginalControlEvent*) {}
void HandleOriginalFriendlyShipOrders(OriginalControlEvent*) {}
void HandleOriginalOfficerCommands(OriginalControlEvent*) {}
void HandleOriginalPirateCommands(OriginalControlEvent*) {}
void HandleOriginalOfficerGroup(OriginalControlEvent*) {}
void HandleOriginalBuildingAttack(OriginalControlEvent*) {}
void HandleOriginalLandDeployment(OriginalControlEvent*) {}
void HandleOriginalDeploy2(OriginalControlEvent*) {}
void HandleOriginalRowingBoatDeploy(OriginalControlEvent*) {}
void HandleOriginalOfferTermsPanel(OriginalControlEvent*) {}
void HandleOriginalTermsGoodsPanel(OriginalControlEvent*) {}
void HandleOriginalEnvoyPanel(OriginalControlEvent*) {}
void HandleOriginalSurrenderSummaryPanel(OriginalControlEvent*) {}
void HandleOriginalLeavingConfirm3008(OriginalControlEvent*) {}
void HandleOriginalSelectOfficer(OriginalControlEvent*) {}
void HandleOriginalLeavingConfirm3010(OriginalControlEvent*) {}
void HandleOriginalPressMenPanel(OriginalControlEvent*) {}
void HandleOriginalLeavingConfirm3020(OriginalControlEvent*) {}
void HandleOriginalTreasureChest(OriginalControlEvent*) {}
void HandleOriginalSurrenderedUnits(OriginalControlEvent*) {}
void HandleOriginalPrisoner(OriginalControlEvent*) {}
void HandleOriginalAttachCannon(OriginalControlEvent*) {}
void HandleOriginalPostSeaBattle1_0040b790(OriginalControlEvent*) {}
void HandleOriginalPostSeaBattle2Panel(OriginalControlEvent*) {}
void HandleOriginalPostSeaBattle1_0040d210(OriginalControlEvent*) {}
void HandleOriginalShipInfoPanel(OriginalControlEvent*) {}
void HandleOriginalBattleRightHandInfo(OriginalControlEvent*) {}
void HandleOriginalLeavingConfirm2fe0(OriginalControlEvent*) {}
void HandleOriginalLeavingConfirm2fe4(OriginalControlEvent*) {}
void HandleOriginalDockShipPanel(OriginalControlEvent*) {}
void HandleOriginalLeavingConfirm3024(OriginalControlEvent*) {}
void HandleOriginalMissionMessagePanel(OriginalControlEvent*) {}

// No right-hand information, action buttons, crew events or messages yet.
void BuildOriginalBattleRightHandInfo() {}
void RefreshOriginalBattleActionButtons() {}
void TickOriginalBattleCrewMoraleEvent() {}
void ReleaseAllOriginalBattleMessages() {}

// No landing party can be chosen yet: Cancel and OK both give the battle
// its clock back and close the panel with no officer ticked.
void HandleOriginalDeploy1(OriginalControlEvent* event) {
  if (event == nullptr || event->code != kUiEventReleased || event->control == nullptr) return;
  if (event->control->id != kDeploy1Cancel && event->control->id != kDeploy1Ok) return;
  LeaveOriginalBattleModalState();
  CloseOriginalControlRoot(event->root);
  g_checkedOfficerCount = 0;
}
