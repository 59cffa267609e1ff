// Runs a function on a stack of the caller's choosing and returns its result
// on the original stack.
#pragma once

#include <cstddef>

int OsRunOnStack(void* stackBase, size_t stackSize, int (*function)(void*), void* argument);

// The bounds of the stack the calling code runs on, while inside
// OsRunOnStack; null outside it.
void* OsSwitchedStackBase();
size_t OsSwitchedStackSize();
