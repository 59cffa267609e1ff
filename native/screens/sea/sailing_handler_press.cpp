// The sailing screen's control presses: the flags and signals with their
// movies, the log book, the sails, the markers and the leaving buttons.
#include "audio/image_vars.h"
#include "frontend/log_book.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root_window.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_flags.h"
#include "screens/sea/sailing_handler.h"
#include "screens/sea/sailing_view.h"
#include "shell/movie_queue.h"
#include "ships/encounter_assessment.h"
#include "ships/fleet.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_contact_chance.h"
#include "world/image_vars.h"

namespace {

constexpr const char* kMovieNoColours = "gfx/ad/sm/smnocol.smk";
constexpr const char* kMovieAye = "gfx/ad/sm/smaye.smk";
constexpr const char* kMovieNoQuarter = "gfx/ad/sm/smroger.smk";
constexpr const char* kMovieTruce = "gfx/ad/sm/smtruflag.smk";
constexpr const char* kNationMovies[] = {"gfx/ad/sm/smeng.smk", "gfx/ad/sm/smfre.smk", "gfx/ad/sm/smspan.smk",
                                         "gfx/ad/sm/smdutch.smk", "gfx/ad/sm/smdan.smk"};
constexpr int32_t kLogBookControl = 15;
constexpr int32_t kNationalFlagControl = 11;
constexpr int32_t kSignalFlagControl = 12;
constexpr int32_t kRequestSignalOffset = 14;
constexpr int32_t kAnswerSignalOffset = 35;

struct Leaving {
  int32_t control, destination, message;
};
// control, destination view, message
constexpr Leaving kLeavingButtons[] = {{kBattleViewControl, 4, 1}, {kHarbourControl, 32, 9}, {kMapControl, 1, 11}};

void QueueMovie(const char* path) { RequestOriginalQueuedMovie(path, 0, 1, nullptr, 0); }

void ReleaseRange(OriginalUiRoot* root, int32_t first, int32_t last) {
  for (int32_t id = first; id <= last; ++id) ClearOriginalControlFlag2(FindOriginalRootControl(root, id));
}

OriginalControlNode* Marker(int32_t record) {
  return static_cast<OriginalControlNode*>(g_navigationRecords[record].control);
}

void StrikeColours(OriginalUiRoot* root) {
  g_sailingFlagRecords[kNationalFlagRecord].pendingAnimation = kFlagLower;
  og_alias_g_currentNationality = kNoColours;
  ReleaseRange(root, kFirstNationControl, kLastNationControl);
  QueueMovie(kMovieNoColours);
}

void LowerSignal(OriginalUiRoot* root) {
  g_sailingFlagRecords[kSignalFlagRecord].pendingAnimation = kFlagLower;
  if (OriginalShip* flagship = OriginalPrimaryShip()) flagship->encounterOffer = kSignalNone;
  ReleaseOriginalSailingSignalButtons(root);
  QueueMovie(kMovieAye);
}

void FlyNation(OriginalControlEvent* event, int32_t nation) {
  OriginalSailingFlagRecord& r = g_sailingFlagRecords[kNationalFlagRecord];
  if (r.currentAnimation == nation) return;
  r.pendingAnimation = nation;
  ReleaseRange(event->root, kFirstNationControl, kLastNationControl);
  SetOriginalControlFlag2(event->control);
  og_alias_g_currentNationality = static_cast<uint8_t>(nation);
  QueueMovie(kNationMovies[nation]);
}

void StepSails(bool more) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  ForEachOriginalShipOfFleet(flagship, [more](OriginalShip* ship) {
    if (more)
      IncreaseOriginalShipReputationByte(ship, 1, 1);
    else
      DecreaseOriginalShipReputationByte(ship, 1, 1);
  });
}

void PressMarker(int32_t record) {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  if (record < kTownMarkerCount) {
    RouteOriginalSailingToTown(flagship, g_navigationRecords[record].target);
  } else if (record == kFleetMarkerRecord) {
    if (g_navigationRecords[record].target == 0) return;
    PursueOriginalSailingFleet(flagship, OriginalPayloadTarget<OriginalShip>(g_navigationRecords[record].target));
  } else if (record == kArrivalCompassRecord) {
    ScheduleOriginalShipTownRoute(flagship, flagship->destinationTown);
    HideOriginalControl(Marker(kHeadingMarkerRecord));
    ClearOriginalFleetFlag400(flagship);
  }
}

void PressButton(OriginalControlEvent* event, int32_t id) {
  if (id == kNationalFlagControl) {
    StrikeColours(event->root);
  } else if (id == kSignalFlagControl) {
    LowerSignal(event->root);
  } else if (id == kLogBookControl) {
    OpenOverlayPanel(0, 0);
  } else if (id >= kFirstRequestControl && id <= kLastRequestControl) {
    FlyOriginalSailingSignal(event->root, event->control, static_cast<uint8_t>(id - kRequestSignalOffset));
    QueueMovie(kMovieAye);
  } else if (id >= kFirstNationControl && id <= kLastNationControl) {
    FlyNation(event, id - kFirstNationControl);
  } else if (id == kSurrenderControl) {
    ActivateOriginalControlRoot(g_surrenderedUnitsRoot, kPlaceCentred);
  } else if (id >= kFirstAnswerControl && id <= kLastAnswerControl) {
    auto signal = static_cast<uint8_t>(id - kAnswerSignalOffset);
    if (g_sailingFlagRecords[kSignalFlagRecord].currentAnimation == signal) return;
    FlyOriginalSailingSignal(event->root, event->control, signal);
    QueueMovie(signal == kSignalNoQuarter ? kMovieNoQuarter : signal == kSignalAcceptTruce ? kMovieTruce : kMovieAye);
  } else if (id == kMoreSailControl || id == kLessSailControl) {
    StepSails(id == kMoreSailControl);
  } else if (id >= kFirstMarkerControl && id < kFirstMarkerControl + kHeadingMarkerRecord) {
    PressMarker(id - kFirstMarkerControl);
  }
}

bool HandledButton(int32_t id) {
  return (id >= kNationalFlagControl && id <= kSignalFlagControl) || id == kLogBookControl ||
         (id >= kFirstRequestControl && id <= kLastRequestControl) ||
         (id >= kFirstNationControl && id <= kLastNationControl) ||
         (id >= kFirstAnswerControl && id <= kLastAnswerControl) || id == kMoreSailControl ||
         id == kLessSailControl || (id >= kFirstMarkerControl && id < kFirstMarkerControl + kHeadingMarkerRecord);
}

}  // namespace

void ReleaseOriginalSailingSignalButtons(OriginalUiRoot* root) {
  ReleaseRange(root, kFirstRequestControl, kLastRequestControl);
  ReleaseRange(root, kFirstAnswerControl, kLastAnswerControl);
  SetOriginalControlTextById(root, kSignalTextControl, "", 0);
}

void FlyOriginalSailingSignal(OriginalUiRoot* root, OriginalControlNode* button, uint8_t signal) {
  g_sailingFlagRecords[kSignalFlagRecord].pendingAnimation = signal;
  ReleaseRange(root, kFirstRequestControl, kLastRequestControl);
  ReleaseRange(root, kFirstAnswerControl, kLastAnswerControl);
  SetOriginalControlFlag2(button);
  if (OriginalShip* flagship = OriginalPrimaryShip()) flagship->encounterOffer = signal;
  SetOriginalControlTextById(root, kSignalTextControl, OriginalSailingSignalText(signal), 0);
}

const char* OriginalSailingSignalText(uint8_t signal) {
  // signal 5 to 11
  static constexpr const char* kTexts[] = {"No Quarter",   "Defy",           "Surrender",     "Accept Truce",
                                           "Request Food", "Exchange Information", "Request Escort"};
  if (signal < kSignalNoQuarter || signal > kSignalRequestEscort) return "";
  return kTexts[signal - kSignalNoQuarter];
}

void PursueOriginalSailingFleet(OriginalShip* flagship, OriginalShip* target) {
  if (flagship == nullptr || target == nullptr) return;
  RegisterOriginalShipCallbackAndReleaseUi(&flagship->header, &target->header, kPursuitValue, 0,
                                           OriginalShipBaseOrderDepth(flagship), kShipKindAttack);
  OriginalShip* leader = OriginalFleetLeaderOf(target);
  if ((leader->encounterFlags & kEncounterPursued) == 0) AdjustOriginalShipStateBytePair(leader, -5, 20);
  MarkOriginalFleetStateFlags(leader, kPursuedMark, kPursuedCode);
  leader->encounterFlags &= ~kEncounterHailed;
  ClearOriginalFleetFlag400(flagship);
}

void RouteOriginalSailingToTown(OriginalShip* flagship, uint32_t town) {
  if (flagship == nullptr) return;
  ScheduleOriginalShipTownRoute(flagship, town);
  HideOriginalControl(Marker(kHeadingMarkerRecord));
  ShowOriginalControl(Marker(kArrivalCompassRecord));
  ClearOriginalFleetFlag400(flagship);
}

void PressOriginalSailingControl(OriginalControlEvent* event) {
  if (event->control == nullptr) return;
  int32_t id = event->control->id;
  if (id == kSeaAreaControl) {
    PressOriginalSailingSea(event);
    return;
  }
  if (!HandledButton(id)) return;
  PlayOriginalSailingClick(event, kClickSound);
  PressButton(event, id);
}

// The buttons act whatever their visual state.
void ClickOriginalSailingControl(OriginalControlEvent* event) {
  if (event->control == nullptr) return;
  for (const Leaving& b : kLeavingButtons) {
    if (event->control->id != b.control) continue;
    PlayOriginalSailingClick(event, kClickSound);
    OpenOriginalLeavingConfirmation(b.destination, b.message, 0);
  }
}
