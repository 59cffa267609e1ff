#include "gfx/attached_animation.h"

#include <cstring>

#include "gfx/animation_draw.h"
#include "gfx/animation_player.h"
#include "gfx/display_context.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "runtime/arena.h"

namespace {

using Record = OriginalAttachedAnimation;

Record* Next(Record* record) { return static_cast<Record*>(record->next); }
Record* Previous(Record* record) { return static_cast<Record*>(record->previous); }

Record* TakeRecord() {
  Record* record = g_freeAnimationHead;
  if (record != nullptr)
    g_freeAnimationHead = Next(record);
  else
    record = static_cast<Record*>(OriginalAllocate(sizeof(Record)));
  if (record != nullptr) std::memset(record, 0, sizeof *record);
  return record;
}

void LinkAtTail(Record* record) {
  if (g_activeAnimationHead == nullptr) {
    record->next = record->previous = record;
    g_activeAnimationHead = record;
  } else {
    Record* last = Previous(g_activeAnimationHead);
    record->previous = last;
    record->next = g_activeAnimationHead;
    last->next = record;
    g_activeAnimationHead->previous = record;
  }
  ++g_activeAnimationCount;
}

}  // namespace

OriginalAttachedAnimation* CreateOriginalAttachedAnimation(OriginalAttachedAnimation** ownerSlot,
                                                           AnimationBundle* bundle, int32_t startDelay,
                                                           uint32_t animationIndex, int32_t stepIndex) {
  Record* record = TakeRecord();
  if (record == nullptr) return nullptr;
  LinkAtTail(record);
  if (ownerSlot != nullptr) {
    if (*ownerSlot != nullptr) ReleaseOriginalAttachedAnimation(*ownerSlot);
    record->ownerSlot = ownerSlot;
    *ownerSlot = record;
  }
  record->startDelay = static_cast<uint32_t>(startDelay);
  record->bundle = bundle;
  SelectAnimationDirectionAtStep(&record->animation, bundle, animationIndex, stepIndex);
  return record;
}

void ReleaseOriginalAttachedAnimation(OriginalAttachedAnimation* record) {
  if (record == nullptr) return;
  if (Next(record) == record) {
    g_activeAnimationHead = nullptr;
  } else {
    if (g_activeAnimationHead == record) g_activeAnimationHead = Next(record);
    Previous(record)->next = record->next;
    Next(record)->previous = record->previous;
  }
  if (record->ownerSlot != nullptr) *static_cast<Record**>(record->ownerSlot) = nullptr;
  --g_activeAnimationCount;
  std::memset(record, 0, sizeof *record);
  record->next = g_freeAnimationHead;
  g_freeAnimationHead = record;
}

void UpdateOriginalAttachedAnimations() {
  int32_t count = g_activeAnimationCount;
  Record* record = g_activeAnimationHead;
  for (int32_t i = 0; record != nullptr && i < count; ++i) {
    Record* next = Next(record);
    if (static_cast<int32_t>(record->startDelay) > 0)
      --record->startDelay;
    else if ((record->animation.flags & kAnimationRunning) != 0)
      AdvanceAnimationInstance(&record->animation);
    else
      ReleaseOriginalAttachedAnimation(record);
    record = next;
  }
}

void NumberOriginalAttachedAnimations() {
  Record* record = g_activeAnimationHead;
  for (int32_t i = 0; record != nullptr && i < g_activeAnimationCount; ++i, record = Next(record))
    record->number = static_cast<uint32_t>(i + 1);
}

OriginalAttachedAnimation* FindOriginalAttachedAnimation(int32_t number) {
  if (number == 0) return nullptr;
  Record* record = g_activeAnimationHead;
  for (int32_t i = 0; record != nullptr && i < g_activeAnimationCount; ++i, record = Next(record))
    if (static_cast<int32_t>(record->number) == number) return record;
  return nullptr;
}

void ReleaseAllOriginalAttachedAnimations() {
  while (g_activeAnimationHead != nullptr) ReleaseOriginalAttachedAnimation(Previous(g_activeAnimationHead));
}

void DrawAnimationInstanceAt(OriginalAttachedAnimation* record, int32_t x, int32_t y) {
  if (record == nullptr || static_cast<int32_t>(record->startDelay) > 0) return;
  const uint8_t* blend = g_uiRenderContext != nullptr ? g_uiRenderContext->blendTable : nullptr;
  DrawAnimationStepCels(&g_drawSurfaceDesc, &g_drawClipRect,
                        static_cast<const OriginalAnimationNode*>(record->animation.stepNode), x, y, blend);
}
