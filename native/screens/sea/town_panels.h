// The Caribbean map's town panels: "TownName", the label over a hovered
// town or treasure marker; "TownInfo", the card of town g_mapSelectedTown;
// "FindTown", the list of populated towns from which one is highlighted.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

// Control ids of the panels.
constexpr int32_t kTownNamePictureControl = 1;
constexpr int32_t kTownNameTextControl = 2;
constexpr int32_t kTownInfoNewsControl = 100;
constexpr int32_t kTownInfoNationControl = 101;
constexpr int32_t kTownInfoAttitudeControl = 102;
constexpr int32_t kTownInfoImportControl = 107;
// The look of a find-town row, and its flags (clickable, hover highlight,
// font 1).
constexpr uint32_t kFindTownRowEntry = 32;
constexpr uint32_t kFindTownRowFlags = 0x10860a0;
// Sprite entries of the cards' pictures.
constexpr uint32_t kNationPictureEntry = 29;
constexpr uint32_t kUnknownValueEntry = 21;

void HandleOriginalMapTownName00481500(OriginalControlEvent* event);
void HandleOriginalMapTownInfo00481950(OriginalControlEvent* event);
void HandleOriginalMapFindTown004816d0(OriginalControlEvent* event);

// The control shows frame f of entry e in states 0-2, nothing in state 3.
void GiveOriginalMapPicture(OriginalControlNode* control, uint32_t entry, uint32_t frame);
