#include "entity/terrain_contact.h"

void RefreshOriginalEntityTerrainContact(OriginalEntity*) {}
