// The victory screen (view 0x80): what a won battle left behind, the beaten
// ships that struck with their cargo, and the panels that take them. The
// initializer collects the loot and builds the fifteen panel roots of
// "gfx/vs/vs.qxt"; the sidebar's activation opens the rest.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

constexpr const char* kVictoryLayoutPath = "gfx/vs/vs.qxt";
constexpr const char* kVictorySpritesPath = "gfx/vs/vs.spb";
constexpr const char* kVictoryFontTablePath = "gfx/vs/vs.fst";
constexpr const char* kVictoryFontSpritesPath = "gfx/vs/fonts.spb";
constexpr const char* kVictoryMusicPath = "Audio/Music/Victory.wav";
constexpr const char* kVictoryCashMoviePath = "gfx/ad/cm/mtreas.smk";
constexpr const char* kVictoryJewelsMoviePath = "gfx/ad/cm/mtreab.smk";

// Beaten ships listed at most (of 65 slots), the reach of the sweep in
// world units, the condition below which a ship is going down, and the
// pesos above which the treasure movie plays.
constexpr int32_t kVictoryListedShips = 64;
constexpr int32_t kVictoryShipSlots = 65;
constexpr uint32_t kVictorySweepRange = 81920;
constexpr int32_t kVictorySinkingCondition = 700;
constexpr int32_t kVictoryRichCash = 3000;
constexpr uint32_t kVictoryFrameRate = 60;
// The most the preview heading turns in a frame.
constexpr uint8_t kVictoryPreviewTurn = 4;

// Sidebar controls 1 to 3 (fame, infamy, hoard) and the sea-pillage
// panel's ship counter.
constexpr int32_t kVictoryFameControl = 1;
constexpr int32_t kVictoryInfamyControl = 2;
constexpr int32_t kVictoryHoardControl = 3;
constexpr int32_t kVictoryShipCounterControl = 22;

// Returns true (1).
void InitializeOriginalVictoryView(void* unused);
void UpdateOriginalVictoryView(void* unused);
// The sprites' atlas surfaces after a surface loss; 1.
int RestoreOriginalVictoryViewSurfaces(void* unused);
// The teardown (victory_leave.cpp): the marked cargo, the fleet's orders,
// the infamy of the crews taken, the visit record shared out, a
// surrendered town's fate, the trial deadline, the battle's pending gold
// and jewels, the days the visit took; then every root and the sprites go.
void ReleaseOriginalVictoryView(void* unused);
// Keep the pointer off the sidebar and the open main panel while a message
// window is up (root flag 8), and let it back.
void SuspendOriginalVictoryPanels();
void ResumeOriginalVictoryPanels();

// The beaten-ship sweep over the ship list (the initializer's step 11).
void SweepOriginalVictoryBeatenShips();
// The shown heading one frame nearer the target: at most 4 steps, the
// shorter way round (modulo 256).
uint8_t TurnOriginalVictoryPreviewHeading(uint8_t shown, uint8_t target);

// The sea-pillage panel (victory_sea_pillage.cpp): the beaten ships
// browsed, their cargo marked, and secured, stripped or sunk.
void HandleOriginalVictorySeaPillage(OriginalControlEvent* event);
// The cash popup (victory_cash_popup.cpp): the loot handed over and the
// captured crewmen pressed or killed.
void HandleOriginalVictoryCashPopup(OriginalControlEvent* event);
// "1 Jewel" at exactly 1.0, else "%d Jewels" of the truncated count.
void FormatOriginalVictoryJewels(char* text, size_t size, float jewels);
// The message windows (victory_messages.cpp): each locks the panels while
// it is up and closes on its OK button (control 4).
void HandleOriginalVictorySailorMessage(OriginalControlEvent* event);
void HandleOriginalVictoryOfficerMessage(OriginalControlEvent* event);
void HandleOriginalVictorySunkShipsMessage(OriginalControlEvent* event);
void HandleOriginalVictoryNoShipsMessage(OriginalControlEvent* event);
void HandleOriginalVictoryMessage(OriginalControlEvent* event);
// The destroy tab's first version: it closes on its close box or OK
// (control 3). The booty, occupy and torture tabs are visit_booty.h's,
// visit_occupy.h's and visit_torture.h's.
void HandleOriginalVisitDestroy(OriginalControlEvent* event);
