// The end-game view: id 0x400, the clock stopped, 60 frames a second,
// neither adviser movies nor saving. Its outcome windows come with the
// end-game screens; until then every outcome goes on as a career over, to
// the start-up menu.
#pragma once

void InitializeOriginalEndgameView(void* unused);
// The loading screen, the class-13 entities released, every control root
// destroyed, the loyalty score updated unless the start-up menu follows,
// adviser movies allowed again.
void TeardownOriginalEndgameView(void* unused);
