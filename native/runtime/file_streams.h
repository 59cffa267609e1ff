// The game's buffered streams. The game holds a File32Shell placed below
// 4 GB, laid out as its runtime library's 32-bit stream record, with the
// real stream (a stdio stream over the game's own descriptor, so text mode
// behaves as the game's runtime did) in its last field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct File32Shell {
  uint32_t bufferPointer;  // 0
  uint32_t bufferCount;    // 0
  uint32_t bufferBase;     // 0
  uint32_t flags;          // kStreamRead or kStreamWrite, plus kStreamAtEnd / kStreamError
  int32_t descriptor;
  uint32_t characterBuffer;  // 0
  uint32_t bufferSize;       // 0
  uint32_t temporaryName;    // 0
  FILE* stream;
};
static_assert(sizeof(File32Shell) == 40, "the game reads the 32-bit stream record");
static_assert(offsetof(File32Shell, descriptor) == 16, "the descriptor follows the flags");

constexpr uint32_t kStreamRead = 0x1;
constexpr uint32_t kStreamWrite = 0x2;
constexpr uint32_t kStreamAtEnd = 0x10;
constexpr uint32_t kStreamError = 0x20;

File32Shell* OriginalFopen(const char* path, const char* mode);
File32Shell* OriginalOpenFile(const char* path, const char* mode);
int OriginalFclose(File32Shell* shell);
int OriginalCloseFile(File32Shell* shell);
size_t OriginalFread(void* buffer, size_t size, size_t count, File32Shell* shell);
size_t OriginalReadFile(void* buffer, size_t size, size_t count, File32Shell* shell);
size_t OriginalFwrite(const void* data, size_t size, size_t count, File32Shell* shell);
int OriginalFscanf(File32Shell* shell, const char* format, ...);
int OriginalFileno(File32Shell* shell);

File32Shell* file32_open(const char* path, const char* mode, const void* caller);
int file32_close(File32Shell* shell);
size_t file32_read(void* buffer, size_t size, size_t count, File32Shell* shell);
void file32_sync_flags(File32Shell* shell);

// The runtime's open flags of a stdio mode; -1 for a mode that is not one.
int StreamModeFlags(const char* mode);
