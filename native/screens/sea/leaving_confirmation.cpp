// The shared leaving confirmation's request and its twelve messages, and the
// view switch every sea screen makes.
#include <cstring>

#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_handler.h"
#include "shell/image_vars.h"
#include "shell/view.h"

const char* g_leavingConfirmMessages[kLeavingMessageCount] = {
    "There are no ships in the vicinity, and you are not close to a town.\nAre you sure you want to go to Battle View?",
    "Are you sure you want to go to the Battle View?",
    "Do you wish to go to Battle View?",
    "A ship has been sighted.\nDo you wish to go to Crow's Nest View?",
    "No ships have been sighted.\nAre you sure you want to go to Crow's Nest View?",
    "There are still ships in the area.\nAre you sure you want to go to The Map?",
    "There are no more ships in the area.\nDo you wish to return to The Map?",
    "There are no more ships in the vicinity of this battle.\nDo you wish to return to Crows Nest View?",
    "Are you sure you want to go to Crow's Nest View?",
    "Are you sure you want to go to Safe Harbor Screen?",
    "Do you wish to go to Safe Harbor Screen?",
    "Are you sure you want to go to The Map?",
};

void OpenOriginalLeavingConfirmation(int32_t destination, int32_t message, int32_t flag) {
  g_leavingConfirmDestination = destination;
  g_leavingConfirmMessageIndex = message;
  g_leavingConfirmFlag = static_cast<uint8_t>(flag);
  ActivateOriginalControlRoot(g_leavingConfirmRoot, kPlaceCentred);
}

void RequestOriginalSailingViewSwitch(uint32_t viewId) {
  if (RequestOriginalViewById(viewId)) g_activeSimState = kSimStopped;
}
