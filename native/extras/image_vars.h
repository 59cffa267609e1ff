// The extensions' game-image rows, declared from their manifest.
#pragma once


#include "runtime/image_declare.h"
#include "extras/image.def"
#include "runtime/image_declare_end.h"
