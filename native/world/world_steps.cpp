// The world's steps as the wiring registered them.
#include "world/game_clock.h"

namespace {

WorldStepServices g_worldStepServices;

}  // namespace

void SetWorldStepServices(const WorldStepServices& services) { g_worldStepServices = services; }

const WorldStepServices& WorldSteps() { return g_worldStepServices; }
