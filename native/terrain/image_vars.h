// The terrain's game-image rows, declared from its manifest.
#pragma once

#include "terrain/terrain_queries.h"
#include "terrain/terrain_window_links.h"

#include "runtime/image_declare.h"
#include "terrain/image.def"
#include "runtime/image_declare_end.h"
