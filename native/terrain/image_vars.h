// The terrain's game-image rows, declared from its manifest.
#pragma once

#include "platform/ddraw_types.h"
#include "terrain/battle_colours.h"
#include "terrain/battle_mesh.h"
#include "terrain/battle_render.h"
#include "terrain/battle_terrain.h"
#include "terrain/map_bits.h"
#include "terrain/overview_map.h"
#include "terrain/sailing_cells.h"
#include "terrain/sailing_terrain_resources.h"
#include "terrain/terrain_contact.h"
#include "terrain/terrain_pickers.h"
#include "terrain/terrain_queries.h"
#include "terrain/terrain_source.h"
#include "terrain/terrain_strip.h"
#include "terrain/view_caches.h"

#include "runtime/image_declare.h"
#include "terrain/image.def"
#include "runtime/image_declare_end.h"

extern DDSURFACEDESC2 g_terrainSourceDesc;
extern OriginalTerrainSpan g_terrainSpanRecords[kTerrainSpanCount];
extern DDSURFACEDESC2 g_sailingCacheSurfaceDesc;
