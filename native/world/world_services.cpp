#include "world/world_services.h"

namespace {

WorldShipServices g_worldShipServices;

}  // namespace

void SetWorldShipServices(const WorldShipServices& services) { g_worldShipServices = services; }

const WorldShipServices& WorldShips() { return g_worldShipServices; }
