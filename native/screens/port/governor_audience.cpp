// The governor window's activation: the governor shown in the room his
// town's wealth furnishes, the admission by date and by roll, the mission's
// return and the greeting; and the answered state's blank actions.
#include "screens/port/governor_audience.h"

#include <cstring>
#include <iterator>

#include "entity/entity.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "hires/movie_binding.h"
#include "runtime/format.h"
#include "runtime/image_vars.h"
#include "runtime/random.h"
#include "screens/port/image_vars.h"
#include "ships/port_site.h"
#include "shell/movie_queue.h"
#include "shell/panel_controls.h"
#include "world/calendar.h"
#include "world/fleet_gold.h"
#include "world/image_vars.h"
#include "world/town_records.h"

int8_t g_govVisitAttitudeScoreTable[kGovernorInfamyBands * kGovernorKindCount] = {
    0,   0,   0,   0,  0,   -30, 0,   10,  -50,  // up to 500
    -5,  0,   0,   5,  0,   -20, 0,   10,  -40,  // 1000
    -10, 0,   0,   10, 0,   -10, 0,   10,  -30,  // 2000
    -15, 0,   0,   15, 0,   0,   -10, 0,   -20,  // 3000
    -20, -5,  -5,  20, -5,  10,  -10, 0,   -10,  // 4000
    -25, -5,  -5,  25, -5,  -8,  0,   0,   0,    // 5000
    -30, -10, -10, 30, -10, 30,  -10, -20, 10,   // 6000
    -35, -10, -10, 35, -10, 30,  -20, -20, 20,   // 7000
    -40, -20, -20, 40, -20, 30,  -20, -20, 30,   // 8000
    -45, -20, -20, 45, -20, 30,  -30, -30, 40,   // 9000
    -50, -25, -25, 50, -25, 30,  -30, -30, 50,   // above
};
// Fame term by fame band (rows) and the town's standing 0 to 5 (columns).
uint8_t g_govFameStandingScoreTable[kGovernorFameBands * kGovernorStandingColumns] = {
    0,  0,  10, 20, 30, 40,  // up to 1000
    0,  10, 20, 30, 40, 50,  // 2500
    10, 20, 30, 40, 50, 60,  // 5000
    20, 30, 40, 50, 60, 70,  // 7501
    30, 40, 50, 60, 70, 80,  // above
};
float g_govWealthCutoff5k = 5000.0f;
float g_govWealthCutoff20k = 20000.0f;
float g_govWealthCutoff40k = 40000.0f;
float g_govWealthCutoff50k = 50000.0f;
float g_govWealthCutoff60k = 60000.0f;

namespace {

constexpr uint32_t kFameLimits[kGovernorFameBands - 1] = {1000, 2500, 5000, 7501};
constexpr uint32_t kInfamyLimits[kGovernorInfamyBands - 1] = {500,  1000, 2000, 3000, 4000,
                                                              5000, 6000, 7000, 8000, 9000};
constexpr int32_t kFirstFurnishing = 10, kLastFurnishing = 17, kLastShownAtActivation = 15;
constexpr int32_t kFlagControl = 7, kNameControl = 8;
constexpr uint16_t kMoviePictureEntry = 57, kFlagEntry = 59;
// Flag frames of entry 59 by nation 0 to 6.
constexpr uint16_t kFlagFrames[7] = {2, 3, 4, 1, 0, 0, 5};
constexpr int32_t kAudienceMarkedControls[] = {402, 401, 400, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 200};
constexpr uint32_t kSpeechBytes = 64;

template <size_t N>
uint32_t BandOf(const uint32_t (&limits)[N], uint32_t value) {
  uint32_t band = 0;
  while (band < N && value > limits[band]) ++band;
  return band;
}

bool BeforeToday(const OriginalGovernorYearRecord& governor, const GovernorAudienceDate& today) {
  int32_t year = governor.cooldownYear, month = governor.cooldownMonth, day = governor.cooldownDay;
  if (year != today.year) return year < today.year;
  if (month != today.month) return month < today.month;
  return day < today.day;
}

GovernorAudienceDate Today() {
  return {g_currentDate.year, og_alias_g_gameClockMonth, og_alias_g_gameClockDay};
}

void ReturnMission(OriginalGovernorYearRecord* governor) {
  OriginalMissionRecord* mission = &og_alias_g_missionEntity;
  int result = UpdateOriginalPortSiteClaimMarkers(mission);
  const char* success = mission->completedText != 0 ? EntityFromLink<char>(mission->completedText) : nullptr;
  const char* failure = mission->failedText != 0 ? EntityFromLink<char>(mission->failedText) : nullptr;
  if (result == 1 && success != nullptr) {
    SetOriginalGovernorDialogueText(success);
    DepositOriginalPlunderToFlagship(static_cast<float>(static_cast<int16_t>(mission->reward)));
    ReleaseOriginalPortSiteLinkedEntities(mission);
    ChangeGovernorAttitude(governor, 4);
  } else if (result == -1 && failure != nullptr) {
    SetOriginalGovernorDialogueText(failure);
    ChangeGovernorAttitude(governor, -2);
    ReleaseOriginalPortSiteLinkedEntities(mission);
  }
}

void Admit(OriginalGovernorYearRecord* governor) {
  g_governorDialogueState = kGovernorAudienceOpen;
  MarkFrontPortSidebarControls(kAudienceMarkedControls, std::size(kAudienceMarkedControls), true);
  static const char* const kActions[4] = {"TALK", "THREATEN", "BRIBE", "GIFT"};
  for (int32_t id = kGovernorTalk; id <= kGovernorGift; ++id) GovernorCaption(id, kActions[id - kGovernorTalk]);
  GovernorCaption(kGovernorFarewell, "FAREWELL");
  if (MissionToThisTown()) ReturnMission(governor);
  PlayGovernorMovie("neut.smk");
  char path[kSpeechBytes];
  int32_t coin = OriginalRand() % 2;
  if (const char* speech = GovernorGreetingSpeech(*governor, coin, path, sizeof path))
    CopyOriginalGovernorAuxiliaryText(speech);
}

void Refuse(const char* text, bool blankActions) {
  g_governorDialogueState = kGovernorAudienceRefused;
  if (blankActions)
    for (int32_t id = kGovernorTalk; id <= kGovernorGift; ++id) GovernorCaption(id, " ");
  GovernorCaption(kGovernorFarewell, " ");
  SetOriginalGovernorDialogueText(text);
}

void ShowGovernor(const OriginalGovernorYearRecord& governor, const OriginalTownRecord& town) {
  char name[sizeof governor.name + 1] = {};
  memcpy(name, governor.name, sizeof governor.name);
  GovernorCaption(kNameControl, name);
  OriginalControlNode* flag = GovernorControl(kFlagControl);
  if (governor.nation < kLocalNation) {
    if (flag != nullptr) {
      SetControlVisualKindAllStates(flag, kVisualSpriteFrame);
      SetControlVisualPayloadAllStates(flag, OriginalBundleFramePayload(g_frontPortSprites, kFlagEntry,
                                                                        kFlagFrames[governor.nation]));
    }
  } else {
    HideOriginalControl(flag);
  }
  int32_t count = GovernorFurnishingCount(town.wealth);
  for (int32_t id = 0; id <= kLastShownAtActivation; ++id) ShowOriginalControl(GovernorControl(id));
  for (int32_t id = kLastFurnishing; id >= count; --id) HideOriginalControl(GovernorControl(id));
  HideOriginalControl(GovernorControl(kGovernorAcceptControl));
  HideOriginalControl(GovernorControl(kGovernorDeclineControl));
}

void ClearPicture() {
  if (OriginalControlNode* picture = GovernorControl(kGovernorPictureControl)) {
    SetControlVisualKindAllStates(picture, kVisualSpriteFrame);
    SetControlVisualPayloadAllStates(picture, OriginalBundleFramePayload(g_frontPortSprites, kMoviePictureEntry, 0));
  }
  GovernorMovieLock lock;
  memset(g_governorMovieFrameBuffer, 0, sizeof g_governorMovieFrameBuffer);
}

void Decide(OriginalGovernorYearRecord* governor, OriginalTownRecord* town) {
  ShowGovernor(*governor, *town);
  uint32_t fameBand = GovernorAudienceFameBand(og_alias_g_playerScoreTotal);
  uint32_t infamyBand = GovernorAudienceInfamyBand(static_cast<uint32_t>(og_alias_g_visitScore));
  GovernorAudienceDate today = Today();
  bool missionHere = MissionToThisTown();
  if (!BeforeToday(*governor, today) && !missionHere) return Refuse(kGovernorTooSoonText, true);
  GovernorAudienceDate next = NextGovernorAudienceDate(today);
  governor->cooldownYear = static_cast<uint16_t>(next.year);
  governor->cooldownMonth = static_cast<uint8_t>(next.month);
  governor->cooldownDay = static_cast<uint8_t>(next.day);
  int32_t roll = OriginalRand() % 100 - 100;
  int32_t score = GovernorAdmissionScore(infamyBand, governor->topicKind, fameBand, town->governorStanding);
  if (score < roll && !missionHere) return Refuse(kGovernorRefusalText, false);
  Admit(governor);
}

void Activate() {
  if ((g_presentationFlags & kPresentationLogBookOpen) != 0) return;
  if (OriginalControlNode* button = FindOriginalRootControl(g_currentUiRoot, kFrontPortGovernorButton)) {
    ClearFrontPortSidebarSelection(g_currentUiRoot);
    SetOriginalControlFlag2(button);
  }
  GovernorCaption(kGovernorDialogueControl, " ");
  g_governorDialogueState = kGovernorAudienceOpening;
  g_governorBodyText[0] = '\0';
  ClearPicture();
  OriginalGovernorYearRecord* governor = CurrentOriginalGovernor();
  OriginalTownRecord* town = CurrentOriginalGovernorTown();
  // Mended: a beach site has no governor record; the audience is refused
  // without reading past the records.
  if (governor == nullptr || town == nullptr)
    Refuse(kGovernorRefusalText, true);
  else
    Decide(governor, town);
  __atomic_or_fetch(&g_presentationFlags, kPresentationNoSave | kPresentationNoAdviserMovies, __ATOMIC_ACQ_REL);
  ResetOriginalMovieRequests(1);
}

}  // namespace

uint32_t GovernorAudienceFameBand(uint32_t fame) { return BandOf(kFameLimits, fame); }
uint32_t GovernorAudienceInfamyBand(uint32_t infamy) { return BandOf(kInfamyLimits, infamy); }

int32_t GovernorFurnishingCount(float wealth) {
  const float* const cutoffs[] = {&g_govWealthCutoff5k,  &g_govWealthCutoff10k, &g_govWealthCutoff20k,
                                  &g_govWealthCutoff30k, &g_govWealthCutoff40k, &g_govWealthCutoff50k,
                                  &g_govWealthCutoff60k};
  int32_t count = kFirstFurnishing;
  for (const float* cutoff : cutoffs) {
    if (!(wealth > *cutoff)) break;
    ++count;
  }
  return count;
}

int32_t GovernorAdmissionScore(uint32_t infamyBand, uint8_t kind, uint32_t fameBand, int8_t standing) {
  // Mended: a kind or band outside the tables takes their first column or
  // last row rather than reading into the next table.
  uint32_t column = kind < kGovernorKindCount ? kind : 0;
  if (infamyBand >= kGovernorInfamyBands) infamyBand = kGovernorInfamyBands - 1;
  if (fameBand >= kGovernorFameBands) fameBand = kGovernorFameBands - 1;
  int32_t clamped = standing < 0 ? 0 : standing > kGovernorStandingMax ? kGovernorStandingMax : standing;
  return g_govVisitAttitudeScoreTable[infamyBand * kGovernorKindCount + column] +
         g_govFameStandingScoreTable[fameBand * kGovernorStandingColumns + static_cast<uint32_t>(clamped)];
}

GovernorAudienceDate NextGovernorAudienceDate(GovernorAudienceDate today) {
  OriginalDayDate next =
      OriginalDateAfterDays({today.year, today.month, today.day}, static_cast<int32_t>(kGovernorAudienceGapDays));
  return {next.year, next.month, next.day};
}

uint32_t GovernorAttitudeBand(int8_t attitude) {
  if (attitude < -5) return 0;
  if (attitude <= -3) return 1;
  if (attitude <= 2) return 2;
  if (attitude <= 5) return 3;
  return 4;
}

// Kept: the greeting speaks one of two lines by a coin, b + 1 or b + 6.
const char* GovernorGreetingSpeech(const OriginalGovernorYearRecord& governor, int32_t coin, char* path, size_t size) {
  const char* spoken = nullptr;
  int8_t attitude = static_cast<int8_t>(governor.attitude);
  uint32_t band = GovernorAttitudeBand(attitude);
  uint32_t n = coin == 1 ? band + 1 : band + 6;
  uint8_t nation = governor.nation;
  if (governor.topicFlag < 1 && governor.topicKind < kGovernorKindSoldier) {
    if (nation < kGovernorNationRows) {
      OriginalSnprintf(path, size, "Audio\\Speech\\%sGOVERNOR\\%cgovgr%u.wav", GovernorNationWord(nation),
                       GovernorNationLetter(nation), n);
      spoken = path;
    }
  } else if (governor.topicFlag == 1) {
    OriginalSnprintf(path, size, "Audio\\Speech\\Leaders\\lg%u.wav", n);
    spoken = path;
  }
  uint32_t mood = attitude < -2 ? 1 : attitude <= 2 ? 2 : 3;
  if (governor.topicKind == kGovernorKindSoldier && nation < kGovernorNationRows) {
    OriginalSnprintf(path, size, "Audio\\Speech\\%s\\%csolgr%u.wav", GovernorSoldierGreetingFolder(nation),
                     GovernorNationLetter(nation), mood);
    spoken = path;
  } else if (governor.topicKind == kGovernorKindPirate) {
    OriginalSnprintf(path, size, "Audio\\Speech\\Pirate\\pirg%u%s.wav", mood, (governor.traitFlags & 1) ? "1" : "");
    spoken = path;
  }
  return spoken;
}

void HandleOriginalFrontPortGovernor(OriginalControlEvent* event) {
  if (event == nullptr) return;
  if (event->code == kUiEventActivated) Activate();
  if (g_governorDialogueState == kGovernorAudienceAnswered)
    for (int32_t id = kGovernorTalk; id <= kGovernorGift; ++id) GovernorCaption(id, " ");
  if (event->code == kUiEventPressed && event->control != nullptr) PressOriginalGovernorControl(event->control->id);
  if (event->code == kUiEventCloseBox) {
    __atomic_and_fetch(&g_presentationFlags, ~(kPresentationNoSave | kPresentationNoAdviserMovies), __ATOMIC_ACQ_REL);
    // The toolkit hands the close box to the handler, which closes its root.
    CloseOriginalControlRoot(event->root);
  }
}

void HandleOriginalGovernorMessageBox00462410(OriginalControlEvent* event) {
  if (event == nullptr) return;
  bool button = event->code == kUiEventPressed && event->control != nullptr && event->control->id == 2;
  if (button || event->code == kUiEventCloseBox) CloseOriginalControlRoot(event->root);
}
