// The generated image tables (generated/globals_table.cpp), which name every
// game function and variable, handed to the runtime's game image.
#pragma once

#include <cstddef>

#include "runtime/image.h"

const OriginalImageTables& GeneratedImageTables();
// GlobalsImageInitializeFrom with the generated tables.
int GlobalsImageInitialize(char* message, size_t size);
