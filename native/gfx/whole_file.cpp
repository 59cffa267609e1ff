#include "gfx/whole_file.h"

#include <cstring>

#include "runtime/arena.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"

namespace {

constexpr int kReadFlags = kOpenBinary;
constexpr int kWriteFlags = kOpenBinary | kOpenTruncate | kOpenCreate | kOpenWriteOnly;
constexpr int kWritePermission = 0x180;

}  // namespace

uint32_t ReadOriginalFully(int descriptor, void* buffer, uint32_t count) {
  uint32_t done = 0;
  while (done < count) {
    int got = OriginalRead(descriptor, static_cast<uint8_t*>(buffer) + done, count - done);
    if (got <= 0) break;
    done += static_cast<uint32_t>(got);
  }
  return done;
}

int32_t GetOriginalFileLength(int descriptor) {
  if (descriptor < 0) return 0;
  int32_t position = OriginalSeek(descriptor, 0, 1);
  int32_t length = OriginalSeek(descriptor, 0, 2);
  OriginalSeek(descriptor, position, 0);
  return length;
}

uint8_t* LoadWholeFile(const char* path, uint32_t* size) {
  int descriptor = OriginalOpen(path, kReadFlags);
  if (descriptor < 0) return nullptr;
  int32_t length = GetOriginalFileLength(descriptor);
  // A length the game's 32-bit positions cannot hold is no file to it.
  auto* data = length >= 0 ? static_cast<uint8_t*>(OriginalAllocate(static_cast<uint32_t>(length))) : nullptr;
  if (data != nullptr) {
    memset(data, 0, static_cast<uint32_t>(length));
    ReadOriginalFully(descriptor, data, static_cast<uint32_t>(length));
    if (size != nullptr) *size = static_cast<uint32_t>(length);
  }
  OriginalClose(descriptor);
  return data;
}

int ReadOriginalFilePrefix004f1ba0(const char* path, void* buffer, uint32_t maximum, uint32_t* bytesRead) {
  if (bytesRead != nullptr) *bytesRead = 0;
  int descriptor = OriginalOpen(path, kReadFlags);
  if (descriptor < 0) return 0;
  uint32_t length = static_cast<uint32_t>(GetOriginalFileLength(descriptor));
  uint32_t read = ReadOriginalFully(descriptor, buffer, length < maximum ? length : maximum);
  if (bytesRead != nullptr) *bytesRead = read;
  OriginalClose(descriptor);
  return 1;
}

int WriteOriginalFile(const char* path, const void* data, uint32_t length) {
  int descriptor = OriginalOpen(path, kWriteFlags, kWritePermission);
  if (descriptor < 0) return 0;
  OriginalWrite(descriptor, data, length);
  OriginalClose(descriptor);
  return 1;
}

int WriteAllocatedBufferToFile(const char* path, void* allocation) {
  return WriteOriginalFile(path, allocation, OriginalAllocationSize(allocation));
}

uint32_t ReadOriginalU32LittleEndian(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

uint16_t ReadOriginalU16LittleEndian(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }
