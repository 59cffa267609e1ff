// The start-up menu view: the initializer and teardown, the backdrop, the
// main menu and the quit prompt over it, the career state the menu scores,
// and what the menu's panels share (the panel switch, the click sounds).
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

// g_endgameOutcomeState.
constexpr uint32_t kCareerStateNone = 0;
constexpr uint32_t kCareerStateRunning = 1;
constexpr uint32_t kCareerStateFirstStart = 2;
constexpr uint32_t kCareerEndRetired = 28;
constexpr uint32_t kCareerEndKilled = 29;
constexpr uint32_t kCareerEndVotedOut = 30;
constexpr uint32_t kCareerEndHanged = 31;

constexpr uint32_t kStartupMenuFrameRate = 60;
constexpr int32_t kQuitPromptMinimumHeight = 93;
constexpr const char* kStartupSpritesPath = "gfx/su/su.spb";
constexpr const char* kStartupLayoutPath = "gfx/su/su.qxt";
constexpr const char* kStartupFontSpritesPath = "gfx/su/fonts.spb";
constexpr const char* kStartupFontTablePath = "gfx/su/fonts.fst";
constexpr const char* kStartupMusicPath = "Audio/Music/!tallshi.wav";
extern const char kStartupVersionText[];
extern const char kQuitPromptMessage[];

// The view's initializer: windows of the layout, the backdrop with the main
// menu on a first start or else the hall of fame, the menu's fonts, the fade
// to black and the title music.
void UpdateEndGameTransition(void* unused);
// Loading screen, music off, windows and sprites released, the career
// marked running, the description and the fonts freed.
void TeardownStartupMenuView(void* unused);
void HandleStartupBackdropEvent(OriginalControlEvent* event);
// Activation captions the buttons and draws the new-game defaults afresh.
void HandleStartupMainMenuEvent(OriginalControlEvent* event);
void HandleStartupQuitPromptEvent(OriginalControlEvent* event);

// The new-game defaults: tuning year, town and class, the user's name (a
// random officer's when there is none) and a random generic ship name.
void ResetOriginalStartupDefaults();
// A generic ship name drawn with OriginalRand & 63.
const char* DrawOriginalGenericShipName();
// The prompt's full height for a message wrapped in the control's width
// and font: the text's height + 42, at least 93.
int32_t MeasureOriginalQuitPromptHeight(const OriginalControlNode* message, const char* text);
// Centres a prompt of that height vertically on the display.
void PlaceOriginalPromptVertically(OriginalUiRoot* root, int32_t height);
// Quit's Yes: the click, the busy pointer and WM_DESTROY to the game window.
void QuitOriginalStartupMenu();

// Closes the open main panel, opens panel at its layout position and makes
// it the open one.
void SwitchOriginalStartupPanel(OriginalUiRoot* panel);
// The payload of a frame of the start-up bundle, 0 when it has no such frame.
uint32_t StartupFramePayload(uint16_t entryIndex, uint16_t frame);
// The accepted and the refused click at the pointer.
void PlayOriginalStartupClick();
void PlayOriginalStartupRefusal();
