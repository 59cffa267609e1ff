#include "platform/smack_handle.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "os/clock.h"
#include "platform/boundary_library.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/low_place.h"

namespace {

SmackHandleAllocate g_smackAllocate = nullptr;
SmackHandleRelease g_smackRelease = nullptr;
SmackLogSink g_smackLogSink = nullptr;
uint64_t g_ticksPerSecond = 0;

}  // namespace

void SmackBuiltinSetHandleAllocator(SmackHandleAllocate allocate, SmackHandleRelease release) {
  g_smackAllocate = allocate;
  g_smackRelease = release;
}

SmackHandle* SmackNewHandle() {
  void* block = g_smackAllocate != nullptr ? g_smackAllocate(kSmackHandleSize) : calloc(1, kSmackHandleSize);
  if (block == nullptr) return nullptr;
  memset(block, 0, kSmackHandleSize);
  return static_cast<SmackHandle*>(block);
}

void SmackFreeHandle(SmackHandle* handle) {
  if (handle == nullptr) return;
  if (g_smackAllocate != nullptr) {
    if (g_smackRelease != nullptr) g_smackRelease(handle);
  } else {
    free(handle);
  }
}

void* SmackHandleAllocateLow(size_t size) { return RuntimeLowAlloc(size, "builtin Smack handle"); }

void SmackBuiltinSetLogger(SmackLogSink sink) { g_smackLogSink = sink; }

void SmackBuiltinLogSink(const char* text) {
  ReferenceLog("%s", text);
  RuntimeBoundaryLog("%s", text);
}

void SmackLog(const char* format, ...) {
  if (g_smackLogSink == nullptr) return;
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  OriginalVsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  g_smackLogSink(text);
}

uint64_t SmackTicksPerSecond() {
  if (g_ticksPerSecond == 0) {
    LARGE_INTEGER frequency{};
    g_ticksPerSecond = QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0
                           ? static_cast<uint64_t>(frequency.QuadPart)
                           : 1000000;
  }
  return g_ticksPerSecond;
}

uint64_t SmackTicks() {
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  return static_cast<uint64_t>(counter.QuadPart);
}

uint64_t SmackNowMicroseconds() {
  uint64_t f = SmackTicksPerSecond();
  uint64_t counter = SmackTicks();
  return counter / f * 1000000 + counter % f * 1000000 / f;
}

uint64_t SmackPlayedBytes(const SmackHandle* handle) {
  if (!handle->playing) return 0;
  uint64_t now = SmackNowMicroseconds();
  uint64_t e = now > handle->audioStart ? now - handle->audioStart : 0;
  uint64_t bps = handle->bytesPerSecond;
  return bps * (e / 1000000) + bps * (e % 1000000) / 1000000;
}
