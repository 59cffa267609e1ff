// The per-step entity update: each live entity's update callback on its
// cadence, its place on one of the two draw queues with its screen point,
// its animation and its painter's depth key.
#pragma once

#include <cstdint>

#include "entity/draw_queue.h"

struct OriginalEntity;

// An update callback answers false for the entity to be neither drawn nor
// animated in that step; a draw callback gets the entity and its screen
// point (in the battle view relative to the viewport's origin).
using OriginalEntityUpdateCallback = int (*)(OriginalEntity* entity);
using OriginalEntityDrawCallback = void (*)(OriginalEntity* entity, int32_t x, int32_t y);

// The animation instance's flag: its picture is a single sprite frame.
constexpr uint32_t kAnimationSingleFrame = 0x10000;
// Entities without a picture are culled this far outside the viewport.
constexpr int32_t kPicturelessCullMargin = 200;

void UpdateActiveEntitiesAndAnimations();
// True when the entity was queued in painter's order.
int InsertEntityIntoBattleDrawQueue(OriginalEntityDrawQueue* queue, OriginalEntity* entity);
// The same tests, appended at the end without ordering.
int AppendOriginalEntityToDrawQueue(OriginalEntityDrawQueue* queue, OriginalEntity* entity);
// The clock stands: every entity of the active ring is queued unchanged by
// the insert (background entities on the background queue), its depth key
// recomputed when it was queued.
void QueueOriginalActiveEntitiesUnchanged(int (*insert)(OriginalEntityDrawQueue* queue, OriginalEntity* entity));
// A null entity or one without a current picture is left alone.
void UpdateOriginalEntityDepthKey(OriginalEntity* entity);
// The terrain height in screen pixels at a world point of the battle view;
// 0 in every other view or where there is no terrain record.
int32_t GetOriginalBattleTerrainOffset(int32_t x, int32_t y);
