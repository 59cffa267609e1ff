// The real platform's display for end-to-end tests: a window, the DirectDraw
// device in exclusive 800x600x8 mode and the primary with its back buffer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ddraw_types.h"
#include "platform/platform_core.h"
#include "platform/sdl_window.h"

struct DisplayChain {
  HWND window = nullptr;
  DrawFace* firstFace = nullptr;
  DrawFace* draw = nullptr;  // the IDirectDraw4 face
  ShimSurface* primary = nullptr;
  ShimSurface* back = nullptr;
};

inline LRESULT DisplayChainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// Fills chain; a failed step fails the test (check HasFatalFailure()).
inline void OpenDisplayChain(const char* className, DisplayChain* chain) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DisplayChainProcedure;
  windowClass.lpszClassName = className;
  ASSERT_NE(RegisterClassA(&windowClass), 0);
  chain->window = CreateWindowExA(0, className, className, 0, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(chain->window, nullptr);
  void* out = nullptr;
  ASSERT_EQ(DirectDrawCreate(nullptr, &out, nullptr), 0);
  chain->firstFace = static_cast<DrawFace*>(out);
  ASSERT_EQ(chain->firstFace->table->QueryInterface(chain->firstFace, &IID_IDirectDraw4, &out), 0);
  chain->draw = static_cast<DrawFace*>(out);
  ASSERT_EQ(chain->draw->table->SetCooperativeLevel(chain->draw, chain->window, 0x13), 0);
  ASSERT_EQ(chain->draw->table->SetDisplayMode(chain->draw, 800, 600, 8, 0, 0), 0);
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  desc.ddsCaps.dwCaps = 0x218;
  desc.dwBackBufferCount = 1;
  ASSERT_EQ(chain->draw->table->CreateSurface(chain->draw, &desc, &chain->primary, nullptr), 0);
  DDSCAPS2 caps = {DDSCAPS_BACKBUFFER, 0, 0, 0};
  ASSERT_EQ(chain->primary->table->GetAttachedSurface(chain->primary, &caps, &chain->back), 0);
}

inline void CloseDisplayChain(DisplayChain* chain) {
  chain->back->table->Release(chain->back);
  chain->primary->table->Release(chain->primary);
  chain->draw->table->Release(chain->draw);
  chain->firstFace->table->Release(chain->firstFace);
}

inline std::vector<uint8_t> ReadDumpBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Red, green, blue of the picture's pixel (x, y) in an 800 x 600 dump.
inline uint32_t DumpPixelAt(const std::vector<uint8_t>& bmp, int x, int y) {
  size_t at = 54 + static_cast<size_t>(599 - y) * 2400 + static_cast<size_t>(x) * 3;
  return static_cast<uint32_t>(bmp[at + 2]) << 16 | bmp[at + 1] << 8 | bmp[at];
}
