#include "shell/main_loop.h"

// Without a display to open the game cannot start: it ends at once with 0,
// as a game that failed to start does.
int RunGameMainLoop(HINSTANCE, HINSTANCE, LPSTR, int) { return 0; }

void NoOpCallback(void*) {}

void FillOriginalPaletteRange(uint32_t* entries, int first, int last, uint32_t value) {
  for (int i = first; i <= last; ++i) entries[i] = value;
}
