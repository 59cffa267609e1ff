// The level calls over the mixer model, walking its devices in index order
// as the system's mixer calls would: open, the line by component type, its
// control, the control's values.
#include "audio/audio_levels.h"

namespace {

using LineOf = OriginalMixerLine OriginalMixerDevice::*;
constexpr LineOf kWaveOut = &OriginalMixerDevice::waveOut;
constexpr LineOf kCompactDisc = &OriginalMixerDevice::compactDisc;
constexpr LineOf kSynthesizer = &OriginalMixerDevice::synthesizer;
constexpr uint8_t kFailedReadVolume = 255;

OriginalMixerLine StereoLine(uint32_t volume) {
  return {1, 2, {1, 0, {volume, volume}}, {1, 1, {0, 0}}};
}

uint32_t DeviceCount() {
  return g_mixerModelLines.deviceCount < kMixerModelDevices ? g_mixerModelLines.deviceCount : kMixerModelDevices;
}

// Values a control holds: one when uniform, else one per channel.
uint32_t ValueCount(const OriginalMixerLine& line, const OriginalMixerControl& control) {
  return control.uniform != 0 || line.channels < 2 ? 1 : 2;
}

// The larger of the first two channels' volumes, high byte; the last
// device wins; a missing line or control reads 255.
uint8_t ReadVolume(LineOf which) {
  uint8_t result = 0;
  for (uint32_t i = 0; i < DeviceCount(); ++i) {
    const OriginalMixerDevice& device = g_mixerModelLines.devices[i];
    if (device.opens == 0) return result;
    const OriginalMixerLine& line = device.*which;
    if (line.present == 0 || line.volume.present == 0) return kFailedReadVolume;
    uint32_t value = line.volume.values[0];
    if (line.channels > 1 && line.volume.values[1] > value) value = line.volume.values[1];
    result = static_cast<uint8_t>(value >> 8);
  }
  return result;
}

// ORs the low bytes of every mute value into result; false when a line or
// control is missing (the caller answers 0). A failing open ends the walk.
bool OrMutes(LineOf which, uint8_t* result) {
  for (uint32_t i = 0; i < DeviceCount(); ++i) {
    const OriginalMixerDevice& device = g_mixerModelLines.devices[i];
    if (device.opens == 0) return true;
    const OriginalMixerLine& line = device.*which;
    if (line.present == 0 || line.mute.present == 0) return false;
    for (uint32_t c = 0; c < ValueCount(line, line.mute); ++c) *result |= static_cast<uint8_t>(line.mute.values[c]);
  }
  return true;
}

// Sets the mute of every device's line; 0 when a missing line or control
// stops everything, 1 when the walk ended (its last device or a failing open).
int SetMutes(LineOf which, uint8_t mute) {
  for (uint32_t i = 0; i < DeviceCount(); ++i) {
    OriginalMixerDevice& device = g_mixerModelLines.devices[i];
    if (device.opens == 0) return 1;
    OriginalMixerLine& line = device.*which;
    if (line.present == 0 || line.mute.present == 0) return 0;
    for (uint32_t c = 0; c < ValueCount(line, line.mute); ++c) line.mute.values[c] = mute;
  }
  return 1;
}

}  // namespace

OriginalMixerLines OriginalDefaultMixerModel() {
  OriginalMixerLines model{};
  model.deviceCount = 1;
  model.devices[0] = {1, StereoLine(65535), StereoLine(65535), StereoLine(65535)};
  return model;
}

uint8_t ReadOriginalMixer1008Volume() { return ReadVolume(kWaveOut); }
uint8_t ReadOriginalMixer1005Volume() { return ReadVolume(kCompactDisc); }

uint8_t ReadOriginalMixer1005Mute() {
  uint8_t result = 0;
  return OrMutes(kCompactDisc, &result) ? result : 0;
}

uint8_t ReadOriginalMixer1008And1004Mute() {
  uint8_t result = 0;
  return OrMutes(kWaveOut, &result) && OrMutes(kSynthesizer, &result) ? result : 0;
}

void SetOriginalMixer1008Volume(uint8_t volume) {
  for (uint32_t i = 0; i < DeviceCount(); ++i) {
    OriginalMixerDevice& device = g_mixerModelLines.devices[i];
    if (device.opens == 0 || device.waveOut.present == 0 || device.waveOut.volume.present == 0) return;
    for (uint32_t& value : device.waveOut.volume.values) value = volume * 257u;
  }
}

void SetOriginalMixer1008And1004Mute(uint8_t mute) {
  // A failing open ends the wave-out walk only; a missing line stops both.
  if (SetMutes(kWaveOut, mute)) SetMutes(kSynthesizer, mute);
}
