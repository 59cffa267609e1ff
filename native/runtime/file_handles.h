// The system's file-handle calls over the game's descriptors: the layer the
// program's own CreateFileA, ReadFile, SetFilePointer and CloseHandle wrap.
// Handles are records of a fixed table below 4 GB; other handles (threads,
// events) are passed on to the operating system's close.
#pragma once

#include "os/win_types.h"

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)))

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;
constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

constexpr DWORD kFileErrorNotFound = 2;
constexpr DWORD kFileErrorPathNotFound = 3;
constexpr DWORD kFileErrorTooManyOpen = 4;
constexpr DWORD kFileErrorAccessDenied = 5;
constexpr DWORD kFileErrorExists = 80;
constexpr DWORD kFileErrorNegativeSeek = 131;

constexpr int kFileHandleSlots = 256;

HANDLE SystemCreateFileA(const char* path, DWORD access, DWORD share, void* security, DWORD disposition,
                         DWORD flags, HANDLE templateFile);
BOOL SystemReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, void* overlapped);
BOOL SystemWriteFile(HANDLE file, const void* data, DWORD count, DWORD* written, void* overlapped);
DWORD SystemSetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method);
DWORD SystemGetFileSize(HANDLE file, DWORD* sizeHigh);
BOOL SystemCloseHandle(HANDLE handle);
// 1 when the handle is an open file of this table.
int IsFileHandle(HANDLE handle);
// The game descriptor behind a file handle, or -1.
int FileHandleDescriptor(HANDLE handle);
