// The DirectDraw device: its faces, counts, retirement and display mode.
#include "platform/ddraw_device.h"

#include "ddraw_fixture.h"
#include "platform/shim_create.h"

namespace {

class Device : public DrawTest {};

}  // namespace

TEST_F(Device, QueryInterfaceSelectsTheFaces) {
  EXPECT_EQ(draw1_->count, 1);
  EXPECT_EQ(draw_->count, 1);
  EXPECT_EQ(draw_, &draw1_->owner->draw4);
  EXPECT_EQ(draw_->table, &g_draw4Vtable);
  EXPECT_EQ(draw1_->table, &g_draw1Vtable);
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(Table(draw_)->QueryInterface(draw_, &IID_IDirectDraw2, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(Table(draw_)->QueryInterface(draw_, nullptr, &out), E_NOINTERFACE);
  EXPECT_EQ(Table(draw_)->QueryInterface(draw_, &IID_IUnknown, nullptr), E_POINTER);
  ASSERT_EQ(Table(draw_)->QueryInterface(draw_, &IID_IUnknown, &out), 0);
  EXPECT_EQ(out, draw1_);
  ASSERT_EQ(Table(draw1_)->QueryInterface(draw1_, &IID_IDirectDraw, &out), 0);
  EXPECT_EQ(draw1_->count, 3);
  EXPECT_EQ(Table(draw_)->AddRef(draw_), 2u);
  EXPECT_EQ(Table(draw_)->Release(draw_), 1u);
  EXPECT_EQ(Table(draw1_)->Release(draw1_), 2u);
  EXPECT_EQ(Table(draw1_)->Release(draw1_), 1u);
  ReleaseFaces();
  EXPECT_EQ(log_.Count("ddraw: device released"), 1);
}

TEST_F(Device, CreationArguments) {
  void* out = reinterpret_cast<void*>(1);
  int outer = 0;
  EXPECT_EQ(ShimDirectDrawCreate(nullptr, nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(ShimDirectDrawCreate(nullptr, &out, &outer), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(log_.Count("ddraw: shim device created"), 1);  // the fixture's only
  ReleaseFaces();
}

// The device lives until both faces and every child are gone, and goes once.
TEST_F(Device, RetiredOnceAfterTheLastFaceAndChild) {
  ShimSurface* primary = Primary();
  ShimPalette* palette = Palette(0);
  ShimDrawDevice* device = draw_->owner;
  ReleaseFaces();
  EXPECT_EQ(device->retired, 0);
  EXPECT_EQ(device->children, 3);  // primary, back buffer, palette
  EXPECT_EQ(device->draw4.table->Release(&device->draw4), 0u);  // already 0: stays 0
  EXPECT_EQ(device->draw4.count, 0);
  EXPECT_EQ(log_.Count("ddraw: device released"), 0);
  EXPECT_EQ(palette->table->Release(palette), 0u);
  EXPECT_EQ(log_.Count("ddraw: device released"), 0);
  EXPECT_EQ(primary->table->Release(primary), 0u);
  EXPECT_EQ(log_.Count("ddraw: device released"), 1);
}

TEST_F(Device, ReleaseOfAnIdleFaceAtZeroTakesTheDeviceDown) {
  Table(draw_)->Release(draw_);
  EXPECT_EQ(log_.Count("ddraw: device released"), 0);
  EXPECT_EQ(Table(draw1_)->Release(draw1_), 0u);
  EXPECT_EQ(log_.Count("ddraw: device released"), 1);
  draw_ = draw1_ = nullptr;
}

TEST_F(Device, DisplayModeLimitsAndReportedMode) {
  DDSURFACEDESC2 mode{};
  mode.dwSize = 136;
  ASSERT_EQ(Table(draw_)->GetDisplayMode(draw_, &mode), 0);
  EXPECT_EQ(mode.dwFlags, 0x100Eu);
  EXPECT_EQ(mode.dwWidth, 800u);
  EXPECT_EQ(mode.dwHeight, 600u);
  EXPECT_EQ(mode.lPitch, 800);
  EXPECT_EQ(mode.ddpfPixelFormat.dwSize, 32u);
  EXPECT_EQ(mode.ddpfPixelFormat.dwFlags, 0x60u);
  EXPECT_EQ(mode.ddpfPixelFormat.dwRGBBitCount, 8u);
  struct Case {
    DWORD width, height, bits;
    HRESULT answer;
  } cases[] = {{640, 480, 16, DDERR_INVALIDMODE}, {4096, 4096, 8, 0},          {4097, 600, 8, DDERR_INVALIDMODE},
               {800, 4097, 8, DDERR_INVALIDMODE}, {0, 600, 8, DDERR_INVALIDMODE}, {800, 0, 8, DDERR_INVALIDMODE},
               {799, 600, 8, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(Table(draw_)->SetDisplayMode(draw_, c.width, c.height, c.bits, 0, 0), c.answer) << c.width;
  ASSERT_EQ(Table(draw_)->GetDisplayMode(draw_, &mode), 0);
  EXPECT_EQ(mode.dwWidth, 799u);
  EXPECT_EQ(mode.lPitch, 800);
  EXPECT_TRUE(log_.Has("ddraw: SetDisplayMode(799, 600, 8)"));
  EXPECT_TRUE(log_.Has("present: sdl window layer; 799x600 client, no resize"));
  mode.dwSize = 124;
  EXPECT_EQ(Table(draw_)->GetDisplayMode(draw_, &mode), E_INVALIDARG);
  EXPECT_EQ(Table(draw_)->GetDisplayMode(draw_, nullptr), E_INVALIDARG);
  ReleaseFaces();
}

TEST_F(Device, FixedAnswersAndUnimplementedMethods) {
  DWORD frequency = 0;
  BOOL blank = 0;
  EXPECT_EQ(Table(draw_)->GetMonitorFrequency(draw_, &frequency), 0);
  EXPECT_EQ(frequency, 60u);
  EXPECT_EQ(Table(draw_)->GetMonitorFrequency(draw_, nullptr), E_INVALIDARG);
  EXPECT_EQ(Table(draw_)->GetVerticalBlankStatus(draw_, &blank), 0);
  EXPECT_EQ(blank, 1);
  EXPECT_EQ(Table(draw_)->GetVerticalBlankStatus(draw_, nullptr), E_INVALIDARG);
  EXPECT_EQ(Table(draw_)->GetCaps(draw_, nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(Table(draw_)->GetCaps(draw_, nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(log_.Count("platform: E_NOTIMPL DrawGetCaps called"), 1);
  EXPECT_EQ(Table(draw1_)->SetDisplayMode(draw1_, 800, 600, 8, 0, 0), E_NOTIMPL);
  EXPECT_EQ(log_.Count("platform: E_NOTIMPL Draw1SetDisplayMode called"), 1);
  EXPECT_EQ(g_draw1Vtable.GetAvailableVidMem, nullptr);
  EXPECT_NE(g_draw4Vtable.GetAvailableVidMem, nullptr);
  EXPECT_EQ(Table(draw_)->TestCooperativeLevel(draw_), 0);
  EXPECT_EQ(Table(draw_)->Compact(draw_), 0);
  ReleaseFaces();
}

TEST_F(Device, CooperativeLevelStartsThePresenterOnlyWithAWindow) {
  PresentState state{};
  ASSERT_EQ(Table(draw_)->SetCooperativeLevel(draw_, nullptr, 0x13), 0);
  PresentReadState(&state);
  EXPECT_EQ(state.running, 0);
  auto window = reinterpret_cast<HWND>(0x1234);
  ASSERT_EQ(Table(draw_)->SetCooperativeLevel(draw_, window, 0x13), 0);
  PresentReadState(&state);
  EXPECT_EQ(state.running, 1);
  EXPECT_TRUE(log_.Has("ddraw: SetCooperativeLevel(hwnd=0000000000001234, flags=0x13)"));
  ReleaseFaces();  // taking the device down stops the presenter
  PresentReadState(&state);
  EXPECT_EQ(state.running, 0);
}
