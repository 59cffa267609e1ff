// The bribe and the goods and cannon gifts: their slider windows, their
// qualities, and what is taken from the dock and the fleet once the
// governor has answered.
#include <cstring>

#include "gfx/control.h"
#include "gfx/slider.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/image_vars.h"
#include "runtime/math_entries.h"
#include "screens/port/image_vars.h"
#include "shell/panel_controls.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

// Bribe quality by tier (rows) and governor kind; negative: taken.
int8_t g_gunsBribeQualityTable[kBribeTiers * kGovernorKindCount] = {
    -12, 8,   -11, 5, 11,  -12, 5, -5,  2,    // up to 100
    -13, 9,   -12, 4, 11,  -13, 5, -5,  3,    // 250
    -14, 10,  -13, 3, 11,  -14, 5, -5,  4,    // 500
    -15, -17, -14, 2, -18, -15, 5, -6,  5,    // 1000
    -16, -18, -15, 1, -20, -16, 5, -7,  -12,  // 5000
    -17, -19, -16, 1, -20, -17, 5, -8,  -13,  // 10000
    -18, -20, -17, 1, -20, -18, 5, -9,  -14,  // 20000
    -19, -20, -18, 1, -20, -19, 5, -10, -15,  // above
};
// Goods quality by 50 units (rows) and governor kind.
int8_t g_cargoOfferQualityTable[kCargoOfferRows * kGovernorKindCount] = {
    12, 3,  8,  6,  3,  12, 5,  6,  5,   // 0-49
    13, 4,  9,  6,  4,  13, 5,  6,  5,   // 50-99
    14, 5,  10, 6,  5,  14, 5,  6,  5,   // 100-149
    15, 11, 11, 6,  16, 15, 10, 7,  5,   // 150-199
    16, 12, 12, 6,  17, 16, 10, 8,  5,   // 200-249
    17, 13, 13, 6,  18, 17, 10, 9,  10,  // 250-299
    18, 14, 14, 6,  19, 18, 10, 10, 15,  // 300-349
    19, 15, 15, 6,  20, 19, 10, 11, 16,  // 350-399
    20, 20, 20, 20, 20, 20, 20, 12, 17,  // 400-449
    0,  0,  0,  0,  0,  0,  0,  0,  0,   // 450-499
};
// Cannon quality by 12 cannons (rows) and governor kind.
int8_t g_gunsOfferQualityTable[kGunsOfferRows * kGovernorKindCount] = {
    10, 11, 15, 6,  11, 11, 8,  12, 5,   // 0-11
    11, 11, 16, 6,  11, 11, 9,  13, 5,   // 12-23
    12, 11, 17, 6,  11, 11, 10, 14, 5,   // 24-35
    13, 11, 18, 6,  12, 11, 11, 15, 15,  // 36-47
    14, 11, 19, 6,  13, 11, 12, 16, 15,  // 48-59
    0,  0,  0,  15, 11, 11, 6,  16, 15,  // 60-71
    16, 16, 16, 0,  0,  0,  0,  0,  0,   // 72-83
};

namespace {

constexpr uint32_t kFirstOfferedGood = 2, kGoods = 14;
constexpr int32_t kSliderLimit = 32767;
constexpr uint16_t kBribeTrack = 84, kCargoTrack = 36, kGunsTrack = 17;
constexpr uint32_t kBribeLimits[kBribeTiers - 1] = {100, 250, 500, 1000, 5000, 10000, 20000};

// One slider window's amounts and looks.
struct SliderOffer {
  int32_t* inFleet;
  int32_t* offered;
  int32_t* confirmed;
  const char* caption;
  uint16_t trackEntry, trackFrame;
  uint32_t (*available)();
  void (*carryOut)(int32_t amount);
  bool closesGiftChoice;
};

uint32_t Kind() {
  const OriginalGovernorYearRecord* governor = CurrentOriginalGovernorRecord();
  uint8_t kind = governor != nullptr ? governor->topicKind : 0;
  return kind < kGovernorKindCount ? kind : 0;
}

void ShowAmounts(OriginalUiRoot* root, const SliderOffer& offer) {
  char text[16];
  OriginalSnprintf(text, sizeof text, "%d", *offer.inFleet);
  SetOriginalControlTextById(root, kOfferInFleet, text, 0);
  OriginalSnprintf(text, sizeof text, "%d", *offer.offered);
  SetOriginalControlTextById(root, kOfferAmount, text, 0);
}

void SetRange(OriginalUiRoot* root, const SliderOffer& offer) {
  SetOriginalSliderRange(FindOriginalRootControl(root, kOfferSlider),
                         static_cast<uint32_t>(*offer.offered + *offer.inFleet),
                         static_cast<uint32_t>(g_governorOfferSliderPosition), 0, kSliderLimit);
}

void ActivateSlider(OriginalUiRoot* root, const SliderOffer& offer) {
  uint32_t amount = offer.available();
  SetOriginalControlTextById(root, kOfferFleetCaption, "Fleet", 0);
  SetOriginalControlTextById(root, kOfferKindCaption, offer.caption, 0);
  if (OriginalControlNode* slider = FindOriginalRootControl(root, kOfferSlider)) {
    if (slider->firstChild == nullptr) BuildOriginalSliderChildren(slider);
    if (OriginalControlNode* track = slider->firstChild) {
      SetControlVisualKindAllStates(track, kVisualSpriteFrame);
      SetControlVisualPayloadAllStates(track,
                                       OriginalBundleFramePayload(g_frontPortSprites, offer.trackEntry, offer.trackFrame));
    }
    g_governorOfferSliderPosition = 0;
    SetOriginalSliderRange(slider, amount, 0, 0, kSliderLimit);
  }
  *offer.inFleet = static_cast<int32_t>(amount);
  *offer.offered = 0;
  *offer.confirmed = 0;
  ShowAmounts(root, offer);
}

void PressSlider(const OriginalControlEvent* event, const SliderOffer& offer, int32_t limit) {
  OriginalUiRoot* root = event->root;
  g_governorOfferAccepted = 0;
  switch (event->control->id) {
    case kOfferMinus:
      if (*offer.offered <= 0) return;
      --g_governorOfferSliderPosition;
      SetRange(root, offer);
      ++*offer.inFleet, --*offer.offered;
      return ShowAmounts(root, offer);
    case kOfferPlus:
      if (*offer.inFleet <= 0 || *offer.offered >= limit) return;
      ++g_governorOfferSliderPosition;
      SetRange(root, offer);
      --*offer.inFleet, ++*offer.offered;
      return ShowAmounts(root, offer);
    case kOfferSlider: {
      auto value = static_cast<int32_t>(event->control->value);
      int32_t whole = *offer.offered + *offer.inFleet;
      if (value < 0 || value > whole) return;
      *offer.inFleet = whole - value;
      *offer.offered = value;
      g_governorOfferSliderPosition = value;
      return ShowAmounts(root, offer);
    }
    case kOfferOk:
      g_governorOfferAccepted = 1;
      *offer.confirmed = *offer.offered;
      CloseOriginalControlRoot(root);
      if (offer.closesGiftChoice) CloseOriginalControlRoot(g_governorTalkRoot);
      return;
    case kOfferCancel: return CloseOriginalControlRoot(root);
    default: return;
  }
}

// The slider windows' handler: the confirmed offer is carried out once,
// on the event that closed the window with OK.
void HandleSlider(OriginalControlEvent* event, const SliderOffer& offer, int32_t limit) {
  if (event == nullptr) return;
  if (event->code == kUiEventActivated) ActivateSlider(event->root, offer);
  if (event->code == kUiEventPressed && event->control != nullptr) PressSlider(event, offer, limit);
  if (event->code == kUiEventCloseBox) CloseOriginalControlRoot(event->root);
  if (*offer.confirmed > 0 && g_governorOfferAccepted == 1) {
    int32_t amount = *offer.confirmed;
    g_governorOfferAccepted = 0;
    offer.carryOut(amount);
  }
}

void Bribe(int32_t pesos) {
  int8_t entry = g_gunsBribeQualityTable[GovernorBribeTier(static_cast<uint32_t>(pesos)) * kGovernorKindCount + Kind()];
  bool taken = entry < 0;
  auto quality = static_cast<int8_t>(taken ? -entry : entry);
  RollOriginalGovernorAnswer(quality, 0, 0);
  g_governorBodyText[0] = '\0';
  SetOriginalGovernorDialogueText(taken ? "The governor takes your offered bribe.  "
                                        : "The governor refuses your offered bribe.  ");
  // The answer's own text, if any, replaces the bribe's.
  g_governorDocumentKind = static_cast<uint8_t>(g_governorResponseCode);
  ApplyOriginalGovernorDialogueResponse();
  g_governorDialogueState = kGovernorAudienceAnswered;
  if (taken) TakeOriginalFleetPesos(static_cast<uint32_t>(pesos));
}

void GiveGoods(int32_t units) {
  int8_t quality = g_cargoOfferQualityTable[GovernorCargoOfferRow(static_cast<uint32_t>(units)) * kGovernorKindCount + Kind()];
  RollOriginalGovernorResponse(quality, 0, 0);
  g_cargoOfferConfirmedQty = static_cast<int32_t>(TakeOriginalFleetGoodsUnits(static_cast<uint32_t>(units)));
}

void GiveCannons(int32_t cannons) {
  int8_t quality =
      g_gunsOfferQualityTable[GovernorGunsOfferRow(static_cast<uint32_t>(cannons)) * kGovernorKindCount + Kind()];
  RollOriginalGovernorResponse(quality, 0, 0);
  TakeOriginalFleetCannons(static_cast<uint32_t>(cannons));
}

uint32_t AvailablePesos() { return CountOriginalFleetPesos(); }
uint32_t AvailableGoods() { return CountOriginalFleetGoodsUnits(); }
uint32_t AvailableCannons() { return CountOriginalFleetCannons(); }

const SliderOffer kBribeOffer = {&g_gunsBribeRemaining, &g_gunsBribeAmount, &g_gunsBribeAcceptedAmount, "Bribe",
                                 kBribeTrack, 8, AvailablePesos, Bribe, false};
const SliderOffer kCargoOffer = {&g_cargoOfferAvailable, &g_cargoOfferSelectedQty, &g_cargoOfferConfirmedQty, "Gift",
                                 kCargoTrack, 1, AvailableGoods, GiveGoods, true};
const SliderOffer kGunsOffer = {&g_governorGunsAvailable, &g_gunsOfferSelectedQty, &g_gunsOfferConfirmedQty, "Gift",
                                kGunsTrack, 0, AvailableCannons, GiveCannons, true};

// Takes from one amount what it holds of the rest due.
template <typename Count>
void TakeFrom(Count* amount, uint32_t* due) {
  if (*amount <= 0 || *due == 0) return;
  auto taken = static_cast<uint32_t>(*amount) < *due ? static_cast<uint32_t>(*amount) : *due;
  *amount -= static_cast<Count>(taken);
  *due -= taken;
}

// Mended: a unit at a time while the amount is above 0.0 would leave a
// slot of 2.5 at -0.5 after three; the last piece of a slot takes what is
// left, so no amount goes below 0, and a remainder under 1.0 is cleared.
void TakeGoodsFrom(float* amounts, uint32_t* due) {
  for (uint32_t c = kFirstOfferedGood; c < kGoods && *due > 0; ++c)
    while (amounts[c] > 0.0f && *due > 0) {
      amounts[c] = amounts[c] >= 1.0f ? amounts[c] - 1.0f : 0.0f;
      --*due;
      if (amounts[c] < 1.0f) amounts[c] = 0.0f;
    }
}

}  // namespace

uint32_t GovernorBribeTier(uint32_t pesos) {
  uint32_t tier = 0;
  while (tier < kBribeTiers - 1 && pesos > kBribeLimits[tier]) ++tier;
  return tier;
}

// The choice the tables leave open: a gift beyond them takes the last row.
uint32_t GovernorCargoOfferRow(uint32_t units) {
  uint32_t row = units / kCargoOfferUnitsPerRow;
  return row < kCargoOfferRows ? row : kCargoOfferRows - 1;
}

uint32_t GovernorGunsOfferRow(uint32_t cannons) {
  uint32_t row = cannons / kGunsOfferCannonsPerRow;
  return row < kGunsOfferRows ? row : kGunsOfferRows - 1;
}

uint32_t CountOriginalFleetPesos() {
  uint32_t pesos = og_alias_g_dockBattleRecord.gold;
  ForEachPlayerFleetShip([&](OriginalShip* ship) { pesos += ship->shipGold; });
  return pesos;
}

// Kept: the total is truncated after every addition, so fractions of
// separate slots never add up to a unit.
uint32_t CountOriginalFleetGoodsUnits() {
  int32_t units = 0;
  auto add = [&](const float* amounts) {
    for (uint32_t c = kFirstOfferedGood; c < kGoods; ++c) units = OriginalFtolFromX87(double{amounts[c]} + units);
  };
  add(og_alias_g_dockBattleRecord.goods);
  ForEachPlayerFleetShip([&](OriginalShip* ship) { add(ship->cargoAmounts); });
  return units > 0 ? static_cast<uint32_t>(units) : 0;
}

uint32_t CountOriginalFleetCannons() {
  auto cannons = static_cast<uint32_t>(og_alias_g_fleetCannonCount > 0 ? og_alias_g_fleetCannonCount : 0);
  ForEachPlayerFleetShip([&](OriginalShip* ship) { cannons += ship->cannonCount; });
  return cannons;
}

uint32_t TakeOriginalFleetPesos(uint32_t pesos) {
  TakeFrom(&og_alias_g_dockBattleRecord.gold, &pesos);
  ForEachPlayerFleetShip([&](OriginalShip* ship) { TakeFrom(&ship->shipGold, &pesos); });
  return pesos;
}

uint32_t TakeOriginalFleetGoodsUnits(uint32_t units) {
  TakeGoodsFrom(og_alias_g_dockBattleRecord.goods, &units);
  ForEachPlayerFleetShip([&](OriginalShip* ship) { TakeGoodsFrom(ship->cargoAmounts, &units); });
  return units;
}

// Mended: the ring is walked once, after the dock; a fleet holding fewer
// cannons than offered gives what it has instead of cycling for ever.
uint32_t TakeOriginalFleetCannons(uint32_t cannons) {
  TakeFrom(&og_alias_g_fleetCannonCount, &cannons);
  ForEachPlayerFleetShip([&](OriginalShip* ship) { TakeFrom(&ship->cannonCount, &cannons); });
  return cannons;
}

void HandleOriginalGovernorGunsBribe(OriginalControlEvent* event) { HandleSlider(event, kBribeOffer, kSliderLimit); }
void HandleOriginalGovernorCargoOffer(OriginalControlEvent* event) { HandleSlider(event, kCargoOffer, INT32_MAX); }
void HandleOriginalGovernorGunsOffer(OriginalControlEvent* event) { HandleSlider(event, kGunsOffer, INT32_MAX); }
