#include "screens/aftermath/trial_view.h"

#include "audio/audio_streams.h"
#include "entity/entity_update.h"
#include "frontend/loading_screen.h"
#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "screens/aftermath/image_vars.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/screen_fonts.h"
#include "shell/view.h"
#include "world/image_vars.h"
#include "world/world_economy.h"

namespace {

constexpr uint32_t kTrialFrameRate = 60;
constexpr uint32_t kMonthsPerYear = 12;

struct TrialWindow {
  const char* name;
  OriginalControlHandler handler;
  OriginalUiRoot** slot;
};

// Built in this order from the layout; "JudgeSpeech" gives six roots.
const TrialWindow kTrialWindows[] = {
    {"TrialBackground", HandleOriginalTrialBackground, &g_currentUiRoot},
    {"BribeWindow", HandleOriginalTrialBribe, &g_trialBribeRoot},
    {"JudgeSpeech", HandleOriginalTrialGovernorIntervention, &g_trialInterventionRoot},
    {"JudgeSpeech", HandleOriginalTrialArrival, &g_trialArrivalRoot},
    {"JudgeSpeech", HandleOriginalTrialLetterOfMarque, &g_trialLetterOfMarqueRoot},
    {"JudgeSpeech", HandleOriginalTrialImprisonment, &g_trialImprisonmentRoot},
    {"JudgeSpeech", HandleOriginalTrialSentence, &g_trialSentenceRoot},
    {"VerdictWindow", HandleOriginalTrialGuiltyVerdict, &g_trialGuiltyVerdictRoot},
    {"HangingWindow", HandleOriginalTrialHanging, &g_trialHangingRoot},
    {"VerdictWindow", HandleOriginalTrialAcquittal, &g_trialAcquittalRoot},
    {"JudgeSpeech", HandleOriginalTrialDecision, &g_trialDecisionRoot},
};

void BuildTrialWindows() {
  for (const TrialWindow& window : kTrialWindows) *window.slot = nullptr;
  uint32_t size = 0;
  uint8_t* layout = LoadOriginalLayoutFile(kTrialLayoutPath, &size);
  if (layout == nullptr) return;
  for (const TrialWindow& window : kTrialWindows)
    *window.slot = CreateOriginalControlTreeSized(layout, size, window.name, window.handler, g_trialSpriteBundle,
                                                  window.slot);
  OriginalFree(layout);
}

// Year, month, day, hour, minute, second; the weekday does not order dates.
uint64_t DateKey(const OriginalCalendarDate& date, const OriginalClockTime& time) {
  return (static_cast<uint64_t>(static_cast<uint16_t>(date.year)) << 40) | (uint64_t{date.month} << 32) |
         (uint64_t{time.day} << 24) | (uint64_t{time.hour} << 16) | (uint64_t{time.minute} << 8) | time.second;
}

}  // namespace

void OpenOriginalTrialWindow(OriginalUiRoot* root) {
  if (root != nullptr) ActivateOriginalControlRoot(root, kPlaceLayout);
}

void ShowOriginalTrialSpeech(const OriginalControlEvent* event, const char* text) {
  OriginalControlNode* control = FindOriginalRootControl(event->root, kTrialSpeechText);
  if (control == nullptr) return;
  control->flags &= ~kControlTextBuffer;
  control->value = OriginalPayloadOf(text);
  if (text != nullptr) control->flags |= kControlTextBuffer;
}

bool IsOriginalTrialGoOn(const OriginalControlEvent* event) {
  return event->code == kUiEventPressed && event->control != nullptr && event->control->id == kTrialSpeechGoOn;
}

// Mended: the world tick moves the mirror with the clock, so it never met
// the start date and the world ran for as long as the screen stayed open.
// The release computed here is kept apart and the clock is held against it.
void StartOriginalTrialDetention(uint32_t months) {
  g_trialDateCurrent = g_currentDate;
  g_trialDateCurrentDay = og_pack_g_gameClockDay;
  g_trialReleaseDate = g_currentDate;
  g_trialReleaseTime = og_pack_g_gameClockDay;
  g_activeSimState = kSimWorld;
  uint32_t month = g_trialReleaseDate.month + months;
  if (month >= kMonthsPerYear) {
    ++g_trialReleaseDate.year;
    month -= kMonthsPerYear;
  }
  g_trialReleaseDate.month = static_cast<uint8_t>(month);
  og_pack_g_trialMirrorYear = g_trialReleaseDate;
  og_pack_g_trialMirrorDay = g_trialReleaseTime;
}

bool OriginalTrialDetentionOver() {
  return DateKey(g_currentDate, og_pack_g_gameClockDay) >= DateKey(g_trialReleaseDate, g_trialReleaseTime);
}

void InitializeOriginalTrialView(void*) {
  CloseOriginalControlRoot(g_tooltipWindowRoot);
  g_tooltipTextBuffer[0] = 0;
  ResetOriginalMovieRequests(1);
  __atomic_or_fetch(&g_presentationFlags, kPresentationNoAdviserMovies, __ATOMIC_ACQ_REL);
  ResetOriginalMovieRequests(0);
  g_targetFrameRate = kTrialFrameRate;
  __atomic_or_fetch(&g_presentationFlags, kPresentationNoSave, __ATOMIC_ACQ_REL);
  g_trialSpriteBundle = LoadSpriteBundle(kTrialSpritesPath, 1);
  BuildTrialWindows();
  g_viewportNode = FindOriginalRootControl(g_currentUiRoot, kTrialViewportControl);
  g_updateViewCallback = UpdateOriginalTrialView;
  g_restoreViewCallback = ReturnTrueViewRestoreStub;
  g_teardownViewCallback = TeardownOriginalTrialView;
  g_activeViewId = kViewTrial;
  g_activeSimState = kSimStopped;
  OpenOriginalTrialWindow(g_currentUiRoot);
  OpenOriginalTrialWindow(g_trialArrivalRoot);
  OriginalPrepareViewPresentation();
  RequestOriginalPrimaryAudioStream(kTrialMusicPath, 0);
  LoadOriginalScreenFonts(kTrialFontSpritesPath, kTrialFontTablePath);
}

void UpdateOriginalTrialView(void*) {
  if (g_activeSimState != kSimWorld) return;
  UpdateActiveEntitiesAndAnimations();
  if (OriginalTrialDetentionOver()) g_activeSimState = kSimStopped;
}

void TeardownOriginalTrialView(void*) {
  DrawOriginalLoadingScreen();
  ReleaseSpriteBundleHandle(&g_trialSpriteBundle);
  DestroyAllOriginalControlRoots();
  UpdateOriginalLoyaltyScore();
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationNoAdviserMovies, __ATOMIC_ACQ_REL);
}
