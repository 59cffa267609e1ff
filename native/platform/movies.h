// What the Smack interface tells the high-resolution renderer about movies.
// The renderer is off in this edition: each notification returns at once.
#pragma once

#include <cstdint>

void MoviesOpened(void* handle, const char* path);
void MoviesClosed(void* handle);
void MoviesToBuffer(void* handle, uint32_t x, uint32_t y, uint32_t pitch, uint32_t height, void* buffer);
// handle as the game holds it, real the player's handle; the result is what
// SmackDoFrame returns.
uint32_t MoviesFrameDecoded(void* handle, void* real);
