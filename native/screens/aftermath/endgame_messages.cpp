// The end-game view's message windows and where their buttons lead.
#include "entity/point_distance.h"
#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "screens/aftermath/endgame_view.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/retirement.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kRescueRollSides = 10;
constexpr uint32_t kRescuedFrom = 6;

struct EndgameMessage {
  const char* first;
  const char* second;
  void (*goOn)();
};

const EndgameMessage kFleetDestroyed = {"Your fleet has been destroyed.  ", "Your career ends in Davey Jones' Locker.",
                                        EndOriginalCareer};
const EndgameMessage kCaptured = {
    "You are captured, clapped in irons and thrown in the brig.  After some time you arrive in a port.", "",
    SendOriginalCaptainToTrial};
const EndgameMessage kNoCrew = {
    "All your men are dead.  You are the sole survivor of the band, drifting alone at sea.", "", RollOriginalRescue};
const EndgameMessage kNoShips = {
    "All your ships have been destroyed.  You are the sole survivor, left clinging to the driftwood.", "",
    RescueOriginalCaptainByDistance};
const EndgameMessage kNoRescue = {
    "You cling to the wreckage for many days and nights, praying for a ship to appear on the horizon.  ",
    "But no ships appear...", EndOriginalCareer};
const EndgameMessage kRescue = {
    "A ship appears, picks you up, nurses you back to health and puts you down at the nearest port.", "",
    OpenOriginalRetirementOptions};
const EndgameMessage kVotedOut = {
    "According to the rules of the pirate charter, the Brotherhood are entitled to take a vote to remove a failed "
    "captain from his post.  ",
    "The crew are no longer prepared to serve under you.  You are broken down to a mere gunner, and the crew choose "
    "a better man to lead them to glory.",
    EndOriginalCareer};

// Kept: every event empties the message before its code is looked at and
// only activation writes it, so any other event leaves the window blank.
void HandleMessage(OriginalControlEvent* event, const EndgameMessage& message) {
  g_endgameMessageBuffer[0] = 0;
  if (OriginalControlNode* text = FindOriginalRootControl(event->root, kEndgameTextControl)) {
    text->value = OriginalPayloadOf(g_endgameMessageBuffer);
    text->flags |= kControlTextBuffer;
  }
  if (event->code == kUiEventActivated) {
    OriginalSnprintf(g_endgameMessageBuffer, kEndgameMessageBytes, "%s%s", message.first, message.second);
  } else if (event->code == kUiEventPressed && event->control != nullptr &&
             event->control->id == kEndgameButtonControl) {
    CloseOriginalControlRoot(event->root);
    message.goOn();
  }
}

}  // namespace

void HandleOriginalFleetDestroyedText0042a400(OriginalControlEvent* event) { HandleMessage(event, kFleetDestroyed); }
void HandleOriginalCapturedText0042a510(OriginalControlEvent* event) { HandleMessage(event, kCaptured); }
void HandleOriginalEndgameNoCrew(OriginalControlEvent* event) { HandleMessage(event, kNoCrew); }
void HandleOriginalEndgameNoShips(OriginalControlEvent* event) { HandleMessage(event, kNoShips); }
void HandleOriginalEndgameNoRescue(OriginalControlEvent* event) { HandleMessage(event, kNoRescue); }
void HandleOriginalEndgameRescue(OriginalControlEvent* event) { HandleMessage(event, kRescue); }
void HandleOriginalEndgameVotedOut(OriginalControlEvent* event) { HandleMessage(event, kVotedOut); }

// The start-up menu scores the career from the outcome code.
void EndOriginalCareer() {
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationCampaignActive, __ATOMIC_ACQ_REL);
  RequestOriginalView(UpdateEndGameTransition);
}

// The campaign stays active through the trial.
void SendOriginalCaptainToTrial() {
  g_trialArrivalReason = kTrialCaptured;
  RequestOriginalView(InitializeOriginalTrialView);
}

void RollOriginalRescue() {
  bool rescued = static_cast<uint32_t>(OriginalRand()) % kRescueRollSides >= kRescuedFrom;
  OpenOriginalEndgameWindow(rescued ? &g_endgameRescueRoot : &g_endgameNoRescueRoot);
}

// Mended: when no populated town qualifies the search answers 255, which
// is never used as a town: the roll decides.
void RescueOriginalCaptainByDistance() {
  const OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship != nullptr) {
    int32_t x = static_cast<int32_t>(flagship->header.x), y = static_cast<int32_t>(flagship->header.y);
    uint32_t town = FindOriginalNearestEligibleTown(x, y, 0);
    if (town < kCaribbeanTownCount &&
        ApproximatePointDistance(x, y, g_townRecords[town].worldX, g_townRecords[town].worldY) < kEndgameRescueRange) {
      OpenOriginalEndgameWindow(&g_endgameRescueRoot);
      return;
    }
  }
  RollOriginalRescue();
}
