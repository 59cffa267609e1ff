// The four ambient channels: placed in the battle view by their distance
// from the listener point, centred elsewhere.
#include <cmath>

#include "audio/audio_engine.h"
#include "audio/audio_streams.h"
#include "audio/image_vars.h"
#include "runtime/records.h"

AmbientChannelRecord g_ambientAudioChannels[kAmbientChannels] = {
    {kNoAudioStream, 0, 0, nullptr, 0},
    {kNoAudioStream, 0, 0, nullptr, 0},
    {kNoAudioStream, 0, 0, nullptr, 0},
    {kNoAudioStream, 0, 0, nullptr, 0},
};
float g_audioAttenuationRangeScale = 5000.0f;
float g_audioPanRangeScale = 10000.0f;
double g_audioVolumeLevelScale = 0.0002;

namespace {

constexpr uint32_t kBattleView = 0x4;
constexpr uint32_t kBuildingClass = 6;
constexpr int32_t kListenerOffsetX = 100;
constexpr int32_t kListenerOffsetY = 200;
constexpr int64_t kTopAttenuation = 4999;
constexpr int64_t kPanLimit = 4999;

struct Placement {
  int32_t pan;
  int64_t curveIndex;
};

int64_t Clamp(int64_t value, int64_t low, int64_t high) { return value < low ? low : value > high ? high : value; }

// The listener point of the battle view: control 100's centre, moved.
bool ListenerPoint(int32_t* x, int32_t* y) {
  const AudioGameServices& services = AudioServices();
  if (services.listenerPoint == nullptr || !services.listenerPoint(x, y)) return false;
  *x += kListenerOffsetX;
  *y += kListenerOffsetY;
  return true;
}

bool InBattleView() {
  const AudioGameServices& services = AudioServices();
  return services.activeViewId != nullptr && services.activeViewId() == kBattleView;
}

// Pan and curve index of a world point heard from the listener over range
// screen pixels (range > 0).
Placement Place(int32_t listenerX, int32_t listenerY, int32_t worldX, int32_t worldY, int32_t range) {
  int32_t screenX = worldX;
  int32_t screenY = worldY;
  if (AudioServices().worldToScreen != nullptr) AudioServices().worldToScreen(worldX, worldY, &screenX, &screenY);
  double dx = static_cast<double>(screenX) - listenerX;
  double dy = static_cast<double>(screenY) - listenerY;
  auto distance = static_cast<int64_t>(std::sqrt(dx * dx + dy * dy));
  auto perPixel = static_cast<int64_t>(g_audioAttenuationRangeScale / range);
  int64_t attenuation =
      Clamp(static_cast<int64_t>(g_audioAttenuationRangeScale) - distance * perPixel, 0, kTopAttenuation);
  auto panPerPixel = static_cast<int64_t>(g_audioPanRangeScale / (4.0 * range));
  int64_t pan = Clamp(panPerPixel * (static_cast<int64_t>(screenX) - listenerX), -kPanLimit, kPanLimit);
  auto index = static_cast<int64_t>(attenuation * ((g_musicVolumeLevel / 2) * g_audioVolumeLevelScale));
  return {static_cast<int32_t>(pan), index};
}

AudioBufferParameters ParametersOf(const Placement& placement) {
  return {0, placement.pan, OriginalVolumeCurveAt(placement.curveIndex)};
}

void ClearChannel(AmbientChannelRecord* channel) {
  ReleaseOriginalAudioStream(g_audioEngineOwner, channel->streamId);
  channel->streamId = kNoAudioStream;
  channel->owner = nullptr;
}

bool ChannelPlays(const AmbientChannelRecord& channel) {
  return IsOriginalAudioStreamPlaying(g_audioEngineOwner, channel.streamId) != 0;
}

bool DamagedBuilding(const OriginalEntity* owner) {
  return owner != nullptr && owner->entityClass == kBuildingClass &&
         reinterpret_cast<const OriginalBuilding*>(owner)->damage != 0;
}

}  // namespace

void RequestOriginalAmbientStream(OriginalEntity* owner, const char* path, const int32_t* point, int32_t range,
                                  int32_t loop) {
  if (!OriginalSoundAllowed()) return;
  AmbientChannelRecord* channel = nullptr;
  for (AmbientChannelRecord& c : g_ambientAudioChannels)
    if (!ChannelPlays(c)) {
      channel = &c;
      break;
    }
  if (channel == nullptr) return;
  auto index = static_cast<int32_t>(channel - g_ambientAudioChannels);
  uint32_t flags = loop == 1 ? kAudioStreamPanAndVolume | kAudioStreamLoop : kAudioStreamPanAndVolume;
  int32_t listenerX = 0;
  int32_t listenerY = 0;
  if (point != nullptr && range > 0 && InBattleView() && ListenerPoint(&listenerX, &listenerY)) {
    Placement placement = Place(listenerX, listenerY, point[0], point[1], range);
    ClearChannel(channel);
    if (placement.curveIndex <= 0) return;
    AudioBufferParameters parameters = ParametersOf(placement);
    if (!LoadOriginalAudioStream(g_audioEngineOwner, path, &channel->streamId, flags, &parameters, nullptr)) return;
    channel->worldX = owner != nullptr ? static_cast<int32_t>(owner->x) : point[0];
    channel->worldY = owner != nullptr ? static_cast<int32_t>(owner->y) : point[1];
    channel->range = range;
    channel->owner = owner;
    g_lastAmbientChannelIndex = index;
    return;
  }
  AudioBufferParameters parameters{0, 0, OriginalVolumeCurveAt(g_musicVolumeLevel / 2)};
  ClearChannel(channel);
  if (g_musicVolumeLevel <= 0) return;
  if (!LoadOriginalAudioStream(g_audioEngineOwner, path, &channel->streamId, flags, &parameters, nullptr)) return;
  channel->range = 0;
  channel->owner = nullptr;
  g_lastAmbientChannelIndex = index;
}

// Mended: a channel whose stream has ended is released too, so its record,
// buffer and open file do not wait for the channel's next request.
void StopOriginalFourAudioChannels() {
  if (!OriginalSoundAllowed()) return;
  for (AmbientChannelRecord& channel : g_ambientAudioChannels)
    if (channel.streamId != kNoAudioStream) ClearChannel(&channel);
}

void UpdateOriginalCrewMoraleAmbientAudioChannels() {
  if (!OriginalSoundAllowed()) return;
  int32_t listenerX = 0;
  int32_t listenerY = 0;
  if (!ListenerPoint(&listenerX, &listenerY)) return;
  bool battle = InBattleView();
  for (AmbientChannelRecord& channel : g_ambientAudioChannels) {
    if (!ChannelPlays(channel)) continue;
    if (!battle || DamagedBuilding(channel.owner)) {
      ClearChannel(&channel);
      continue;
    }
    // Mended: a centred channel has range 0 and keeps its pan and volume,
    // where the placement would divide by it.
    if (channel.range <= 0) continue;
    int32_t x = channel.owner != nullptr ? static_cast<int32_t>(channel.owner->x) : channel.worldX;
    int32_t y = channel.owner != nullptr ? static_cast<int32_t>(channel.owner->y) : channel.worldY;
    AudioBufferParameters parameters = ParametersOf(Place(listenerX, listenerY, x, y, channel.range));
    ApplyOriginalAudioStreamParameters(g_audioEngineOwner, channel.streamId, kAudioStreamPanAndVolume, &parameters);
  }
}
