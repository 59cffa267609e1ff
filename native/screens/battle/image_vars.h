// The battle screen's game-image rows, declared from its manifest.
#pragma once

#include "gfx/ui_root_types.h"
#include "screens/battle/battle_links.h"

#include "runtime/image_declare.h"
#include "screens/battle/image.def"
#include "runtime/image_declare_end.h"
