// The whole-file functions the game reads and writes its data files with:
// read a file into a new game allocation, read a file's first bytes, write
// a buffer out, and the file-length and little-endian helpers behind them.
// All go through the game's own descriptors; failures are silent.
#pragma once

#include <cstdint>

// A new game allocation of exactly the file's bytes (a zero-length file
// still gives one), or null; *size is written only on success.
uint8_t* LoadWholeFile(const char* path, uint32_t* size);
// 1 when the file opened: reads the smaller of its length and the maximum.
// *bytesRead, when given, gets the bytes read (0 when the file did not open),
// so a caller can tell a short file.
int ReadOriginalFilePrefix004f1ba0(const char* path, void* buffer, uint32_t maximum, uint32_t* bytesRead = nullptr);
// 1 when the file opened (created or truncated); the write's own outcome is
// not reported.
int WriteOriginalFile(const char* path, const void* data, uint32_t length);
int WriteAllocatedBufferToFile(const char* path, void* allocation);
// The file's length with the position kept; 0 for a negative descriptor.
int32_t GetOriginalFileLength(int descriptor);
uint32_t ReadOriginalU32LittleEndian(const uint8_t* at);
uint16_t ReadOriginalU16LittleEndian(const uint8_t* at);

// Reads up to count bytes, looping over short reads; the bytes read.
uint32_t ReadOriginalFully(int descriptor, void* buffer, uint32_t count);
