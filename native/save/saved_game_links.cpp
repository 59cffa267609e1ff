#include "platform/window_messages.h"
#include "runtime/log.h"
#include "save/saved_game.h"

// First version until the saved-game reader lands: every file is refused as
// one without the magic is, with a beep and a log line.
int RestoreOriginalSavedGame(const char* path) {
  MessageBeep(0xFFFFFFFF);
  ReferenceLog("load: '%s' refused; this build cannot read saved games yet", path != nullptr ? path : "");
  return 0;
}

