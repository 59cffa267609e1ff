// The battle's right-hand information: a scrolling list of the player's
// ships (order icon, condition, speed, name and gun sides; in the long mode
// with their crews and captain) and, during a town battle, the landing
// party's counts, the loot and the officers ashore. A left click selects
// what a row stands for, a right click gives orders or cycles its units.
#pragma once

#include <cstdint>

#include "gfx/render.h"
#include "gfx/ui_root_types.h"
#include "platform/ddraw_types.h"
#include "runtime/records.h"

// Row ids: 0 a ship, its details or an officer (the entity in the value
// word), 1-10 the counters, 20-31 the landing groups, 40 the officers
// ashore, 60 the loot.
constexpr int32_t kInfoFirstCounter = 1, kInfoLastCounter = 10, kInfoFirstGroup = 20, kInfoLastGroup = 31;
constexpr int32_t kInfoOfficers = 40, kInfoLoot = 60;
constexpr int32_t kInfoCounterCount = 10, kInfoGroupCount = 12;

// The counter rows' labels by category (8-10 unused).
constexpr uint32_t kBattleCategoryNameCount = 13;
extern const char* const g_battleCategoryNames[kBattleCategoryNameCount];

// Rebuilds the rows (battle view only, with a flagship and a client area).
void BuildOriginalBattleRightHandInfo();
void HandleOriginalBattleRightHandInfo(OriginalControlEvent* event);

// The rows' draw callbacks (row control, clip, rectangle).
void DrawOriginalBattleShipSummary(OriginalControlNode* row, const RECT* clip, const RECT* rectangle);
void DrawOriginalBattleShipDetails(OriginalControlNode* row, const RECT* clip, const RECT* rectangle);
void DrawOriginalBattleInfoCategory(OriginalControlNode* row, const RECT* clip, const RECT* rectangle,
                                    uint32_t category);
void DrawOriginalBattleInfoGroup(OriginalControlNode* row, const RECT* clip, const RECT* rectangle, uint32_t group);
void DrawOriginalBattleOfficerName(OriginalControlNode* row, const RECT* clip, const RECT* rectangle);
void DrawOriginalBattleOfficerCount(OriginalControlNode* row, const RECT* clip, const RECT* rectangle);
void DrawOriginalBattleLootSummary(OriginalControlNode* row, const RECT* clip, const RECT* rectangle);
// The speed bar under a ship's condition, with its sail marks.
void DrawOriginalShipStateBar(const OriginalShip* ship, const RECT* rectangle, const RECT* clip);

// The counter rows' callbacks by slot (categories 0-7, 11, 12) and the
// group badges' (groups 0-5 and 6-11), each forwarding its fixed number.
extern const OriginalControlDrawCallback g_battleInfoCategoryDraws[kInfoCounterCount];
extern const OriginalControlDrawCallback g_deployGroupDrawsA[6];
extern const OriginalControlDrawCallback g_deployGroupDrawsB[6];
