// The adviser movie queue's request, built with the queue itself.
#pragma once

#include <cstdint>

// Queues a movie (at the front or the end, with the hold flag, for an owner
// within a distance).
void RequestOriginalQueuedMovie(const char* path, int atFront, int hold, void* owner, int32_t maximumDistance);
