// The wiring's game-image rows, declared from its manifest.
#pragma once

#include "app/startup.h"

#include "runtime/image_declare.h"
#include "app/image.def"
#include "runtime/image_declare_end.h"
