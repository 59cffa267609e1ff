#include "screens/sea/escort_popup.h"

#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/offer_popup.h"
#include "screens/sea/voyage_view.h"
#include "shell/image_vars.h"
#include "shell/view.h"
#include "ships/encounter_machine.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kAcceptControl = 2, kDeclineControl = 3;
constexpr int32_t kNoFee = -1;
// Towns 0 to 79 have a port to be escorted into.
constexpr uint8_t kEscortTowns = 80;
constexpr uint8_t kNoTown = 255;

constexpr const char* kFleetAsks = "The Captain of the fleet requests that you escort them safely to the port of ";
constexpr const char* kFleetPays =
    ".  He offers to reward you for this with food and supplies for the journey, and to compensate you for your "
    "time with payment of ";
constexpr const char* kPlayerAsks = "The Captain answers your request, offering to see you safely into the port of ";
constexpr const char* kPlayerCanPay =
    ".  He will generously not request journey supplies from you, but does insist of a reward suitable to the "
    "danger and length of journey.  He requests the sum of ";
constexpr const char* kPlayerCannotPay =
    "However, once it becomes clear how little money you have on board, we wishes you good fortune and departs "
    "without you.";
constexpr const char* kNoPort =
    "The Captain answers that his fleet is bound for no port you could be seen into, and departs without you.";
constexpr const char* kPesos = " pesos.";

bool FleetAsked(const OriginalShip* flagship) { return flagship->encounterOffer == kSignalAcceptTruce; }

uint8_t Destination(const OriginalShip* flagship) {
  auto* partner = static_cast<const OriginalShip*>(flagship->panelPartner);
  return partner != nullptr ? partner->destinationTown : kNoTown;
}

void WriteFee(int32_t fee) {
  AppendOriginalPopupNumber(fee);
  AppendOriginalPopupText(kPesos);
}

void Activate(OriginalUiRoot* popup, OriginalShip* flagship) {
  ClearOriginalPopupText(popup);
  uint8_t town = Destination(flagship);
  bool fleetAsked = FleetAsked(flagship);
  g_escortRouteTownIndex = fleetAsked ? town : -1 - town;
  int32_t fee = kEscortFeeStep * (OriginalRand() % kEscortFeeSteps + 1);
  g_escortAmount = fee;
  // Mended: a destination of 80 or more has no town record (above 85 no
  // name): such a fleet cannot escort or be escorted, so no voyage starts.
  if (town >= kEscortTowns) {
    StartOriginalPopupText(kNoPort);
    g_escortAmount = kNoFee;
    return;
  }
  StartOriginalPopupText(fleetAsked ? kFleetAsks : kPlayerAsks);
  AppendOriginalPopupText(g_townNames[town]);
  if (fleetAsked) {
    AppendOriginalPopupText(kFleetPays);
    WriteFee(fee);
    return;
  }
  AppendOriginalPopupText(" ");
  if (SumOriginalFleetGold(flagship) < static_cast<uint32_t>(fee)) {
    AppendOriginalPopupText(kPlayerCannotPay);
    g_escortAmount = kNoFee;
  } else {
    AppendOriginalPopupText(kPlayerCanPay);
    WriteFee(fee);
  }
}

void MakeVoyagePending(uint8_t town) {
  g_voyageSpawnTownIndex = town;
  RequestOriginalView(InitializeOriginalVoyageView);
}

void Accept(OriginalUiRoot* popup, OriginalShip* flagship) {
  if (g_escortAmount < 0) {
    CloseOriginalOfferPopup(popup, true, false);
    return;
  }
  uint8_t town = Destination(flagship);
  if (FleetAsked(flagship)) {
    flagship->shipGold += g_escortAmount;
    MakeVoyagePending(town);
    CloseOriginalOfferPopup(popup, true, false);
    return;
  }
  PayOriginalFleetGold(flagship, g_escortAmount);
  MakeVoyagePending(town);
  // The clock stays stopped for the voyage view.
  CloseOriginalOfferPopup(popup, false, false);
}

}  // namespace

void HandleOriginalSailingEscortPopup(OriginalControlEvent* event) {
  g_activeSimState = kSimStopped;
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  if (event->code == kUiEventActivated) {
    Activate(event->root, flagship);
  } else if (event->code == kUiEventPressed && event->control != nullptr) {
    if (event->control->id == kAcceptControl)
      Accept(event->root, flagship);
    else if (event->control->id == kDeclineControl)
      CloseOriginalOfferPopup(event->root, true, FleetAsked(flagship));
  }
}
