// Frame watches (SALTMARROW_TRACE_GLOBALS): after each "F" line, the bytes
// of chosen game variables, image addresses or what a variable points at.
#pragma once

#include <cstdint>

// Writes "# rand" and one "# G" line per watch; reads the list on the first call.
void TraceFrameWatches();
// The native address of an image address and the bytes available there, or null.
void* NaturalAddressOfOriginal(uint32_t address, uint32_t* available);
// Tests: the list is read again at the next frame.
void FrameWatchReset();
