// The trial view: id 0x100, the clock stopped, 60 frames a second, neither
// adviser movies nor saving. A chain of speech windows from "gfx/ts/ts.qxt"
// over a fixed background: the arrival, then detention as a prisoner of
// war or prison and the bribe, the decision and its outcomes.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

constexpr const char* kTrialLayoutPath = "gfx/ts/ts.qxt";
constexpr const char* kTrialSpritesPath = "gfx/ts/ts.spb";
constexpr const char* kTrialFontTablePath = "gfx/ts/fonts.fst";
constexpr const char* kTrialFontSpritesPath = "gfx/ts/fonts.spb";
constexpr const char* kTrialMusicPath = "Audio\\Music\\trialpl.wav";
constexpr const char* kTrialHangingMusicPath = "Audio\\Music\\executi.wav";
constexpr uint32_t kTrialSpeechBytes = 4096;
// Every speech window shows its text in control 2 and goes on by control 3.
constexpr int32_t kTrialSpeechText = 2;
constexpr int32_t kTrialSpeechGoOn = 3;
constexpr int32_t kTrialViewportControl = 100;
// The end-game view opens its retirement options for this outcome code.
constexpr uint8_t kTrialRetirementOutcome = 8;
constexpr uint32_t kTrialHangedState = 31;
constexpr uint32_t kTrialInfamyTiers = 6;
constexpr uint32_t kTrialStandings = 6;
constexpr uint32_t kClemencyAttitudes = 21;
constexpr uint32_t kClemencyKinds = 9;
constexpr uint32_t kBribeMapLimit = 10000;
constexpr int32_t kBribeMapCheckBoxBase = 10000;

void InitializeOriginalTrialView(void* unused);
// Runs the entities while the world runs, and stops the world once the
// clock reaches the release date.
void UpdateOriginalTrialView(void* unused);
// The loading screen, the sprites and every control root released, the
// loyalty score updated, adviser movies allowed again.
void TeardownOriginalTrialView(void* unused);

// Opens the window at its layout rectangle; a missing one is skipped.
void OpenOriginalTrialWindow(OriginalUiRoot* root);
// Control 2 of the event's root shows the text (none for null).
void ShowOriginalTrialSpeech(const OriginalControlEvent* event, const char* text);
// True for a pressed control 3.
bool IsOriginalTrialGoOn(const OriginalControlEvent* event);
// The clock copied into the start and release dates, the world set
// running, and the release put months later.
void StartOriginalTrialDetention(uint32_t months);
// True once the clock has reached the release date.
bool OriginalTrialDetentionOver();

void HandleOriginalTrialBackground(OriginalControlEvent* event);
void HandleOriginalTrialArrival(OriginalControlEvent* event);
void HandleOriginalTrialLetterOfMarque(OriginalControlEvent* event);
void HandleOriginalTrialImprisonment(OriginalControlEvent* event);

// The verdict: the conviction chance by infamy tier and standing, less the
// bribe over five draws; a guilty player's pardon, else the sentence and
// the governor's clemency by attitude and kind.
uint32_t OriginalTrialInfamyTier(int32_t infamy);
void HandleOriginalTrialDecision(OriginalControlEvent* event);
void HandleOriginalTrialSentence(OriginalControlEvent* event);
void HandleOriginalTrialGuiltyVerdict(OriginalControlEvent* event);
void HandleOriginalTrialAcquittal(OriginalControlEvent* event);
void HandleOriginalTrialGovernorIntervention(OriginalControlEvent* event);
void HandleOriginalTrialHanging(OriginalControlEvent* event);

// The bribe window: pesos pledged by arrows or slider, treasure maps marked
// at a tenth of their worth, the offer handed to the decision.
uint32_t OriginalTrialMapValue(const OriginalBuriedTreasureRecord* map);
void HandleOriginalTrialBribe(OriginalControlEvent* event);
