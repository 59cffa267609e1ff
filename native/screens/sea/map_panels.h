// The Caribbean map's waiting panels: "OnArrival" (land at the beach, dock
// in port, cruise, anchor), "OnArrival2" (cruise, anchor or continue the
// voyage), "DockWarning" (goods left on the dock at departure) and
// "ShipsInDock" (ships short of sailors at departure). While one waits for
// a choice the map's main window has no handler; every choice gives it back.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

// Control ids of the panels.
constexpr int32_t kArrivalLandControl = 1;
constexpr int32_t kArrivalDockControl = 2;
constexpr int32_t kArrivalCruiseControl = 3;
constexpr int32_t kArrivalAnchorControl = 4;
constexpr int32_t kChoiceCruiseControl = 1;
constexpr int32_t kChoiceAnchorControl = 2;
constexpr int32_t kChoiceContinueControl = 3;
constexpr int32_t kPanelMessageControl = 0;
constexpr int32_t kDockMoveControl = 1;
constexpr int32_t kDockLeaveControl = 2;
constexpr int32_t kDockFleetScreenControl = 3;
constexpr int32_t kShipsLeaveControl = 1;
constexpr int32_t kShipsFleetScreenControl = 2;

// Entries of the port's string table the map's panels show.
constexpr int kPortTextMoveToShips = 0;
constexpr int kPortTextSurplusGoods = 1;
constexpr int kPortTextContinueVoyage = 6;
constexpr int kPortTextGarrison = 13;
constexpr int kPortTextNationality = 14;
constexpr int kPortTextLeaveBehind = 15;
constexpr int kPortTextYouHave = 16;
constexpr int kPortTextCannotSail = 17;
// The entry's text; empty while the table is not built.
const char* OriginalMapPortText(int index);

constexpr const char* kCruiseMovie = "gfx/ad/sm/smcruise.smk";
constexpr const char* kNoCrewMovie = "gfx/ad/qm/qnocrew.smk";

void HandleOriginalMapOnArrival00482560(OriginalControlEvent* event);
void HandleOriginalMapOnArrival2_00482b50(OriginalControlEvent* event);
// The close box of "OnArrival2": only on the map and while the cruise has
// not ended; otherwise the choice must be made.
void DismissOriginalMapCruiseAnchorChoice();
void HandleOriginalMapDockWarning00483120(OriginalControlEvent* event);
void HandleOriginalMapShipsInDock00483700(OriginalControlEvent* event);

// The panels' shared steps.
void TakeOriginalMapHandlerAway();
void GiveOriginalMapHandlerBack();
// Cursor item 8 and the four ambient channels stopped.
void PrepareOriginalMapPanel();
// Every ship new, the remembered alert button up, the fleet out of port.
void RestartOriginalMapFleet();
// The alert buttons 3000-3005 with flag 4 and un-pressed.
void DisableOriginalMapAlerts();
// "Go to Fleet Screen": the port screen opens on the fleet window.
void OpenOriginalMapFleetScreen();
