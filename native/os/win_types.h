// The Windows-shaped types and constants the game logic and the platform are
// written against. Values are the ones the game relies on; nothing here comes
// from a platform header.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using BOOL = int32_t;
using HRESULT = int32_t;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
using WPARAM = uint64_t;
using LPARAM = int64_t;
using LRESULT = int64_t;
using LPSTR = char*;
using LPCSTR = const char*;
using HANDLE = void*;

struct OsWindow;
struct OsInstance;
using HWND = OsWindow*;
using HINSTANCE = OsInstance*;

constexpr BOOL kFalse = 0;
constexpr BOOL kTrue = 1;

// Message box styles and answers.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDRETRY = 4;

constexpr int SW_SHOWDEFAULT = 10;

// Exception codes the crash report names.
constexpr DWORD EXCEPTION_ACCESS_VIOLATION = 0xC0000005;
constexpr DWORD EXCEPTION_INT_DIVIDE_BY_ZERO = 0xC0000094;
constexpr DWORD EXCEPTION_ILLEGAL_INSTRUCTION = 0xC000001D;
constexpr DWORD EXCEPTION_STACK_OVERFLOW = 0xC00000FD;

constexpr size_t MAX_PATH = 260;
