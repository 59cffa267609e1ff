// The log book: full-screen panels opened over the running view without a
// view switch. Opening sets the view aside (id, simulation state, speed,
// frame rate, update and restore callbacks, a view switch already asked
// for, the display context's fonts, the open windows) and stops the clock;
// closing puts every one of them back and carries out a pending switch
// behind its loading screen.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "platform/ddraw_types.h"
#include "runtime/records.h"

// One panel: its root (none while the log book is closed), its window in
// the layout, its handler and a reserved word. The address of the root
// field is the user data of the root built from it.
struct OriginalOverlayPanel {
  OriginalUiRoot* root;
  const char* windowName;
  OriginalControlHandler handler;
  uint32_t reserved;
};

constexpr int32_t kOverlayPanelCount = 13;
constexpr int32_t kOverlayPanelBackground = 0;
constexpr int32_t kOverlayPanelLoad = 6;
constexpr int32_t kOverlayPanelSave = 7;
constexpr int32_t kOverlayPanelOptions = 8;
constexpr int32_t kOverlayPanelEndGame = 9;
constexpr int32_t kOverlayPanelBuildAPirate = 10;
constexpr int32_t kOverlayPanelShipInformation = 11;
// The open windows set aside at opening, and the slots that hold them.
constexpr int32_t kOverlaySuspendedRootLimit = 64;
constexpr int32_t kOverlaySuspendedRootSlots = 66;
constexpr uint32_t kOverlayFrameRate = 60;

constexpr const char* kOverlayLayoutPath = "gfx/lb/lb.qxt";
constexpr const char* kOverlaySpritesPath = "gfx/lb/lb.spb";
constexpr const char* kOverlayFontTablePath = "gfx/lb/lb.fst";
constexpr const char* kOverlayFontSpritesPath = "gfx/lb/fonts.spb";

// The log book's fonts: 3 for a control at rest, 4 for the one marked
// (under the pointer, selected).
constexpr uint32_t kOverlayFontNormal = 3;
constexpr uint32_t kOverlayFontMarked = 4;

extern OriginalOverlayPanel g_overlayPanels[kOverlayPanelCount];
extern OriginalUiRoot* shippingSuspendedRoots[kOverlaySuspendedRootSlots];

// Opens the log book on panel index 0-12, or switches to that panel when it
// is open; the argument is kept for the panel. Nothing for another index
// or without the display context. Refused (a refusal click and a log line)
// when the background window cannot be built.
void OpenOverlayPanel(int32_t index, int32_t argument);
// Closes the log book and puts the view beneath back; nothing when it is
// not open or without the display context.
void CloseOverlayPanel();
// The restore callback while the log book is open: the view beneath's.
int CallSavedViewRestore(void* unused);
// The background window: the ten tabs.
void HandleOverlayBackgroundEvent(OriginalControlEvent* event);

// Builds the 13 windows of the panel table from the layout, closed; 1 when
// the background window was built.
int BuildOriginalOverlayPanels();
// Destroys the panel roots and clears their entries.
void DestroyOriginalOverlayPanels();

// Over either control, pointer enter gives it font 4 and leave font 3; 1
// for an enter or leave event, 0 for any other.
int MarkOverlayButtonUnderPointer(const OriginalControlEvent* event, int32_t first, int32_t second);
// The payload of a frame of the log book's sprite bundle, 0 without it.
uint32_t OverlayFramePayload(uint16_t entryIndex, uint16_t frame);

// The load and save panels (two roots of the window "LoadAndSave").
void HandleLoadOverlayEvent(OriginalControlEvent* event);
void HandleSaveOverlayEvent(OriginalControlEvent* event);
// The options panel.
void HandleOptionsOverlayEvent(OriginalControlEvent* event);
// The end-game question and the build-a-pirate panel.
void HandleEndGameOverlayEvent(OriginalControlEvent* event);
void HandleBuildAPirateOverlayEvent(OriginalControlEvent* event);

// The fleet panel: a row per ship (name, picture, load gauge); a right
// press on a picture or gauge raises the ship information window.
void HandleFleetOverlayEvent(OriginalControlEvent* event);
// Empties both fleet vectors, keeping their blocks.
void ResetOriginalOverlayFleetVectors();
// Appends the flagship's fleet, in fleet order, to both fleet vectors.
void BuildOriginalOverlayFleetVectors();
// Ship index of the fleet record vector; null past its end.
OriginalShip* OverlayFleetShip(uint32_t index);
// The gauge's draw callback: the gauge's frame clipped from the top by
// the ship's free hold.
void DrawOriginalOverlayFleetLoadGauge(OriginalControlNode* control, const RECT* clip, const RECT* position);
// The crew panel: ships, crews, provisions, shares and loyalty.
void HandleCrewOverlayEvent(OriginalControlEvent* event);
// The missions panel: the active mission's town, date and description.
void HandleMissionsOverlayEvent(OriginalControlEvent* event);
// The letters panel: the player's documents, one a page.
void HandleLettersOverlayEvent(OriginalControlEvent* event);
// The ship information window: what the selected fleet ship carries.
void HandleShipInformationOverlayEvent(OriginalControlEvent* event);
