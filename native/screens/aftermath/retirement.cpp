#include "screens/aftermath/retirement.h"

#include <cstring>

#include "frontend/hall_of_fame.h"
#include "frontend/image_vars.h"
#include "frontend/startup_menu.h"
#include "frontend/startup_panels.h"
#include "gfx/control.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/format.h"
#include "screens/aftermath/career_continuation.h"
#include "screens/aftermath/endgame_view.h"
#include "screens/aftermath/image_vars.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/view.h"
#include "world/image_vars.h"

namespace {

// The preview's title and headings.
constexpr int32_t kPreviewHeadingIds[kHallOfFameHeadingCount] = {120, 210, 211, 212, 213, 214, 215};

const char kLevel1Text[] =
    "You failed to make piracy pay.  Your wealth is soon exhausted and you live out your days as a beggar.";
const char* const kLevelTexts[4][2] = {
    {kLevel1Text, ""},
    {"With a few regrets, you pocket your small chest of silver and turn your back on your shipmates.  ",
     "With your modest savings you purchase a small tavern and regale drinkers with tales of your voyage."},
    {"Your nefarious career has succeeded beyond your wildest dreams.  With your huge pile of silver, you purchase "
     "a cliff-side villa and live out your days in drunken revelry.",
     ""},
    {"Your career has been a legendary success.  You and your crew sail for Africa, where you use your wealth to "
     "build villas and palaces full of wine, spice, fine food and servants to wait on your every whim.",
     ""},
};

OriginalUiRoot** const kLevelRoots[4] = {&g_retireLvl1Root, &g_retireLvl2Root, &g_retireLvl3Root, &g_retireLvl4Root};

// The running career entered into a copy of the rows; the rows themselves
// (and so the file) stay as they are.
void ShowPreview(OriginalUiRoot* root) {
  HallOfFameRow preview[kHallOfFameRowCount];
  memcpy(preview, g_hallOfFameRows, sizeof preview);
  char career[sizeof(HallOfFameRow::career)];
  OriginalSnprintf(career, sizeof career, "%d - ????", static_cast<int32_t>(og_alias_g_startupDefaults.startYear));
  EnterOriginalCareerIntoRows(preview, og_alias_g_playerScoreTotal, career, kRetirePreviewEndCode);
  ShowOriginalHallOfFameRows(root, preview, kPreviewHeadingIds);
}

// The trial reasons under which the player keeps the fleet.
bool TrialKeepsFleet() {
  return g_trialArrivalReason == 1 || g_trialArrivalReason == 3 || g_trialArrivalReason == 4;
}

// Level 1 binds its text itself, levels 2 to 4 the shared message; only
// activation writes it.
void HandleLevel(OriginalControlEvent* event, uint32_t level) {
  if (event->code == kUiEventActivated) {
    OriginalControlNode* text = FindOriginalRootControl(event->root, kEndgameTextControl);
    if (text == nullptr) return;
    if (level == 1) {
      text->value = OriginalPayloadOf(kLevel1Text);
    } else {
      OriginalSnprintf(g_endgameMessageBuffer, kEndgameMessageBytes, "%s%s", kLevelTexts[level - 1][0],
                       kLevelTexts[level - 1][1]);
      text->value = OriginalPayloadOf(g_endgameMessageBuffer);
    }
    text->flags |= kControlTextBuffer;
  } else if (event->code == kUiEventPressed && event->control != nullptr &&
             event->control->id == kEndgameButtonControl) {
    CloseOriginalControlRoot(event->root);
    EndOriginalCareer();
  }
}

}  // namespace

uint32_t OriginalRetirementLevel() {
  uint32_t fame = og_alias_g_playerScoreTotal, level = 1;
  for (uint32_t limit : kRetireLevelFame) level += fame >= limit;
  return level;
}

OriginalUiRoot** OriginalRetirementLevelSlot() { return kLevelRoots[OriginalRetirementLevel() - 1]; }

void SelectOriginalRetirementRoot() { OpenOriginalEndgameWindow(OriginalRetirementLevelSlot()); }

void OpenOriginalRetirementOptions() { OpenOriginalEndgameWindow(&g_retireOptionsRoot); }

void ResumeOriginalCareer() {
  if (!TrialKeepsFleet()) {
    if (g_endgameOutcomeCode > kEndgameAfterTrial)
      ContinueOriginalEndgame00429d40(nullptr);
    else
      ContinueOriginalEndgame00429670(nullptr);
  }
  g_trialArrivalReason = kTrialNone;
  g_endgameOutcomeCode = kEndgameNone;
  CloseOriginalControlRoot(g_retireOptionsRoot);
  SetOriginalPendingView(kViewFrontPort);
  StartOriginalPaletteTransition(kPaletteTransitionDivisor);
}

void HandleOriginalRetirementOptions(OriginalControlEvent* event) {
  if (event->code == kUiEventActivated) {
    SetOriginalControlTextById(event->root, kRetireQuestionControl, "Do you wish to resume your career?", 0);
    ShowPreview(event->root);
    return;
  }
  if (event->code != kUiEventPressed || event->control == nullptr) return;
  if (event->control->id == kRetireResumeControl) {
    ResumeOriginalCareer();
  } else if (event->control->id == kRetireRetireControl) {
    SelectOriginalRetirementRoot();
    CloseOriginalControlRoot(event->root);
    g_endgameOutcomeState = kCareerEndRetired;
  }
}

void HandleOriginalRetirementLevel1(OriginalControlEvent* event) { HandleLevel(event, 1); }
void HandleOriginalRetirementLevel2(OriginalControlEvent* event) { HandleLevel(event, 2); }
void HandleOriginalRetirementLevel3(OriginalControlEvent* event) { HandleLevel(event, 3); }
void HandleOriginalRetirementLevel4(OriginalControlEvent* event) { HandleLevel(event, 4); }
