// The shell's game-image rows, declared from its manifest.
#pragma once

#include "shell/main_loop.h"
#include "shell/palette_worker.h"

#include "runtime/image_declare.h"
#include "shell/image.def"
#include "runtime/image_declare_end.h"
