#include "shell/movie_queue_links.h"

// First version while no movie queue exists: nothing is queued.
void RequestOriginalQueuedMovie(const char*, int, int, void*, int32_t) {}
