// The end-game view: id 0x400, the clock stopped, 60 frames a second,
// neither adviser movies nor saving. It opens the window of the outcome
// code g_endgameOutcomeCode from "gfx/eg/eg.qxt": the message windows of a
// career's end and what follows them (the start-up menu, the trial, a
// rescue), and the retirement options and screens.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "world/endgame_outcome.h"

constexpr uint32_t kEndgameFrameRate = 60;
constexpr uint32_t kEndgameMessageBytes = 512;
constexpr const char* kEndgameLayoutPath = "gfx/eg/eg.qxt";
constexpr const char* kEndgameSpritesPath = "gfx/eg/eg.spb";
constexpr const char* kEndgameFontTablePath = "gfx/eg/eg.fst";
constexpr const char* kEndgameFontSpritesPath = "gfx/eg/fonts.spb";
// In every message and level window control 3 shows the text and control 2
// is the button that goes on.
constexpr int32_t kEndgameTextControl = 3;
constexpr int32_t kEndgameButtonControl = 2;
// A rescue by distance: a populated town nearer than this to the flagship.
constexpr uint32_t kEndgameRescueRange = 81920;

void InitializeOriginalEndgameView(void* unused);
// The loading screen, the class-13 entities released, the sprites and every
// control root released, the loyalty score updated unless the start-up
// menu follows, adviser movies allowed again.
void TeardownOriginalEndgameView(void* unused);

// The message windows: each empties the message and binds control 3 to it
// on every event, writes its message on activation and goes on when
// control 2 is pressed.
void HandleOriginalFleetDestroyedText0042a400(OriginalControlEvent* event);
void HandleOriginalCapturedText0042a510(OriginalControlEvent* event);
void HandleOriginalEndgameNoCrew(OriginalControlEvent* event);
void HandleOriginalEndgameNoShips(OriginalControlEvent* event);
void HandleOriginalEndgameNoRescue(OriginalControlEvent* event);
void HandleOriginalEndgameRescue(OriginalControlEvent* event);
void HandleOriginalEndgameVotedOut(OriginalControlEvent* event);

// Opens the window in the slot at its layout position; without it (no
// layout) the view goes on as the window's control 2 would.
void OpenOriginalEndgameWindow(OriginalUiRoot** slot);
// What the message windows' control 2 leads to.
void EndOriginalCareer();
void SendOriginalCaptainToTrial();
void RollOriginalRescue();
void RescueOriginalCaptainByDistance();
