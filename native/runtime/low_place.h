// Buffers the game logic can be handed: placed entirely below 4 GB, since
// its 32-bit fields would cut a higher address. Each placement carries a
// label that only log lines use.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "os/win_types.h"

constexpr uint64_t kLowSearchStart = 0x50000000;
constexpr uint64_t kLowLowest = 0x10000;
constexpr uint64_t kLow4GB = 0x100000000ull;
#if defined(SM_SANITIZE)
// The sanitizer's shadow memory begins here.
constexpr uint64_t kLowPlaceLimit = 0x7fff8000;
#else
constexpr uint64_t kLowPlaceLimit = kLow4GB;
#endif

extern uint64_t g_lowGrain;
extern uint64_t g_lowPage;
extern uint64_t g_lowCursor;
extern std::atomic<uint32_t> g_lowLock;
extern std::atomic<uint32_t> g_lowRefusals;
extern std::atomic<uint32_t> g_lowAnnounced;
extern std::atomic<uint32_t> g_lowHighSeen;

// Tries to place a block of size bytes at exactly candidate; null and the
// thread's last error set when it cannot.
using LowAttempt = void* (*)(uint64_t candidate, size_t size, void* context);
void* LowAttemptCommit(uint64_t candidate, size_t size, void* context);
void* LowAttemptView(uint64_t candidate, size_t size, void* context);  // context: int* fd
void* LowAttemptReserve(uint64_t candidate, size_t size, void* context);

// kLowPlaceQuiet: nothing is logged (the process entry places its stack
// before the log exists, and says so itself on failure).
constexpr int kLowPlaceQuiet = 1;
// Null when refused, with the last error kept.
void* LowPlace(size_t size, LowAttempt attempt, void* context, const char* label, int flags = 0);

void* RuntimeLowAlloc(size_t size, const char* label);
void RuntimeLowFree(void* address);
// mappingFd is the descriptor of a file-mapping object (a memfd); a negative
// one gives null at once.
void* RuntimeLowMapView(int mappingFd, size_t size, const char* label);
void RuntimeLowUnmapView(void* view);

void RuntimeLowCheck(const void* address, size_t size, const char* label);
void LowAuditProcess();
