// Streams: a WAV file played through a 128 KB looping buffer of four 32 KB
// segments that the audio worker refills after the play cursor has left
// them. On the stream list the game keeps the music (faded out before it is
// replaced), the secondary stream, the governor's speech and four ambient
// channels. Every function of the music, secondary, speech and ambient
// groups does nothing unless g_audioEnabled and the sound switch are set.
#pragma once

#include <cstdint>

#include "audio/audio_handles.h"

struct AudioEngine;
struct AudioStreamRecord;
struct OriginalEntity;
struct ShimSound3D;
struct ShimSoundBuffer;

// Request flags: 1 frequency, 2 pan, 4 volume control, 8 3D, 16 loop.
constexpr uint32_t kAudioStreamFrequency = 1;
constexpr uint32_t kAudioStreamPan = 2;
constexpr uint32_t kAudioStreamVolume = 4;
constexpr uint32_t kAudioStream3D = 8;
constexpr uint32_t kAudioStreamLoop = 16;
constexpr uint32_t kAudioStreamFrequencyAndVolume = kAudioStreamFrequency | kAudioStreamVolume;
constexpr uint32_t kAudioStreamPanAndVolume = kAudioStreamPan | kAudioStreamVolume;

constexpr uint32_t kAudioStreamBufferBytes = 131072;
constexpr uint32_t kAudioStreamSegmentBytes = 32768;
constexpr uint32_t kAudioStreamSegments = kAudioStreamBufferBytes / kAudioStreamSegmentBytes;
constexpr uint8_t kAudioStreamDataRemains = 255;
constexpr int32_t kLastAudioStreamId = 29999;
constexpr int32_t kNoAudioStream = -1;
constexpr uint32_t kAudioStreamPathBytes = 260;

// Refill modes: the worker's one segment, or the whole buffer from the start.
constexpr int32_t kRefillNextSegment = -1;
constexpr int32_t kRefillWhole = 0;

// The optional 3D request of a stream: a point (kind 0, no width or depth),
// an area (kind 0 with a width or depth) or one of the kinds 1 to 4.
struct AudioSpatialParameters {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t depth;
  uint32_t kind;
};

// One ambient channel: its stream, the world point it is heard from, the
// entity it follows (none: the point) and its range in screen pixels (0 for
// a centred channel).
struct AmbientChannelRecord {
  int32_t streamId;
  int32_t worldX;
  int32_t worldY;
  OriginalEntity* owner;
  int32_t range;
};
constexpr int32_t kAmbientChannels = 4;

// The platform buffer's description flags for request flags:
// ((flags & 7) << 5) | ((flags & 8) << 1) | 0x1000A.
uint32_t OriginalAudioStreamBufferFlags(uint32_t flags);

// Starts the WAV file: 1 with its id in *id, else 0 and *id untouched.
int LoadOriginalAudioStream(AudioEngine* engine, const char* path, int32_t* id, uint32_t flags,
                            const AudioBufferParameters* parameters, const AudioSpatialParameters* spatial);
// Lists a copy of the record under the next free id (0..29,999); -1 when
// no record can be made.
int32_t RegisterOriginalAudioStream(AudioEngine* engine, const AudioStreamRecord* templateRecord);
// Mode -1 refills the next segment once the play cursor has left it; any
// other mode fills the whole buffer from the start.
int RefillOriginalAudioStream(AudioEngine* engine, AudioStreamRecord* stream, int32_t mode);
// 1 when a listed stream was stopped and freed; -1 or an unknown id: 0.
int ReleaseOriginalAudioStream(AudioEngine* engine, int32_t id);
int ApplyOriginalAudioStreamParameters(AudioEngine* engine, int32_t id, uint32_t flags,
                                       const AudioBufferParameters* parameters);
int ApplyOriginalDirectSoundBufferParameters(AudioEngine* engine, ShimSoundBuffer* buffer, uint32_t flags,
                                             const AudioBufferParameters* parameters);
// 1 while the stream's buffer plays; 0 for an unknown id or no device.
int IsOriginalAudioStreamPlaying(AudioEngine* engine, int32_t id);
int ApplyOriginalAudioSpatialParameters(AudioEngine* engine, ShimSound3D* buffer3D,
                                        const AudioSpatialParameters* parameters);
// The listed stream of that id, or null; under the engine lock.
AudioStreamRecord* FindOriginalAudioStream(AudioEngine* engine, int32_t id);
// Stops the buffer, closes the file, releases the 3D and sound buffers and
// frees the record (already unlinked).
void FreeOriginalAudioStreamRecord(AudioStreamRecord* stream);

// The music: one stream at a time, faded out before it is replaced.
int RequestOriginalPrimaryAudioStream(const char* path, int32_t loop);
void RequestOriginalRandomInPortMusic();
void ReleaseOriginalPrimaryAudioRequest();
// Lowers the music to 0 by step a frame (at least a twelfth of the level);
// the stream keeps playing, silent, until it is replaced or released.
void FadeOriginalPrimaryAudioLevel(int32_t step);
void ForwardOriginalPrimaryAudioFade(int32_t step);
// The music level (0..9999) through the volume curve.
void ApplyOriginalPrimaryAudioVolume(int32_t level);

// The secondary stream, at the effects level.
void RequestOriginalSecondaryAudioStream(const char* path, int32_t loop);
void ApplyOriginalSecondaryAudioVolume(int32_t level, int32_t id);
// The speech stream's volume from a level, frequency 0.
void ApplyOriginalAudioHandleVolume(int32_t level, int32_t id);

// The ambient channels: in the battle view placed by distance from the
// listener point, elsewhere centred.
void RequestOriginalAmbientStream(OriginalEntity* owner, const char* path, const int32_t* point, int32_t range,
                                  int32_t loop);
void StopOriginalFourAudioChannels();
void UpdateOriginalCrewMoraleAmbientAudioChannels();

// The stream parameters of the music, the secondary stream and the speech.
extern AudioBufferParameters g_primaryAudioParameters;
extern AudioBufferParameters g_secondaryAudioParameters;
extern AudioBufferParameters g_handleAudioParameters;
extern AmbientChannelRecord g_ambientAudioChannels[kAmbientChannels];
