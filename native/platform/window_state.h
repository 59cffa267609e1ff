// The shared state of the SDL window layer: the window record, the key
// tables, the mouse samples and the frame hand-over, with the window lock.
#pragma once

#include <cstdint>
#include <mutex>

#include "platform/frame_upload.h"
#include "platform/user_types.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

struct WindowRecord {
  WNDPROC classProcedure;
  char className[128];
  char title[128];
  HINSTANCE instance;
  SDL_Window* sdlWindow;
  SDL_Renderer* renderer;
  SDL_Texture* texture;
  HANDLE nativeWindow;  // stays null: there is no native window
  uint32_t windowThread;
  int32_t created;
  int32_t destroyed;
  WNDPROC procedure;
};
// Its address is the window handle the game receives.
extern WindowRecord g_win;

extern uint8_t g_keyDown[256];
extern uint8_t g_keyLatch[256];
extern uint8_t g_keyToggle[256];
extern uint8_t g_latchedState[256];
extern uint8_t g_latchedValid;

struct MouseSample {
  int32_t dx;
  int32_t dy;
  uint8_t buttons[4];  // left, right, middle, unused; 0x80 while held
};
constexpr uint32_t kMouseSampleCount = 256;
struct MouseSamples {
  MouseSample ring[kMouseSampleCount];
  uint32_t readIndex;
  uint32_t count;
  int32_t accumulatedDx;
  int32_t accumulatedDy;
  uint8_t buttons[4];
};
extern MouseSamples g_mouseSamples;
extern int32_t g_mouseX;
extern int32_t g_mouseY;
extern int32_t g_focused;
extern uint8_t g_wantRelative;
extern int32_t g_haveRelative;

// Frame hand-over from the presenter thread, sizes in pixels. g_frameReady
// says which waits: kFrameRgba (g_frameRgba) or kFrameIndices
// (g_frameIndices).
enum : int32_t { kFrameNone, kFrameRgba, kFrameIndices };
extern uint8_t* g_frameRgba;
extern uint32_t g_frameCapacity;
extern uint32_t g_frameWidth;
extern uint32_t g_frameHeight;
extern int32_t g_frameReady;
extern uint8_t* g_uploadRgba;
extern uint32_t g_uploadCapacity;
extern IndexFrame g_frameIndices;
extern IndexFrame g_uploadIndices;
extern uint32_t g_textureWidth;
extern uint32_t g_textureHeight;

extern int32_t g_transitionVisible;
extern int32_t g_transitionSerial;
// When a visible transition last showed the picture again (0: not yet).
extern uint64_t g_transitionShownTick;
extern int32_t g_transitionCursor;

extern uint64_t g_pumpCount;
extern uint64_t g_pacedPumpCount;
extern uint64_t g_uploadCount;
extern uint64_t g_lastPumpTick;
extern uint64_t g_maxPumpGapMs;
extern uint32_t g_slowPumpGapLogs;
extern uint64_t g_maxUploadPresentUs;
extern uint8_t g_pacedWaitSeen;

extern uint8_t g_useSdl;
extern uint32_t g_exitAfterMs;

// Guards the queue, the latched snapshot, the mouse samples, the focus flag
// and the frame hand-over. A plain process mutex: it never takes part in the
// game's lock-step scheduling.
std::recursive_mutex& WindowLock();

HWND WindowToken();
int WindowExists();
int WindowOnWindowThread();
// The key snapshot a message carries: toggle or down byte of every key.
void WindowSnapshotKeys(uint8_t* out);
// Appends a mouse sample; the caller holds the window lock.
void WindowAppendSample(int32_t dx, int32_t dy, const uint8_t* buttons);
// Clears samples, accumulated motion and buttons; the caller holds the lock.
void WindowClearMouse();
