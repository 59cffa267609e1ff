// The governor window's presses: the four actions, accepting or declining
// the papers offered (the mission's stamp, the pardon, the letter of marque,
// the arms sale) and the farewell.
#include <cstring>
#include <iterator>

#include "entity/entity.h"
#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/ui_root_window.h"
#include "hires/movie_binding.h"
#include "runtime/arena.h"
#include "runtime/format.h"
#include "runtime/image_vars.h"
#include "screens/port/image_vars.h"
#include "ships/port_site.h"
#include "screens/sea/image_vars.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"
#include "world/town_records.h"

namespace {

constexpr int32_t kAllMarkedControls[] = {18, 402, 401, 400, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 200};
constexpr int32_t kDeclineMarkedControls[] = {18, 402, 401, 400};
constexpr uint8_t kMarqueStanding = 5, kEnemyStanding = 1;
constexpr uint32_t kFarewellSpeechBytes = 64;

const char* const kNationWords[kGovernorNationRows] = {"ENGLISH", "FRENCH", "SPANISH", "DUTCH", "DANISH"};
const char kNationLetters[kGovernorNationRows] = {'e', 'f', 's', 'n', 'd'};
// Kept: the English soldiers greet from "ENGSOLDIER" but say farewell from
// "ENGLISHSOLDIER".
const char* const kSoldierGreetingFolders[kGovernorNationRows] = {"ENGSOLDIER", "FRENCHSOLDIER", "SPANISHSOLDIER",
                                                                  "DUTCHSOLDIER", "DANISHSOLDIER"};

// The windows an action closes before it opens its own: every choice and
// offer window but the document's.
void CloseActionWindows(const OriginalUiRoot* keep) {
  OriginalUiRoot* const windows[] = {g_governorMannerRoot,    g_governorTopicRoot,      g_governorGunsBribeRoot,
                                     g_governorTalkRoot,      g_governorShipOfferRoot,  g_governorShareOfferRoot,
                                     g_governorCargoOfferRoot, g_governorGunsOfferRoot};
  for (OriginalUiRoot* root : windows)
    if (root != keep) CloseOriginalControlRoot(root);
}

void OpenAction(int32_t id) {
  OriginalUiRoot* const opened[] = {g_governorMannerRoot, g_governorTopicRoot, g_governorGunsBribeRoot,
                                    g_governorTalkRoot};
  OriginalUiRoot* root = opened[id - kGovernorTalk];
  CloseActionWindows(root);
  ActivateOriginalControlRoot(root, kPlaceLayout);
}

void HideDocumentButtons() {
  HideOriginalControl(GovernorControl(kGovernorAcceptControl));
  HideOriginalControl(GovernorControl(kGovernorDeclineControl));
}

uint8_t GovernorNation() {
  const OriginalGovernorYearRecord* governor = CurrentOriginalGovernorRecord();
  return governor != nullptr ? governor->nation : 0;
}

uint8_t TownGovernorNation(uint32_t town) {
  int32_t slot = OriginalTownYearSlot(town, g_currentDate.year);
  return slot < 0 ? 0xff : g_governorRecords[slot].nation;
}

void SetMarqueStandings(uint8_t nation, uint8_t enemy) {
  for (g_governorScanIndex = 0; g_governorScanIndex < static_cast<int32_t>(kMarqueTowns); ++g_governorScanIndex) {
    OriginalTownRecord& town = g_townRecords[g_governorScanIndex];
    if (TownGovernorNation(static_cast<uint32_t>(g_governorScanIndex)) != nation) continue;
    town.governorStanding = kMarqueStanding;
    town.standingAdjustment = 0;
  }
  for (g_governorScanIndex = 0; g_governorScanIndex < static_cast<int32_t>(kMarqueTowns); ++g_governorScanIndex)
    if (TownGovernorNation(static_cast<uint32_t>(g_governorScanIndex)) == enemy)
      g_townRecords[g_governorScanIndex].governorStanding = kEnemyStanding;
  // The ships' standing is their recognised tier; its adjustment the
  // relation that follows their home town's.
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0, count = og_alias_g_activeShipCount; ship != nullptr && i < count; ++i) {
    if (ship->header.allegiance == nation) {
      ship->townStandingAlt = kMarqueStanding;
      ship->relationBytes[0] = 0;
    } else if (ship->header.allegiance == enemy) {
      ship->townStandingAlt = kEnemyStanding;
    }
    ship = static_cast<OriginalShip*>(ship->header.classNext);
  }
}

void GrantMarque() {
  uint8_t nation = GovernorNation(), enemy = g_governorMarqueTargetNation;
  og_alias_g_marqueGrantedNationMask |= static_cast<uint8_t>(1u << (nation & 7));
  SetMarqueStandings(nation, enemy);
  auto* letter = static_cast<OriginalGovernorLetterRecord*>(OriginalMalloc(sizeof(OriginalGovernorLetterRecord)));
  if (letter != nullptr) {
    memset(letter, 0, sizeof *letter);
    const OriginalTownRecord* town = CurrentOriginalGovernorTown();
    letter->values[kLetterIssuingNation] = town != nullptr ? town->nation : nation;
    letter->values[kLetterEnemyNation] = enemy;
    letter->values[kLetterTown] = static_cast<uint8_t>(og_alias_g_currentTownIndex);
    letter->values[kLetterSpare] = 0;
    g_prizeSettlementGate = 0;
    InsertOriginalRecordIntoGlobalList(letter);
  }
  memset(g_prizeSessionQuantities, 0, sizeof g_prizeSessionQuantities);
  SnapshotOriginalFleetQuantityTotalsByNation();
  ClearOriginalFleetPrizeShipFlag();
}

void SellArms() {
  if (CountOriginalFleetPesos() < kArmsSalePrice) return;
  TakeOriginalFleetPesos(kArmsSalePrice);
  og_alias_g_fleetMusketCount += static_cast<int32_t>(kArmsSaleMuskets);
}

void StampMission() {
  og_alias_g_missionGrantedDate = static_cast<uint16_t>(g_currentDate.year);
  og_alias_g_missionGrantedMonth = g_currentDate.month;
  og_alias_g_missionGrantedWeekday = g_currentDate.weekday;
  og_alias_g_missionGrantedTime = og_pack_g_gameClockDay;
}

void Accept() {
  CloseOriginalControlRoot(g_governorScrollRoot);
  MarkFrontPortSidebarControls(kAllMarkedControls, std::size(kAllMarkedControls), false);
  switch (g_governorDocumentKind) {
    case kGovernorResponseMission: StampMission(); break;
    case kGovernorResponsePardon:
      og_alias_g_pardonedNationMask |= static_cast<uint8_t>(1u << (GovernorNation() & 7));
      break;
    case kGovernorResponseMarque: GrantMarque(); break;
    case kGovernorResponseArmsSale: SellArms(); break;
    default: break;
  }
  HideDocumentButtons();
  memset(g_governorBodyText, 0, kGovernorBodyTextBytes);
  if (g_governorResponseCode != kGovernorResponseMission) SetOriginalGovernorDialogueText(kGovernorParchmentText);
}

void Decline() {
  MarkFrontPortSidebarControls(kDeclineMarkedControls, std::size(kDeclineMarkedControls), false);
  if (g_governorDocumentKind == kGovernorResponseMission)
    ReleaseOriginalPortSiteLinkedEntities(&og_alias_g_missionEntity);
  CloseOriginalControlRoot(g_governorScrollRoot);
  ChangeGovernorAttitude(CurrentOriginalGovernor(), -1);
  HideDocumentButtons();
  g_governorBodyText[0] = '\0';
  SetOriginalGovernorDialogueText(kGovernorDisappointedText);
}

void Farewell() {
  MarkFrontPortSidebarControls(kAllMarkedControls, std::size(kAllMarkedControls), false);
  CloseOriginalControlRoot(g_governorScrollRoot);
  UpdateOriginalPortSiteClaimMarkers(&og_alias_g_missionEntity);
  CloseActionWindows(nullptr);
  HideDocumentButtons();
  for (int32_t id : {kGovernorTalk, kGovernorThreaten, kGovernorBribe, kGovernorGift, kGovernorFarewell})
    GovernorCaption(id, " ");
  static const OriginalGovernorYearRecord kNone{};
  const OriginalGovernorYearRecord* found = CurrentOriginalGovernorRecord();
  const OriginalGovernorYearRecord& governor = found != nullptr ? *found : kNone;
  uint32_t farewell = GovernorFarewellIndex(governor);
  PlayGovernorMovie("fre2.smk");
  char path[kFarewellSpeechBytes];
  if (const char* speech = GovernorFarewellSpeech(governor, farewell, path, sizeof path))
    CopyOriginalGovernorAuxiliaryText(speech);
  g_governorDialogueState = kGovernorAudienceEnded;
}

}  // namespace

OriginalControlNode* GovernorControl(int32_t id) { return FindOriginalRootControl(g_frontPortGovernorRoot, id); }

void GovernorCaption(int32_t id, const char* text) { SetOriginalControlTextById(g_frontPortGovernorRoot, id, text, 0); }

bool MissionToThisTown() {
  return og_alias_g_missionEntity.active != 0 && og_alias_g_missionEntity.town == og_alias_g_currentTownIndex;
}

void ChangeGovernorAttitude(OriginalGovernorYearRecord* governor, int32_t change) {
  if (governor == nullptr) return;
  governor->attitude = static_cast<uint8_t>(AddSaturatedSignedByte(static_cast<int8_t>(governor->attitude), change));
}

void PlayGovernorMovie(const char* suffix) {
  int variant = SelectOriginalGovernorDialogueVariant();
  g_governorDialogueVariant = static_cast<uint8_t>(variant);
  const char* number = g_govGreetingVariantText[variant];
  OriginalSnprintf(g_governorMoviePathBuffer, sizeof g_governorMoviePathBuffer, "video/G%s/g%s%s", number, number,
                   suffix);
  MoviesRequestOriginalGovernorMovie(g_governorMoviePathBuffer);
}

const char* GovernorNationWord(uint8_t nation) { return nation < kGovernorNationRows ? kNationWords[nation] : ""; }
char GovernorNationLetter(uint8_t nation) { return nation < kGovernorNationRows ? kNationLetters[nation] : '?'; }
const char* GovernorSoldierGreetingFolder(uint8_t nation) {
  return nation < kGovernorNationRows ? kSoldierGreetingFolders[nation] : "";
}

uint32_t GovernorFarewellIndex(const OriginalGovernorYearRecord& governor) {
  uint32_t f = GovernorAttitudeBand(static_cast<int8_t>(governor.attitude));
  if (og_alias_g_missionEntity.active != 0 && f == 0 && MissionToThisTown()) f = 1;
  uint32_t step = f < 2 ? 0 : f == 2 ? 1 : 2;
  if (governor.topicKind == kGovernorKindSoldier) return 5 + step;
  if (governor.topicFlag == 1) return 8 + step;
  if (governor.topicKind == kGovernorKindPirate) return 11 + step;
  return f;
}

const char* GovernorFarewellSpeech(const OriginalGovernorYearRecord& governor, uint32_t farewell, char* path,
                                   size_t size) {
  uint8_t nation = governor.nation;
  if (farewell < 5) {
    if (nation >= kGovernorNationRows) return nullptr;
    OriginalSnprintf(path, size, "Audio\\Speech\\%sGOVERNOR\\%cgovgb%u.wav", kNationWords[nation],
                     kNationLetters[nation], farewell + 1);
  } else if (farewell < 8) {
    if (nation >= kGovernorNationRows) return nullptr;
    OriginalSnprintf(path, size, "Audio\\Speech\\%sSOLDIER\\%csolgb%u.wav", kNationWords[nation],
                     kNationLetters[nation], farewell - 4);
  } else if (farewell < 11) {
    OriginalSnprintf(path, size, "Audio\\Speech\\Leaders\\lgb%u.wav", farewell - 7);
  } else if (farewell == 12 && (governor.traitFlags & 1) != 0) {
    OriginalSnprintf(path, size, "Audio\\Speech\\Pirate\\pirgb21.wav");
  } else {
    OriginalSnprintf(path, size, "Audio\\Speech\\Pirate\\pirgb%u.wav", farewell - 10);
  }
  return path;
}

void PressOriginalGovernorControl(int32_t id) {
  if (g_governorDialogueState == kGovernorAudienceOpen && id >= kGovernorTalk && id <= kGovernorGift) OpenAction(id);
  if (id == kGovernorAcceptControl) Accept();
  if (id == kGovernorDeclineControl) Decline();
  bool talking = g_governorDialogueState == kGovernorAudienceOpen || g_governorDialogueState == kGovernorAudienceAnswered;
  if ((id == kGovernorFarewell && talking) || id == kGovernorAcceptControl || id == kGovernorDeclineControl)
    Farewell();
}
