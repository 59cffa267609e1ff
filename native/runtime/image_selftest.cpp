#include "runtime/image_selftest.h"

// The round trip needs the game's chunked file access; until it exists there
// is nothing to run.
void RunImageTranslationSelfTest() {}
