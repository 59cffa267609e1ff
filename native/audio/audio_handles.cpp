#include "audio/audio_handles.h"

#include <cstring>

#include "audio/audio_engine.h"
#include "audio/image_vars.h"
#include "platform/dsound_buffer.h"
#include "platform/dsound_device.h"
#include "platform/lockstep.h"
#include "runtime/arena.h"
#include "runtime/file_wrappers.h"

namespace {

constexpr uint32_t kSoftwareBufferFlags = 0xE8;  // frequency, pan, volume, in software
constexpr uint32_t kStaticBufferFlags = 0xE2;    // frequency, pan, volume, static
constexpr uint32_t kFreeStaticHardwareField = 4;  // of DSCAPS's hardware counts
constexpr uint32_t kAllocatedRetryMs = 1000;
constexpr uint16_t kLastHandleId = 65534;

// Kept: every effect buffer has this format whatever its file holds.
constexpr WAVEFORMATEX kHandleFormat = {WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16, 0};

char* CopyText(const char* text) {
  if (text == nullptr) return nullptr;
  size_t length = strlen(text) + 1;
  auto* copy = static_cast<char*>(OriginalOperatorNew(static_cast<uint32_t>(length)));
  if (copy != nullptr) memcpy(copy, text, length);
  return copy;
}

bool IsLiveId(AudioEngine* engine, uint16_t id) {
  for (AudioHandleRecord* r = engine->handles; r != nullptr; r = r->next)
    if (static_cast<uint16_t>(r->id) == id) return true;
  return false;
}

uint16_t AdvanceId(uint16_t id) { return id >= kLastHandleId ? 1 : static_cast<uint16_t>(id + 1); }

// Mended: after the counter wraps, ids still in use are skipped, so a long
// campaign never plays or releases another sound's handle.
uint16_t TakeHandleId(AudioEngine* engine) {
  uint16_t id = g_nextAudioHandle == 0 || g_nextAudioHandle > kLastHandleId ? 1 : g_nextAudioHandle;
  for (uint32_t tries = 0; tries < kLastHandleId && IsLiveId(engine, id); ++tries) id = AdvanceId(id);
  g_nextAudioHandle = AdvanceId(id);
  return id;
}

bool HasSource(const AudioHandleRecord* record) { return record->fileName != nullptr || record->openFile != nullptr; }

bool IsWavPath(const char* path) { return strstr(path, ".wav") != nullptr; }

// The sound's size: a WAV file's data chunk, any other file whole.
uint32_t SoundSize(AudioEngine* engine, const char* path, HANDLE file) {
  if (IsWavPath(path)) {
    uint32_t offset = 0;
    return MeasureOriginalWaveData(engine, path, &offset);
  }
  return SystemGetFileSize(file, nullptr);
}

uint32_t BufferFlagsFor(AudioEngine* engine, int32_t voiceCount) {
  DSCAPS caps{};
  caps.dwSize = sizeof caps;
  engine->device->table->GetCaps(engine->device, &caps);
  int64_t freeStatic = caps.dwHardwareFields[kFreeStaticHardwareField];
  return freeStatic < voiceCount ? kSoftwareBufferFlags : kStaticBufferFlags;
}

// Copies the sound into the locked bytes; the file is closed here.
void CopySound(AudioEngine* engine, AudioHandleRecord* record, HANDLE file, bool opened, void* bytes) {
  DWORD read = 0;
  if (!opened) {
    ReadFile(file, bytes, record->size, &read, nullptr);
    return;
  }
  if (IsWavPath(record->fileName)) {
    CloseHandle(file);
    ReadOriginalWaveData(engine, record->fileName, bytes, record->size);
    return;
  }
  ReadFile(file, bytes, record->size, &read, nullptr);
  CloseHandle(file);
}

HRESULT Duplicate(AudioEngine* engine, ShimSoundBuffer* source, ShimSoundBuffer** out) {
  return engine->device->table->DuplicateSoundBuffer(engine->device, source, out);
}

}  // namespace

int ApplyOriginalBufferParameters(ShimSoundBuffer* buffer, uint32_t flags, const AudioBufferParameters* parameters) {
  if ((flags & kAudioParameterFrequency) &&
      buffer->table->SetFrequency(buffer, static_cast<DWORD>(parameters->frequency)) != 0)
    return 0;
  if ((flags & kAudioParameterPan) && buffer->table->SetPan(buffer, parameters->pan) != 0) return 0;
  return (flags & kAudioParameterVolume) == 0 || buffer->table->SetVolume(buffer, parameters->volume) == 0 ? 1 : 0;
}

bool OriginalBufferPlays(ShimSoundBuffer* buffer, bool* readable) {
  DWORD status = 0;
  bool read = buffer->table->GetStatus(buffer, &status) == 0;
  if (readable != nullptr) *readable = read;
  return read && (status & (DSBSTATUS_PLAYING | DSBSTATUS_LOOPING)) != 0;
}

int LoadOriginalAudioBufferFile(AudioEngine* engine, const char* path, int16_t* id, int32_t voiceCount) {
  if (engine == nullptr || engine->deviceMade == 0 || path == nullptr) return 0;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  uint32_t size = SoundSize(engine, path, file);
  CloseHandle(file);
  AudioHandleRecord* record;
  {
    AudioEngineLock lock(engine);
    DSBUFFERDESC description{};
    description.dwSize = sizeof description;
    description.dwFlags = BufferFlagsFor(engine, voiceCount);
    description.dwBufferBytes = size;
    WAVEFORMATEX format = kHandleFormat;
    description.lpwfxFormat = &format;
    ShimSoundBuffer* buffer = nullptr;
    if (engine->device->table->CreateSoundBuffer(engine->device, &description, &buffer, nullptr) != 0) return 0;
    AudioHandleRecord made{};
    made.fileName = const_cast<char*>(path);
    made.size = size;
    made.buffer = buffer;
    if (!RegisterOriginalAudioHandle(engine, &made, id)) {
      buffer->table->Release(buffer);
      return 0;
    }
    record = FindOriginalAudioHandle(engine, *id);
  }
  FillOriginalAudioBuffer(engine, record);
  return 1;
}

int RegisterOriginalAudioHandle(AudioEngine* engine, const AudioHandleRecord* templateRecord, int16_t* id) {
  auto* record = static_cast<AudioHandleRecord*>(OriginalOperatorNew(sizeof(AudioHandleRecord)));
  if (record == nullptr) return 0;
  *record = *templateRecord;
  record->fileName = CopyText(templateRecord->fileName);
  record->next = nullptr;
  AudioEngineLock lock(engine);
  record->id = static_cast<int16_t>(TakeHandleId(engine));
  *id = record->id;
  AudioHandleRecord** tail = &engine->handles;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = record;
  return 1;
}

int FillOriginalAudioBuffer(AudioEngine* engine, AudioHandleRecord* record) {
  if (engine == nullptr || record == nullptr) return 0;
  HANDLE file = record->openFile;
  bool opened = false;
  if (file != nullptr) {
    SetFilePointer(file, static_cast<LONG>(record->dataOffset), nullptr, FILE_BEGIN);
  } else {
    if (record->fileName == nullptr) return 0;
    file = CreateFileA(record->fileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    opened = true;
  }
  AudioEngineLock lock(engine);
  void* first = nullptr;
  DWORD firstSize = 0;
  void* second = nullptr;
  DWORD secondSize = 0;
  HRESULT locked = record->buffer->table->Lock(record->buffer, 0, record->size, &first, &firstSize, &second,
                                               &secondSize, 0);
  if (locked != 0 || second != nullptr) {
    if (locked == 0) record->buffer->table->Unlock(record->buffer, first, firstSize, second, secondSize);
    if (opened) CloseHandle(file);
    return 0;
  }
  CopySound(engine, record, file, opened, first);
  record->buffer->table->Unlock(record->buffer, first, firstSize, nullptr, 0);
  return 1;
}

int DuplicateOriginalAudioHandle(AudioEngine* engine, int32_t sourceId, int16_t* id) {
  if (engine == nullptr || engine->deviceMade == 0) return 0;
  AudioHandleRecord copy{};
  {
    AudioEngineLock lock(engine);
    AudioHandleRecord* source = FindOriginalAudioHandle(engine, sourceId);
    if (source == nullptr || !HasSource(source)) return 0;
    copy.size = source->size;
    HRESULT hr = Duplicate(engine, source->buffer, &copy.buffer);
    if (hr == DSERR_ALLOCATED) {
      Sleep(kAllocatedRetryMs);
      hr = Duplicate(engine, source->buffer, &copy.buffer);
    }
    if (hr != 0) return 0;
  }
  if (RegisterOriginalAudioHandle(engine, &copy, id)) return 1;
  copy.buffer->table->Release(copy.buffer);
  return 0;
}

int PlayOriginalAudioHandle(AudioEngine* engine, int32_t id, int32_t loop) {
  if (engine == nullptr || engine->deviceMade == 0) return 0;
  AudioEngineLock lock(engine);
  AudioHandleRecord* record = FindOriginalAudioHandle(engine, id);
  if (record == nullptr) return 0;
  if (record->buffer->table->Play(record->buffer, 0, 0, loop != 0 ? DSBPLAY_LOOPING : 0) != 0) return 0;
  record->loopFlag = static_cast<uint8_t>(loop);
  return 1;
}

AudioHandleRecord* FindOriginalAudioHandle(AudioEngine* engine, int32_t id) {
  if (engine == nullptr || engine->deviceMade == 0) return nullptr;
  AudioEngineLock lock(engine);
  for (AudioHandleRecord* r = engine->handles; r != nullptr; r = r->next)
    if (r->id == static_cast<int16_t>(id)) return r;
  return nullptr;
}

int StopAndRewindOriginalAudioHandle(AudioEngine* engine, int32_t id) {
  if (engine == nullptr || engine->deviceMade == 0) return 0;
  AudioEngineLock lock(engine);
  AudioHandleRecord* record = FindOriginalAudioHandle(engine, id);
  if (record == nullptr) return 0;
  if (record->buffer->table->Stop(record->buffer) != 0) return 0;
  return record->buffer->table->SetCurrentPosition(record->buffer, 0) == 0 ? 1 : 0;
}

int SetOriginalAudioHandleParameters(AudioEngine* engine, int32_t id, uint32_t flags,
                                     const AudioBufferParameters* parameters) {
  if (engine == nullptr || engine->deviceMade == 0 || parameters == nullptr) return 0;
  AudioEngineLock lock(engine);
  AudioHandleRecord* record = FindOriginalAudioHandle(engine, id);
  if (record == nullptr) return 0;
  return ApplyOriginalBufferParameters(record->buffer, flags, parameters);
}

int QueryOriginalAudioHandlePlaying(AudioEngine* engine, int32_t id, int32_t* playing) {
  if (engine == nullptr || engine->deviceMade == 0) return 0;
  AudioEngineLock lock(engine);
  AudioHandleRecord* record = FindOriginalAudioHandle(engine, id);
  if (record == nullptr) return 0;
  bool readable = false;
  bool plays = OriginalBufferPlays(record->buffer, &readable);
  if (!readable) return 0;
  *playing = plays ? 1 : 0;
  return 1;
}

int ReleaseOriginalAudioHandle(AudioEngine* engine, int32_t id) {
  if (engine == nullptr || engine->deviceMade == 0) return 0;
  AudioEngineLock lock(engine);
  AudioHandleRecord* record = FindOriginalAudioHandle(engine, id);
  int32_t playing = 0;
  if (record == nullptr || !QueryOriginalAudioHandlePlaying(engine, id, &playing)) return 0;
  if (playing != 0 && !StopAndRewindOriginalAudioHandle(engine, id)) return 0;
  return RemoveOriginalAudioHandleRecord(engine, record);
}

int RemoveOriginalAudioHandleRecord(AudioEngine* engine, AudioHandleRecord* record) {
  if (engine == nullptr || engine->deviceMade == 0 || record == nullptr) return 0;
  AudioEngineLock lock(engine);
  AudioHandleRecord** link = &engine->handles;
  while (*link != nullptr && *link != record) link = &(*link)->next;
  if (*link == nullptr) return 0;
  if (record->buffer->table->Release(record->buffer) != 0) return 0;
  *link = record->next;
  OriginalOperatorDelete(record->fileName);
  OriginalOperatorDelete(record);
  return 1;
}

int RestoreOriginalAudioBuffers(AudioEngine* engine) {
  if (engine == nullptr || engine->deviceMade == 0) return 0;
  AudioEngineLock lock(engine);
  for (AudioHandleRecord* r = engine->handles; r != nullptr; r = r->next) {
    if (!HasSource(r)) continue;  // duplicates share their source's samples
    DWORD status = 0;
    if (r->buffer->table->GetStatus(r->buffer, &status) != 0) return 0;
    if ((status & DSBSTATUS_BUFFERLOST) == 0) continue;
    if (r->buffer->table->Restore(r->buffer) != 0) return 0;
    if (!FillOriginalAudioBuffer(engine, r)) return 0;
  }
  return 1;
}
