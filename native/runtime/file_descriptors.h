// The game's low-level descriptors over Linux file descriptors: the game
// descriptor is the Linux one, with a per-descriptor text-mode bit. Text
// mode reads CR LF as LF and stops at Ctrl-Z; it writes LF as CR LF. Every
// path goes through the path mapping first.
#pragma once

#include <cstdint>

// The runtime library's open flags, as the game passes them.
constexpr int kOpenReadOnly = 0x0;
constexpr int kOpenWriteOnly = 0x1;
constexpr int kOpenReadWrite = 0x2;
constexpr int kOpenAppend = 0x8;
constexpr int kOpenNoInherit = 0x80;
constexpr int kOpenCreate = 0x100;
constexpr int kOpenTruncate = 0x200;
constexpr int kOpenExclusive = 0x400;
constexpr int kOpenText = 0x4000;
constexpr int kOpenBinary = 0x8000;
// Permission bits of a create: write allowed or read only; the file is the
// owner's alone (0600 or 0400, less the umask).
constexpr int kPermissionWrite = 0x80;
constexpr int kPermissionRead = 0x100;

// Descriptors above this cannot carry a text-mode bit and are refused.
constexpr int kGameDescriptorLimit = 4096;

// A read-only open: none of write-only, read-write and create.
inline bool OpenFlagsReadOnly(int flags) { return (flags & (kOpenWriteOnly | kOpenReadWrite | kOpenCreate)) == 0; }

// Opens the game path (mapped) with the runtime's flags; -1 and errno on
// failure. A create tells the path mapping about the new entry.
int GameDescriptorOpen(const char* gamePath, int flags, int permission);
// The same for a path that is already mapped.
int GameDescriptorOpenMapped(const char* mappedPath, int flags, int permission);
int GameDescriptorRead(int descriptor, void* buffer, uint32_t count);
// Returns the count of the caller's bytes written, or -1.
int GameDescriptorWrite(int descriptor, const void* data, uint32_t count);
int64_t GameDescriptorSeek(int descriptor, int64_t offset, int origin);
int GameDescriptorClose(int descriptor);
int GameDescriptorIsText(int descriptor);
// The file's length, or -1.
int64_t GameDescriptorLength(int descriptor);
// fsync of the file; 0 or -1.
int GameDescriptorCommit(int descriptor);
