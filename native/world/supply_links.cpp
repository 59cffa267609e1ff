#include "world/supply_links.h"

// No queue yet: the request is dropped.
void RequestOriginalQueuedMovie(const char*, int32_t, int32_t, OriginalEntity*, uint32_t) {}
