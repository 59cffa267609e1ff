#include "runtime/log.h"
#include "save/save_guard.h"
#include "save/saved_game.h"

// First version until the saved-game writer lands: nothing is written and
// the guard reports the save as not committed, so the slot file is kept.
void SerializeOriginalGameToSaveFile(const char* path, const char*, const char*) {
  SaveGuardBeginSave();
  ReferenceLog("save: '%s' not written; this build cannot write saved games yet", path != nullptr ? path : "");
}
