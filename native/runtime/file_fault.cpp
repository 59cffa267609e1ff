#include "runtime/file_fault.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>

#include "runtime/format.h"
#include "runtime/log.h"

namespace {

constexpr uint32_t kNamedFileSlots = 256;
constexpr size_t kFaultSize = 512;

// Hashes of the files already named; 0 is a free slot. When every slot is
// taken no more lines are written, so a run never repeats one.
std::atomic<uint64_t> g_namedFiles[kNamedFileSlots];

uint64_t PathKey(const char* path) {
  uint64_t hash = 14695981039346656037ull;
  for (const char* p = path; *p != 0; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c == '\\') c = '/';
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + ('a' - 'A'));
    hash = (hash ^ c) * 1099511628211ull;
  }
  return hash != 0 ? hash : 1;
}

// True the first time the key is claimed.
bool ClaimFirst(uint64_t key) {
  for (uint32_t i = 0; i < kNamedFileSlots; ++i) {
    std::atomic<uint64_t>& slot = g_namedFiles[(key + i) % kNamedFileSlots];
    uint64_t seen = slot.load();
    if (seen == key) return false;
    if (seen == 0) {
      if (slot.compare_exchange_strong(seen, key)) return true;
      if (seen == key) return false;
    }
  }
  return false;
}

}  // namespace

void LogFileFault(const char* what, const char* path, const char* faultFormat, ...) {
  if (path == nullptr) path = "(no name)";
  if (!ClaimFirst(PathKey(path))) return;
  char fault[kFaultSize];
  va_list arguments;
  va_start(arguments, faultFormat);
  int length = OriginalVsnprintf(fault, sizeof fault, faultFormat, arguments);
  va_end(arguments);
  if (length < 0) fault[0] = 0;
  ReferenceLog("%s: %s %s", what, path, fault);
}

void ForgetFileFaultsForTest() {
  for (std::atomic<uint64_t>& slot : g_namedFiles) slot.store(0);
}
