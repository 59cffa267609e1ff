#include "screens/sea/offer_popup.h"

#include <cstring>

#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "ships/encounter_machine.h"
#include "ships/fleet.h"
#include "ships/ship.h"

namespace {

constexpr int32_t kPopupTextControl = 1;

}  // namespace

void ClearOriginalPopupText(OriginalUiRoot* popup) {
  memset(g_popupTextBuffer, 1, kPopupTextCapacity);
  g_popupTextBuffer[kPopupTextCapacity] = 0;
  if (OriginalControlNode* text = FindOriginalRootControl(popup, kPopupTextControl)) {
    text->value = OriginalPayloadOf(g_popupTextBuffer);
    text->flags |= kControlTextBuffer;
  }
}

void StartOriginalPopupText(const char* text) {
  g_popupTextBuffer[0] = 0;
  AppendOriginalPopupText(text);
}

void AppendOriginalPopupNumber(int32_t value) {
  char number[16];
  OriginalSnprintf(number, sizeof number, "%d", value);
  AppendOriginalPopupText(number);
}

int32_t PayOriginalFleetGold(OriginalShip* flagship, int32_t amount) {
  int32_t owed = amount;
  ForEachOriginalShipOfFleet(flagship, [&owed](OriginalShip* at) {
    auto gold = static_cast<int32_t>(at->shipGold);
    if (owed <= 0 || gold <= 0) return;
    int32_t paid = gold < owed ? gold : owed;
    at->shipGold = static_cast<uint32_t>(gold - paid);
    owed -= paid;
  });
  return amount - owed;
}

uint32_t SumOriginalFleetGold(OriginalShip* flagship) {
  uint32_t sum = 0;
  ForEachOriginalShipOfFleet(flagship, [&sum](OriginalShip* at) { sum += static_cast<uint32_t>(at->shipGold); });
  return sum;
}

void CloseOriginalOfferPopup(OriginalUiRoot* popup, bool restartSailing, bool holdFlagship) {
  CloseOriginalControlRoot(popup);
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  if (auto* partner = static_cast<OriginalShip*>(flagship->panelPartner)) {
    partner->encounterFlags |= kEncounterOfferAnswered;
    partner->encounterOffer = kSignalNone;
  }
  flagship->panelPartner = nullptr;
  if (restartSailing) g_activeSimState = kSimSailing;
  g_sailingFlagRecords[kSignalFlagRecord].pendingAnimation = kFlagLower;
  flagship->encounterOffer = kSignalNone;
  if (holdFlagship) HoldOriginalFlagshipForOffer(flagship);
  ReleaseOriginalSailingSignalButtons(g_currentUiRoot);
}
