// The main thread's game stack and the command line, placed below 4 GB.
#pragma once

#include <cstddef>

constexpr size_t kGameStackSize = 8u << 20;

struct LowStack {
  void* base;   // lowest usable byte (a guard page lies below it)
  size_t size;
};

LowStack RuntimePlaceLowStack(size_t size);
// The arguments after the program name, joined by blanks, in low memory.
char* RuntimeLowCommandLine(int argc, char** argv);
// The last copy RuntimeLowCommandLine made; null before the first.
const char* RuntimeLowCommandLineText();
