// Exit clean-ups and the element iterators the game's static records use.
#pragma once

#include <cstdint>

typedef void (*OriginalExitFunction)();
typedef void (*OriginalElementFunction)(void* element);

// Registers function to run at process exit (atexit); 0 on success.
int32_t OriginalFunction004f534e(OriginalExitFunction function);
// Calls function on each of count elements of width bytes, first to last.
void OriginalFunction004f548d(void* first, uint32_t width, uint32_t count, OriginalElementFunction function);
// The same, last to first.
void OriginalFunction004f53af(void* first, uint32_t width, uint32_t count, OriginalElementFunction function);
