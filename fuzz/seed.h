// Seed files of the fuzz targets, written by SmWriteFuzzSeeds.
#pragma once

#include <cstddef>

// DIR/seedN.EXT with the bytes; a file that cannot be written is skipped.
void SmWriteSeed(const char* directory, int index, const char* extension, const void* data, size_t size);
