// The trial's decision and its outcomes: the pardon, the death sentence,
// the governor's last-moment clemency, the hanging and the acquittal.
#include <algorithm>
#include <cstring>

#include "audio/audio_streams.h"
#include "frontend/image_vars.h"
#include "frontend/startup_menu.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "screens/aftermath/endgame_view.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/trial_view.h"
#include "screens/port/front_port_view.h"
#include "screens/port/governor_dialogue.h"
#include "screens/port/governor_responses.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/view.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kInfamyPerTier = 5000;
constexpr uint32_t kBribeDraws = 5;
constexpr uint32_t kBribeDrawSides = 200;
constexpr uint32_t kNationBits = 8;
constexpr int32_t kClemencyFloor = 5;
constexpr int32_t kProtectorateFirst = 1649, kProtectorateLast = 1660;

const char* const kDecisionText =
    "The day of your trial arrives.  The Judge listens carefully to the evidence against you, and delivers his "
    "verdict.";
const char* const kProtectorPardonText =
    "Although you have committed great sins we respect the pardon you hold, issued on the authority of the Lord "
    "Protector and by the grace of God, and pardon you for your past crimes.";
const char* const kMonarchPardonText =
    "Although you have been a traitor, a robber and pirate it is our duty to respect the letter you hold, issued on "
    "the authority of our illustrious monarch, and pardon you for your past sins.  This has been a dreadful warning "
    "to you, and I hope that henceforward you will leave your life of crime and become an honest fellow.";
const char* const kInterventionText =
    "At the very last moment, the Governor of the town grants you a reprieve, followed by a free-pardon!";
const char* const kHangingText =
    "Like so many of the pirate brotherhood, you have ended your days dancing the hempen jig.";
constexpr const char* kHangedSuffix =
    "You are adjudged and sentenced to be taken from this place to a place of execution and there within the flood "
    "marks to be hanged by the neck until you are dead.  After this you shall be taken down and your body hung in "
    "chains as a warning to others.";
const char* const kGuiltyTexts[] = {
    "You have been found guilty of attempting to obtain undue favor with a governor by improper means.  Due to this "
    "and reported crimes on the seas you are adjudged and sentenced to be taken from this place to a place of "
    "execution and there within the flood marks to be hanged by the neck until you are dead.  After this you shall "
    "be taken down and your body hung in chains as a warning to others.",
    "You have been found guilty of common piracy, for your unprovoked attack on a fleet of honest seamen.  ",
    "You, sir, are a disgrace to our glorious nation.  Your cowardly attacks on fellow subjects have been your "
    "undoing.  You have betrayed your letter of Marque, given in good faith and thus shall die a traitor's death.  "
    "Your body will be hung in chains as a warning to others.",
    "You have been found guilty of being a traitor, a robber, a pirate and a common enemy of mankind.  ",
};
const char* const kAcquittalTexts[] = {
    "It is a grave misfortune to all concerned that this captain's innocent remarks to the Governor were "
    "misunderstood.  You are free and innocent of all charges.",
    "I believe that this gallant seaman has been falsely slandered by rogues.  There is not the slightest evidence "
    "that he has ever been a pirate.",
    "This most noble Privateer has been the victim of foul rumors, no doubt a ruse by our diabolical enemies.  You "
    "are clearly innocent of all charges.  Go forth and continue your good service, captain.",
    "I believe that this gallant seaman has been falsely slandered by rogues.  There is not the slightest evidence "
    "that he has ever been a pirate.",
};

// The text of reasons 1 to 4 (with the sentence's common end where the text
// leaves it off) into the buffer; any other reason leaves it as it was.
void ComposeByReason(char* buffer, const char* const (&texts)[4], bool withSentence) {
  int32_t reason = g_trialArrivalReason;
  if (reason < 1 || reason > 4) return;
  const char* text = texts[reason - 1];
  bool common = withSentence && (reason == 2 || reason == 4);
  OriginalSnprintf(buffer, kTrialSpeechBytes, "%s%s", text, common ? kHangedSuffix : "");
}

void LeaveForRetirementOptions() {
  g_endgameOutcomeCode = kTrialRetirementOutcome;
  RequestOriginalView(InitializeOriginalEndgameView);
  StartOriginalPaletteTransition(kPaletteTransitionDivisor);
}

void GoOn(OriginalControlEvent* event, OriginalUiRoot* next) {
  CloseOriginalControlRoot(event->root);
  OpenOriginalTrialWindow(next);
}

// Nations 0 to 7 have a pardon bit; any other nation none.
uint8_t PardonBit(const OriginalGovernorYearRecord* governor) {
  if (governor == nullptr) return 0;
  auto nation = static_cast<int8_t>(governor->nation);
  return nation >= 0 && static_cast<uint32_t>(nation) < kNationBits ? static_cast<uint8_t>(1u << nation) : 0;
}

int32_t ConvictionChance() {
  auto tier = static_cast<int32_t>(OriginalTrialInfamyTier(og_alias_g_visitScore));
  const OriginalTownRecord* town = CurrentOriginalGovernorTown();
  int32_t standing = town == nullptr ? 0 : std::clamp<int32_t>(town->governorStanding, 0, kTrialStandings - 1);
  return g_trialConvictionChanceTable[tier * static_cast<int32_t>(kTrialStandings) + standing];
}

// Mended: a kind outside 0 to 8 (or no governor) has no column; it counts
// as no clemency at all.
int32_t ClemencyChance() {
  const OriginalGovernorYearRecord* governor = CurrentOriginalGovernorRecord();
  if (governor == nullptr || governor->topicKind >= kClemencyKinds) return kClemencyFloor;
  int32_t attitude = std::clamp<int32_t>(static_cast<int8_t>(governor->attitude), 0, kClemencyAttitudes - 1);
  return g_clemencyChanceTable[attitude * static_cast<int32_t>(kClemencyKinds) + governor->topicKind] +
         kClemencyFloor;
}

}  // namespace

int8_t g_trialConvictionChanceTable[kTrialInfamyTiers * kTrialStandings] = {
    100, 50,  40, 30, 30, 30,  //
    100, 60,  50, 40, 30, 30,  //
    100, 70,  60, 50, 40, 30,  //
    100, 80,  70, 60, 50, 40,  //
    100, 90,  80, 70, 60, 50,  //
    100, 100, 90, 80, 70, 60,
};

// 10 x (attitude - a threshold by kind), within 0 to 100.
int8_t g_clemencyChanceTable[kClemencyAttitudes * kClemencyKinds] = {
0, 0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0, 10,  //
    0, 0, 0, 0, 0, 0, 0, 0, 20,  //
    10, 0, 0, 0, 0, 0, 0, 0, 30,  //
    20, 0, 0, 0, 0, 0, 0, 0, 40,  //
    30, 0, 0, 0, 0, 10, 0, 0, 50,  //
    40, 10, 0, 0, 10, 20, 0, 10, 60,  //
    50, 20, 0, 0, 20, 30, 0, 20, 70,  //
    60, 30, 0, 0, 30, 40, 0, 30, 80,  //
    70, 40, 10, 0, 40, 50, 10, 40, 90,  //
    80, 50, 20, 0, 50, 60, 20, 50, 100,  //
    90, 60, 30, 10, 60, 70, 30, 60, 100,  //
    100, 70, 40, 20, 70, 80, 40, 70, 100,  //
    100, 80, 50, 30, 80, 90, 50, 80, 100,  //
    100, 90, 60, 40, 90, 100, 60, 90, 100,  //
    100, 100, 70, 50, 100, 100, 70, 100, 100,  //
};

uint32_t OriginalTrialInfamyTier(int32_t infamy) {
  return static_cast<uint32_t>(std::clamp<int32_t>(infamy / kInfamyPerTier - 1, 0, kTrialInfamyTiers - 1));
}

void HandleOriginalTrialDecision(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) return ShowOriginalTrialSpeech(event, kDecisionText);
  if (!IsOriginalTrialGoOn(event)) return;
  g_trialGuiltyChance = ConvictionChance();
  int32_t divisor = 0;
  for (uint32_t draw = 0; draw < kBribeDraws; ++draw)
    divisor += static_cast<int32_t>(static_cast<uint32_t>(OriginalRand()) % kBribeDrawSides);
  if (divisor == 0) divisor = 1;
  g_trialGuiltyChance -= g_trialBribeAmount / divisor;
  auto roll = static_cast<int32_t>(static_cast<uint32_t>(OriginalRand()) % 100);
  if (roll >= g_trialGuiltyChance) return GoOn(event, g_trialAcquittalRoot);
  uint8_t bit = PardonBit(CurrentOriginalGovernorRecord());
  if ((og_alias_g_pardonedNationMask & bit) != 0) {
    og_alias_g_pardonedNationMask = static_cast<uint8_t>(og_alias_g_pardonedNationMask & ~bit);
    return GoOn(event, g_trialSentenceRoot);
  }
  GoOn(event, g_trialGuiltyVerdictRoot);
}

void HandleOriginalTrialSentence(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    const OriginalGovernorYearRecord* governor = CurrentOriginalGovernorRecord();
    int32_t year = g_currentDate.year;
    bool protector = governor != nullptr && governor->nation == 0 && year >= kProtectorateFirst &&
                     year <= kProtectorateLast;
    return ShowOriginalTrialSpeech(event, protector ? kProtectorPardonText : kMonarchPardonText);
  }
  if (!IsOriginalTrialGoOn(event)) return;
  CloseOriginalControlRoot(event->root);
  LeaveForRetirementOptions();
}

void HandleOriginalTrialGuiltyVerdict(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    ComposeByReason(g_trialGuiltyVerdictSpeechText, kGuiltyTexts, true);
    return ShowOriginalTrialSpeech(event, g_trialGuiltyVerdictSpeechText);
  }
  if (!IsOriginalTrialGoOn(event)) return;
  g_trialInterventionChance = ClemencyChance();
  auto roll = static_cast<int32_t>(static_cast<uint32_t>(OriginalRand()) % 100);
  GoOn(event, roll < g_trialInterventionChance ? g_trialInterventionRoot : g_trialHangingRoot);
}

void HandleOriginalTrialAcquittal(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    ComposeByReason(g_trialAcquittalSpeechText, kAcquittalTexts, false);
    return ShowOriginalTrialSpeech(event, g_trialAcquittalSpeechText);
  }
  if (!IsOriginalTrialGoOn(event)) return;
  CloseOriginalControlRoot(event->root);
  LeaveForRetirementOptions();
}

void HandleOriginalTrialGovernorIntervention(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) return ShowOriginalTrialSpeech(event, kInterventionText);
  if (!IsOriginalTrialGoOn(event)) return;
  CloseOriginalControlRoot(event->root);
  RequestOriginalView(InitializeFrontPortView);
  StartOriginalPaletteTransition(kPaletteTransitionDivisor);
}

void HandleOriginalTrialHanging(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    RequestOriginalPrimaryAudioStream(kTrialHangingMusicPath, 0);
    return ShowOriginalTrialSpeech(event, kHangingText);
  }
  if (!IsOriginalTrialGoOn(event)) return;
  CloseOriginalControlRoot(event->root);
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationCampaignActive, __ATOMIC_ACQ_REL);
  RequestOriginalView(UpdateEndGameTransition);
  for (uint32_t& entry : g_targetPalette) entry = 0;
  StartOriginalPaletteTransition(kPaletteTransitionDivisor);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFadedOut, __ATOMIC_ACQ_REL);
  g_endgameOutcomeState = kTrialHangedState;
}
