#include "os/memory_dc.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <new>

namespace {

OsDibSection g_stockBitmap = {{kOsGdiMagic, kOsGdiBitmap}, nullptr, 0, 1, 1, 4, {}};
OsGdiPen g_stockPen = {{kOsGdiMagic, kOsGdiPen}, PS_SOLID, 0, 0x000000};
OsGdiBrush g_stockBrush = {{kOsGdiMagic, kOsGdiBrush}, 0xFFFFFF};

// The object's kind, or 0 for anything that is not a live GDI object.
uint32_t KindOf(void* object) {
  auto* header = static_cast<OsGdiHeader*>(object);
  if (header == nullptr || header->magic != kOsGdiMagic) return 0;
  return header->kind;
}


// Count entries from start that lie inside a 256-entry table.
UINT Clamp(UINT start, UINT count) {
  if (start >= 256) return 0;
  return count > 256 - start ? 256 - start : count;
}

}  // namespace

int OsCreateSection(uint64_t size) {
  if (size == 0) return -1;
  int fd = memfd_create("surface", MFD_CLOEXEC);
  if (fd < 0) return -1;
  if (ftruncate(fd, static_cast<off_t>(size)) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

void OsCloseSection(int section) {
  if (section >= 0) close(section);
}

HBITMAP OsCreateDibSection(const BITMAPINFO256* info, int section, void** bits) {
  if (bits != nullptr) *bits = nullptr;
  if (info == nullptr || section < 0 || info->bmiHeader.biBitCount != 8 || info->bmiHeader.biWidth <= 0 ||
      info->bmiHeader.biHeight == 0)
    return nullptr;
  int64_t width = info->bmiHeader.biWidth;
  int64_t height = info->bmiHeader.biHeight < 0 ? -static_cast<int64_t>(info->bmiHeader.biHeight)
                                                 : info->bmiHeader.biHeight;
  int64_t pitch = (width + 3) & ~int64_t{3};
  size_t bytes = static_cast<size_t>(pitch * height);
  void* view = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, section, 0);
  if (view == MAP_FAILED) return nullptr;
  auto* bitmap = new (std::nothrow) OsDibSection{};
  if (bitmap == nullptr) {
    munmap(view, bytes);
    return nullptr;
  }
  bitmap->header = {kOsGdiMagic, kOsGdiBitmap};
  bitmap->bits = static_cast<uint8_t*>(view);
  bitmap->mappedBytes = bytes;
  bitmap->width = static_cast<int32_t>(width);
  bitmap->height = static_cast<int32_t>(height);
  bitmap->pitch = static_cast<int32_t>(pitch);
  UINT colours = info->bmiHeader.biClrUsed == 0 || info->bmiHeader.biClrUsed > 256 ? 256 : info->bmiHeader.biClrUsed;
  memcpy(bitmap->colors, info->bmiColors, colours * sizeof(RGBQUAD));
  if (bits != nullptr) *bits = view;
  return bitmap;
}

BOOL DeleteObject(void* object) {
  if (object == &g_stockBitmap || object == &g_stockPen || object == &g_stockBrush) return kFalse;
  switch (KindOf(object)) {
    case kOsGdiBitmap: {
      auto* bitmap = static_cast<OsDibSection*>(object);
      munmap(bitmap->bits, bitmap->mappedBytes);
      bitmap->header.magic = 0;
      delete bitmap;
      return kTrue;
    }
    case kOsGdiPen:
      static_cast<OsGdiPen*>(object)->header.magic = 0;
      delete static_cast<OsGdiPen*>(object);
      return kTrue;
    case kOsGdiBrush:
      static_cast<OsGdiBrush*>(object)->header.magic = 0;
      delete static_cast<OsGdiBrush*>(object);
      return kTrue;
    default:
      return kFalse;
  }
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  auto* pen = new (std::nothrow) OsGdiPen{{kOsGdiMagic, kOsGdiPen}, style, width, colour};
  return pen;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  auto* brush = new (std::nothrow) OsGdiBrush{{kOsGdiMagic, kOsGdiBrush}, colour};
  return brush;
}

HDC CreateCompatibleDC(HDC) {
  auto* dc = new (std::nothrow) OsMemoryDc{};
  if (dc == nullptr) return nullptr;
  dc->header = {kOsGdiMagic, kOsGdiDc};
  dc->bitmap = &g_stockBitmap;
  dc->pen = &g_stockPen;
  dc->brush = &g_stockBrush;
  return dc;
}

OsMemoryDc* OsMemoryDcOf(HDC dc) {
  if (dc == nullptr || dc->header.magic != kOsGdiMagic || dc->header.kind != kOsGdiDc) return nullptr;
  return dc;
}

BOOL DeleteDC(HDC dc) {
  if (OsMemoryDcOf(dc) == nullptr) return kFalse;
  dc->header.magic = 0;
  delete dc;
  return kTrue;
}

void* SelectObject(HDC dc, void* object) {
  if (OsMemoryDcOf(dc) == nullptr) return nullptr;
  void* previous = nullptr;
  switch (KindOf(object)) {
    case kOsGdiBitmap:
      previous = dc->bitmap;
      dc->bitmap = static_cast<OsDibSection*>(object);
      break;
    case kOsGdiPen:
      previous = dc->pen;
      dc->pen = static_cast<OsGdiPen*>(object);
      break;
    case kOsGdiBrush:
      previous = dc->brush;
      dc->brush = static_cast<OsGdiBrush*>(object);
      break;
    default:
      break;
  }
  return previous;
}

UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors) {
  if (OsMemoryDcOf(dc) == nullptr || colors == nullptr || dc->bitmap == &g_stockBitmap) return 0;
  count = Clamp(start, count);
  memcpy(dc->bitmap->colors + start, colors, count * sizeof(RGBQUAD));
  return count;
}

UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors) {
  if (OsMemoryDcOf(dc) == nullptr || colors == nullptr || dc->bitmap == &g_stockBitmap) return 0;
  count = Clamp(start, count);
  memcpy(colors, dc->bitmap->colors + start, count * sizeof(RGBQUAD));
  return count;
}

// Drawing is synchronous: nothing is ever batched.
BOOL GdiFlush() { return kTrue; }

int OsNearestColorIndex(HDC dc, COLORREF colour) {
  if (OsMemoryDcOf(dc) == nullptr) return -1;
  int red = colour & 0xFF;
  int green = (colour >> 8) & 0xFF;
  int blue = (colour >> 16) & 0xFF;
  int best = 0;
  int bestDistance = 0x7FFFFFFF;
  for (int i = 0; i < 256; ++i) {
    const RGBQUAD& c = dc->bitmap->colors[i];
    int dr = c.rgbRed - red, dg = c.rgbGreen - green, db = c.rgbBlue - blue;
    int distance = dr * dr + dg * dg + db * db;
    // An exact match is the first of the nearest: nothing later can beat it.
    if (distance == 0) return i;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}
