// A private scratch directory for fuzz targets whose reader takes a path.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes the input to NAME inside this process's own temporary directory
// (made on first use, removed with its files at exit) and returns the
// file's path, or null when it cannot be written. The directory holds only
// the target's own files, so the case-insensitive path lookup lists a few
// entries, not the whole system temporary directory.
const char* SmFuzzScratchFile(const char* name, const uint8_t* data, size_t size);

struct DrawFace;
// A DirectDraw device made once with the surface lock, bound as the bitmap
// loaders' device, for targets whose readers make surfaces.
DrawFace* SmFuzzGraphicsDevice();
