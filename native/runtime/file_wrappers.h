// The program's own file-open entries the game reaches through its import
// slots: read-only opens are offered to the asset packs and the audio remap
// (both inert in this edition), then passed to the system's calls.
#pragma once

#include "os/win_types.h"
#include "runtime/file_handles.h"
#include "runtime/file_mmio.h"

HANDLE CreateFileA(const char* path, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                   HANDLE templateFile);
BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, void* overlapped);
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method);
BOOL CloseHandle(HANDLE handle);
HMMIO mmioOpenA(const char* path, MMIOINFO* info, DWORD flags);

// A read-only open of either kind, as the wrappers decide it.
inline bool CreateFileReadOnly(DWORD access, DWORD disposition) {
  return (access & GENERIC_WRITE) == 0 && disposition == OPEN_EXISTING;
}
inline bool MmioOpenReadOnly(const MMIOINFO* info, DWORD flags) {
  return info == nullptr && (flags & (MMIO_WRITE | MMIO_READWRITE | MMIO_CREATE)) == 0;
}
