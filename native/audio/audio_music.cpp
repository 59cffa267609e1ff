// The music, the secondary stream and the speech stream's volume.
#include <cstring>

#include "audio/audio_engine.h"
#include "audio/audio_streams.h"
#include "audio/image_vars.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "platform/view_transition.h"
#include "platform/window.h"
#include "runtime/format.h"
#include "runtime/random.h"

AudioBufferParameters g_primaryAudioParameters;
AudioBufferParameters g_secondaryAudioParameters;
AudioBufferParameters g_handleAudioParameters;
int32_t g_primaryAudioStreamId = kNoAudioStream;
int32_t g_secondaryAudioStreamId = kNoAudioStream;

namespace {

constexpr int32_t kRequestFadeStep = 100;
constexpr int32_t kTopLevel = 9999;
constexpr int32_t kFadeFrames = 12;
constexpr uint32_t kTransitionFrameMs = 16;
constexpr DWORD kVerticalBlankBegin = 1;
constexpr uint32_t kLevelFlags = kAudioStreamFrequencyAndVolume | kAudioStreamLoop;
constexpr int32_t kInPortTracks = 3;
constexpr const char* kInPortMusicPath = "Audio/Music/InPort%d.wav";

uint32_t StreamFlags(int32_t loop) { return loop == 1 ? kLevelFlags : kAudioStreamFrequencyAndVolume; }

// Inside a view transition the host gets 16 ms; otherwise the display's
// vertical blank paces the fade.
void WaitOneFrame() {
  if (ViewTransitionWait(kTransitionFrameMs)) return;
  EnterOriginalSurfaceLock();
  DrawFace* draw = g_uiRenderContext != nullptr ? g_uiRenderContext->directDraw : nullptr;
  LeaveOriginalSurfaceLock();
  if (draw != nullptr) draw->table->WaitForVerticalBlank(draw, kVerticalBlankBegin, nullptr);
}

// The level through the curve into the parameters, applied to the stream
// when there is one.
void ApplyLevel(AudioBufferParameters* parameters, int32_t level, int32_t id) {
  parameters->volume = OriginalVolumeCurveAt(level / 2);
  ApplyOriginalAudioStreamParameters(g_audioEngineOwner, id, kLevelFlags, parameters);
}

}  // namespace

// Kept: the path and loop flag are remembered even while audio is off, as
// the menu and the options' restart rely on.
int RequestOriginalPrimaryAudioStream(const char* path, int32_t loop) {
  // A restart passes the remembered path itself, so it is copied first.
  // Mended: the copy is bounded to the path buffer.
  char copy[kAudioStreamPathBytes] = {};
  OriginalSnprintf(copy, sizeof copy, "%s", path != nullptr ? path : "");
  int started = 0;
  if (OriginalSoundAllowed()) {
    if (g_primaryAudioStreamActive != 0 || g_musicVolumeCached > 0 || g_primaryAudioStreamId != kNoAudioStream) {
      FadeOriginalPrimaryAudioLevel(kRequestFadeStep);
      ReleaseOriginalAudioStream(g_audioEngineOwner, g_primaryAudioStreamId);
      g_primaryAudioStreamId = kNoAudioStream;
      g_primaryAudioStreamActive = 0;
    }
    if (LoadOriginalAudioStream(g_audioEngineOwner, copy, &g_primaryAudioStreamId, StreamFlags(loop),
                                &g_primaryAudioParameters, nullptr)) {
      g_primaryAudioStreamActive = 1;
      g_musicVolumeCached = g_musicVolumeTarget;
      ApplyOriginalPrimaryAudioVolume(g_musicVolumeCached);
      started = 1;
    }
  }
  memcpy(g_primaryAudioPath, copy, sizeof copy);
  g_primaryAudioLooping = loop;
  return started;
}

void RequestOriginalRandomInPortMusic() {
  if (!OriginalSoundAllowed()) return;
  int32_t track;
  do {
    track = OriginalRand() % kInPortTracks + 1;
  } while (track == g_lastInPortMusicTrack);
  g_lastInPortMusicTrack = static_cast<uint8_t>(track);
  char path[kAudioStreamPathBytes];
  OriginalSnprintf(path, sizeof path, kInPortMusicPath, track);
  RequestOriginalPrimaryAudioStream(path, 1);
}

void ReleaseOriginalPrimaryAudioRequest() {
  if (g_audioEnabled != 0) {
    if (g_primaryAudioStreamId != kNoAudioStream)
      ReleaseOriginalAudioStream(g_audioEngineOwner, g_primaryAudioStreamId);
    g_primaryAudioStreamId = kNoAudioStream;
  }
  g_primaryAudioStreamActive = 0;
}

void FadeOriginalPrimaryAudioLevel(int32_t step) {
  if (!OriginalSoundAllowed() || g_primaryAudioStreamId == kNoAudioStream) return;
  if (g_primaryAudioStreamActive != 0 && g_musicVolumeCached > 0 && step > 0) {
    int32_t least = (g_musicVolumeCached + kFadeFrames - 1) / kFadeFrames;
    if (step < least) step = least;
  }
  while (g_musicVolumeCached != 0) {
    if (g_uiRenderContext != nullptr && step > 0) {
      WaitOneFrame();
      WindowPumpDuringFade();
      g_musicVolumeCached -= step;
      if (g_musicVolumeCached < 0 || g_musicVolumeCached > kTopLevel) g_musicVolumeCached = 0;
    } else {
      g_musicVolumeCached = 0;
    }
    ApplyOriginalPrimaryAudioVolume(g_musicVolumeCached);
  }
  g_primaryAudioStreamActive = 0;
}

void ForwardOriginalPrimaryAudioFade(int32_t step) { FadeOriginalPrimaryAudioLevel(step); }

void ApplyOriginalPrimaryAudioVolume(int32_t level) {
  if (!OriginalSoundAllowed()) return;
  ApplyLevel(&g_primaryAudioParameters, level, g_primaryAudioStreamId);
}

void RequestOriginalSecondaryAudioStream(const char* path, int32_t loop) {
  if (!OriginalSoundAllowed()) return;
  ReleaseOriginalAudioStream(g_audioEngineOwner, g_secondaryAudioStreamId);
  g_secondaryAudioStreamId = kNoAudioStream;
  if (LoadOriginalAudioStream(g_audioEngineOwner, path, &g_secondaryAudioStreamId, StreamFlags(loop),
                              &g_secondaryAudioParameters, nullptr))
    ApplyOriginalSecondaryAudioVolume(g_effectsVolume, g_secondaryAudioStreamId);
}

void ApplyOriginalSecondaryAudioVolume(int32_t level, int32_t id) {
  if (!OriginalSoundAllowed() || id == kNoAudioStream) return;
  ApplyLevel(&g_secondaryAudioParameters, level, id);
}

void ApplyOriginalAudioHandleVolume(int32_t level, int32_t id) {
  if (!OriginalSoundAllowed() || id == kNoAudioStream) return;
  ApplyLevel(&g_handleAudioParameters, level, id);
}
