#include "runtime/file_audio_remap.h"

#include <atomic>
#include <cstdlib>

#include "runtime/asset_packs.h"
#include "runtime/file_handles.h"
#include "runtime/file_mmio.h"
#include "runtime/log.h"

namespace {

struct RemapSlot {
  HANDLE game;
  RemapCompanion pair;
  uint32_t position;
  uint8_t* scratch;
  std::atomic<int32_t> inUse;
};

RemapSlot g_remapSlots[kRemapSlots];
std::atomic<AudioRemapMirrorSink> g_remapSink{nullptr};
std::atomic<int32_t> g_remapFullLogged{0};
std::atomic<int32_t> g_remapScratchLogged{0};

bool ReadExactly(HANDLE file, void* buffer, DWORD count) {
  DWORD got = 0;
  return SystemReadFile(file, buffer, count, &got, nullptr) && got == count;
}

uint32_t U32(const uint8_t* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

RemapSlot* Tracked(HANDLE handle) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
  for (RemapSlot& slot : g_remapSlots)
    if (slot.inUse.load() && slot.game == handle) return &slot;
  return nullptr;
}

const char* Relative(const char* path) {
  while (path[0] == '.' && (path[1] == '/' || path[1] == '\\')) path += 2;
  return path;
}

}  // namespace

void SetAudioRemapMirrorSink(AudioRemapMirrorSink sink) { g_remapSink.store(sink); }

int ProbeWavHeader(HANDLE file, WavProbe* probe) {
  uint8_t header[12];
  if (SystemSetFilePointer(file, 0, nullptr, FILE_BEGIN) != 0 || !ReadExactly(file, header, 12)) return 0;
  if (U32(header) != FOURCC_RIFF || U32(header + 8) != MmioFourCc('W', 'A', 'V', 'E')) return 0;
  bool format = false, data = false;
  uint64_t position = 12;
  for (int i = 0; i < 64 && !(format && data) && position <= 0xFFFFFFF0u; ++i) {
    uint8_t chunk[8];
    if (SystemSetFilePointer(file, static_cast<LONG>(position), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER ||
        !ReadExactly(file, chunk, 8))
      break;
    uint32_t id = U32(chunk), size = U32(chunk + 4);
    uint8_t body[8];
    if (id == MmioFourCc('f', 'm', 't', ' ') && size >= 16 && ReadExactly(file, body, 8)) {
      probe->sampleRate = U32(body + 4);
      format = true;
    } else if (id == MmioFourCc('d', 'a', 't', 'a')) {
      probe->dataOffset = static_cast<uint32_t>(position + 8);
      probe->dataSize = size;
      data = true;
    }
    position += 8 + static_cast<uint64_t>(size) + (size & 1);
  }
  return format && data && probe->sampleRate != 0;
}

int ProbeCompanion(const char* path, RemapCompanion* out) {
  char companionPath[kAssetPathSize];
  if (path == nullptr || !AssetPackFind(Relative(path), companionPath, sizeof companionPath)) return 0;
  HANDLE game = SystemCreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (game == INVALID_HANDLE_VALUE) return 0;
  HANDLE companion =
      SystemCreateFileA(companionPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  bool qualifies = companion != INVALID_HANDLE_VALUE && ProbeWavHeader(game, &out->game) &&
                   ProbeWavHeader(companion, &out->companion) && out->companion.sampleRate % out->game.sampleRate == 0;
  SystemCloseHandle(game);
  if (qualifies) {
    out->ratio = out->companion.sampleRate / out->game.sampleRate;
    qualifies = out->ratio > 1 && static_cast<uint64_t>(out->game.dataSize) * out->ratio == out->companion.dataSize;
  }
  if (!qualifies) {
    if (companion != INVALID_HANDLE_VALUE) SystemCloseHandle(companion);
    return 0;
  }
  out->handle = companion;
  return 1;
}

int AudioStreamRemapBypass(const char* path) {
  RemapCompanion pair;
  if (!ProbeCompanion(path, &pair)) return 0;
  SystemCloseHandle(pair.handle);
  return 1;
}

void AudioStreamRemapNoteOpen(const char* path, HANDLE handle) {
  RemapCompanion pair;
  if (handle == INVALID_HANDLE_VALUE || !ProbeCompanion(path, &pair)) return;
  RemapSlot* slot = nullptr;
  for (RemapSlot& candidate : g_remapSlots) {
    int32_t expected = 0;
    if (slot == nullptr && candidate.inUse.compare_exchange_strong(expected, 1)) slot = &candidate;
  }
  if (slot == nullptr) {
    if (g_remapFullLogged.exchange(1) == 0)
      ReferenceLog("audio-remap: WARNING: %d concurrent hi-res audio streams already tracked; '%s' plays at its own "
                   "(original) quality, not the pack's",
                   kRemapSlots, path);
    SystemCloseHandle(pair.handle);
    return;
  }
  slot->scratch = static_cast<uint8_t*>(malloc(kRemapScratchBytes));
  if (slot->scratch == nullptr) {
    SystemCloseHandle(pair.handle);
    slot->inUse.store(0);
    return;
  }
  slot->game = handle;
  slot->pair = pair;
  slot->position = 0;
  ReferenceLog("audio-remap: %s mirrored from a %lux pack companion (%lu -> %lu data bytes)", path, pair.ratio,
               pair.game.dataSize, pair.companion.dataSize);
}

void AudioStreamRemapNoteRead(HANDLE handle, const void* buffer, uint32_t count) {
  RemapSlot* slot = Tracked(handle);
  if (slot == nullptr) return;
  uint32_t before = slot->position;
  slot->position += count;
  const RemapCompanion& pair = slot->pair;
  if (count == 0 || before < pair.game.dataOffset) return;
  uint64_t offset = static_cast<uint64_t>(before - pair.game.dataOffset) * pair.ratio;
  uint64_t length = static_cast<uint64_t>(count) * pair.ratio;
  if (offset + length > pair.companion.dataSize) return;
  if (length > kRemapScratchBytes) {
    if (g_remapScratchLogged.exchange(1) == 0)
      ReferenceLog("audio-remap: WARNING: a %lu-byte read needs %lu mirrored bytes, over this module's %lu-byte "
                   "scratch limit; that read is not mirrored",
                   count, static_cast<uint32_t>(length), kRemapScratchBytes);
    return;
  }
  uint64_t at = pair.companion.dataOffset + offset;
  if (at > 0x7FFFFFFF ||
      SystemSetFilePointer(pair.handle, static_cast<LONG>(at), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER ||
      !ReadExactly(pair.handle, slot->scratch, static_cast<DWORD>(length)))
    return;
  if (AudioRemapMirrorSink sink = g_remapSink.load())
    sink(buffer, count, slot->scratch, static_cast<uint32_t>(length), pair.companion.sampleRate);
}

void AudioStreamRemapNotePosition(HANDLE handle, uint32_t position) {
  if (RemapSlot* slot = Tracked(handle)) slot->position = position;
}

void AudioStreamRemapRelease(HANDLE handle) {
  RemapSlot* slot = Tracked(handle);
  if (slot == nullptr) return;
  SystemCloseHandle(slot->pair.handle);
  free(slot->scratch);
  slot->scratch = nullptr;
  slot->game = nullptr;
  slot->inUse.store(0);
}
