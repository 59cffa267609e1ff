// First versions of the battle panels' handlers and of the battle services
// their issues build: each panel shows its layout and closes by its close
// box; the services act on nothing. Each is replaced by its own.
#pragma once

#include "gfx/ui_root_types.h"

void HandleOriginalOfficerCommands(OriginalControlEvent* event);
void HandleOriginalPirateCommands(OriginalControlEvent* event);
void HandleOriginalOfficerGroup(OriginalControlEvent* event);
void HandleOriginalBuildingAttack(OriginalControlEvent* event);
void HandleOriginalLandDeployment(OriginalControlEvent* event);
// Cancel (39) and OK (40) leave the modal state, close the panel and clear
// the ticked officers; the other controls do nothing yet.
void HandleOriginalDeploy1(OriginalControlEvent* event);
void HandleOriginalDeploy2(OriginalControlEvent* event);
void HandleOriginalOfferTermsPanel(OriginalControlEvent* event);
void HandleOriginalTermsGoodsPanel(OriginalControlEvent* event);
void HandleOriginalEnvoyPanel(OriginalControlEvent* event);
void HandleOriginalSurrenderSummaryPanel(OriginalControlEvent* event);
void HandleOriginalLeavingConfirm3008(OriginalControlEvent* event);
void HandleOriginalSelectOfficer(OriginalControlEvent* event);
void HandleOriginalLeavingConfirm3010(OriginalControlEvent* event);
void HandleOriginalPressMenPanel(OriginalControlEvent* event);
void HandleOriginalLeavingConfirm3020(OriginalControlEvent* event);
void HandleOriginalTreasureChest(OriginalControlEvent* event);
void HandleOriginalSurrenderedUnits(OriginalControlEvent* event);
void HandleOriginalPrisoner(OriginalControlEvent* event);
void HandleOriginalAttachCannon(OriginalControlEvent* event);
void HandleOriginalPostSeaBattle1_0040b790(OriginalControlEvent* event);
void HandleOriginalPostSeaBattle2Panel(OriginalControlEvent* event);
void HandleOriginalPostSeaBattle1_0040d210(OriginalControlEvent* event);
void HandleOriginalShipInfoPanel(OriginalControlEvent* event);
void HandleOriginalLeavingConfirm2fe0(OriginalControlEvent* event);
void HandleOriginalLeavingConfirm2fe4(OriginalControlEvent* event);
void HandleOriginalDockShipPanel(OriginalControlEvent* event);
void HandleOriginalLeavingConfirm3024(OriginalControlEvent* event);
void HandleOriginalMissionMessagePanel(OriginalControlEvent* event);

// The action buttons' states and the crew morale event's tick.
void RefreshOriginalBattleActionButtons();
void TickOriginalBattleCrewMoraleEvent();
