#include "platform/window_messages.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/log.h"
#include "save/save_guard.h"
#include "save/saved_game.h"

// First version until the saved-game reader lands: the save guard checks
// the file as the reader will have it do (its refusal is logged there); a
// file it accepts is still refused, with a log line. Either way a beep,
// nothing changes and the frozen copy goes with the close.
int RestoreOriginalSavedGame(const char* path) {
  int descriptor = path != nullptr ? OriginalOpen(path, kOpenBinary, 0) : -1;
  int accepted = SaveGuardCheckLoad(descriptor);
  MessageBeep(0xFFFFFFFF);
  if (accepted) ReferenceLog("load: '%s' refused; this build cannot read saved games yet", path);
  if (descriptor >= 0) OriginalClose(descriptor);
  return 0;
}
