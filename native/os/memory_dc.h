// GDI-shaped memory device contexts over file-mapping sections. A section
// is a memfd; a DIB section is our own bitmap object over a view of it that
// the system places anywhere, so the same pixels can also be mapped for the
// game elsewhere. A memory DC draws into the bitmap selected into it; its
// colour table belongs to that bitmap, as with GDI's DIB sections. Pens,
// brushes and polygon fills cover what the terrain draws: a polygon's
// interior in a brush colour.
#pragma once

#include <cstddef>
#include <cstdint>

#include "os/win_types.h"

struct RGBQUAD {
  uint8_t rgbBlue;
  uint8_t rgbGreen;
  uint8_t rgbRed;
  uint8_t rgbReserved;
};

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // negative: top-down rows
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// A BITMAPINFO with room for the 256 colours of an 8-bit picture.
struct BITMAPINFO256 {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[256];
};

using COLORREF = DWORD;  // 0x00BBGGRR
constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;

struct POINT {
  LONG x;
  LONG y;
};

enum OsGdiKind : uint32_t { kOsGdiBitmap = 1, kOsGdiDc = 2, kOsGdiPen = 3, kOsGdiBrush = 4 };
constexpr uint32_t kOsGdiMagic = 0x49444731;  // "1GDI"

struct OsGdiHeader {
  uint32_t magic;
  OsGdiKind kind;
};

// An 8-bit DIB section: top-down rows of pitch bytes.
struct OsDibSection {
  OsGdiHeader header;
  uint8_t* bits;  // the view; null for the stock bitmap
  size_t mappedBytes;
  int32_t width;
  int32_t height;
  int32_t pitch;
  RGBQUAD colors[256];
};

struct OsGdiPen {
  OsGdiHeader header;
  int style;
  int width;
  COLORREF colour;
};

struct OsGdiBrush {
  OsGdiHeader header;
  COLORREF colour;
};

struct OsMemoryDc {
  OsGdiHeader header;
  OsDibSection* bitmap;  // selected bitmap; the stock one at creation
  OsGdiPen* pen;         // the stock black pen at creation
  OsGdiBrush* brush;     // the stock white brush at creation
};

using HDC = OsMemoryDc*;
using HBITMAP = OsDibSection*;
using HPEN = void*;
using HBRUSH = void*;

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

// A read/write section of size bytes: a descriptor, or -1 (size 0 included).
int OsCreateSection(uint64_t size);
void OsCloseSection(int section);

// An 8-bit top-down or bottom-up DIB over the whole section from offset 0;
// *bits gets the view. Null when the header is not 8-bit or the view cannot
// be mapped. The section may be closed afterwards.
HBITMAP OsCreateDibSection(const BITMAPINFO256* info, int section, void** bits);
// Deletes a bitmap (its view goes), a pen or a brush; stock objects and
// DCs are refused.
BOOL DeleteObject(void* object);
// A pen of the style (PS_NULL draws nothing) and a solid brush; null when
// out of memory.
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);

// A memory DC holding the stock 1 x 1 bitmap. The reference DC is ignored.
HDC CreateCompatibleDC(HDC reference);
BOOL DeleteDC(HDC dc);
// Selects a bitmap, a pen or a brush; answers the previous one of that
// kind, or null for anything else.
void* SelectObject(HDC dc, void* object);
// The colour table of the DC's selected bitmap: entries set or read.
UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors);
UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors);
BOOL GdiFlush();

// The index of the selected bitmap's colour nearest to colour by squared
// RGB distance, the lowest index on ties; -1 for a bad DC.
int OsNearestColorIndex(HDC dc, COLORREF colour);
// The DC's own object, or null when dc is not a live memory DC.
OsMemoryDc* OsMemoryDcOf(HDC dc);

// Fills the closed polygon's interior with the selected brush, alternate
// (even-odd) rule: a pixel is filled when its centre lies inside, a centre
// on a left or top edge counts as inside, on a right or bottom edge as
// outside. The brush colour writes the lowest palette index nearest to it
// (OsNearestColorIndex). A pen other than PS_NULL then draws the closed
// outline one pixel wide in its colour, whatever its width. FALSE for a bad
// DC, fewer than two points or a bitmap without pixels.
BOOL Polygon(HDC dc, const POINT* points, int count);
