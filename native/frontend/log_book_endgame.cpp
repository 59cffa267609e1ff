// The log book's end-game question and the build-a-pirate panel.
#include <cstring>

#include "frontend/image_vars.h"
#include "frontend/log_book.h"
#include "frontend/new_game.h"
#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "shell/image_vars.h"
#include "shell/panel_controls.h"
#include "shell/software_cursor.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr int32_t kQuestion = 1, kYes = 2, kNo = 3;
constexpr int32_t kYearDown = 1, kYearUp = 2, kYearText = 102, kTownUp = 200, kTownDown = 201, kTownText = 202;
constexpr int32_t kOk = 99, kPointerOnly = 100;
constexpr int32_t kFirstYear = 1625, kLastYear = 1725;
constexpr const char kEndGamePrompt[] = "Are you sure you want to end this game?";
// The captain's name a built pirate starts with.
constexpr const char kBuiltCaptainName[] = "Captain Brine";
constexpr const char kBuiltFlagshipName[] = "PlayersShip";

void EndGame() {
  g_endgameOutcomeState = kCareerStateNone;
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationCampaignActive, __ATOMIC_ACQ_REL);
  // Closing puts this into the pending view and draws its loading screen.
  g_savedPendingViewInitializer = UpdateEndGameTransition;
  PlayOriginalStartupClick();
  CloseOverlayPanel();
}

void ShowYear(OriginalUiRoot* root) {
  char text[16];
  OriginalSnprintf(text, sizeof text, "%d", g_buildAPirateYear);
  SetOriginalControlTextById(root, kYearText, text, 0);
}

// A town without a world node is not active; it can still be chosen.
// Mended: a record index beyond the names reads the town's own name.
void ShowTown(OriginalUiRoot* root) {
  OriginalControlNode* town = FindOriginalRootControl(root, kTownText);
  if (town == nullptr) return;
  const OriginalTownRecord* record = FindOriginalTownRecord(town->value);
  const char* name = "NOT ACTIVE";
  if (record != nullptr && record->worldNode != 0)
    name = g_townNames[record->townIndex <= kEuropeNameIndex ? record->townIndex : town->value];
  char text[64];
  OriginalSnprintf(text, sizeof text, "%s", name);
  SetOriginalControlText(town, text, 0);
}

void ActivateBuildAPirate(OriginalUiRoot* root) {
  g_buildAPirateYear = static_cast<int32_t>(og_alias_g_defaultStartYear);
  ShowYear(root);
  SetOriginalControlTextById(root, kOk, "OK", 0);
  SetOriginalControlFont(FindOriginalRootControl(root, kOk), kOverlayFontNormal);
  if (OriginalControlNode* town = FindOriginalRootControl(root, kTownText))
    town->value = og_alias_g_defaultStartPortIndex;
  ShowTown(root);
}

void StepTown(OriginalUiRoot* root, int32_t step) {
  OriginalControlNode* town = FindOriginalRootControl(root, kTownText);
  if (town == nullptr) return;
  if (step > 0 && town->value < kTownCount - 1) ++town->value;
  if (step < 0 && town->value > 0) --town->value;
  ShowTown(root);
}

void BuildPirate(OriginalUiRoot* root) {
  SelectOriginalCursor(kCursorBusy);
  OriginalControlNode* town = FindOriginalRootControl(root, kTownText);
  uint8_t startTown = static_cast<uint8_t>(town != nullptr ? town->value : og_alias_g_defaultStartPortIndex);
  CloseOverlayPanel();
  StartupDefaultsRecord& d = og_alias_g_startupDefaults;
  d.startYear = static_cast<uint16_t>(g_buildAPirateYear);
  d.startTown = startTown;
  OriginalSnprintf(d.captainName, sizeof d.captainName, "%s", kBuiltCaptainName);
  OriginalSnprintf(d.flagshipName, sizeof d.flagshipName, "%s", kBuiltFlagshipName);
  d.flagshipClass = og_alias_g_defaultStartingShipClass;
  g_pendingViewCallback = InitializeOriginalNewGameTransition;
}

}  // namespace

void HandleEndGameOverlayEvent(OriginalControlEvent* event) {
  OriginalUiRoot* root = event->root;
  if (event->code == kUiEventActivated) {
    SetOriginalControlTextById(root, kQuestion, kEndGamePrompt, 0);
    SetOriginalControlTextById(root, kYes, "Yes", 0);
    SetOriginalControlTextById(root, kNo, "No", 0);
    return;
  }
  if (MarkOverlayButtonUnderPointer(event, kYes, kNo) || event->code != kUiEventPressed || event->control == nullptr)
    return;
  if (event->control->id == kYes) {
    EndGame();
  } else if (event->control->id == kNo) {
    PlayOriginalStartupClick();
    CloseOverlayPanel();
  }
}

void HandleBuildAPirateOverlayEvent(OriginalControlEvent* event) {
  OriginalUiRoot* root = event->root;
  if (event->code == kUiEventActivated) {
    ActivateBuildAPirate(root);
    return;
  }
  if (MarkOverlayButtonUnderPointer(event, kOk, kPointerOnly) || event->code != kUiEventPressed ||
      event->control == nullptr)
    return;
  switch (event->control->id) {
    case kYearDown:
      if (g_buildAPirateYear > kFirstYear) --g_buildAPirateYear, ShowYear(root);
      break;
    case kYearUp:
      if (g_buildAPirateYear < kLastYear) ++g_buildAPirateYear, ShowYear(root);
      break;
    case kTownUp: StepTown(root, 1); break;
    case kTownDown: StepTown(root, -1); break;
    case kOk: BuildPirate(root); break;
    default: break;
  }
}
