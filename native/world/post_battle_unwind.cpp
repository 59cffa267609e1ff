// The clean-ups entered through the narrow pointer table when a handler's
// frame is left abnormally: each destroys what that frame held.
#include "world/post_battle_record.h"

void UnwindOriginalPostBattleRecord004fee80(OriginalPostBattleRecord* record) { OriginalFunction0041f990(record); }
void UnwindOriginalPostBattleRecord004feea0(OriginalPostBattleRecord* record) { OriginalFunction0041f990(record); }
void UnwindOriginalPostBattleRecord004fef10(OriginalPostBattleRecord* record) { OriginalFunction0041f990(record); }
void UnwindOriginalPostBattleRecord004fef30(OriginalPostBattleRecord* record) { OriginalFunction0041f990(record); }
void UnwindOriginalPostBattleRecord004fef50(OriginalPostBattleRecord* record) { OriginalFunction0041f990(record); }
void UnwindOriginalPostBattleRecord004fef70(OriginalPostBattleRecord* record) { OriginalFunction0041f990(record); }
void UnwindOriginalPresentationContainer004fef90(OriginalVector* vector) { OriginalFunction00422a30(vector); }
