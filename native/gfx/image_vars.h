// The graphics and toolkit's game-image rows, declared from its manifest.
#pragma once

#include "gfx/pointer_worker.h"

#include "runtime/image_declare.h"
#include "gfx/image.def"
#include "runtime/image_declare_end.h"
