// The entity system's game-image variables, declared from its manifest.
#pragma once

#include "runtime/records.h"

#include "runtime/image_declare.h"
#include "entity/image.def"
#include "runtime/image_declare_end.h"
