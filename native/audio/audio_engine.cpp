#include "audio/audio_engine.h"

#include <cmath>

#include "audio/audio_handles.h"
#include "audio/audio_streams.h"
#include "audio/image_vars.h"
#include "audio/sound_groups.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/whole_file.h"
#include "os/com.h"
#include "os/mm_timer.h"
#include "os/thread.h"
#include "platform/dsound_3d.h"
#include "platform/dsound_buffer.h"
#include "platform/dsound_device.h"
#include "platform/lockstep.h"
#include "platform/platform_core.h"
#include "platform/smack.h"
#include "runtime/arena.h"
#include "runtime/game_thread_start.h"
#include "runtime/image_vars.h"
#include "runtime/math_entries.h"

AudioDeviceCreate g_audioDeviceCreate = DirectSoundCreate;
float g_audioInnerDistanceSquared = 1639424.0f;
float g_audioOuterDistanceSquared = 6554624.0f;
float g_audioListenerHalfWidth = 32.0f;
float g_audioConeAngleTurnsScale = 720.0f;
float g_reciprocalTwoPi = 0.159154943f;
uint16_t g_nextAudioHandle = 1;

namespace {

AudioGameServices s_services;

constexpr uint32_t kPrimaryFlags = 0x91;  // primary buffer, 3D control, volume control
constexpr DWORD kPriorityLevel = 2;       // DSSCL_PRIORITY
constexpr uint32_t kLeastTimerPeriod = 100;
constexpr uint32_t kStopPollMs = 100;
constexpr int32_t kTeardownFadeStep = 100;
constexpr const char* kVolumeCurvePath = "Audio/log.dat";

// PCM stereo at 22,050 Hz of the given depth.
WAVEFORMATEX StereoFormat(WORD bits) {
  WORD block = static_cast<WORD>(2 * bits / 8);
  return {WAVE_FORMAT_PCM, 2, 22050, 22050u * block, block, bits, 0};
}

uint32_t ConeAngle(float distance) {
  return static_cast<uint32_t>(OriginalFtolFromX87(OriginalAcosFromX87(g_audioListenerHalfWidth / distance) *
                                                   g_audioConeAngleTurnsScale * g_reciprocalTwoPi));
}

void SetWorkerPriority(AudioEngine* engine, int priority) {
  SetThreadPriority(reinterpret_cast<HANDLE>(engine->worker), priority);
}

int CreatePrimaryBuffer(AudioEngine* engine) {
  DSBUFFERDESC description{};
  description.dwSize = sizeof description;
  description.dwFlags = kPrimaryFlags;
  if (engine->device->table->CreateSoundBuffer(engine->device, &description, &engine->primary, nullptr) != 0)
    return 0;
  DSBCAPS caps{};
  caps.dwSize = sizeof caps;
  engine->primary->table->GetCaps(engine->primary, &caps);
  WAVEFORMATEX format = StereoFormat(16);
  if (engine->primary->table->SetFormat(engine->primary, &format) != 0) {
    format = StereoFormat(8);
    if (engine->primary->table->SetFormat(engine->primary, &format) != 0) return 0;
  }
  engine->primary->table->Play(engine->primary, 0, 0, DSBPLAY_LOOPING);
  return 1;
}

int BeginTimerPeriod(AudioEngine* engine) {
  TIMECAPS caps{};
  if (timeGetDevCaps(&caps, sizeof caps) != TIMERR_NOERROR) return 0;
  uint32_t period = caps.wPeriodMin < kLeastTimerPeriod ? kLeastTimerPeriod : caps.wPeriodMin;
  if (period >= caps.wPeriodMax) period = caps.wPeriodMax;
  engine->timerPeriod = period;
  timeBeginPeriod(period);
  return 1;
}

void WorkerHandshake(uint8_t stopRequested, uint8_t stopped) {
  __atomic_store_n(&g_audioWorkerStopRequested, stopRequested, __ATOMIC_RELEASE);
  __atomic_store_n(&g_audioWorkerStopped, stopped, __ATOMIC_RELEASE);
}

int StartWorker(AudioEngine* engine) {
  WorkerHandshake(0, 0);
  __atomic_store_n(&g_audioWorkerOwner, engine, __ATOMIC_RELEASE);
  engine->worker = BeginGameThread(OriginalAudioWorker, 0, nullptr);
  if (engine->worker == kBeginThreadFailed) {
    WorkerHandshake(1, 1);
    return 0;
  }
  SetWorkerPriority(engine, THREAD_PRIORITY_TIME_CRITICAL);
  return 1;
}

ULONG ReleaseListener(ShimSound3D* listener) {
  return static_cast<const Sound3DListenerVtable*>(listener->table)->Release(listener);
}

void EachStream(AudioEngine* engine, HRESULT (*action)(ShimSoundBuffer*, DWORD)) {
  for (AudioStreamRecord* s = engine->streams; s != nullptr; s = s->next)
    if (s->playing != 0 && s->buffer != nullptr) action(s->buffer, DSBPLAY_LOOPING);
}

HRESULT StopBuffer(ShimSoundBuffer* buffer, DWORD) { return buffer->table->Stop(buffer); }
HRESULT PlayLooping(ShimSoundBuffer* buffer, DWORD flags) { return buffer->table->Play(buffer, 0, 0, flags); }

}  // namespace

void LockOriginalAudioEngine(AudioEngine* engine) { EnterCriticalSection(&engine->lock); }
void UnlockOriginalAudioEngine(AudioEngine* engine) { LeaveCriticalSection(&engine->lock); }

void SetAudioGameServices(AudioGameServices services) { s_services = services; }
const AudioGameServices& AudioServices() { return s_services; }

int OriginalSoundAllowed() {
  return g_audioEnabled != 0 && s_services.musicEnabled != nullptr && s_services.musicEnabled() != 0 ? 1 : 0;
}

// Mended: levels come from the options file unchecked, so every index is
// held to the table's 5,001 entries.
int32_t OriginalVolumeCurveAt(int64_t index) {
  if (index < 0) index = 0;
  if (index >= kVolumeCurveEntries) index = kVolumeCurveEntries - 1;
  return g_volumeCurveTable[index];
}

uint8_t InitializeOriginalAudioOwner() {
  if (g_audioEngineOwner != nullptr) TeardownOriginalAudioOwner();
  void* block = OriginalOperatorNew(sizeof(AudioEngine));
  g_audioEngineOwner = block != nullptr ? ConstructOriginalAudioOwner(static_cast<AudioEngine*>(block)) : nullptr;
  if (g_audioEngineOwner == nullptr) return 0;
  HWND window = g_uiRenderContext != nullptr ? g_uiRenderContext->window : nullptr;
  if (!InitializeOriginalAudioDevice(g_audioEngineOwner, window, 1)) {
    DestroyOriginalAudioOwner(g_audioEngineOwner);
    OriginalOperatorDelete(g_audioEngineOwner);
    g_audioEngineOwner = nullptr;
    PlatformLog("audio: no sound device; the game runs silent");
    return 0;
  }
  CaptureOriginalMixerSnapshotB();
  InitializeOriginalMixerLevels();
  g_audioEnabled = 1;
  SmackSoundUseDirectSound(g_audioEngineOwner->device);
  SmackSoundSetDirectSoundHWND(window);
  SmackUseMMX(1);
  ReadOriginalPrimaryAudioVolume(g_audioEngineOwner, &g_primaryVolumeReadback);
  // A missing or short curve is no error: what it lacks stays at full volume.
  ReadOriginalFilePrefix004f1ba0(kVolumeCurvePath, g_volumeCurveTable, sizeof g_volumeCurveTable);
  return 1;
}

void TeardownOriginalAudioOwner() {
  if (g_audioEnabled == 0) return;
  if (g_primaryAudioStreamActive == 1) FadeOriginalPrimaryAudioLevel(kTeardownFadeStep);
  StopOriginalAudioStreamGroups();
  if (g_audioEngineOwner != nullptr) {
    DestroyOriginalAudioOwner(g_audioEngineOwner);
    OriginalOperatorDelete(g_audioEngineOwner);
    g_audioEngineOwner = nullptr;
  }
  RestoreOriginalMixerSnapshotB();
  g_audioEnabled = 0;
  g_primaryAudioStreamId = -1;
  g_secondaryAudioStreamId = -1;
  g_primaryAudioStreamActive = 0;
  g_musicVolumeCached = 0;
  g_directSoundDevice = nullptr;
}

AudioEngine* ConstructOriginalAudioOwner(AudioEngine* engine) {
  *engine = AudioEngine{};
  engine->innerDistance = static_cast<float>(X87_FSqrt(g_audioInnerDistanceSquared));
  engine->outerDistance = static_cast<float>(X87_FSqrt(g_audioOuterDistanceSquared));
  engine->innerConeAngle = ConeAngle(engine->innerDistance);
  engine->outerConeAngle = ConeAngle(engine->outerDistance);
  WorkerHandshake(1, 1);
  engine->worker = kBeginThreadFailed;
  InitializeCriticalSection(&engine->lock);
  return engine;
}

int InitializeOriginalAudioDevice(AudioEngine* engine, HWND window, int enable) {
  if (enable != 0 && !CreateOriginalAudioDevice(engine, window)) return 0;
  engine->deviceMade = enable != 0 ? 1 : 0;
  return 1;
}

// Each failure leaves what was made in the engine for the caller's destroy.
int CreateOriginalAudioDevice(AudioEngine* engine, HWND window) {
  if (engine->device != nullptr) return 1;
  CoInitialize(nullptr);
  engine->window = window;
  void* device = nullptr;
  if (g_audioDeviceCreate(nullptr, &device, nullptr) != 0 || device == nullptr) return 0;
  engine->device = static_cast<ShimSoundDevice*>(device);
  engine->device->table->SetCooperativeLevel(engine->device, window, kPriorityLevel);
  if (!CreatePrimaryBuffer(engine) || !BeginTimerPeriod(engine) || !StartWorker(engine)) return 0;
  void* listener = nullptr;
  if (engine->primary->table->QueryInterface(engine->primary, &kDsIid3DListener, &listener) != 0) return 0;
  engine->listener = static_cast<ShimSound3D*>(listener);
  return 1;
}

void DestroyOriginalAudioOwner(AudioEngine* engine) {
  __atomic_store_n(&g_audioWorkerStopRequested, 1, __ATOMIC_RELEASE);
  while (__atomic_load_n(&g_audioWorkerStopped, __ATOMIC_ACQUIRE) == 0) Sleep(kStopPollMs);
  AudioEngine* served = engine;
  __atomic_compare_exchange_n(&g_audioWorkerOwner, &served, nullptr, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE);
  LockOriginalAudioEngine(engine);
  ReleaseAllOriginalAudioResources(engine);
  ReleaseOriginalAudioDevice(engine);
  UnlockOriginalAudioEngine(engine);
  DeleteCriticalSection(&engine->lock);
}

// Kept: effect handles go only when a group was listed, and no group ever
// is; the sound tables release their own handles.
void ReleaseAllOriginalAudioResources(AudioEngine* engine) {
  bool hadGroups;
  {
    AudioEngineLock lock(engine);
    while (engine->streams != nullptr) {
      AudioStreamRecord* stream = engine->streams;
      engine->streams = stream->next;
      FreeOriginalAudioStreamRecord(stream);
    }
    hadGroups = engine->groups != nullptr;
    while (engine->groups != nullptr)
      if (!ReleaseOriginalAudioGroup(engine, engine->groups->id)) break;
  }
  if (hadGroups) ReleaseAllOriginalAudioHandles(engine);
}

int ReleaseAllOriginalAudioHandles(AudioEngine* engine) {
  AudioEngineLock lock(engine);
  while (engine->handles != nullptr) {
    AudioHandleRecord* record = engine->handles;
    if (record->buffer->table->Release(record->buffer) != 0) return 0;
    engine->handles = record->next;
    OriginalOperatorDelete(record->fileName);
    OriginalOperatorDelete(record);
  }
  return 1;
}

void ReleaseOriginalAudioDevice(AudioEngine* engine) {
  if (engine->listener != nullptr) {
    ReleaseListener(engine->listener);
    engine->listener = nullptr;
  }
  if (engine->primary != nullptr) {
    engine->primary->table->Release(engine->primary);
    engine->primary = nullptr;
  }
  if (engine->device != nullptr) {
    engine->device->table->Release(engine->device);
    engine->device = nullptr;
  }
  if (engine->timerPeriod != 0) {
    timeEndPeriod(engine->timerPeriod);
    engine->timerPeriod = 0;
  }
  CoUninitialize();
}

ShimSoundDevice* GetOriginalDirectSound(AudioEngine* engine) { return engine->device; }

int ReadOriginalPrimaryAudioVolume(AudioEngine* engine, int32_t* volume) {
  if (engine->deviceMade == 0 || engine->primary == nullptr) return 0;
  LONG value = 0;
  if (engine->primary->table->GetVolume(engine->primary, &value) != 0) return 0;
  *volume = value;
  return 1;
}

int SuspendOriginalAudioPlayback(AudioEngine* engine) {
  if (engine == nullptr || engine->deviceMade == 0) return 0;
  {
    AudioEngineLock lock(engine);
    EachStream(engine, StopBuffer);
    SetWorkerPriority(engine, THREAD_PRIORITY_NORMAL);
    for (AudioGroupRecord* g = engine->groups; g != nullptr; g = g->next)
      for (AudioGroupSound* s = g->sounds; s != nullptr; s = s->next) {
        if (s->buffer == nullptr) continue;
        s->wasPlaying = OriginalBufferPlays(s->buffer) ? 1 : 0;
        if (s->wasPlaying) s->buffer->table->Stop(s->buffer);
      }
    engine->suspended = 1;
  }
  return SuspendOriginalAudioHandles(engine);
}

int SuspendOriginalAudioHandles(AudioEngine* engine) {
  AudioEngineLock lock(engine);
  for (AudioHandleRecord* r = engine->handles; r != nullptr; r = r->next) {
    int32_t playing = 0;
    if (!QueryOriginalAudioHandlePlaying(engine, r->id, &playing)) return 0;
    if (playing == 0) continue;
    if (!StopAndRewindOriginalAudioHandle(engine, r->id)) return 0;
    r->resumeMark = 1;
  }
  return 1;
}

int ResumeOriginalAudioPlayback(AudioEngine* engine) {
  if (engine == nullptr || engine->deviceMade == 0) return 0;
  {
    AudioEngineLock lock(engine);
    SetWorkerPriority(engine, THREAD_PRIORITY_TIME_CRITICAL);
    engine->suspended = 0;
    EachStream(engine, PlayLooping);
    for (AudioGroupRecord* g = engine->groups; g != nullptr; g = g->next)
      for (AudioGroupSound* s = g->sounds; s != nullptr; s = s->next)
        if (s->buffer != nullptr && s->wasPlaying != 0) PlayLooping(s->buffer, DSBPLAY_LOOPING);
  }
  return ResumeOriginalAudioHandles(engine);
}

int ResumeOriginalAudioHandles(AudioEngine* engine) {
  if (!RestoreOriginalAudioBuffers(engine)) return 0;
  AudioEngineLock lock(engine);
  for (AudioHandleRecord* r = engine->handles; r != nullptr; r = r->next) {
    if (r->resumeMark == 0) continue;
    r->resumeMark = 0;
    if (!PlayOriginalAudioHandle(engine, r->id, r->loopFlag)) return 0;
  }
  return 1;
}

void StopOriginalAudioStreamGroups() {
  StopOriginalFourAudioChannels();
  StopOriginalAllSoundGroups();
}
