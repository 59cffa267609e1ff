#include "runtime/file_handles.h"

#include <climits>
#include <cerrno>

#include <atomic>

#include "os/handle.h"
#include "os/last_error.h"
#include "runtime/file_descriptors.h"
#include "runtime/path_map.h"

namespace {

// The descriptor plus one, so that the zeroed table is all free slots.
struct FileHandleRecord {
  std::atomic<int32_t> descriptorPlusOne;
  int32_t Descriptor() const { return descriptorPlusOne.load() - 1; }
};

FileHandleRecord g_fileHandles[kFileHandleSlots];

FileHandleRecord* RecordOf(HANDLE handle) {
  uintptr_t address = reinterpret_cast<uintptr_t>(handle);
  uintptr_t base = reinterpret_cast<uintptr_t>(g_fileHandles);
  if (address < base || address >= base + sizeof g_fileHandles || (address - base) % sizeof(FileHandleRecord) != 0)
    return nullptr;
  auto* record = &g_fileHandles[(address - base) / sizeof(FileHandleRecord)];
  return record->Descriptor() < 0 ? nullptr : record;
}

int OpenFlagsOf(DWORD access, DWORD disposition) {
  int flags = kOpenBinary;
  if ((access & GENERIC_READ) && (access & GENERIC_WRITE))
    flags |= kOpenReadWrite;
  else if (access & GENERIC_WRITE)
    flags |= kOpenWriteOnly;
  switch (disposition) {
    case CREATE_NEW: return flags | kOpenCreate | kOpenExclusive;
    case CREATE_ALWAYS: return flags | kOpenCreate | kOpenTruncate;
    case OPEN_EXISTING: return flags;
    case OPEN_ALWAYS: return flags | kOpenCreate;
    case TRUNCATE_EXISTING: return flags | kOpenTruncate;
    default: return -1;
  }
}

DWORD ErrorOf(int error) {
  switch (error) {
    case ENOENT: return kFileErrorNotFound;
    case ENOTDIR: return kFileErrorPathNotFound;
    case EEXIST: return kFileErrorExists;
    case EMFILE: case ENFILE: return kFileErrorTooManyOpen;
    default: return kFileErrorAccessDenied;
  }
}

HANDLE Adopt(int descriptor) {
  for (FileHandleRecord& record : g_fileHandles) {
    int32_t expected = 0;
    if (record.descriptorPlusOne.compare_exchange_strong(expected, descriptor + 1)) return &record;
  }
  GameDescriptorClose(descriptor);
  SetLastError(kFileErrorTooManyOpen);
  return INVALID_HANDLE_VALUE;
}

}  // namespace

HANDLE SystemCreateFileA(const char* path, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
  int flags = OpenFlagsOf(access, disposition);
  if (path == nullptr || flags < 0) {
    SetLastError(kOsErrorInvalidParameter);
    return INVALID_HANDLE_VALUE;
  }
  int descriptor = GameDescriptorOpen(path, flags, kPermissionRead | kPermissionWrite);
  if (descriptor < 0) {
    SetLastError(ErrorOf(errno));
    return INVALID_HANDLE_VALUE;
  }
  return Adopt(descriptor);
}

BOOL SystemReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, void*) {
  FileHandleRecord* record = RecordOf(file);
  if (read != nullptr) *read = 0;
  if (record == nullptr) {
    SetLastError(kOsErrorInvalidHandle);
    return kFalse;
  }
  int result = GameDescriptorRead(record->Descriptor(), buffer, count);
  if (result < 0) {
    SetLastError(ErrorOf(errno));
    return kFalse;
  }
  if (read != nullptr) *read = static_cast<DWORD>(result);
  return kTrue;
}

BOOL SystemWriteFile(HANDLE file, const void* data, DWORD count, DWORD* written, void*) {
  FileHandleRecord* record = RecordOf(file);
  if (written != nullptr) *written = 0;
  if (record == nullptr) {
    SetLastError(kOsErrorInvalidHandle);
    return kFalse;
  }
  int result = GameDescriptorWrite(record->Descriptor(), data, count);
  if (result < 0) {
    SetLastError(ErrorOf(errno));
    return kFalse;
  }
  if (written != nullptr) *written = static_cast<DWORD>(result);
  return kTrue;
}

DWORD SystemSetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method) {
  FileHandleRecord* record = RecordOf(file);
  if (record == nullptr || method > FILE_END) {
    SetLastError(record == nullptr ? kOsErrorInvalidHandle : kOsErrorInvalidParameter);
    return INVALID_SET_FILE_POINTER;
  }
  int64_t offset = distanceHigh != nullptr ? (static_cast<int64_t>(*distanceHigh) << 32) | static_cast<uint32_t>(distance)
                                           : distance;
  int64_t position = GameDescriptorSeek(record->Descriptor(), offset, static_cast<int>(method));
  if (position < 0) {
    SetLastError(kFileErrorNegativeSeek);
    return INVALID_SET_FILE_POINTER;
  }
  if (distanceHigh != nullptr) *distanceHigh = static_cast<LONG>(position >> 32);
  SetLastError(0);
  return static_cast<DWORD>(position);
}

DWORD SystemGetFileSize(HANDLE file, DWORD* sizeHigh) {
  FileHandleRecord* record = RecordOf(file);
  int64_t length = record != nullptr ? GameDescriptorLength(record->Descriptor()) : -1;
  if (length < 0) {
    SetLastError(kOsErrorInvalidHandle);
    return 0xFFFFFFFF;
  }
  if (sizeHigh != nullptr) *sizeHigh = static_cast<DWORD>(length >> 32);
  return static_cast<DWORD>(length);
}

BOOL SystemCloseHandle(HANDLE handle) {
  FileHandleRecord* record = RecordOf(handle);
  if (record == nullptr) return OsCloseHandle(handle);
  int descriptor = record->descriptorPlusOne.exchange(0) - 1;
  if (descriptor < 0) {
    SetLastError(kOsErrorInvalidHandle);
    return kFalse;
  }
  return GameDescriptorClose(descriptor) == 0 ? kTrue : kFalse;
}

int IsFileHandle(HANDLE handle) { return RecordOf(handle) != nullptr; }

int FileHandleDescriptor(HANDLE handle) {
  FileHandleRecord* record = RecordOf(handle);
  return record == nullptr ? -1 : record->Descriptor();
}
