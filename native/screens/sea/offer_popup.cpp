#include "screens/sea/offer_popup.h"

#include <cstring>

#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/popup_links.h"
#include "shell/image_vars.h"
#include "ships/encounter_machine.h"
#include "ships/fleet.h"
#include "ships/ship.h"

namespace {

constexpr int32_t kPopupTextControl = 1;
constexpr int32_t kSignalTextControl = 22;
// The signal buttons released on closing, in this order.
constexpr int32_t kSignalButtons[] = {25, 24, 23, 43, 42, 41, 40};

size_t TextLength() { return strnlen(g_popupTextBuffer, kPopupTextBytes); }

}  // namespace

void ClearOriginalPopupText(OriginalUiRoot* popup) {
  memset(g_popupTextBuffer, 1, kPopupTextBytes);
  g_popupTextBuffer[kPopupTextBytes] = 0;
  if (OriginalControlNode* text = FindOriginalRootControl(popup, kPopupTextControl)) {
    text->value = OriginalPayloadOf(g_popupTextBuffer);
    text->flags |= kControlTextBuffer;
  }
}

void StartOriginalPopupText(const char* text) {
  g_popupTextBuffer[0] = 0;
  AppendOriginalPopupText(text);
}

// Mended: every append is bounded by the buffer, so no text can run past
// its 8,096 bytes.
void AppendOriginalPopupText(const char* text) {
  size_t at = TextLength();
  if (at >= kPopupTextBytes) return;
  OriginalSnprintf(g_popupTextBuffer + at, kPopupTextBytes - at, "%s", text);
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
  LowerOriginalPlayerSignalFlag();
  flagship->encounterOffer = kSignalNone;
  if (holdFlagship) HoldOriginalFlagshipForOffer(flagship);
  for (int32_t id : kSignalButtons) ClearOriginalControlFlag2(FindOriginalRootControl(g_currentUiRoot, id));
  SetOriginalControlText(FindOriginalRootControl(g_currentUiRoot, kSignalTextControl), "", 0);
}
