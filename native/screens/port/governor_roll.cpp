// The response roll and the choice windows of TALK, THREATEN and GIFT.
#include <cstring>

#include "gfx/control.h"
#include "gfx/ui_root_window.h"
#include "hires/movie_binding.h"
#include "runtime/format.h"
#include "runtime/image_vars.h"
#include "runtime/random.h"
#include "screens/port/governor_responses.h"
#include "screens/port/image_vars.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"
#include "world/town_records.h"

// Fame term by fame tier (rows) and governor kind (columns).
int8_t g_governorScoreTierTable[kGovernorFameTiers * kGovernorKindCount] = {
    0, -5, 0,  0,   0, 0,  0,  0, 0,   // up to 500
    0, -4, 0,  0,   0, 1,  0,  0, 1,   // 1000
    0, -3, 0,  -1,  0, 2,  0,  0, 2,   // 1500
    0, -2, 0,  -2,  0, 3,  0,  0, 3,   // 2000
    0, -1, 0,  -3,  0, 4,  0,  0, 4,   // 2500
    1, 0,  -1, -4,  0, 5,  -1, 1, 5,   // 3000
    1, 0,  -1, -5,  0, 6,  -1, 1, 6,   // 4000
    1, 0,  -1, -6,  0, 7,  -1, 1, 7,   // 5000
    2, 2,  -2, -7,  0, 8,  -2, 2, 8,   // 6000
    2, 4,  -2, -8,  0, 9,  -2, 2, 9,   // 7000
    2, 6,  -2, -9,  0, 10, -2, 2, 10,  // 8000
    3, 8,  -3, -10, 0, 10, -3, 3, 10,  // 9000
    3, 10, -3, -11, 0, 10, -3, 3, 15,  // 10000
    3, 10, -3, -12, 0, 10, -3, 3, 15,  // above
};
// Infamy term by infamy tier and governor kind.
int8_t g_governorVisitScoreTierTable[kGovernorInfamyTiers * kGovernorKindCount] = {
    0,  0, 0,  0,   0, -3, 0,   0,  -5,  // up to 500
    1,  0, 0,  -1,  0, -2, -1,  1,  -4,  // 1000
    2,  0, 0,  -2,  0, -1, -2,  2,  -3,  // 2000
    3,  0, 0,  -3,  0, 0,  -3,  3,  -2,  // 3000
    4,  0, 0,  -4,  0, 1,  -4,  4,  -1,  // 4000
    5,  1, -1, -5,  1, 2,  -5,  5,  2,   // 5000
    6,  1, -1, -6,  1, 3,  -6,  6,  4,   // 6000
    7,  2, -2, -7,  2, 4,  -7,  7,  6,   // 7000
    8,  2, -2, -8,  2, 5,  -8,  8,  8,   // 8000
    9,  3, -3, -9,  3, 6,  -9,  9,  10,  // 9000
    10, 3, -4, -10, 3, 7,  -10, 10, 10,  // above
};
// Manner quality by manner 1-5 and governor kind; row 0 is not used.
int8_t g_mannerChoiceQualityTable[kGovernorChoiceRows * kGovernorKindCount] = {
    0,  0,  0,  0,  0,  0,  0,  0,  0,   //
    20, 5,  1,  5,  13, 10, 5,  5,  8,   // Aggressive
    16, 5,  10, 8,  10, 10, 15, 12, 15,  // Swaggering
    11, 12, 12, 15, 10, 10, 12, 10, 10,  // Polite
    11, 10, 13, 11, 15, 15, 10, 13, 12,  // Friendly
    11, 20, 15, 11, 15, 10, 5,  12, 11,  // Groveling
};
// Threat quality by topic 1-5 and governor kind; row 0 is not used.
int8_t g_threatChoiceQualityTable[kGovernorChoiceRows * kGovernorKindCount] = {
    0,  0, 0, 0, 0, 0, 0,  0,  0,   //
    20, 8, 3, 1, 6, 5, 12, 5,  1,   // Life
    15, 6, 5, 1, 4, 5, 3,  15, 1,   // Town
    17, 3, 3, 1, 8, 5, 7,  5,  8,   // Family
    13, 6, 6, 5, 1, 5, 5,  5,  12,  // Ships
    13, 4, 1, 5, 6, 7, 5,  5,  15,  // Nation
};
const int8_t* g_topicChoiceQualityTable = g_threatChoiceQualityTable;
// Force term by cannon tier and governor kind.
int8_t g_topicCannonTierScoreTable[kGovernorCannonTiers * kGovernorKindCount] = {
    0,  -5, 0,   0, 0, -5, -10, 0,  0,    //
    0,  -4, 0,   0, 0, -4, -9,  0,  0,    //
    0,  -3, 0,   0, 0, -3, -8,  0,  0,    //
    3,  -1, -3,  0, 0, -2, -7,  3,  -3,   //
    4,  -1, -4,  1, 1, -1, -6,  4,  -4,   //
    4,  0,  -4,  1, 1, 0,  -5,  4,  -4,   //
    5,  0,  -5,  1, 1, 0,  -4,  5,  -5,   //
    5,  0,  -5,  2, 2, 0,  -3,  5,  -5,   //
    6,  0,  -6,  2, 2, 1,  -2,  6,  -6,   //
    6,  0,  -6,  2, 2, 2,  -1,  6,  -6,   //
    7,  0,  -7,  3, 3, 3,  0,   7,  -7,   //
    7,  0,  -7,  3, 3, 4,  1,   7,  -7,   //
    8,  0,  -8,  3, 3, 5,  2,   8,  -8,   //
    8,  0,  -8,  4, 4, 6,  3,   8,  -8,   //
    9,  0,  -9,  4, 4, 7,  4,   9,  -9,   //
    9,  0,  -9,  4, 4, 8,  5,   9,  -9,   //
    10, 0,  -10, 5, 5, 9,  6,   10, -10,  //
    10, 0,  -10, 6, 6, 10, 7,   10, -10,  // 204 cannons and more
};
// Mood, magnitude by response score; 25-27 only for the ship gift's offset.
int8_t g_governorResponseCodes[kGovernorResponseRows * 2] = {
    1, -100, 1, -100, 1, -100, 1, -100, 1, -100,  // 0-4 arrest
    2, -5,   2, -4,   2, -3,   2, -2,   2, -1,    // 5-9 displeased
    3, 0,    3, 0,    3, 0,    3, 0,    3, 0,     // 10-14 indifferent
    4, 1,    4, 2,    4, 3,                       // 15-17 pleased
    5, 10,   5, 11,   5, 12,   5, 13,   5, 14,    // 18-22 favour
    6, 20,   6, 21,                               // 23-24 great favour
    0, 0,    0, 0,    0, 0,                       // 25-27 no response
};
// Favours by outcome row; columns governor, soldier, pirate, leader.
int8_t g_governorRollOutcomes5[kGovernorOutcomeRows * kGovernorClasses] = {
    1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2,  2,  2, 2, 2, 2, 2, 2, 2, 2,
    2, 2, 2, 2, 3, 4, 6, 8, 3, 4, 2,  8,  4, 5, 6, 8, 4, 5, 11, 12,
};
int8_t g_governorRollOutcomes6[kGovernorOutcomeRows * kGovernorClasses] = {
    1, 1, 2, 2, 2, 2, 2, 2, 2, 2,  2,  2,  3, 5,  2,  2,  3, 5,  6,  2,
    4, 5, 6, 8, 4, 5, 6, 8, 4, 5, 6, 8, 9, 10, 11, 12, 9, 10, 11, 12,
};

namespace {

// Upper limits of the tiers; each limit belongs to the tier below.
constexpr uint32_t kFameLimits[kGovernorFameTiers - 1] = {500,  1000, 1500, 2000, 2500, 3000, 4000,
                                                          5000, 6000, 7000, 8000, 9000, 10000};
constexpr uint32_t kInfamyLimits[kGovernorInfamyTiers - 1] = {500,  1000, 2000, 3000, 4000,
                                                              5000, 6000, 7000, 8000, 9000};

template <size_t N>
uint32_t TierOf(const uint32_t (&limits)[N], uint32_t value) {
  uint32_t tier = 0;
  while (tier < N && value > limits[tier]) ++tier;
  return tier;
}

// Mended: a kind above 8 from a data file takes the first column rather
// than reading into the next row.
uint32_t KindColumn(uint8_t kind) { return kind < kGovernorKindCount ? kind : 0; }

// The favours the player already holds fall back to a letter of
// introduction.
int8_t DowngradeHeldFavour(int8_t code, uint8_t townNation) {
  if (code == kGovernorResponseMarque && FindOriginalRecordByTag(static_cast<int8_t>(townNation)))
    return kGovernorResponseIntroduction;
  if (code == kGovernorResponseMission && og_alias_g_missionEntity.active != 0) return kGovernorResponseIntroduction;
  return code;
}

int8_t Favour(const int8_t* outcomes, int32_t draw, int32_t magnitude, int32_t base, uint32_t governorClass) {
  int32_t row = draw + magnitude - base;
  if (row < 0) row = 0;
  if (row > static_cast<int32_t>(kGovernorOutcomeRows) - 1) row = kGovernorOutcomeRows - 1;
  g_governorResponseVariant = static_cast<uint8_t>(row);
  return outcomes[static_cast<uint32_t>(row) * kGovernorClasses + governorClass];
}

void PlayAnswer(const OriginalGovernorYearRecord* governor, int32_t score, uint8_t mood) {
  SetOriginalControlTextById(g_frontPortGovernorRoot, kGovernorDialogueControl, " ", 0);
  const char* speech = SelectGovernorAuxiliaryTextForResponse(governor, score, static_cast<int8_t>(mood));
  if (speech != nullptr) CopyOriginalGovernorAuxiliaryText(speech);
  int variant = SelectOriginalGovernorDialogueVariant();
  g_governorDialogueVariant = static_cast<uint8_t>(variant);
  const char* number = g_govGreetingVariantText[variant];
  OriginalSnprintf(g_governorMoviePathBuffer, sizeof g_governorMoviePathBuffer, "video/G%s/g%s%s", number, number,
                   SelectGovernorMovieSuffixForResponse(static_cast<int8_t>(mood)));
  MoviesRequestOriginalGovernorMovie(g_governorMoviePathBuffer);
}

}  // namespace

uint32_t GovernorFameTier(uint32_t fame) { return TierOf(kFameLimits, fame); }
uint32_t GovernorInfamyTier(uint32_t infamy) { return TierOf(kInfamyLimits, infamy); }

uint32_t GovernorClassOf(uint8_t kind, uint8_t leader) {
  if (leader == 1) return 3;
  if (kind == kGovernorKindSoldier) return 1;
  if (kind == kGovernorKindPirate) return 2;
  return 0;
}

uint32_t GovernorCannonTier(uint32_t cannons) {
  uint32_t tier = cannons / kGovernorCannonsPerTier;
  return tier < kGovernorCannonTiers ? tier : kGovernorCannonTiers - 1;
}

GovernorRollResult RollOriginalGovernorAnswer(int8_t quality, int32_t extra, int32_t offset) {
  static OriginalGovernorYearRecord none{};
  static OriginalTownRecord noTown{};
  OriginalGovernorYearRecord* found = CurrentOriginalGovernor();
  OriginalGovernorYearRecord& governor = found != nullptr ? *found : none;
  OriginalTownRecord* town = CurrentOriginalGovernorTown();
  if (town == nullptr) town = &noTown;
  uint32_t kind = KindColumn(governor.topicKind);
  uint32_t fameTier = GovernorFameTier(og_alias_g_playerScoreTotal);
  g_governorResponseVariant = static_cast<uint8_t>(fameTier);
  g_governorScoreTierModifier = g_governorScoreTierTable[fameTier * kGovernorKindCount + kind];
  uint32_t infamyTier = GovernorInfamyTier(static_cast<uint32_t>(og_alias_g_visitScore));
  g_governorResponseVariant = static_cast<uint8_t>(infamyTier);
  g_governorVisitScoreTierModifier = g_governorVisitScoreTierTable[infamyTier * kGovernorKindCount + kind];
  g_governorChoiceQuality = quality;
  int32_t a = OriginalRand() % 3;
  int32_t b = OriginalRand() % 3;
  int32_t score = extra + static_cast<int8_t>(governor.attitude) + town->governorStanding - a + b +
                  g_governorVisitScoreTierModifier + g_governorScoreTierModifier + quality;
  if (score < 0) score = 0;
  if (score > kGovernorRolledScoreMax) score = kGovernorRolledScoreMax;
  score += offset;
  if (score > static_cast<int32_t>(kGovernorResponseRows) - 1) score = kGovernorResponseRows - 1;
  auto mood = static_cast<uint8_t>(g_governorResponseCodes[score * 2]);
  int32_t magnitude = g_governorResponseCodes[score * 2 + 1];
  g_governorResponseCode = kGovernorResponseNone;
  g_governorBodyText[0] = '\0';
  uint32_t governorClass = GovernorClassOf(governor.topicKind, governor.topicFlag);
  switch (mood) {
    case kGovernorMoodArrest:
      // Mended: the standing saturates rather than wrapping to +125.
      if (governor.topicKind == kGovernorKindPirate || town->nation == kPirateNation)
        town->governorStanding = AddSaturatedSignedByte(town->governorStanding, -3);
      else
        g_governorResponseCode = kGovernorResponseArrest;
      break;
    case kGovernorMoodDispleased:
    case kGovernorMoodPleased:
      // Mended: a hostile governor at -126 that loses 5 stays hostile.
      governor.attitude = static_cast<uint8_t>(AddSaturatedSignedByte(static_cast<int8_t>(governor.attitude), magnitude));
      break;
    case kGovernorMoodFavour:
      g_governorResponseCode = Favour(g_governorRollOutcomes5, OriginalRand() % 9, magnitude, 9, governorClass);
      break;
    case kGovernorMoodGreatFavour:
      g_governorResponseCode = Favour(g_governorRollOutcomes6, OriginalRand() % 9, magnitude, 19, governorClass);
      break;
    default:
      break;
  }
  g_governorResponseCode = DowngradeHeldFavour(g_governorResponseCode, town->nation);
  PlayAnswer(found, score, mood);
  return {score, mood, g_governorResponseCode};
}

GovernorRollResult RollOriginalGovernorResponse(int8_t quality, int32_t extra, int32_t offset) {
  GovernorRollResult result = RollOriginalGovernorAnswer(quality, extra, offset);
  g_governorDocumentKind = static_cast<uint8_t>(g_governorResponseCode);
  ApplyOriginalGovernorDialogueResponse();
  g_governorDialogueState = kGovernorAudienceAnswered;
  return result;
}

namespace {

void SetCaptions(OriginalUiRoot* root, const char* const (&captions)[5]) {
  for (int32_t id = 1; id <= 5; ++id) SetOriginalControlTextById(root, id, captions[id - 1], 0);
}

// The pressed control's id among 1 to last, or 0.
int32_t PressedChoice(const OriginalControlEvent* event, int32_t last) {
  if (event->control == nullptr) return 0;
  int32_t id = event->control->id;
  return id >= 1 && id <= last ? id : 0;
}

uint32_t CurrentKindColumn() {
  const OriginalGovernorYearRecord* governor = CurrentOriginalGovernorRecord();
  return KindColumn(governor != nullptr ? governor->topicKind : 0);
}

uint32_t FleetCannons() {
  uint32_t cannons = static_cast<uint32_t>(og_alias_g_fleetCannonCount);
  ForEachPlayerFleetShip([&](OriginalShip* ship) { cannons += ship->cannonCount; });
  return cannons;
}

bool FleetHasSeveralShips() {
  OriginalShip* flagship = OriginalPrimaryShip();
  return flagship != nullptr && OriginalFleetMemberCount(flagship) > 1;
}

}  // namespace

void HandleOriginalGovernorMannerChoice(OriginalControlEvent* event) {
  static const char* const kCaptions[5] = {"Aggressive", "Swaggering", "Polite", "Friendly", "Groveling"};
  if (event->code == kUiEventActivated) {
    SetCaptions(event->root, kCaptions);
  } else if (event->code == kUiEventPressed) {
    int32_t manner = PressedChoice(event, 5);
    if (manner == 0) return;
    RollOriginalGovernorResponse(
        g_mannerChoiceQualityTable[static_cast<uint32_t>(manner) * kGovernorKindCount + CurrentKindColumn()], 0, 0);
    CloseOriginalControlRoot(event->root);
  } else if (event->code == kUiEventCloseBox) {
    CloseOriginalControlRoot(event->root);
  }
}

void HandleOriginalGovernorTopicChoice(OriginalControlEvent* event) {
  static const char* const kCaptions[5] = {"Life", "Town", "Family", "Ships", "Nation"};
  if (event->code == kUiEventActivated) {
    SetCaptions(event->root, kCaptions);
  } else if (event->code == kUiEventPressed) {
    int32_t topic = PressedChoice(event, 5);
    if (topic == 0) return;
    uint32_t kind = CurrentKindColumn();
    int32_t force = g_topicCannonTierScoreTable[GovernorCannonTier(FleetCannons()) * kGovernorKindCount + kind];
    RollOriginalGovernorResponse(g_topicChoiceQualityTable[static_cast<uint32_t>(topic) * kGovernorKindCount + kind],
                                 force, 0);
    CloseOriginalControlRoot(event->root);
  } else if (event->code == kUiEventCloseBox) {
    CloseOriginalControlRoot(event->root);
  }
}

void HandleOriginalGovernorTalkWindow2(OriginalControlEvent* event) {
  // The gift windows by the gift choice 1-4 and the place each opens at.
  OriginalUiRoot* const gifts[4] = {g_governorShipOfferRoot, g_governorShareOfferRoot, g_governorCargoOfferRoot,
                                    g_governorGunsOfferRoot};
  static const int kPlacements[4] = {kPlaceCentred, kPlaceLayout, kPlaceCentred, kPlaceCentred};
  if (event->code == kUiEventActivated) {
    static const char* const kCaptions[5] = {"A Ship", "Booty", "Goods", "Cannons", ""};
    SetCaptions(event->root, kCaptions);
    // A single ship cannot be given away: its choice shows no caption.
    if (!FleetHasSeveralShips()) SetOriginalControlTextById(event->root, 1, "", 0);
  } else if (event->code == kUiEventPressed) {
    int32_t gift = PressedChoice(event, 4);
    if (gift == 0 || (gift == 1 && !FleetHasSeveralShips())) return;
    for (int32_t i = 0; i < 4; ++i)
      if (i != gift - 1) CloseOriginalControlRoot(gifts[i]);
    ActivateOriginalControlRoot(gifts[gift - 1], kPlacements[gift - 1]);
  } else if (event->code == kUiEventCloseBox) {
    CloseOriginalControlRoot(event->root);
  }
}
