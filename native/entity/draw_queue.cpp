#include "entity/draw_queue.h"

OriginalEntityDrawQueue og_ext_g_backgroundDrawQueue;
OriginalEntityDrawQueue og_ext_g_interactiveDrawQueue;

void ResetOriginalViewQueueCount(OriginalEntityDrawQueue* queue) { queue->count = 0; }
