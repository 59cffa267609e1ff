// The runtime's game-image variables, declared from its manifest.
#pragma once

#include "runtime/records.h"

#include "runtime/image_declare.h"
#include "runtime/image.def"
#include "runtime/image_declare_end.h"
