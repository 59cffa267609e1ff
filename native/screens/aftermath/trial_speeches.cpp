// The trial's background and its first speeches: the arrival, detention as
// a prisoner of war, and prison until the trial date.
#include "frontend/log_book.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "screens/aftermath/image_vars.h"
#include "screens/aftermath/trial_view.h"
#include "screens/port/front_port_view.h"
#include "screens/port/governor_dialogue.h"
#include "shell/palette_transition.h"
#include "shell/view.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"
#include "world/record_ring.h"

namespace {

constexpr uint32_t kFamousFrom = 10000;

struct ArrivalSpeech {
  int32_t reason;
  const char* first;
  const char* second;
};

constexpr const char* kCloseArrest =
    "You are placed under close arrest.  Your possessions are confiscated, your men scatter and you are taken to "
    "prison to await trial.";

const ArrivalSpeech kArrivalSpeeches[] = {
    {1, "The governor's guards seize you and drag you away.  ", kCloseArrest},
    {2,
     "You are dragged onto land, without your crew or your hoard.  You are paraded through the streets in irons and "
     "thrown into prison to await trial.",
     ""},
    {3,
     "You arrive at the prize court to hand over a share of your booty.  However you find yourself placed under "
     "arrest, charged with committing treason and treachery by attacking your patron's ships on the high seas.  ",
     "Your fleet and cargo are seized and your men press-ganged for their crimes.  You are dragged away in disgrace "
     "and thrown into a cell to stand trial as a traitor."},
    {4, kCloseArrest, ""},
};

constexpr const char* kLetterOfMarqueText =
    "We recognize your Letter of Marque Captain, issued to you by our fiendish enemies.  We shall therefore treat "
    "you as a prisoner of war, and keep you in jail for months until these current hostilities by your patron have "
    "ceased.";
constexpr const char* kImprisonmentTextFamous =
    "Night and day merge into one. You long for sunlight and fresh air, waiting for a date for your trial.  Due to "
    "your great fame, the Governor himself visits you and offers to speak to the Judge if you would agree to pay a "
    "'fine' to him. ";
constexpr const char* kImprisonmentTextPrimary =
    "You spend many days and nights in your cell. You lose track of time as months seem to pass. Eventually a date "
    "is set for your trial. The night before, you are paid a surprise visit by your old First Mate, who offers to "
    "bribe the judge for you.";
constexpr const char* kImprisonmentTextAlternate =
    "Your cell is cold, dark and damp. You are always hungry, and your guards treat you like an animal.  You are "
    "very relieved when, eventually, a date is set for your trial.  One evening, an envoy from the Judge pays you a "
    "visit to discuss your willingness to make a donation to certain influential persons.";

uint32_t Draw(uint32_t sides) { return static_cast<uint32_t>(OriginalRand()) % sides; }

// The kind of the letter is not looked at: any letter naming the nation.
bool HoldsLetterNaming(int8_t nation) {
  return FindOriginalRecord<OriginalGovernorLetterRecord>(
             og_alias_g_letterHistoryListHead, og_alias_g_letterHistoryCount,
             [&](const OriginalGovernorLetterRecord* letter) {
               return static_cast<int8_t>(letter->values[kLetterEnemyNation]) == nation;
             }) != nullptr;
}

const char* ImprisonmentText() {
  if (og_alias_g_playerScoreTotal > kFamousFrom && Draw(2) == 1) return kImprisonmentTextFamous;
  return Draw(2) == 1 ? kImprisonmentTextPrimary : kImprisonmentTextAlternate;
}

}  // namespace

void HandleOriginalTrialBackground(OriginalControlEvent* event) {
  if (event->code != kUiEventPressed) return;
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationCampaignActive, __ATOMIC_ACQ_REL);
  OpenOverlayPanel(0, 0);
}

void HandleOriginalTrialArrival(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    for (const ArrivalSpeech& speech : kArrivalSpeeches)
      if (speech.reason == g_trialArrivalReason)
        OriginalSnprintf(g_trialArrivalSpeechText, kTrialSpeechBytes, "%s%s", speech.first, speech.second);
    ShowOriginalTrialSpeech(event, g_trialArrivalSpeechText);
    return;
  }
  if (!IsOriginalTrialGoOn(event)) return;
  CloseOriginalControlRoot(event->root);
  // Mended: without a governor (no town, or beyond the records) no letter
  // can name his nation.
  const OriginalGovernorYearRecord* governor = CurrentOriginalGovernorRecord();
  if (governor != nullptr && HoldsLetterNaming(static_cast<int8_t>(governor->nation)))
    OpenOriginalTrialWindow(g_trialLetterOfMarqueRoot);
  else
    OpenOriginalTrialWindow(g_trialImprisonmentRoot);
}

void HandleOriginalTrialLetterOfMarque(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    StartOriginalTrialDetention(4 + Draw(8));
    ShowOriginalTrialSpeech(event, kLetterOfMarqueText);
    return;
  }
  if (!IsOriginalTrialGoOn(event)) return;
  CloseOriginalControlRoot(event->root);
  g_trialArrivalReason = 0;
  g_endgameOutcomeCode = kTrialRetirementOutcome;
  RequestOriginalView(InitializeFrontPortView);
  StartOriginalPaletteTransition(kPaletteTransitionDivisor);
}

void HandleOriginalTrialImprisonment(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    StartOriginalTrialDetention(1 + Draw(2));
    ShowOriginalTrialSpeech(event, ImprisonmentText());
    return;
  }
  if (!IsOriginalTrialGoOn(event)) return;
  CloseOriginalControlRoot(event->root);
  OpenOriginalTrialWindow(g_trialBribeRoot);
}
