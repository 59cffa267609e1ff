// The two draw queues every simulation step fills with the entities to draw
// and their screen points: the background queue is drawn first, the
// interactive one after it (and only it yields hovered ships).
#pragma once

#include <cstdint>

struct OriginalEntity;

constexpr uint32_t kDrawQueueCapacity = 2048;

struct OriginalEntityDrawEntry {
  OriginalEntity* entity;
  int32_t x;
  int32_t y;
};

// The count never exceeds the capacity; an entity that finds its queue full
// is not drawn in that step.
struct OriginalEntityDrawQueue {
  uint32_t count;
  OriginalEntityDrawEntry entries[kDrawQueueCapacity];
};

// Pointers in the queues live only from the step that fills them to the
// render of the same frame; the image does not hold them.
extern OriginalEntityDrawQueue og_ext_g_backgroundDrawQueue;
extern OriginalEntityDrawQueue og_ext_g_interactiveDrawQueue;

// Empties the queue.
void ResetOriginalViewQueueCount(OriginalEntityDrawQueue* queue);
// Empties the interactive queue, then the background queue.
void ResetOriginalDrawQueues();
