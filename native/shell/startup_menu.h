// The start-up menu view, as far as the main road needs it.
#pragma once

// The menu's initializer: its callbacks, id, simulation state and rate,
// kPresentationNoSave, the end of the switch flag and the fade to black.
// The menu's windows come with the menu itself.
void UpdateEndGameTransition(void* unused);
// The restore callback of the static views: nothing to rebuild, so 1.
int ReturnTrueViewRestoreStub(void* unused);
