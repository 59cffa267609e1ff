#include "screens/port/governor_movie.h"

#include <algorithm>
#include <cstring>

#include "audio/image_vars.h"
#include "gfx/control.h"
#include "gfx/ui_root_window.h"
#include "platform/lockstep.h"
#include "platform/smack.h"
#include "platform/window.h"
#include "runtime/image_vars.h"
#include "screens/port/governor_dialogue.h"
#include "screens/port/image_vars.h"
#include "shell/image_vars.h"
#include "shell/palette_worker.h"
#include "world/tuning_block.h"

int32_t g_governorAuxiliarySoundHandle = -1;

namespace {

// How long the worker waits for a frame that is not due yet.
constexpr uint32_t kFrameWaitMs = 1;

SmackHandle* Movie() { return static_cast<SmackHandle*>(g_governorMovieHandle); }

void CloseMovie() {
  SmackClose(Movie());
  g_governorMovieHandle = nullptr;
}

// Mended: a movie with no frames has nothing to show; it closes at once.
void OpenPending() {
  g_governorMovieHandle = SmackOpen(g_governorMoviePendingPath, 0, 0);
  g_governorMoviePendingPath[0] = '\0';
  if (Movie() != nullptr && Movie()->game.header[kSmackWordFrames] == 0) CloseMovie();
}

enum Step { kStepIdle, kStepWork, kStepWait };

Step StepUnderLock() {
  GovernorMovieLock lock;
  if (Movie() != nullptr) {
    if (g_governorAuxSoundPath[0] != '\0') {
      RequestOriginalGovernorAuxiliarySound(g_governorAuxSoundPath);
      g_governorAuxSoundPath[0] = '\0';
    }
    if (SmackWait(Movie()) != 0) return kStepWait;
    // The adapter cuts a larger frame to this pitch and height.
    SmackToBuffer(Movie(), 0, 0, kGovernorMovieWidth, kGovernorMovieHeight, g_governorMovieFrameBuffer, 0);
    SmackDoFrame(Movie());
    if (Movie()->game.frameNumber + 1 >= Movie()->game.header[kSmackWordFrames]) {
      CloseMovie();
      return kStepIdle;
    }
    SmackNextFrame(Movie());
    return kStepWork;
  }
  if (g_governorMoviePendingPath[0] == '\0') return kStepIdle;
  OpenPending();
  return kStepWork;
}

}  // namespace

void EnterOriginalGovernorMovieLock() {
  EnterCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(g_governorMovieCriticalSection));
}
void LeaveOriginalGovernorMovieLock() {
  LeaveCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(g_governorMovieCriticalSection));
}

void RequestOriginalGovernorMovie(const char* path) {
  OriginalControlNode* picture = FindOriginalRootControl(g_frontPortGovernorRoot, kGovernorPictureControl);
  if (picture != nullptr) {
    SetControlVisualKindAllStates(picture, kVisualCustomDraw);
    SetControlVisualPayloadAllStates(picture,
                                     OriginalPayloadOf(reinterpret_cast<const void*>(&DrawOriginalGovernorMovie)));
  }
  {
    GovernorMovieLock lock;
    // Mended: the path is cut to the pending buffer, which stays terminated.
    size_t length = path != nullptr ? strnlen(path, kGovernorMoviePendingBytes - 1) : 0;
    if (length > 0) memcpy(g_governorMoviePendingPath, path, length);
    g_governorMoviePendingPath[length] = '\0';
  }
  ResumeOriginalPaletteWorker();
}

// Mended: while the next frame is not due the worker sleeps a little,
// outside the lock, so a playing movie does not keep a core busy.
int UpdateOriginalGovernorMovie() {
  Step step = StepUnderLock();
  if (step == kStepWait) WindowPacedSleep(kFrameWaitMs);
  return step == kStepIdle ? 0 : 1;
}

int RequestOriginalGovernorAuxiliarySound(const char* path) {
  if (g_audioEnabled != 1 || OriginalMusicEnabled() != 1) return 0;
  if (g_audioEngineOwner != nullptr) {
    ReleaseOriginalAudioStream(g_audioEngineOwner, g_governorAuxiliarySoundHandle);
    g_governorAuxiliarySoundHandle = -1;
  }
  if (LoadOriginalAudioStream(g_audioEngineOwner, path, &g_governorAuxiliarySoundHandle, kAudioStreamFrequencyAndVolume,
                              &g_handleAudioParameters, nullptr) == 0)
    return 0;
  ApplyOriginalAudioHandleVolume(g_speechVolume, g_governorAuxiliarySoundHandle);
  return 1;
}

// Rows and columns outside the surface are not drawn.
void DrawOriginalGovernorMovie(OriginalControlNode*, const RECT*, const RECT* rectangle) {
  ShimSurface* surface = g_backBufferSurface;
  if (surface == nullptr || rectangle == nullptr) return;
  GovernorMovieLock lock;
  DDSURFACEDESC2 d{};
  d.dwSize = kSurfaceDescSize;
  // Wait, no system lock.
  if (surface->table->Lock(surface, nullptr, &d, 0x801, nullptr) != S_OK) return;
  auto* pixels = static_cast<uint8_t*>(d.lpSurface);
  const int64_t x = rectangle->left, y = rectangle->top;
  const int64_t first = std::max<int64_t>(0, -x), last = std::min<int64_t>(kGovernorMovieWidth, int64_t{d.dwWidth} - x);
  const int64_t top = std::max<int64_t>(0, -y),
                bottom = std::min<int64_t>(kGovernorMovieHeight, int64_t{d.dwHeight} - y);
  if (pixels != nullptr)
    for (int64_t r = top; r < bottom && first < last; ++r)
      memcpy(pixels + (y + r) * d.lPitch + x + first, g_governorMovieFrameBuffer + r * kGovernorMovieWidth + first,
             static_cast<size_t>(last - first));
  surface->table->Unlock(surface, nullptr);
}
