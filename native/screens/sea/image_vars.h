// The sea screens' game-image rows, declared from their manifest.
#pragma once

#include "gfx/sprite_bundle.h"
#include "runtime/image_vars.h"
#include "screens/sea/caribbean_map_view.h"

#include "runtime/image_declare.h"
#include "screens/sea/image.def"
#include "runtime/image_declare_end.h"
