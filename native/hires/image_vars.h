// The high-resolution layer's game-image rows, declared from its manifest.
#pragma once


#include "runtime/image_declare.h"
#include "hires/image.def"
#include "runtime/image_declare_end.h"
