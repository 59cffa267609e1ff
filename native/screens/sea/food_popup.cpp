#include "screens/sea/food_popup.h"

#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/offer_popup.h"
#include "shell/image_vars.h"
#include "ships/encounter_machine.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kAcceptControl = 2, kDeclineControl = 3;

constexpr const char* kBuyOpening = "You request food for your stricken crew.  ";
constexpr const char* kBuyNone =
    "The Captain would like to help you, but has little enough food on board for his own men.";
constexpr const char* kBuyOne =
    "The Captain, as an act of mercy will provide you with a single ton of food for the sum of ";
constexpr const char* kBuyThree =
    "The Captain, as an act of mercy will provide you with a three tons of food for the sum of ";
constexpr const char* kSellNone =
    "The Captain requests food from you for his starving crew, but your own fleet has none on board.";
constexpr const char* kSellPlea =
    "The Captain of the starving ship makes a plea to your mercy to spare a single ton of food for his crew.  He "
    "offers to pay you ";
constexpr const char* kPesos = " pesos.";

float& Food(OriginalShip* ship) { return ship->cargoAmounts[0]; }

// The side is read from the flagship's signal at every event.
bool PlayerBuys(const OriginalShip* flagship) { return flagship->encounterOffer != kSignalAcceptTruce; }

float TonsOnOffer(uint32_t wholeTons) { return wholeTons == 0 ? 0.0f : wholeTons <= 3 ? 1.0f : 3.0f; }

void WriteOffer(const char* text, float tons) {
  AppendOriginalPopupText(text);
  AppendOriginalPopupNumber(OriginalFoodOfferPrice(g_foodPricePerUnit, tons));
  AppendOriginalPopupText(kPesos);
}

void Activate(OriginalUiRoot* popup) {
  g_activeSimState = kSimStopped;
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  auto* partner = static_cast<OriginalShip*>(flagship->panelPartner);
  bool buys = PlayerBuys(flagship);
  OriginalShip* seller = buys ? partner : flagship;
  float tons = TonsOnOffer(seller != nullptr ? CountOriginalFleetWholeFood(seller) : 0);
  g_foodOfferAmount = tons;
  StartOriginalPopupText(buys ? kBuyOpening : "");
  if (tons == 0.0f) {
    AppendOriginalPopupText(buys ? kBuyNone : kSellNone);
    HideOriginalControl(FindOriginalRootControl(popup, kDeclineControl));
    return;
  }
  WriteOffer(buys ? (tons == 1.0f ? kBuyOne : kBuyThree) : kSellPlea, tons);
  ShowOriginalControl(FindOriginalRootControl(popup, kDeclineControl));
}

void Accept(OriginalUiRoot* popup) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  auto* partner = static_cast<OriginalShip*>(flagship->panelPartner);
  float tons = g_foodOfferAmount;
  int32_t price = OriginalFoodOfferPrice(g_foodPricePerUnit, tons);
  if (partner != nullptr && tons > 0.0f) {
    if (PlayerBuys(flagship)) {
      Food(flagship) += tons;
      partner->shipGold += price;
      TakeOriginalFleetFood(partner, tons);
      // Kept: what the player's fleet cannot pay stays unpaid; the food is delivered all the same.
      PayOriginalFleetGold(flagship, price);
    } else {
      Food(partner) += tons;
      flagship->shipGold += price;
      TakeOriginalFleetFood(flagship, tons);
    }
  }
  CloseOriginalOfferPopup(popup, true, true);
}

}  // namespace

int32_t OriginalFoodOfferPrice(float pricePerTon, float tons) {
  return static_cast<int32_t>(2.0 * (static_cast<double>(pricePerTon) * static_cast<double>(tons)));
}

// Mended: when the player sells, a ship holding less than a ton gives
// what it holds and the next ship makes up the rest, instead of a whole
// ton that would leave its food below zero.
void TakeOriginalFleetFood(OriginalShip* leader, float tons) {
  float owed = tons;
  ForEachOriginalShipOfFleet(leader, [&owed](OriginalShip* at) {
    if (owed <= 0.0f || Food(at) <= 0.0f) return;
    float given = Food(at) <= owed ? Food(at) : owed;
    Food(at) -= given;
    owed -= given;
  });
}

void HandleOriginalSailingFoodPopup(OriginalControlEvent* event) {
  ClearOriginalPopupText(event->root);
  if (event->code == kUiEventActivated) {
    Activate(event->root);
  } else if (event->code == kUiEventPressed && event->control != nullptr) {
    if (event->control->id == kAcceptControl)
      Accept(event->root);
    else if (event->control->id == kDeclineControl && g_foodOfferAmount > 0.0f)
      CloseOriginalOfferPopup(event->root, true, true);
  }
}
