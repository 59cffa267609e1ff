// The sound engine: one object over the platform's DirectSound device with
// its primary buffer and 3D listener, the lists of effect handles, streams
// and sound groups under one re-entrant lock, and the audio worker that
// keeps the streams filled.
#pragma once

#include <cstdint>

#include "os/critical_section.h"
#include "os/win_types.h"

struct ShimSoundDevice;
struct ShimSoundBuffer;
struct ShimSound3D;
struct AudioHandleRecord;

// A WAV file streamed through a looping buffer of four segments, one node
// of the engine's stream list (audio_streams.h).
struct AudioStreamRecord {
  void* memoryData;  // an in-memory source instead of the file; none here
  ShimSoundBuffer* buffer;
  uint32_t playing;  // 1 from the start until the stream ends or goes
  uint32_t dataSize;
  uint32_t bufferSize;
  uint32_t segmentSize;
  uint32_t consumed;  // data bytes taken since the start or the last wrap
  uint32_t segment;   // the next segment to refill
  uint32_t loop;
  HANDLE file;
  ShimSound3D* buffer3D;
  uint32_t dataOffset;
  int32_t id;
  uint8_t endSegment;  // 255 while data remains
  AudioStreamRecord* next;
};

// One sound of a sound group.
struct AudioGroupSound {
  void* data;
  ShimSound3D* buffer3D;
  ShimSoundBuffer* buffer;
  uint32_t active;
  int32_t id;
  uint32_t wasPlaying;  // set by the suspension
  AudioGroupSound* next;
};

struct AudioGroupRecord {
  AudioGroupSound* sounds;
  void* data;
  int32_t id;
  AudioGroupRecord* next;
};

struct AudioEngine {
  float innerDistance;  // 3D minimum distance of point sources
  float outerDistance;
  uint32_t innerConeAngle;
  uint32_t outerConeAngle;
  ShimSoundDevice* device;
  AudioStreamRecord* streams;
  AudioGroupRecord* groups;
  uint32_t deviceMade;  // 1 once a device was made for an engine asked to play
  HWND window;
  ShimSoundBuffer* primary;
  ShimSound3D* listener;
  uint32_t suspended;
  AudioHandleRecord* handles;
  uint32_t timerPeriod;  // handed to timeBeginPeriod; 0 when none
  CRITICAL_SECTION lock;
  uintptr_t worker;  // kBeginThreadFailed when none
};

// The engine lock: entered lock-step aware, re-entrant.
void LockOriginalAudioEngine(AudioEngine* engine);
void UnlockOriginalAudioEngine(AudioEngine* engine);
struct AudioEngineLock {
  explicit AudioEngineLock(AudioEngine* engine) : engine_(engine) { LockOriginalAudioEngine(engine_); }
  ~AudioEngineLock() { UnlockOriginalAudioEngine(engine_); }
  AudioEngineLock(const AudioEngineLock&) = delete;
  AudioEngineLock& operator=(const AudioEngineLock&) = delete;

 private:
  AudioEngine* engine_;
};

// What the engine needs from the game above it, registered at start-up.
// Without a registration the sound switch reads off, so nothing plays.
struct AudioGameServices {
  int (*musicEnabled)();  // the options' sound switch
  uint32_t (*activeViewId)();
  void (*cameraOrigin)(int32_t* x, int32_t* y);
  void (*worldToScreen)(int32_t x, int32_t y, int32_t* screenX, int32_t* screenY);
  // The centre of control 100 of the current root; 0 when there is none.
  int (*listenerPoint)(int32_t* x, int32_t* y);
};
void SetAudioGameServices(AudioGameServices services);
const AudioGameServices& AudioServices();
// g_audioEnabled and the sound switch both set.
int OriginalSoundAllowed();

// The device maker the engine calls: the platform's DirectSoundCreate
// unless a test put a device double in its place.
using AudioDeviceCreate = HRESULT (*)(void* guid, void** out, void* outer);
extern AudioDeviceCreate g_audioDeviceCreate;

// The curve's volume at an index; the index is clamped to the table.
int32_t OriginalVolumeCurveAt(int64_t index);
constexpr int32_t kVolumeCurveEntries = 5001;

uint8_t InitializeOriginalAudioOwner();
void TeardownOriginalAudioOwner();
AudioEngine* ConstructOriginalAudioOwner(AudioEngine* engine);
int InitializeOriginalAudioDevice(AudioEngine* engine, HWND window, int enable);
int CreateOriginalAudioDevice(AudioEngine* engine, HWND window);
void DestroyOriginalAudioOwner(AudioEngine* engine);
void ReleaseAllOriginalAudioResources(AudioEngine* engine);
int ReleaseAllOriginalAudioHandles(AudioEngine* engine);
void ReleaseOriginalAudioDevice(AudioEngine* engine);
ShimSoundDevice* GetOriginalDirectSound(AudioEngine* engine);
int ReadOriginalPrimaryAudioVolume(AudioEngine* engine, int32_t* volume);

// Deactivation stops every stream, group sound and effect (effects rewound
// and marked); activation plays them again (effects from their start).
int SuspendOriginalAudioPlayback(AudioEngine* engine);
int ResumeOriginalAudioPlayback(AudioEngine* engine);
int SuspendOriginalAudioHandles(AudioEngine* engine);
int ResumeOriginalAudioHandles(AudioEngine* engine);
void StopOriginalAudioStreamGroups();

// The worker's pass: refills every playing stream unless suspended.
void ServiceOriginalAudioStreams(AudioEngine* engine);
// The multimedia-timer shape the worker calls each pass.
void OriginalAudioTimerCallback(uint32_t timerId, uint32_t message, AudioEngine* engine, uintptr_t word1,
                                uintptr_t word2);
