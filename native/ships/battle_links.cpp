#include "ships/battle_links.h"

#include "runtime/log.h"

// No ticker yet: the text goes to the log.
void* AppendOriginalBattleMessage(const char* text, OriginalEntity*) {
  ReferenceLog("battle: %s", text);
  return nullptr;
}
// No post-battle panel yet.
OriginalUiRoot* OriginalPostSeaBattleAutoRoot() { return nullptr; }
// No transfer sliders yet.
void RefreshOriginalBattleSingleTransferSliders(OriginalControlNode*) {}
void RefreshOriginalBattlePairedTransferSliders(OriginalControlNode*) {}
