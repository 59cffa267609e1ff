#include "screens/battle/battle_panel_links.h"

#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "runtime/strings.h"
#include "screens/battle/battle_selection.h"
#include "screens/battle/battle_ticker.h"
#include "screens/battle/battle_view.h"
#include "screens/battle/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/image_vars.h"
#include "ships/ship_actions.h"
#include "ships/ship_contact_chance.h"

namespace {

// A panel without its commands: the toolkit draws it and its close box
// closes it (a root with a handler closes only when the handler says so).
void CloseOnCloseBox(const OriginalControlEvent* event) {
  if (event->code == kUiEventCloseBox) CloseOriginalControlRoot(event->root);
}

constexpr int32_t kAttackWholeShip = 3;
constexpr uint32_t kAimWholeShip = 127;
constexpr uint8_t kOrderTargeting = 35;
constexpr const char* kAimMovies[] = {"gfx/ad/cm/maim.smk",  "gfx/ad/cm/mblast.smk",    "gfx/ad/cm/mblow.smk",
                                      "gfx/ad/cm/mdj.smk",   "gfx/ad/cm/mfirewill.smk", "gfx/ad/cm/mmercy.smk",
                                      "gfx/ad/cm/mprep.smk", "gfx/ad/cm/mquart.smk"};

// Every selected ship aims at the whole of the target.
void AttackWholeShip(OriginalControlEvent* event) {
  OriginalShip* target = AsBattleShip(g_battleTarget);
  if (target == nullptr) return;
  ForEachSelected([&](OriginalEntity* e) {
    OriginalShip* ship = AsBattleShip(e);
    if (ship == nullptr) return;
    RegisterOriginalShipCallbackAndReleaseUi(e, &target->header, kAimWholeShip, 0, e->actionRoot.depth,
                                             kShipKindAttack);
    ship->statusMode = kOrderTargeting;
  });
  // Mended: the name is read within its field.
  char name[sizeof target->shipName + 1];
  CopyFieldText(name, sizeof name, target->shipName, sizeof target->shipName);
  char text[kBattleMessageTextLength + 1];
  OriginalSnprintf(text, sizeof text, "Targeting %s.", name);
  AppendOriginalBattleMessage(text, &target->header);
  RequestOriginalQueuedMovie(kAimMovies[OriginalRand() & 7], 0, 1, nullptr, 0);
  CloseOriginalControlRoot(event->root);
}

}  // namespace

// The whole-ship attack order (a completed click on 3); the other orders
// of the panel are not answered yet.
void HandleOriginalShipAttackPanel(OriginalControlEvent* event) {
  if (event == nullptr) return;
  if (event->code == kUiEventReleased && event->control != nullptr && event->control->id == kAttackWholeShip)
    return AttackWholeShip(event);
  CloseOnCloseBox(event);
}
void HandleOriginalShipMovePanel(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalFriendlyShipOrders(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalOfficerCommands(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalPirateCommands(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalOfficerGroup(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalBuildingAttack(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalLandDeployment(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalDeploy2(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalRowingBoatDeploy(OriginalControlEvent* event) { CloseOnCloseBox(event); }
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
void HandleOriginalBattleRightHandInfo(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalLeavingConfirm2fe0(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalLeavingConfirm2fe4(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalDockShipPanel(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalLeavingConfirm3024(OriginalControlEvent* event) { CloseOnCloseBox(event); }
void HandleOriginalMissionMessagePanel(OriginalControlEvent* event) { CloseOnCloseBox(event); }

// No right-hand information, action buttons or crew events yet.
void BuildOriginalBattleRightHandInfo() {}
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
