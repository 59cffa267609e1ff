// One battle step with 1,000 live effects (turning, accelerating, waiting
// and plain ones, moving and crossing terrain cells), against the same step
// over 1,000 entities without an update callback: the effects' own share of
// a step. A 20 fps frame is 50 ms; the step is to stay within 5 % of it.
#include <benchmark/benchmark.h>

#include "entity/draw_queue.h"
#include "entity/effects.h"
#include "entity/entity.h"
#include "entity/entity_update.h"
#include "gfx/animation_player.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"

namespace {

constexpr int kEffects = 1000;

void* const kUpdates[] = {
    reinterpret_cast<void*>(UpdateOriginalNegativeTurningEffect),
    reinterpret_cast<void*>(UpdateOriginalAcceleratingAnimationEffect),
    reinterpret_cast<void*>(UpdateOriginalPositiveTurningEffect),
    reinterpret_cast<void*>(UpdateOriginalDelayedAnimationEffect),
    reinterpret_cast<void*>(UpdateOriginalAnimationLifetime),
};

void Populate(bool withUpdates) {
  ReleaseAllOriginalEntities();
  if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
  g_activeViewId = kViewBattle;
  for (int i = 0; i < kEffects; ++i) {
    OriginalEntity* e = AllocateOriginalEntityByClass(2);
    e->x = static_cast<uint32_t>(100000 + i * 97), e->y = static_cast<uint32_t>(200000 + i * 131);
    e->viewMask = kViewBattle;
    e->speed = static_cast<uint32_t>(i % 40 + 8) << 10;
    e->heading = static_cast<uint8_t>(i * 37), e->climb = static_cast<uint8_t>(i * 11);
    e->animation.flags = kAnimationRunning;  // a running picture that never ends
    if (withUpdates) e->updateCallback = kUpdates[i % 5];
    if (i % 5 == 3) e->speed = 0x7fffffff;  // a splash still waiting
  }
}

void Step() {
  ResetOriginalViewQueueCount(&og_ext_g_backgroundDrawQueue);
  ResetOriginalViewQueueCount(&og_ext_g_interactiveDrawQueue);
  UpdateActiveEntitiesAndAnimations();
  ++og_pack_g_currentEntityCadence;
}

void BM_BattleStepThousandEffects(benchmark::State& state) {
  Populate(true);
  for (auto _ : state) Step();
  ReleaseAllOriginalEntities();
}
BENCHMARK(BM_BattleStepThousandEffects);

void BM_BattleStepThousandWithoutUpdates(benchmark::State& state) {
  Populate(false);
  for (auto _ : state) Step();
  ReleaseAllOriginalEntities();
}
BENCHMARK(BM_BattleStepThousandWithoutUpdates);

}  // namespace
