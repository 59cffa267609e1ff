// The governor's movie, played by the palette and movie worker.
#pragma once

// 1 while a governor movie is open (the call advances it), else 0. The
// governor's audience is not built yet, so none ever plays.
int UpdateOriginalGovernorMovie();
