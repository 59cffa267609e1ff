// The start year's snapshot files, read whole: the path from the clock's
// year and the magic at their start.
#pragma once

#include <cstdint>

#include "runtime/byte_reader.h"

// The whole file of the path format (one %d, the clock's year), or null
// when it is missing; *foreign tells whether its first magicBytes differ
// from the magic. The reader is left after the magic. Free with OriginalFree.
uint8_t* LoadOriginalStartYearSnapshot(const char* pathFormat, const char* magic, uint32_t magicBytes,
                                       ByteReader* reader, int* foreign, char* path, uint32_t pathSize);
