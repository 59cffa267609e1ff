#include "platform/view_transition.h"

// The main loop runs directly on the calling thread until it has a fiber of
// its own to run on.
int ViewTransitionRun(GameMainLoop mainLoop, HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine,
                      int showCommand) {
  return mainLoop(instance, previousInstance, commandLine, showCommand);
}
