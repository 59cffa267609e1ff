#include "runtime/records.h"

#include <cstring>
#include <mutex>

#include "runtime/log.h"

uint32_t ReadDiskU32(const void* at) {
  const auto* bytes = static_cast<const uint8_t*>(at);
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void WriteDiskU32(void* at, uint32_t value) {
  auto* bytes = static_cast<uint8_t*>(at);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

namespace {

// Converters whose refusal was logged; a handful of names is enough.
constexpr int kLoggedLimit = 64;
const char* g_refusalLogged[kLoggedLimit];
int g_refusalLoggedCount;
std::mutex g_refusalLock;

bool AlreadyLogged(const char* converter) {
  std::lock_guard<std::mutex> hold(g_refusalLock);
  for (int i = 0; i < g_refusalLoggedCount; ++i)
    if (std::strcmp(g_refusalLogged[i], converter) == 0) return true;
  if (g_refusalLoggedCount < kLoggedLimit) g_refusalLogged[g_refusalLoggedCount++] = converter;
  return false;
}

}  // namespace

// The array's bytes are checked against the caller's buffer: a count that
// does not fit must not read or write past its end.
int OriginalRecordArrayFits(const char* converter, uint64_t count, uint32_t recordSize, uint64_t fileBytes) {
  if (recordSize != 0 && count <= fileBytes / recordSize) return 1;
  if (!AlreadyLogged(converter))
    ReferenceLog("records: %s refused %llu records of %lu bytes: the buffer holds %llu bytes", converter,
                 static_cast<unsigned long long>(count), recordSize, static_cast<unsigned long long>(fileBytes));
  return 0;
}
