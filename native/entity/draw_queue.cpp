#include "entity/draw_queue.h"

OriginalEntityDrawQueue og_ext_g_backgroundDrawQueue;
OriginalEntityDrawQueue og_ext_g_interactiveDrawQueue;

void ResetOriginalViewQueueCount(OriginalEntityDrawQueue* queue) { queue->count = 0; }

void ResetOriginalDrawQueues() {
  ResetOriginalViewQueueCount(&og_ext_g_interactiveDrawQueue);
  ResetOriginalViewQueueCount(&og_ext_g_backgroundDrawQueue);
}
