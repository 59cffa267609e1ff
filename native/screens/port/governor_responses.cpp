// What the governor's answer carries out: texts, favours, papers offered
// or handed over, and the arrest.
#include <cstring>

#include "entity/entity.h"
#include "gfx/control.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/image_vars.h"
#include "runtime/random.h"
#include "save/letter_history.h"
#include "screens/port/governor_responses.h"
#include "screens/port/image_vars.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/view.h"
#include "world/buried_treasure.h"
#include "world/governor_text.h"
#include "world/image_vars.h"
#include "world/missions.h"
#include "world/town_records.h"

const char* g_officeTownTitleSuffix = "'";

namespace {

constexpr const char* kPromiseText = "The governor promises to help better your reputation with the townsfolk here.";
constexpr int32_t kTrialFadeSteps = 90;
constexpr int32_t kTrialReasonArrest = 1;
// Towns a letter of introduction reaches.
constexpr uint32_t kIntroductionTowns = 79;
constexpr uint8_t kTraitTreasureGiven = 0x4;
constexpr uint8_t kTraitNoIntroduction = 0x8;
constexpr uint32_t kTipCommodities = 13;  // never the last, Luxuries
constexpr float kTradeTermsFavour = 25.0f;
constexpr int32_t kTroopsGiven = 12;

// The composed dialogue text of one answer.
char answerText[kScrollDocumentTextBytes];

int8_t NationOf(const OriginalGovernorYearRecord* governor) {
  return governor != nullptr ? static_cast<int8_t>(governor->nation) : 0;
}

// Mended: a nation outside 0-7 has no adjective rather than reading past
// the names.
const char* NationAdjective(int8_t nation) {
  return nation >= 0 && nation < 8 ? g_governorNationNames[nation] : "";
}

const char* Reply(int8_t code) { return OriginalGovernorReplyText(static_cast<uint32_t>(code)); }

// Every raise of a standing here stops at 5.
void RaiseStanding(OriginalTownRecord* town, int32_t by) {
  if (town == nullptr || town->governorStanding >= kGovernorStandingMax) return;
  int32_t raised = town->governorStanding + by;
  town->governorStanding = static_cast<int8_t>(raised < kGovernorStandingMax ? raised : kGovernorStandingMax);
}

void OfferPaper() {
  ShowOriginalControl(FindOriginalRootControl(g_frontPortGovernorRoot, kGovernorAcceptControl));
  ShowOriginalControl(FindOriginalRootControl(g_frontPortGovernorRoot, kGovernorDeclineControl));
}

void OpenDocument() { ActivateOriginalControlRoot(g_governorScrollRoot, kPlaceLayout); }

// Kept: the text is shown before the code changes, so a mission's promise
// ends in the mission's two line feeds.
void GivePromise(OriginalTownRecord* town) {
  SetOriginalGovernorDialogueText(kPromiseText);
  RaiseStanding(town, 1);
  g_governorResponseCode = kGovernorResponsePromise;
  g_governorDocumentKind = static_cast<uint8_t>(kGovernorResponsePromise);
}

// Shows a reply followed by two more pieces.
void ShowReplyWith(int8_t code, const char* more, const char* last) {
  answerText[0] = '\0';
  AppendGovernorText(answerText, sizeof answerText, Reply(code));
  AppendGovernorText(answerText, sizeof answerText, more);
  AppendGovernorText(answerText, sizeof answerText, last);
  SetOriginalGovernorDialogueText(answerText);
}

void Arrest() {
  g_trialArrivalReason = kTrialReasonArrest;
  // A trial view nobody registered is refused with the shell's log line;
  // the port then stays in view rather than fading to black for good.
  if (!SetOriginalPendingView(kViewTrial)) return;
  FillOriginalPaletteRange(g_targetPalette, 0, 255, 0);
  StartOriginalPaletteTransition(kTrialFadeSteps);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFadedOut, __ATOMIC_ACQ_REL);
}

bool AnyPeopledTown() {
  for (uint32_t t = 0; t < kIntroductionTowns; ++t)
    if (g_townRecords[t].population != 0) return true;
  return false;
}

uint32_t DrawPeopledTown() {
  uint32_t t = 0;
  do t = static_cast<uint32_t>(OriginalRand() % static_cast<int32_t>(kIntroductionTowns));
  while (g_townRecords[t].population == 0);
  return t;
}

OriginalGovernorYearRecord* GovernorOf(uint32_t town) {
  int32_t slot = OriginalTownYearSlot(town, g_currentDate.year);
  return slot < 0 ? nullptr : &g_governorRecords[slot];
}

void Introduction(OriginalGovernorYearRecord* governor, OriginalTownRecord* town, uint32_t here) {
  if (governor != nullptr && (governor->traitFlags & kTraitNoIntroduction) != 0) return GivePromise(town);
  int32_t variant = OriginalRand() % 3;
  // Mended: the draw of a town with people would never end without one;
  // the governor promises instead.
  if (variant != 1 && !AnyPeopledTown()) return GivePromise(town);
  g_governorDocumentKind = 31;
  g_governorResponseVariant = static_cast<uint8_t>(variant);
  answerText[0] = '\0';
  AppendGovernorText(answerText, sizeof answerText, Reply(kGovernorResponseIntroduction));
  int8_t nation = NationOf(governor);
  uint32_t t = here;
  if (variant == 0) {
    AppendGovernorText(answerText, sizeof answerText, "the governor of ");
    g_governorDocumentKind = kGovernorDocumentGovernors;
  } else if (variant == 1) {
    AppendGovernorText(answerText, sizeof answerText, NationAdjective(nation));
    AppendGovernorText(answerText, sizeof answerText, " ports.");
    g_governorDocumentKind = kGovernorDocumentNationPorts;
    for (uint32_t other = 0; other < kIntroductionTowns; ++other) {
      const OriginalGovernorYearRecord* g = GovernorOf(other);
      if (g != nullptr && static_cast<int8_t>(g->nation) == nation) RaiseStanding(&g_townRecords[other], 2);
    }
  } else {
    AppendGovernorText(answerText, sizeof answerText, "the people of ");
  }
  if (variant != 1) {
    t = DrawPeopledTown();
    if (variant == 0) {
      OriginalGovernorYearRecord* friendly = GovernorOf(t);
      if (friendly != nullptr)
        friendly->attitude = static_cast<uint8_t>(AddSaturatedSignedByte(static_cast<int8_t>(friendly->attitude), 5));
    } else {
      RaiseStanding(&g_townRecords[t], 3);
    }
    AppendGovernorText(answerText, sizeof answerText, g_townNames[t]);
    g_governorDocumentKind = static_cast<uint8_t>(g_governorDocumentKind + 20);
  }
  AppendGovernorText(answerText, sizeof answerText, g_separatorText);
  SetOriginalGovernorDialogueText(answerText);
  OpenDocument();
  uint8_t townNation = t < kTownCount ? g_townRecords[t].nation : 0;
  AppendOriginalLetterHistory(static_cast<uint8_t>(t), townNation, kGovernorResponseIntroduction,
                              static_cast<uint8_t>(variant));
}

void Mission(OriginalTownRecord* town, uint32_t here) {
  PruneOriginalGovernorMissionSlots(&og_alias_g_missionEntity, here);
  if (og_alias_g_missionEntity.active == 0) return GivePromise(town);
  const char* description = EntityFromLink<const char>(og_alias_g_missionEntity.briefText);
  SetOriginalGovernorDialogueText(description != nullptr ? description : "");
  OfferPaper();
}

void Treasure(OriginalGovernorYearRecord* governor, OriginalTownRecord* town) {
  bool given = governor != nullptr && (governor->traitFlags & kTraitTreasureGiven) != 0;
  if (given || og_alias_g_buriedTreasureCount >= static_cast<uint32_t>(OriginalRand() & 0xf)) return GivePromise(town);
  SetOriginalGovernorDialogueText(Reply(kGovernorResponseTreasure));
  CreateOriginalBuriedTreasureRecord();
  OpenDocument();
  if (governor != nullptr) governor->traitFlags |= kTraitTreasureGiven;
}

void TradeTip() {
  SetOriginalGovernorDialogueText(Reply(kGovernorResponseTradeTip));
  AppendGovernorText(g_governorBodyText, kGovernorBodyTextBytes,
                     g_commodityNames[OriginalRand() % static_cast<int32_t>(kTipCommodities)]);
  AppendGovernorText(g_governorBodyText, kGovernorBodyTextBytes, " here.");
  SetOriginalGovernorDialogueText(g_governorBodyText);
}

void Office(uint32_t here) {
  uint32_t office = static_cast<uint32_t>(OriginalRand() % static_cast<int32_t>(kGovernorTitleCount));
  g_governorResponseVariant = static_cast<uint8_t>(office);
  int32_t pesos = g_governorPrizeTable[office * 2];
  int32_t fame = g_governorPrizeTable[office * 2 + 1];
  char number[16];
  OriginalSnprintf(number, sizeof number, "%d", pesos);
  char* body = g_governorBodyText;
  body[0] = '\0';
  AppendGovernorText(body, kGovernorBodyTextBytes, "The governor gives you the office of ");
  AppendGovernorText(body, kGovernorBodyTextBytes, OriginalGovernorTitleText(office));
  if (office == 3) {
    AppendGovernorText(body, kGovernorBodyTextBytes, g_townNames[here]);
    AppendGovernorText(body, kGovernorBodyTextBytes, g_officeTownTitleSuffix);
  }
  AppendGovernorText(body, kGovernorBodyTextBytes, Reply(kGovernorResponseOffice));
  AppendGovernorText(body, kGovernorBodyTextBytes, number);
  AppendGovernorText(body, kGovernorBodyTextBytes, " and the job itself carries a certain status.");
  SetOriginalGovernorDialogueText(body);
  OpenDocument();
  og_alias_g_playerScoreTotal += static_cast<uint32_t>(fame);
  og_alias_g_dockGoldAmount += pesos;
  auto slot = static_cast<int32_t>(office);
  memcpy(g_townGovernorGiftChoices + here * sizeof slot, &slot, sizeof slot);
}

void TitleDeed(OriginalTownRecord* town) {
  if (town->titleDeedsGranted == 0) {
    SetOriginalGovernorDialogueText(Reply(kGovernorResponseTitleDeed));
    town->titleDeedsGranted = 1;
    OpenDocument();
  } else {
    SetOriginalGovernorDialogueText(kPromiseText);
    g_governorResponseCode = kGovernorResponsePromise;
    g_governorDocumentKind = static_cast<uint8_t>(kGovernorResponsePromise);
  }
  RaiseStanding(town, 1);
}

void Freedom(OriginalTownRecord* town, uint32_t here) {
  SetOriginalGovernorDialogueText(Reply(kGovernorResponseFreedom));
  town->governorStanding = kGovernorStandingMax;
  OpenDocument();
  AppendOriginalLetterHistory(static_cast<uint8_t>(here), town->nation, kGovernorResponseFreedom,
                              g_governorResponseVariant);
}

// The answers that need the current town.
void ApplyInTown(int8_t code, OriginalGovernorYearRecord* governor, OriginalTownRecord* town, uint32_t here) {
  switch (code) {
    case kGovernorResponseReply:
      SetOriginalGovernorDialogueText(Reply(kGovernorResponseReply));
      break;
    case kGovernorResponseIntroduction:
      Introduction(governor, town, here);
      break;
    case kGovernorResponseMission:
      Mission(town, here);
      break;
    case kGovernorResponsePardon:
      ShowReplyWith(kGovernorResponsePardon, NationAdjective(NationOf(governor)), " ports.");
      OfferPaper();
      OpenDocument();
      break;
    case kGovernorResponseMarque:
    case kGovernorResponseArmsSale:
      if (code == kGovernorResponseMarque && og_alias_g_marqueGrantedNationMask != 0) return GivePromise(town);
      SetOriginalGovernorDialogueText(Reply(code));
      OfferPaper();
      OpenDocument();
      break;
    case kGovernorResponseTreasure:
      Treasure(governor, town);
      break;
    case kGovernorResponseTradeTip:
      TradeTip();
      break;
    case kGovernorResponseTradeTerms:
      SetOriginalGovernorDialogueText(Reply(kGovernorResponseTradeTerms));
      town->governorFavour = kTradeTermsFavour;
      OpenDocument();
      break;
    case kGovernorResponseOffice:
      Office(here);
      break;
    case kGovernorResponseTroops:
      SetOriginalGovernorDialogueText(Reply(kGovernorResponseTroops));
      og_alias_g_dockAvailableMarines += kTroopsGiven;
      og_alias_g_fleetPistolCount += kTroopsGiven;
      OpenDocument();
      break;
    case kGovernorResponseTitleDeed:
      TitleDeed(town);
      break;
    case kGovernorResponseFreedom:
      Freedom(town, here);
      break;
    default:
      break;
  }
}

}  // namespace

OriginalGovernorYearRecord* CurrentOriginalGovernor() {
  return const_cast<OriginalGovernorYearRecord*>(CurrentOriginalGovernorRecord());
}

OriginalTownRecord* CurrentOriginalGovernorTown() {
  int16_t town = og_alias_g_currentTownIndex;
  return town >= 0 ? FindOriginalTownRecord(static_cast<uint32_t>(town)) : nullptr;
}

int8_t AddSaturatedSignedByte(int8_t value, int32_t change) {
  int32_t sum = value + change;
  if (sum < -128) return -128;
  if (sum > 127) return 127;
  return static_cast<int8_t>(sum);
}

void ApplyOriginalGovernorDialogueResponse() {
  int8_t code = g_governorResponseCode;
  if (code == kGovernorResponseArrest) return Arrest();
  OriginalTownRecord* town = CurrentOriginalGovernorTown();
  // Without a current town there is no governor to carry anything out.
  if (town == nullptr) return;
  ApplyInTown(code, CurrentOriginalGovernor(), town, static_cast<uint32_t>(og_alias_g_currentTownIndex));
}
