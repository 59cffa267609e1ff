#include "entity/world_services.h"

namespace {

EntityWorldServices g_entityWorldServices;

}  // namespace

void SetEntityWorldServices(const EntityWorldServices& services) { g_entityWorldServices = services; }

const EntityWorldServices& EntityWorld() { return g_entityWorldServices; }
