// The sea screens' game-image rows, declared from its manifest.
#pragma once

#include "gfx/ui_root_types.h"
#include "screens/sea/leaving_links.h"

#include "runtime/image_declare.h"
#include "screens/sea/image.def"
#include "runtime/image_declare_end.h"
