#include "platform/mixer_device.h"

#include <SDL.h>
#include <pthread.h>
#include <strings.h>

#include <mutex>

#include "os/clock.h"
#include "os/handle.h"
#include "os/process_info.h"
#include "os/thread.h"
#include "platform/mixer.h"
#include "platform/mixer_diag.h"
#include "platform/platform_core.h"

HANDLE g_dummyThread;
int32_t g_dummyStop;

namespace {

std::mutex g_mixerStartLock;
int16_t g_sinkScratch[2 * kMixerMaxFrames];

// SDL's audio drivers on this system; anything else cannot apply here.
int KnownAudioDriver(const char* name) {
  static const char* const kDrivers[] = {"pipewire", "pulseaudio", "alsa", "dummy", "disk"};
  for (const char* driver : kDrivers)
    if (strcmp(name, driver) == 0) return 1;
  return 0;
}

void ApplyAudioDriver() {
  char value[64];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_AUDIO_DRIVER", value, sizeof value);
  if (length == 0 || length >= sizeof value) return;
  if (KnownAudioDriver(value) && SDL_SetHintWithPriority("SDL_AUDIODRIVER", value, SDL_HINT_OVERRIDE)) {
    PlatformLog("dsound: requested audio driver %s", value);
  } else {
    PlatformLog("dsound: could not apply SALTMARROW_AUDIO_DRIVER=%s", value);
  }
}

void ReadDiagnosticSwitch() {
  char value[8];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_AUDIO_DIAGNOSTIC", value, sizeof value);
  g_audioDiagEnabled = length != 0 && length < sizeof value && strcmp(value, "1") == 0;
}

uint64_t CounterNow() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<uint64_t>(counter.QuadPart);
}

DWORD DummySink(void*) {
  pthread_setname_np(pthread_self(), "dsound-dummy-si");  // the kernel keeps 15 characters
  LARGE_INTEGER frequencyValue;
  QueryPerformanceFrequency(&frequencyValue);
  uint64_t frequency = frequencyValue.QuadPart > 0 ? static_cast<uint64_t>(frequencyValue.QuadPart) : 1000000000ull;
  uint64_t before = CounterNow();
  uint64_t remainder = 0;
  while (!__atomic_load_n(&g_dummyStop, __ATOMIC_ACQUIRE)) {
    OsSleep(((g_mixerSamples * 1000) / g_mixerRate) >> 1);
    uint64_t now = CounterNow();
    remainder += (now - before) * g_mixerRate;
    before = now;
    uint64_t frames = remainder / frequency;
    remainder %= frequency;
    while (frames > 0) {
      uint32_t n = frames < g_mixerSamples ? static_cast<uint32_t>(frames) : g_mixerSamples;
      MixCallback(nullptr, reinterpret_cast<uint8_t*>(g_sinkScratch), static_cast<int>(n * 4));
      frames -= n;
    }
  }
  return 0;
}

int OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want{};
  SDL_AudioSpec have{};
  want.freq = static_cast<int>(g_mixerRate);
  want.format = AUDIO_S16LSB;
  want.channels = 2;
  want.samples = static_cast<Uint16>(g_mixerSamples);
  want.callback = MixCallback;
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) return 0;
  g_deviceId = device;
  SDL_PauseAudioDevice(device, 0);
  g_mixerState = kMixerDevice;
  const char* driver = SDL_GetCurrentAudioDriver();
  PlatformLog("dsound: SDL audio device open (%s), %d Hz stereo S16, %u-frame callback", driver ? driver : "?",
              have.freq, static_cast<uint32_t>(have.samples));
  return 1;
}

void StartSink(int asked) {
  __atomic_store_n(&g_dummyStop, 0, __ATOMIC_RELEASE);
  g_dummyThread = CreateThread(nullptr, 0, DummySink, nullptr, 0, nullptr);
  g_mixerState = kMixerSilentSink;
  PlatformLog("dsound: no audio device (%s); mixing into a silent sink at %d Hz",
              asked ? "SALTMARROW_AUDIO_DEVICE=dummy" : SDL_GetError(), static_cast<int32_t>(g_mixerRate));
}

}  // namespace

int WantDummySink() {
  char value[16];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_AUDIO_DEVICE", value, sizeof value);
  return length != 0 && length < sizeof value && strcasecmp(value, "dummy") == 0;
}

int StartMixer() {
  std::lock_guard<std::mutex> guard(g_mixerStartLock);
  if (g_mixerState != kMixerNotStarted) return 1;
  ApplyAudioDriver();
  ReadDiagnosticSwitch();
  SDL_SetMainReady();
  if (!EnsureSoundLock()) return 0;
  ReadMixerRate();
  int asked = WantDummySink();
  if (asked || !OpenDevice()) StartSink(asked);
  return 1;
}

void ShimDirectSoundShutdown() {
  std::lock_guard<std::mutex> guard(g_mixerStartLock);
  if (g_mixerState == kMixerDevice) {
    SDL_CloseAudioDevice(g_deviceId);
    g_deviceId = 0;
  }
  if (g_dummyThread != nullptr) {
    __atomic_store_n(&g_dummyStop, 1, __ATOMIC_RELEASE);
    WaitForSingleObject(g_dummyThread, INFINITE);
    OsCloseHandle(g_dummyThread);
    g_dummyThread = nullptr;
  }
  g_mixerState = kMixerNotStarted;
}
