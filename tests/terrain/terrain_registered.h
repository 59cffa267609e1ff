// What the program's wiring registers of the terrain and the rooms below it
// (world/world_registered.h): the terrain the entity system asks for and
// the game's own draws behind the high-resolution wrappers.
#pragma once

#include "entity/world_services.h"
#include "hires/classic_draws.h"
#include "shell/movie_queue.h"
#include "shell/software_cursor.h"
#include "terrain/battle_render.h"
#include "terrain/sailing_cells.h"
#include "terrain/terrain_contact.h"
#include "terrain/terrain_queries.h"
#include "terrain/view_caches.h"
#include "world/world_registered.h"

inline void RegisterTerrainForTest() {
  RegisterWorldForTest();
  SetEntityWorldServices({SampleOriginalWindAtWorld, RefreshOriginalEntityTerrainContact, OriginalTerrainOffsetAtWorld,
                          UpdateWorldViewCaches, nullptr, nullptr});
  SetShadowClassicDraws({RenderBattleViewport, RenderOriginalTerrainStrip, RasterizeSailingTerrainCellBase,
                         DrawOriginalSoftwareCursor, BindOriginalQueuedMovieControl, nullptr});
}

inline void ForgetTerrainForTest() {
  SetShadowClassicDraws({});
  ForgetWorldForTest();
}
