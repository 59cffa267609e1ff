// The governor's movie in the governor window's picture: requested by the
// audience, decoded by the palette and movie worker into the 160 x 140
// frame buffer, copied into the back buffer by the picture's draw callback.
// The pending path, the handle, the frame buffer and the speech path are
// shared under the governor movie lock.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

struct OriginalControlNode;

constexpr uint32_t kGovernorMovieWidth = 160;
constexpr uint32_t kGovernorMovieHeight = 140;
constexpr uint32_t kGovernorMoviePendingBytes = 264;

// The guard of g_governorMovieCriticalSection (made by the main loop).
void EnterOriginalGovernorMovieLock();
void LeaveOriginalGovernorMovieLock();
struct GovernorMovieLock {
  GovernorMovieLock() { EnterOriginalGovernorMovieLock(); }
  ~GovernorMovieLock() { LeaveOriginalGovernorMovieLock(); }
  GovernorMovieLock(const GovernorMovieLock&) = delete;
  GovernorMovieLock& operator=(const GovernorMovieLock&) = delete;
};

// Binds the picture to the draw, keeps the path for the worker's next step
// and wakes the worker.
void RequestOriginalGovernorMovie(const char* path);
// One worker step: 1 while there is movie work, 0 when idle or just ended.
int UpdateOriginalGovernorMovie();
// 1 when the speech stream started.
int RequestOriginalGovernorAuxiliarySound(const char* path);
// The picture's draw callback; only the left and top of rectangle are used.
void DrawOriginalGovernorMovie(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
