// What the player does on the sailing screen: the "SailingScreen" root's
// handler (tooltips, pointer shapes, flags and signals, sails, markers and
// the clicks into the sea area), the arrival panel, the surrender
// confirmation, the periodic state of the map and harbour buttons, and the
// shared leaving confirmation every screen opens.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"
#include "shell/software_cursor.h"
#include "ships/encounter_machine.h"

// Controls of the "SailingScreen" window.
constexpr int32_t kSignalTextControl = 22;
constexpr int32_t kFirstRequestControl = 23;
constexpr int32_t kLastRequestControl = 25;
constexpr int32_t kFirstNationControl = 30;
constexpr int32_t kLastNationControl = 34;
constexpr int32_t kFirstAnswerControl = 40;
constexpr int32_t kSurrenderControl = 42;
constexpr int32_t kLastAnswerControl = 43;
constexpr int32_t kBattleViewControl = 82;
constexpr int32_t kHarbourControl = 83;
constexpr int32_t kMapControl = 84;
constexpr int32_t kMoreSailControl = 92;
constexpr int32_t kLessSailControl = 93;
// The player's flown nation with colours struck.
constexpr uint8_t kNoColours = 7;
// Entries of g_uiClickSounds.
constexpr int32_t kClickSound = 3;
constexpr int32_t kRefusedSound = 4;
// Ranges of the arrival buttons and the surrender confirmation.
constexpr uint32_t kHostileFleetRange = 1310720;
constexpr uint32_t kNearTownRange = 81920;
constexpr uint32_t kSurrenderRange = 491520;
constexpr int32_t kLeavingMessageCount = 12;

// Pointer items over what lies under the pointer.
constexpr uint32_t kCursorPursue = 1;
constexpr uint32_t kCursorOverMarker = 5;
constexpr uint32_t kCursorOverSea = 6;
constexpr uint32_t kCursorOverLand = 7;
constexpr uint32_t kCursorAnswer = 13;
// Entity classes and scenery kinds the sea area tells apart.
constexpr uint32_t kEntityClassShip = 1;
constexpr uint32_t kEntityClassScenery = 8;
constexpr uint8_t kSceneryMountain = 2;
constexpr uint8_t kSceneryBeach = 4;
constexpr uint8_t kSceneryTownIcon = 16;
constexpr uint8_t kSceneryRefusedBit = 2;
// Pursuit orders' value and the pursuit's encounter marks.
constexpr uint32_t kPursuitValue = 127;
constexpr uint32_t kPursuedMark = 0x40;
constexpr uint32_t kPursuedCode = 5;
constexpr uint32_t kEncounterPursued = 0x40;
constexpr uint32_t kEncounterHailed = 0x100000;
// Beach sites are routed to as pending town 85 and up.
constexpr int32_t kBeachTownBase = 85;

// The "SailingScreen" root's handler.
void HandleOriginalSailingScreen(OriginalControlEvent* event);
// The "OnArrival" root's handler: dock, land at the beach, anchor.
void HandleOriginalSailingOnArrival004be700(OriginalControlEvent* event);
// The surrender confirmation's handler.
void HandleOriginalSailingLeavingConfirm004be9c0(OriginalControlEvent* event);
// Third visual state of the map (84) and harbour (83) buttons by the hostile
// fleets and towns near the flagship.
void RefreshOriginalSailingArrivalControls();
// Stores destination view, message index and flag and opens the shared
// leaving confirmation centred.
void OpenOriginalLeavingConfirmation(int32_t destination, int32_t message, int32_t flag);

// The handler's parts: presses and completed clicks of the controls, the
// clicks into the sea area.
void PressOriginalSailingControl(OriginalControlEvent* event);
void ClickOriginalSailingControl(OriginalControlEvent* event);
void PressOriginalSailingSea(OriginalControlEvent* event);
void RightPressOriginalSailingSea(OriginalControlEvent* event);
// The tooltip of a control of the screen, or null.
const char* OriginalSailingTooltip(int32_t controlId);
// True when the terrain at the world point is sea (classes 12 to 16).
bool OriginalSailingSeaAt(int32_t x, int32_t y);
// True when the player flies "Accept Truce" and the ship's fleet a request.
bool OriginalSailingShipAnswerable(OriginalShip* ship);
// The flagship pursues the ship's fleet: the order, the provocation marks
// and the hail mark cleared; the fleet leaves port.
void PursueOriginalSailingFleet(OriginalShip* flagship, OriginalShip* target);
// The flagship plans a route to the town; the heading marker hides, the
// arrival compass shows and the fleet leaves port.
void RouteOriginalSailingToTown(OriginalShip* flagship, uint32_t town);

// The text of a signal 5 to 11; empty for any other.
const char* OriginalSailingSignalText(uint8_t signal);
// Releases the request and answer buttons and empties the signal text.
void ReleaseOriginalSailingSignalButtons(OriginalUiRoot* root);
// The player flies the signal: the signal flag's next animation, the
// buttons released but this one, the flagship's offer and the text.
void FlyOriginalSailingSignal(OriginalUiRoot* root, OriginalControlNode* button, uint8_t signal);
// Plays an entry of the click table at the event's pointer.
void PlayOriginalSailingClick(const OriginalControlEvent* event, int32_t entry);
// The view switch of this screen: the initializer pending with the fade.
void RequestOriginalSailingViewSwitch(uint32_t viewId);
