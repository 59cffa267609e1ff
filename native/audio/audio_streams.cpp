// The stream list: starting a WAV file in its looping buffer, the refill
// of its segments, releasing it, its buffer parameters and 3D settings.
#include "audio/audio_streams.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "audio/audio_engine.h"
#include "audio/image_vars.h"
#include "platform/dsound_3d.h"
#include "platform/dsound_buffer.h"
#include "platform/dsound_device.h"
#include "platform/sound_buffer.h"
#include "runtime/arena.h"
#include "runtime/file_handles.h"
#include "runtime/file_wrappers.h"
#include "runtime/log.h"

namespace {

constexpr uint32_t kStreamDescriptionBase = 0x1000A;  // current position 2, in software, static
constexpr DWORD kSequentialScan = 0x08000000;
constexpr DWORD kDeferred = 1;
constexpr uint32_t kFormatBytes = 18;
constexpr float kPointHeight = 32.0f;
constexpr float kAreaHeight = 4096.0f;
constexpr float kOutsideVolume = -10000.0f;
constexpr double kTurnsScale = 720.0;

bool DeviceMade(const AudioEngine* engine) { return engine != nullptr && engine->deviceMade != 0; }

bool IdInUse(AudioEngine* engine, int32_t id) { return FindOriginalAudioStream(engine, id) != nullptr; }

int32_t AdvanceId(int32_t id) { return id >= kLastAudioStreamId || id < 0 ? 0 : id + 1; }

// Mended: after the wrap an id still in use is skipped, so a long-playing
// stream is never released or changed through a newer one's id.
int32_t TakeStreamId(AudioEngine* engine) {
  int32_t id = g_nextAudioStreamId > kLastAudioStreamId || g_nextAudioStreamId < 0 ? 0 : g_nextAudioStreamId;
  for (int32_t tries = 0; tries <= kLastAudioStreamId && IdInUse(engine, id); ++tries) id = AdvanceId(id);
  g_nextAudioStreamId = id + 1;
  return id;
}

// Stops and lets go of everything the record holds but the record itself.
void CloseStreamParts(AudioStreamRecord* stream) {
  stream->playing = 0;
  if (stream->buffer != nullptr) stream->buffer->table->Stop(stream->buffer);
  if (stream->file != nullptr && stream->file != INVALID_HANDLE_VALUE) CloseHandle(stream->file);
  stream->file = nullptr;
  if (stream->buffer3D != nullptr) Sound3D_Release(stream->buffer3D);
  stream->buffer3D = nullptr;
  if (stream->buffer != nullptr) stream->buffer->table->Release(stream->buffer);
  stream->buffer = nullptr;
  OriginalOperatorDelete(stream->memoryData);
  stream->memoryData = nullptr;
}

uint32_t ReadData(AudioStreamRecord* stream, uint8_t* bytes, uint32_t length) {
  if (length == 0) return 0;
  if (stream->memoryData != nullptr) {
    memcpy(bytes, static_cast<const uint8_t*>(stream->memoryData) + stream->consumed, length);
    return length;
  }
  DWORD got = 0;
  if (!ReadFile(stream->file, bytes, length, &got, nullptr)) return 0;
  return got < length ? got : length;
}

// Mended: a region wraps as often as a short loop needs and never reads
// past the data chunk; a short read (a truncated chunk, the file's end)
// ends the data, and whatever is left of the region is silence.
void ProduceData(AudioStreamRecord* stream, uint8_t* bytes, uint32_t length, uint32_t segmentAfter) {
  uint32_t done = 0;
  while (done < length) {
    if (stream->endSegment != kAudioStreamDataRemains) {
      memset(bytes + done, 0, length - done);
      return;
    }
    uint32_t left = stream->consumed < stream->dataSize ? stream->dataSize - stream->consumed : 0;
    uint32_t wanted = left < length - done ? left : length - done;
    uint32_t got = ReadData(stream, bytes + done, wanted);
    done += got;
    stream->consumed += got;
    if (got < wanted || left == 0 || (stream->consumed == stream->dataSize && stream->loop == 0)) {
      stream->endSegment = static_cast<uint8_t>(segmentAfter);
      continue;
    }
    if (stream->consumed < stream->dataSize) continue;
    if (stream->memoryData == nullptr)
      SetFilePointer(stream->file, static_cast<LONG>(stream->dataOffset), nullptr, FILE_BEGIN);
    stream->consumed = 0;
  }
}

// The mixer reads sample bytes under the sound lock, and a late pass (or a
// replayed cursor) may refill a segment it is about to play: the data is
// read outside the lock and copied in under it, a segment at a time.
void FillRegion(AudioStreamRecord* stream, uint8_t* bytes, uint32_t length, uint32_t segmentAfter) {
  std::vector<uint8_t> staging(length < kAudioStreamSegmentBytes ? length : kAudioStreamSegmentBytes);
  for (uint32_t done = 0; done < length;) {
    auto part = static_cast<uint32_t>(length - done < staging.size() ? length - done : staging.size());
    ProduceData(stream, staging.data(), part, segmentAfter);
    SoundLockGuard lock;
    memcpy(bytes + done, staging.data(), part);
    done += part;
  }
}

void EndStream(AudioStreamRecord* stream) {
  stream->playing = 0;
  stream->consumed = 0;
  stream->segment = 0;
  stream->endSegment = kAudioStreamDataRemains;
  stream->buffer->table->Stop(stream->buffer);
  stream->buffer->table->SetCurrentPosition(stream->buffer, 0);
}

uintptr_t FloatArgument(float value) {
  uint32_t bits = 0;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

const Sound3DBufferVtable* Table3D(ShimSound3D* buffer3D) {
  return static_cast<const Sound3DBufferVtable*>(buffer3D->table);
}

// The cone angle whose half covers the distance at the given height.
uint32_t ConeAngleAt(double height, double distance) {
  return static_cast<uint32_t>(std::trunc(std::acos(height / distance) * kTurnsScale / (2 * M_PI)));
}

struct SpatialShape {
  float minimum;
  float maximum;
  uint32_t inner;
  uint32_t outer;
  float height;
};

// Kinds 1 to 4 point their cones at the four quarters of the listener.
bool KindOrientation(uint32_t kind, float* x, float* y) {
  static constexpr float kX[] = {0, 0, 96, -96, 0};
  static constexpr float kY[] = {0, -96, 0, 0, 96};
  if (kind < 1 || kind > 4) return false;
  *x = kX[kind];
  *y = kY[kind];
  return true;
}

}  // namespace

uint32_t OriginalAudioStreamBufferFlags(uint32_t flags) {
  return ((flags & 7) << 5) | ((flags & 8) << 1) | kStreamDescriptionBase;
}

int LoadOriginalAudioStream(AudioEngine* engine, const char* path, int32_t* id, uint32_t flags,
                            const AudioBufferParameters* parameters, const AudioSpatialParameters* spatial) {
  if (!DeviceMade(engine) || path == nullptr || id == nullptr) return 0;
  WAVEFORMATEX format{};
  uint8_t format18[kFormatBytes];
  if (!ReadOriginalWaveFormat(engine, path, format18)) return 0;
  memcpy(&format, format18, sizeof format);
  uint32_t dataOffset = 0;
  uint32_t dataSize = MeasureOriginalWaveData(engine, path, &dataOffset);
  if (dataSize == 0) return 0;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, kSequentialScan, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  AudioEngineLock lock(engine);
  DSBUFFERDESC description{};
  description.dwSize = sizeof description;
  description.dwFlags = OriginalAudioStreamBufferFlags(flags);
  description.dwBufferBytes = kAudioStreamBufferBytes;
  description.lpwfxFormat = &format;
  AudioStreamRecord made{};
  if (engine->device->table->CreateSoundBuffer(engine->device, &description, &made.buffer, nullptr) != 0 ||
      made.buffer == nullptr) {
    ReferenceLog("audio: %s holds a format the sound buffers refuse (tag %u, %u channels, %u bits); not streamed", path,
                 format.wFormatTag, format.nChannels, format.wBitsPerSample);
    CloseHandle(file);
    return 0;
  }
  made.dataSize = dataSize;
  made.bufferSize = kAudioStreamBufferBytes;
  made.segmentSize = kAudioStreamSegmentBytes;
  made.loop = (flags & kAudioStreamLoop) != 0 ? 1 : 0;
  made.file = file;
  made.dataOffset = dataOffset;
  made.id = kNoAudioStream;
  made.endSegment = kAudioStreamDataRemains;
  if (parameters != nullptr) ApplyOriginalDirectSoundBufferParameters(engine, made.buffer, flags, parameters);
  if (spatial != nullptr) {
    void* buffer3D = nullptr;
    if (made.buffer->table->QueryInterface(made.buffer, &kDsIid3DBuffer, &buffer3D) != 0 || buffer3D == nullptr) {
      CloseStreamParts(&made);
      return 0;
    }
    made.buffer3D = static_cast<ShimSound3D*>(buffer3D);
    ApplyOriginalAudioSpatialParameters(engine, made.buffer3D, spatial);
  }
  SetFilePointer(file, static_cast<LONG>(dataOffset), nullptr, FILE_BEGIN);
  RefillOriginalAudioStream(engine, &made, kRefillWhole);
  int32_t newId = RegisterOriginalAudioStream(engine, &made);
  if (newId < 0) {
    CloseStreamParts(&made);
    return 0;
  }
  AudioStreamRecord* listed = FindOriginalAudioStream(engine, newId);
  if (listed->buffer->table->Play(listed->buffer, 0, 0, DSBPLAY_LOOPING) != 0) {
    ReleaseOriginalAudioStream(engine, newId);
    return 0;
  }
  listed->playing = 1;
  *id = newId;
  return 1;
}

int32_t RegisterOriginalAudioStream(AudioEngine* engine, const AudioStreamRecord* templateRecord) {
  auto* record = static_cast<AudioStreamRecord*>(OriginalOperatorNew(sizeof(AudioStreamRecord)));
  if (record == nullptr) return kNoAudioStream;
  *record = *templateRecord;
  record->next = nullptr;
  AudioEngineLock lock(engine);
  record->id = TakeStreamId(engine);
  AudioStreamRecord** tail = &engine->streams;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = record;
  return record->id;
}

int RefillOriginalAudioStream(AudioEngine* engine, AudioStreamRecord* stream, int32_t mode) {
  if (engine == nullptr || stream == nullptr || stream->buffer == nullptr) return E_INVALIDARG;
  AudioEngineLock lock(engine);
  ShimSoundBuffer* buffer = stream->buffer;
  void* first = nullptr;
  DWORD firstSize = 0;
  void* second = nullptr;
  DWORD secondSize = 0;
  uint32_t segmentAfter;
  if (mode == kRefillNextSegment) {
    uint32_t segment = stream->segment % kAudioStreamSegments;
    DWORD play = 0;
    HRESULT hr = buffer->table->GetCurrentPosition(buffer, &play, nullptr);
    if (hr != 0) return hr;
    uint32_t start = segment * stream->segmentSize;
    if (play >= start && play < start + stream->segmentSize) return 0;
    hr = buffer->table->Lock(buffer, start, stream->segmentSize, &first, &firstSize, &second, &secondSize, 0);
    if (hr != 0) return hr;
    stream->segment = segment + 1 < kAudioStreamSegments ? segment + 1 : 0;
    segmentAfter = stream->segment;
  } else {
    HRESULT hr = buffer->table->Lock(buffer, 0, stream->bufferSize, &first, &firstSize, &second, &secondSize, 0);
    if (hr != 0) return hr;
    segmentAfter = static_cast<uint32_t>(mode);
  }
  if (stream->endSegment == segmentAfter) {
    buffer->table->Unlock(buffer, first, 0, second, 0);
    EndStream(stream);
    return 0;
  }
  FillRegion(stream, static_cast<uint8_t*>(first), firstSize, segmentAfter);
  if (second != nullptr) FillRegion(stream, static_cast<uint8_t*>(second), secondSize, segmentAfter);
  return buffer->table->Unlock(buffer, first, firstSize, second, secondSize);
}

int ReleaseOriginalAudioStream(AudioEngine* engine, int32_t id) {
  if (!DeviceMade(engine)) return 0;
  AudioEngineLock lock(engine);
  AudioStreamRecord** link = &engine->streams;
  while (*link != nullptr && (*link)->id != id) link = &(*link)->next;
  if (*link == nullptr) return 0;
  AudioStreamRecord* stream = *link;
  *link = stream->next;
  FreeOriginalAudioStreamRecord(stream);
  return 1;
}

void FreeOriginalAudioStreamRecord(AudioStreamRecord* stream) {
  CloseStreamParts(stream);
  OriginalOperatorDelete(stream);
}

AudioStreamRecord* FindOriginalAudioStream(AudioEngine* engine, int32_t id) {
  if (engine == nullptr || id == kNoAudioStream) return nullptr;
  AudioEngineLock lock(engine);
  for (AudioStreamRecord* s = engine->streams; s != nullptr; s = s->next)
    if (s->id == id) return s;
  return nullptr;
}

// Mended: the parameters are applied before the lock is left, so a release
// on another thread cannot free the buffer between the walk and the call.
int ApplyOriginalAudioStreamParameters(AudioEngine* engine, int32_t id, uint32_t flags,
                                       const AudioBufferParameters* parameters) {
  if (!DeviceMade(engine)) return 0;
  AudioEngineLock lock(engine);
  AudioStreamRecord* stream = FindOriginalAudioStream(engine, id);
  if (stream == nullptr) return 0;
  if (stream->buffer == nullptr || parameters == nullptr) return 1;
  return ApplyOriginalDirectSoundBufferParameters(engine, stream->buffer, flags, parameters);
}

int ApplyOriginalDirectSoundBufferParameters(AudioEngine* engine, ShimSoundBuffer* buffer, uint32_t flags,
                                             const AudioBufferParameters* parameters) {
  if (!DeviceMade(engine) || buffer == nullptr || parameters == nullptr) return 0;
  return ApplyOriginalBufferParameters(buffer, flags, parameters);
}

int IsOriginalAudioStreamPlaying(AudioEngine* engine, int32_t id) {
  if (!DeviceMade(engine)) return 0;
  AudioEngineLock lock(engine);
  AudioStreamRecord* stream = FindOriginalAudioStream(engine, id);
  if (stream == nullptr || stream->buffer == nullptr) return 0;
  DWORD status = 0;
  if (stream->buffer->table->GetStatus(stream->buffer, &status) != 0) return 0;
  return (status & DSBSTATUS_PLAYING) != 0 ? 1 : 0;
}

int ApplyOriginalAudioSpatialParameters(AudioEngine* engine, ShimSound3D* buffer3D, const AudioSpatialParameters* p) {
  if (!DeviceMade(engine) || buffer3D == nullptr || p == nullptr) return 0;
  const Sound3DBufferVtable* t = Table3D(buffer3D);
  auto x = static_cast<float>(p->x);
  auto y = static_cast<float>(p->y);
  if (p->kind == 0 && p->width == 0 && p->depth == 0) {
    return t->SetPosition(buffer3D, x, y, kPointHeight, kDeferred) == 0 &&
                   t->SetConeOrientation(buffer3D, 0, 0, -1, kDeferred) == 0 &&
                   t->SetConeOutsideVolume(buffer3D, FloatArgument(kOutsideVolume), kDeferred) == 0 &&
                   t->SetConeAngles(buffer3D, engine->innerConeAngle, engine->outerConeAngle, kDeferred) == 0 &&
                   t->SetMinDistance(buffer3D, FloatArgument(engine->innerDistance), kDeferred) == 0 &&
                   t->SetMaxDistance(buffer3D, FloatArgument(engine->outerDistance), kDeferred) == 0
               ? 1
               : 0;
  }
  SpatialShape shape{585, 828, 30, 60, 414};
  if (p->kind == 0) {
    double w = p->width * 0.5;
    double d = p->depth * 0.5;
    double minimum = std::sqrt(w * w + kAreaHeight * kAreaHeight);
    double maximum = std::sqrt(d * d + kAreaHeight * kAreaHeight);
    shape = {static_cast<float>(minimum), static_cast<float>(maximum), ConeAngleAt(kAreaHeight, minimum),
             ConeAngleAt(kAreaHeight, maximum), kAreaHeight};
    if (t->SetConeOrientation(buffer3D, 0, 0, -1, kDeferred) != 0) return 0;
  } else {
    float ox = 0;
    float oy = 0;
    if (KindOrientation(p->kind, &ox, &oy) && t->SetConeOrientation(buffer3D, ox, oy, -478, kDeferred) != 0) return 0;
  }
  return t->SetPosition(buffer3D, x, y, shape.height, kDeferred) == 0 &&
                 t->SetConeOutsideVolume(buffer3D, FloatArgument(kOutsideVolume), kDeferred) == 0 &&
                 t->SetConeAngles(buffer3D, shape.inner, shape.outer, kDeferred) == 0 &&
                 t->SetMinDistance(buffer3D, FloatArgument(shape.minimum), kDeferred) == 0 &&
                 t->SetMaxDistance(buffer3D, FloatArgument(shape.maximum), kDeferred) == 0
             ? 1
             : 0;
}
