// Stacks for the game's fiber and worker threads, below 4 GB: the game keeps
// addresses of its locals in 32-bit fields.
#pragma once

#include <cstddef>

struct FiberStack {
  void* block;       // the whole placement, guard included
  size_t blockSize;
  void* base;        // lowest usable byte, just above the guard
  size_t size;
};

// Reserves size bytes above a no-access guard and makes them usable. Linux
// backs pages only when first touched, so committing the whole reserve costs
// no more than committing its top. 1, or 0 with the stack cleared.
int FiberStackPlace(size_t size, const char* label, FiberStack* stack);
void FiberStackRelease(FiberStack* stack);

// The stack source of game worker threads (os/thread.h OsStackSource).
void* GameWorkerStack(size_t size);
// Makes every thread created from now on take its stack from GameWorkerStack.
void UseGameWorkerStacks();
