#include "entity/draw_queue.h"

#include "entity/painter_order.h"

OriginalEntityDrawQueue og_ext_g_backgroundDrawQueue;
OriginalEntityDrawQueue og_ext_g_interactiveDrawQueue;

void ResetOriginalViewQueueCount(OriginalEntityDrawQueue* queue) {
  queue->count = 0;
  ForgetPainterQueueIndex(queue);
}

void ResetOriginalDrawQueues() {
  ResetOriginalViewQueueCount(&og_ext_g_interactiveDrawQueue);
  ResetOriginalViewQueueCount(&og_ext_g_backgroundDrawQueue);
}
