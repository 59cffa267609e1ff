// The key-state and mouse queries of the game and its mouse reader, answered
// from the window layer's tables.
#pragma once

#include <cstdint>

// GetAsyncKeyState: 0x8000 while down, 0x0001 when pressed since the last
// query for the key (the latch is cleared by the query).
uint32_t WindowGetAsyncKeyState(uint32_t key);
// GetKeyboardState: the last removed message's snapshot when there is one.
int WindowGetKeyboardState(uint8_t* buffer);
// One mouse sample for the mouse reader; each output may be null.
void WindowMouseDelta(int32_t* dx, int32_t* dy, uint8_t* buttons);
