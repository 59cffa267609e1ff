// The DirectInput object and the system mouse: the answer tables, the
// device's states, and one scripted window-layer sample read back as the
// 16-byte mouse state.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/dinput.h"
#include "platform/message_queue.h"
#include "platform/object_pool.h"
#include "platform/sdl_window.h"
#include "platform/shim_create.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "platform/window_state.h"
#include "test_log.h"

namespace {

constexpr DIDATAFORMAT kMouseFormat = {24, 16, 2, 16, 7, 0};

class DirectInput : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformPoolReset();
    void* out = nullptr;
    ASSERT_EQ(ShimDirectInputCreate(nullptr, 0x700, &out, nullptr), 0);
    input_ = static_cast<ShimInput*>(out);
    ASSERT_EQ(input_->table->CreateDevice(input_, &GUID_SysMouse, &mouse_, nullptr), 0);
  }
  void TearDown() override { PlatformPoolReset(); }
  void Acquire() {
    ASSERT_EQ(mouse_->table->SetDataFormat(mouse_, &kMouseFormat), 0);
    ASSERT_EQ(mouse_->table->Acquire(mouse_), 0);
  }
  TestLog log_;
  ShimInput* input_ = nullptr;
  ShimMouseDevice* mouse_ = nullptr;
};

}  // namespace

TEST(DirectInputCreate, VersionAndArgumentAnswers) {
  PlatformPoolReset();
  struct Case {
    uint32_t version;
    HRESULT expected;
  } cases[] = {{0x2FF, DIERR_OLDDIRECTINPUTVERSION},
               {0x701, DIERR_BETADIRECTINPUTVERSION},
               {0x300, S_OK},
               {0x700, S_OK}};
  for (const Case& c : cases) {
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(ShimDirectInputCreate(nullptr, c.version, &out, nullptr), c.expected) << std::hex << c.version;
    EXPECT_EQ(out != nullptr, c.expected == S_OK);
  }
  int outer = 0;
  void* out = nullptr;
  EXPECT_EQ(ShimDirectInputCreate(nullptr, 0x700, nullptr, nullptr), E_POINTER);
  EXPECT_EQ(ShimDirectInputCreate(nullptr, 0x700, &out, &outer), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(out, nullptr);
}

TEST_F(DirectInput, InputObjectTable) {
  ShimMouseDevice* device = nullptr;
  EXPECT_EQ(input_->table->CreateDevice(input_, &GUID_SysKeyboard, &device, nullptr), DIERR_DEVICENOTREG);
  EXPECT_EQ(device, nullptr);
  int outer = 0;
  EXPECT_EQ(input_->table->CreateDevice(input_, &GUID_SysMouse, &device, &outer), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(input_->table->GetDeviceStatus(input_, &GUID_SysMouse), S_OK);
  EXPECT_EQ(input_->table->GetDeviceStatus(input_, &GUID_SysKeyboard), DIERR_DEVICENOTREG);
  EXPECT_EQ(input_->table->EnumDevices(input_, 0, nullptr, nullptr, 0), E_NOTIMPL);
  EXPECT_EQ(input_->table->EnumDevices(input_, 0, nullptr, nullptr, 0), E_NOTIMPL);
  EXPECT_EQ(log_.Count("platform: E_NOTIMPL DiEnumDevices called"), 1);
  EXPECT_EQ(input_->table->Initialize(input_, nullptr, 0x2FF), DIERR_OLDDIRECTINPUTVERSION);
  EXPECT_EQ(input_->table->Initialize(input_, nullptr, 0x500), S_OK);
  EXPECT_EQ(input_->version, 0x500u);
  void* same = nullptr;
  EXPECT_EQ(input_->table->QueryInterface(input_, &IID_IDirectInputDeviceA, &same), E_NOINTERFACE);
  EXPECT_EQ(input_->table->QueryInterface(input_, &IID_IDirectInputA, &same), S_OK);
  EXPECT_EQ(same, input_);
  EXPECT_EQ(input_->table->Release(input_), 1u);
  EXPECT_EQ(input_->table->Release(input_), 0u);
  EXPECT_EQ(input_->table->AddRef(input_), 0u);
  EXPECT_EQ(input_->table->GetDeviceStatus(input_, &GUID_SysMouse), DIERR_NOTINITIALIZED);
  EXPECT_EQ(input_->table->CreateDevice(input_, &GUID_SysMouse, &device, nullptr), DIERR_NOTINITIALIZED);
}

TEST_F(DirectInput, DeviceStatesAndCapabilities) {
  DIDEVCAPS caps{};
  caps.dwSize = 44;
  ASSERT_EQ(mouse_->table->GetCapabilities(mouse_, &caps), 0);
  EXPECT_EQ(caps.dwFlags, DIDC_ATTACHED);
  EXPECT_EQ(caps.dwDevType, 0x202u);
  EXPECT_EQ(caps.dwAxes, 3u);
  EXPECT_EQ(caps.dwButtons, 3u);
  DIDEVCAPS small{};
  small.dwSize = 16;
  small.dwButtons = 77;  // outside the 16 bytes: untouched
  ASSERT_EQ(mouse_->table->GetCapabilities(mouse_, &small), 0);
  EXPECT_EQ(small.dwAxes, 3u);
  EXPECT_EQ(small.dwButtons, 77u);
  caps.dwSize = 20;
  EXPECT_EQ(mouse_->table->GetCapabilities(mouse_, &caps), E_INVALIDARG);

  EXPECT_EQ(mouse_->table->Acquire(mouse_), E_INVALIDARG);
  DIDATAFORMAT wrong = kMouseFormat;
  wrong.dwDataSize = 20;
  EXPECT_EQ(mouse_->table->SetDataFormat(mouse_, &wrong), E_INVALIDARG);
  Acquire();
  EXPECT_EQ(mouse_->table->Acquire(mouse_), DI_NOEFFECT);
  EXPECT_EQ(mouse_->table->SetCooperativeLevel(mouse_, nullptr, 5), DIERR_ACQUIRED);
  EXPECT_EQ(mouse_->table->SetDataFormat(mouse_, &kMouseFormat), DIERR_ACQUIRED);
  EXPECT_EQ(mouse_->table->Unacquire(mouse_), S_OK);
  EXPECT_EQ(mouse_->table->Unacquire(mouse_), DI_NOEFFECT);
  EXPECT_EQ(mouse_->table->SetCooperativeLevel(mouse_, nullptr, 5), S_OK);
  EXPECT_EQ(mouse_->cooperativeFlags, 5u);
  DIMOUSESTATE state;
  EXPECT_EQ(mouse_->table->GetDeviceState(mouse_, sizeof state, &state), DIERR_NOTACQUIRED);
  uint8_t big[20];
  EXPECT_EQ(mouse_->table->GetDeviceState(mouse_, sizeof big, big), E_INVALIDARG);
  EXPECT_EQ(mouse_->table->GetDeviceState(mouse_, sizeof state, nullptr), E_INVALIDARG);
}

TEST_F(DirectInput, ReleaseToZeroUnacquiresAndKillsTheDevice) {
  Acquire();
  EXPECT_EQ(mouse_->table->Release(mouse_), 0u);
  EXPECT_EQ(mouse_->acquired, 0);
  EXPECT_EQ(mouse_->table->AddRef(mouse_), 0u);
  EXPECT_EQ(mouse_->count, 0);
  DIMOUSESTATE state;
  EXPECT_EQ(mouse_->table->GetDeviceState(mouse_, sizeof state, &state), DIERR_NOTINITIALIZED);
  EXPECT_EQ(mouse_->table->Acquire(mouse_), DIERR_NOTINITIALIZED);
  EXPECT_EQ(mouse_->table->Initialize(mouse_, nullptr, 0x700, &GUID_SysMouse), DIERR_NOTINITIALIZED);
}

TEST_F(DirectInput, ScriptedWindowSampleComesBackAsTheMouseState) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  unsetenv("SALTMARROW_EXIT_AFTER_MS");
  WindowQueueReset();
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.lpszClassName = "MouseClass";
  RegisterClassA(&windowClass);
  ASSERT_NE(CreateWindowExA(0, "MouseClass", "Mouse", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), nullptr);
  MSG message;
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&focus);
  while (WindowPeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
  {
    std::lock_guard<std::recursive_mutex> guard(WindowLock());
    WindowClearMouse();
  }
  SDL_Event button{};
  button.type = SDL_MOUSEBUTTONDOWN;
  button.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&button);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 7;
  motion.motion.yrel = -3;
  SDL_PushEvent(&motion);
  while (WindowPeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
  Acquire();
  uint8_t state[16];
  memset(state, 0xEE, sizeof state);
  // The button press makes a sample of its own; the motion follows it.
  ASSERT_EQ(mouse_->table->GetDeviceState(mouse_, 16, state), 0);
  DIMOUSESTATE first;
  memcpy(&first, state, 16);
  ASSERT_EQ(mouse_->table->GetDeviceState(mouse_, 16, state), 0);
  DIMOUSESTATE second;
  memcpy(&second, state, 16);
  EXPECT_EQ(first.lX + second.lX, 7);
  EXPECT_EQ(first.lY + second.lY, -3);
  EXPECT_EQ(first.lZ, 0);
  EXPECT_EQ(second.lZ, 0);
  EXPECT_EQ(first.rgbButtons[0], 0x80);
  EXPECT_EQ(second.rgbButtons[0], 0x80);
  EXPECT_EQ(second.rgbButtons[1], 0);
  WindowShutdown();
  WindowQueueReset();
}
