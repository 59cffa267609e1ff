// Services the fleet's supplies call in rooms not built yet.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The adviser movie queue: queues the movie at the front or the back, with
// a hold, an owner and a distance limit. Until the queue exists the
// request is dropped.
void RequestOriginalQueuedMovie(const char* path, int32_t atFront, int32_t hold, OriginalEntity* owner,
                                uint32_t maximumDistance);
