#include "screens/aftermath/victory_view.h"

#include <cstring>
#include <initializer_list>

#include "audio/audio_streams.h"
#include "entity/entity.h"
#include "frontend/loading_screen.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "screens/aftermath/aftermath_view.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/victory_cargo_rows.h"
#include "screens/aftermath/victory_sidebar.h"
#include "screens/aftermath/visit_booty.h"
#include "screens/aftermath/visit_occupy.h"
#include "screens/aftermath/visit_torture.h"
#include "screens/battle/image_vars.h"
#include "screens/port/image_vars.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/leaving_confirm.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/palette_transition.h"
#include "shell/screen_fonts.h"
#include "shell/view.h"
#include "town/image_vars.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"
#include "world/world_economy.h"

float g_visitValuablesRichThreshold = 25.0f;
const char* g_visitNoShipSelectedText = "No Ships";

namespace {

constexpr uint32_t kBoatPartyMask = 1u << kClass14;
constexpr uint32_t kVictoryTooltipStyle = 3;
constexpr uint16_t kNoOfficer = 0xffff;

struct VictoryWindow {
  const char* name;
  OriginalControlHandler handler;
  OriginalUiRoot** slot;
};

// Built in this order from the layout.
const VictoryWindow kVictoryWindows[] = {
    {"RightSide", HandleOriginalVictorySidebar, &g_currentUiRoot},
    {"SeaPillage", HandleOriginalVictorySeaPillage, &g_victorySeaPillageRoot},
    {"BackDrop", HandleOriginalFrontPortFleet, &g_frontPortFleetRoot},
    {"MessageWindow", nullptr /* passive */, &g_messageWindowRoot},
    {"Destroy", HandleOriginalVisitDestroy, &g_visitDestroyRoot},
    {"Occupy", HandleOriginalVisitOccupy, &g_visitOccupyRoot},
    {"Torture", HandleOriginalVisitTorture, &g_visitTortureRoot},
    {"StdMessage", HandleOriginalVictorySailorMessage, &g_sailorShortageRoot},
    {"StdMessage", HandleOriginalVictoryOfficerMessage, &g_officerShortageRoot},
    {"StdMessage", HandleOriginalVictorySunkShipsMessage, &g_visitSunkShipsRoot},
    {"CashPopup", HandleOriginalVictoryCashPopup, &g_visitCashPopupRoot},
    {"Booty", HandleOriginalVisitBooty, &g_visitBootyRoot},
    {"StdMessage", HandleOriginalLeavingConfirm0041c990, &g_leavingConfirmRoot},
    {"StdMessage", HandleOriginalVictoryNoShipsMessage, &g_visitNoShipsRoot},
    {"StdMessage", HandleOriginalVictoryMessage, &g_fleetFullRoot},
};

void ResetVisitTabs() {
  g_visitGovernorTalked = 0;
  g_visitGovernorGone = 0;
  g_visitOccupyConfirmed = 0;
  g_modalDialogActive = 0;
  g_flag6e2a50 = 0;
  g_visitOccupyOfficerIndex = kNoOfficer;
  g_visitDestroyRepairDone = 0;
  g_visitDestroyAllDone = 0;
  OriginalFunction004204a0(&og_pack_g_visitPostBattleRecord, 0);
}

void ResetDestroyCounters() {
  g_visitDestroyRepairCost = 0;
  g_visitDestroyCrewCount = 0;
  g_visitDestroyOfficerCount = 0;
  g_visitDestroySpecialistCount = 0;
}

// Mended: without the layout the variables would still name the last
// screen's roots, and the sidebar's activation would open one of them;
// they are cleared first, so a missing layout builds nothing at all.
void BuildVictoryWindows() {
  for (const VictoryWindow& window : kVictoryWindows) *window.slot = nullptr;
  uint32_t size = 0;
  uint8_t* layout = LoadOriginalLayoutFile(kVictoryLayoutPath, &size);
  if (layout == nullptr) return;
  for (const VictoryWindow& window : kVictoryWindows)
    *window.slot = CreateOriginalControlTreeSized(layout, size, window.name, window.handler, g_victorySprites,
                                                  window.slot);
  OriginalFree(layout);
}

void ClearBeatenShips() {
  std::memset(g_visitSecuredShips, 0, sizeof g_visitSecuredShips);
  g_victoryShipCount = 0;
  OriginalFunction004204a0(&og_pack_g_visitPostBattleRecord, 0);
  g_visitSunkShipCount = 0;
}

void SeedTownTotals() {
  g_visitCashTotal = QueryOriginalTownUnitListFieldB4Total();
  g_visitValuablesTotal = QueryOriginalTownUnitListFieldB8Total();
  g_visitSailorsAvailable = QueryOriginalTownUnitListFieldACTotal();
  g_visitMarinesAvailable = QueryOriginalTownUnitListFieldA8Total();
  g_visitGunnersAvailable = QueryOriginalTownUnitListFieldB0Total();
}

void QueueTreasureMovie() {
  if (g_visitCashTotal > kVictoryRichCash)
    RequestOriginalQueuedMovie(kVictoryCashMoviePath, 0, 1, nullptr, 0);
  else if (g_visitValuablesTotal > g_visitValuablesRichThreshold)
    RequestOriginalQueuedMovie(kVictoryJewelsMoviePath, 0, 1, nullptr, 0);
}

// Mended: without its sidebar the screen has no way out; its first update
// goes back to sailing as the leave button would.
void LeaveWithoutSidebar(void*) {
  g_updateViewCallback = NoOpCallback;
  if (g_pendingViewCallback != nullptr) return;
  LogMissingOriginalLayoutWindow(kVictoryLayoutPath, "RightSide", "back to sailing");
  RequestOriginalViewById(kViewSailing);
}

void ShowNumber(OriginalUiRoot* root, int32_t id, int32_t value) {
  char text[16];
  OriginalSnprintf(text, sizeof text, "%d", value);
  SetOriginalControlTextById(root, id, text, 0);
}

void ShowShipCounter() {
  if (g_victorySelectedShipIndex < 0) {
    SetOriginalControlTextById(g_victorySeaPillageRoot, kVictoryShipCounterControl, g_visitNoShipSelectedText, 0);
    return;
  }
  char text[32];
  OriginalSnprintf(text, sizeof text, "%d / %d", g_victorySelectedShipIndex + 1, g_victoryShipCount);
  SetOriginalControlTextById(g_victorySeaPillageRoot, kVictoryShipCounterControl, text, 0);
}

}  // namespace

void InitializeOriginalVictoryView(void*) {
  CloseOriginalControlRoot(g_tooltipWindowRoot);
  g_tooltipTextBuffer[0] = 0;
  ResetOriginalMovieRequests(0);
  LoadOriginalDefaultMovieFrame();
  g_targetFrameRate = kVictoryFrameRate;
  __atomic_or_fetch(&g_presentationFlags, kPresentationNoSave, __ATOMIC_ACQ_REL);
  g_visitDestroyTabVisible = 1;
  g_visitTortureTabVisible = 1;
  UpdateOriginalTownResourceLevels();
  g_victorySprites = LoadSpriteBundle(kVictorySpritesPath, 1);
  std::memset(g_officers, 0, sizeof g_officers);
  g_updateViewCallback = UpdateOriginalVictoryView;
  g_restoreViewCallback = RestoreOriginalVictoryViewSurfaces;
  g_teardownViewCallback = ReleaseOriginalVictoryView;
  g_activeViewId = kViewVictory;
  g_activeSimState = kSimStopped;
  ResetVisitTabs();
  BuildVictoryWindows();
  ClearBeatenShips();
  SeedTownTotals();
  ResetDestroyCounters();
  SweepOriginalVictoryBeatenShips();
  ReleaseOriginalEntitiesByClassMask(kBoatPartyMask);
  g_victoryScreenActionCount = g_victoryShipCount;
  g_victorySelectedShipIndex = static_cast<int8_t>(g_victoryShipCount > 0 ? 0 : -1);
  BuildOriginalVictoryCargoRows();
  // Mended: the sidebar's activation may hand the loot over at once (the
  // cash popup with nobody to press), so the treasure is announced first.
  QueueTreasureMovie();
  if (g_currentUiRoot != nullptr)
    ActivateOriginalControlRoot(g_currentUiRoot, kPlaceLayout);
  else
    g_updateViewCallback = LeaveWithoutSidebar;
  g_visitDestroyRepairDone = 0;
  g_visitDestroyAllDone = 0;
  OriginalPrepareViewPresentation();
  g_tooltipFontStyle = kVictoryTooltipStyle;
  LoadOriginalScreenFonts(kVictoryFontSpritesPath, kVictoryFontTablePath);
  RequestOriginalPrimaryAudioStream(kVictoryMusicPath, 1);
}

void UpdateOriginalVictoryView(void*) {
  ShowNumber(g_currentUiRoot, kVictoryFameControl, static_cast<int32_t>(og_alias_g_playerScoreTotal));
  ShowNumber(g_currentUiRoot, kVictoryInfamyControl, static_cast<int32_t>(og_alias_g_visitScore));
  ShowNumber(g_currentUiRoot, kVictoryHoardControl, static_cast<int32_t>(og_alias_g_playerCashOnHand));
  if (g_victorySeaPillageRoot != nullptr && (g_victorySeaPillageRoot->flags & kRootOpen) != 0) {
    ShowShipCounter();
    g_previewShipHeading = TurnOriginalVictoryPreviewHeading(g_previewShipHeading, g_shipPreviewRotation);
  }
  int32_t index = g_victorySelectedShipIndex;
  g_previewedShip = index >= 0 && index < kVictoryShipSlots ? g_visitSecuredShips[index] : nullptr;
}

uint8_t TurnOriginalVictoryPreviewHeading(uint8_t shown, uint8_t target) {
  auto d = static_cast<uint8_t>(target - shown);
  if (d == 0) return shown;
  if (d >= 128) return 256 - d > kVictoryPreviewTurn ? static_cast<uint8_t>(shown - kVictoryPreviewTurn) : target;
  return d <= kVictoryPreviewTurn ? target : static_cast<uint8_t>(shown + kVictoryPreviewTurn);
}

int RestoreOriginalVictoryViewSurfaces(void*) {
  if (g_victorySprites != nullptr) RestoreOriginalSpriteBundleSurfaces(g_victorySprites);
  return 1;
}

void SuspendOriginalVictoryPanels() { SetOriginalRootsInputBlocked({g_currentUiRoot, g_activePanelRoot}, true); }

void ResumeOriginalVictoryPanels() { SetOriginalRootsInputBlocked({g_currentUiRoot, g_activePanelRoot}, false); }
