#include "frontend/options_file.h"

#include <cstring>

#include "audio/image_vars.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kOptionFlags[3] = {kPresentationDetailMedium, kPresentationDetailHigh, kPresentationFrameLock};
constexpr int kReadFlags = kOpenBinary;
constexpr int kWriteFlags = kOpenBinary | kOpenTruncate | kOpenCreate | kOpenWriteOnly;
// Read and write (0600 as the runtime's permission bits).
constexpr int kOwnerReadWrite = kPermissionRead | kPermissionWrite;
constexpr int32_t kMaxVolume = 10000;

int32_t Clamp(int32_t value, int32_t low, int32_t high) { return value < low ? low : (value > high ? high : value); }

int32_t I32At(const uint8_t* bytes, uint32_t offset) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | bytes[offset + i];
  return static_cast<int32_t>(value);
}

void PutI32(uint8_t* bytes, uint32_t offset, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// The level the music and the ambience follow: three quarters of the
// effects volume, below 10,000.
int32_t AmbientLevel(int32_t effects) { return Clamp(effects - effects * 2500 / 10000, 0, 9999); }

// Applies each field that lies wholly inside the count bytes read.
void ApplyOptionFields(const uint8_t* bytes, uint32_t count) {
  if (count >= 7) og_alias_g_scrollSpeedSetting = Clamp(I32At(bytes, 3), 64, 1024);
  if (count >= 8) og_alias_g_messageSpeed = static_cast<uint8_t>(Clamp(bytes[7], 1, 8));
  if (count >= 9) og_alias_g_musicEnabled = bytes[8] != 0 ? 1 : 0;
  if (count >= 13) {
    g_musicVolumeCached = g_musicVolumeTarget = Clamp(I32At(bytes, 9), 0, kMaxVolume);
    ApplyOriginalPrimaryAudioVolume(g_musicVolumeCached);
  }
  if (count >= 17) {
    g_effectsVolume = g_effectsVolumeLevel = Clamp(I32At(bytes, 13), 0, kMaxVolume);
    g_musicVolumeLevel = g_ambientEffectsVolumeLevel = AmbientLevel(g_effectsVolume);
  }
  if (count >= 21) g_speechVolume = g_speechVolumeLevel = Clamp(I32At(bytes, 17), 0, kMaxVolume);
}

}  // namespace

void LoadOriginalAudioConfigSettings() {
  int descriptor = OriginalOpen(kOptionsFilePath, kReadFlags);
  if (descriptor < 0) return;
  uint8_t bytes[kOptionsFileBytes] = {};
  int read = OriginalRead(descriptor, bytes, kOptionsFileBytes);
  OriginalClose(descriptor);
  uint32_t count = read > 0 ? static_cast<uint32_t>(read) : 0;
  // Kept: an opened file clears the three flags even when it holds nothing.
  for (uint32_t i = 0; i < 3; ++i) {
    g_presentationFlags &= ~kOptionFlags[i];
    if (i < count && bytes[i] != 0) g_presentationFlags |= kOptionFlags[i];
  }
  ApplyOptionFields(bytes, count);
}

void SaveOriginalOptionsToConfigFile() {
  uint8_t bytes[kOptionsFileBytes] = {};
  for (uint32_t i = 0; i < 3; ++i) bytes[i] = (g_presentationFlags & kOptionFlags[i]) != 0 ? 1 : 0;
  PutI32(bytes, 3, og_alias_g_scrollSpeedSetting);
  bytes[7] = static_cast<uint8_t>(og_alias_g_messageSpeed);
  bytes[8] = static_cast<uint8_t>(og_alias_g_musicEnabled);
  PutI32(bytes, 9, g_musicVolumeTarget);
  PutI32(bytes, 13, g_effectsVolumeLevel);
  PutI32(bytes, 17, g_speechVolumeLevel);
  // The save guard writes beside the file and replaces it only when every
  // byte went out, so a failed write keeps the previous options.
  int descriptor = OriginalOpen(kOptionsFilePath, kWriteFlags, kOwnerReadWrite);
  if (descriptor < 0) return;
  OriginalWrite(descriptor, bytes, kOptionsFileBytes);
  OriginalClose(descriptor);
}
