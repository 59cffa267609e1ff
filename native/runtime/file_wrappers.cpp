#include "runtime/file_wrappers.h"

#include "runtime/asset_packs.h"
#include "runtime/file_audio_remap.h"

HANDLE CreateFileA(const char* path, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                   HANDLE templateFile) {
  bool readOnly = CreateFileReadOnly(access, disposition);
  if (readOnly && AudioStreamRemapBypass(path)) {
    HANDLE handle = SystemCreateFileA(path, access, share, security, disposition, flags, templateFile);
    AudioStreamRemapNoteOpen(path, handle);
    return handle;
  }
  char resolved[kAssetPathSize];
  if (readOnly && AssetPackResolve(path, resolved, sizeof resolved))
    return SystemCreateFileA(resolved, access, share, security, disposition, flags, templateFile);
  return SystemCreateFileA(path, access, share, security, disposition, flags, templateFile);
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, void* overlapped) {
  DWORD got = 0;
  BOOL result = SystemReadFile(file, buffer, count, &got, overlapped);
  if (read != nullptr) *read = got;
  if (result) AudioStreamRemapNoteRead(file, buffer, got);
  return result;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method) {
  DWORD position = SystemSetFilePointer(file, distance, distanceHigh, method);
  if (position != INVALID_SET_FILE_POINTER) AudioStreamRemapNotePosition(file, position);
  return position;
}

BOOL CloseHandle(HANDLE handle) {
  AudioStreamRemapRelease(handle);
  return SystemCloseHandle(handle);
}

HMMIO mmioOpenA(const char* path, MMIOINFO* info, DWORD flags) {
  bool readOnly = MmioOpenReadOnly(info, flags);
  // mmio streams are not mirrored: a stream with a companion keeps its path.
  if (readOnly && AudioStreamRemapBypass(path)) return SystemMmioOpenA(path, info, flags);
  char resolved[kAssetPathSize];
  if (readOnly && AssetPackResolve(path, resolved, sizeof resolved)) return SystemMmioOpenA(resolved, info, flags);
  return SystemMmioOpenA(path, info, flags);
}
