// What the port's sidebar and the governor's audience share with the
// screen: the sidebar's pressed look, the prize marks and the nation totals
// a letter of marque starts from, and the mission's state at its town.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

constexpr const char* kFrontPortLayoutPath = "gfx/fp/fp.qxt";
constexpr const char* kFrontPortSpritesPath = "gfx/fp/fp.spb";
constexpr const char* kFrontPortFontSpritesPath = "gfx/fp/fonts.spb";
constexpr const char* kFrontPortFontTablePath = "gfx/fp/fonts.fst";
constexpr const char* kFrontPortSidebarWindow = "RightSide";

// Sidebar controls: the buttons 10 to 19 (12 the governor's), the leave
// buttons to the map, the sailing view and the battle view.
constexpr int32_t kFrontPortFirstButton = 10;
constexpr int32_t kFrontPortLastButton = 19;
constexpr int32_t kFrontPortGovernorButton = 12;
constexpr int32_t kFrontPortToMap = 26;
constexpr int32_t kFrontPortToSailing = 27;
constexpr int32_t kFrontPortToBattle = 28;

// The sidebar: the governor button opens the audience, the leave buttons
// ask through the leaving confirmation.
void HandleOriginalFrontPortSidebar(OriginalControlEvent* event);
// Clears the pressed look (flag 2) of sidebar controls 10 to 16.
void ClearFrontPortSidebarSelection(OriginalUiRoot* sidebar);
// Sets or clears flag 4 on the sidebar's controls by id; missing ones are
// skipped.
void MarkFrontPortSidebarControls(const int32_t* ids, uint32_t count, bool marked);

// Clears the prize mark on every ship of the player's fleet.
void ClearOriginalFleetPrizeShipFlag();
// Unless g_prizeSettlementGate is set, records under the current town's
// nation the fleet's plus the dock's goods, cannons, muskets, pistols,
// grenades, shot and pesos.
void SnapshotOriginalFleetQuantityTotalsByNation();
// 0 without an active mission; at the mission's own town 1 once it is
// complete and -1 once it has failed; otherwise 0 while it runs, 2 when it
// has just been completed elsewhere.
int UpdateOriginalPortSiteClaimMarkers(OriginalMissionRecord* mission);
