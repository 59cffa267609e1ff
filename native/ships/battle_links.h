// What the battle frame, the pairs and the panels call of the battle screen
// while it is built elsewhere; each answers as a world without it.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

// Battle screen: appends a text and its entity to the message ticker.
void* AppendOriginalBattleMessage(const char* text, OriginalEntity* entity);
// Battle screen: the root of the panel that ends a won sea battle.
OriginalUiRoot* OriginalPostSeaBattleAutoRoot();
// Battle screen: the sliders of a prize crew and of a friendly transfer.
void RefreshOriginalBattleSingleTransferSliders(OriginalControlNode* root);
void RefreshOriginalBattlePairedTransferSliders(OriginalControlNode* root);
