// Effect handles: static buffers that hold a whole sound, named by 16-bit
// ids, with duplicates that share their source's samples; and the readers
// of RIFF WAVE files. Every list walk and buffer call holds the engine lock.
#pragma once

#include <cstdint>

#include "os/win_types.h"

struct AudioEngine;
struct ShimSoundBuffer;

struct AudioHandleRecord {
  int16_t id;  // 1..65534
  ShimSoundBuffer* buffer;
  char* fileName;   // owned copy; null for a duplicate
  HANDLE openFile;  // null: the sound comes from its path
  uint32_t dataOffset;
  uint32_t size;  // bytes of sound data, also the buffer's size
  uint8_t resumeMark;
  uint8_t loopFlag;  // of the last successful play
  AudioHandleRecord* next;
};

constexpr uint32_t kAudioParameterFrequency = 1;
constexpr uint32_t kAudioParameterPan = 2;
constexpr uint32_t kAudioParameterVolume = 4;

struct AudioBufferParameters {
  int32_t frequency;  // Hz; 0 plays at the buffer's own rate
  int32_t pan;
  int32_t volume;  // hundredths of a decibel
};

// The selected SetFrequency, SetPan and SetVolume in that order; 0 at the
// first that fails.
int ApplyOriginalBufferParameters(ShimSoundBuffer* buffer, uint32_t flags, const AudioBufferParameters* parameters);
// The status shows it playing (playing or looping bit); readable tells
// whether the status could be read.
bool OriginalBufferPlays(ShimSoundBuffer* buffer, bool* readable = nullptr);

int LoadOriginalAudioBufferFile(AudioEngine* engine, const char* path, int16_t* id, int32_t voiceCount);
int RegisterOriginalAudioHandle(AudioEngine* engine, const AudioHandleRecord* templateRecord, int16_t* id);
int FillOriginalAudioBuffer(AudioEngine* engine, AudioHandleRecord* record);
int DuplicateOriginalAudioHandle(AudioEngine* engine, int32_t sourceId, int16_t* id);
int PlayOriginalAudioHandle(AudioEngine* engine, int32_t id, int32_t loop);
AudioHandleRecord* FindOriginalAudioHandle(AudioEngine* engine, int32_t id);
int StopAndRewindOriginalAudioHandle(AudioEngine* engine, int32_t id);
int SetOriginalAudioHandleParameters(AudioEngine* engine, int32_t id, uint32_t flags,
                                     const AudioBufferParameters* parameters);
int QueryOriginalAudioHandlePlaying(AudioEngine* engine, int32_t id, int32_t* playing);
int ReleaseOriginalAudioHandle(AudioEngine* engine, int32_t id);
int RemoveOriginalAudioHandleRecord(AudioEngine* engine, AudioHandleRecord* record);
int RestoreOriginalAudioBuffers(AudioEngine* engine);

// The data chunk's bytes into destination (at most capacity); 0 on failure.
uint32_t ReadOriginalWaveData(AudioEngine* engine, const char* path, void* destination, uint32_t capacity);
// The data chunk's size and its offset in the file, or 0.
uint32_t MeasureOriginalWaveData(AudioEngine* engine, const char* path, uint32_t* dataOffset);
// The "fmt " chunk's first 18 bytes (zero past a shorter chunk); 1 or 0.
int ReadOriginalWaveFormat(AudioEngine* engine, const char* path, uint8_t* format18);
