// The entity system's game-image rows, declared from its manifest.
#pragma once

#include "entity/camera.h"
#include "entity/draw_queue.h"
#include "runtime/records.h"

#include "runtime/image_declare.h"
#include "entity/image.def"
#include "runtime/image_declare_end.h"
