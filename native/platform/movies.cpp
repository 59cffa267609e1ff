#include "platform/movies.h"

void MoviesOpened(void*, const char*) {}
void MoviesClosed(void*) {}
void MoviesToBuffer(void*, uint32_t, uint32_t, uint32_t, uint32_t, void*) {}
uint32_t MoviesFrameDecoded(void*, void*) { return 0; }
