#include "platform/smack_player.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/dsound_buffer.h"
#include "runtime/path_map.h"
#include "runtime/file_fault.h"

namespace {

constexpr uint64_t kMaxFrameTypes = 1048576;
constexpr size_t kMaxMovieBytes = size_t{1} << 30;
constexpr uint32_t kRingFrameFlag = 1;

uint32_t g_destinationFlagsLogged = 0;

// The whole file, or empty when it cannot be read or is too large to hold.
std::vector<uint8_t> ReadMovieFile(const char* path) {
  std::vector<uint8_t> bytes;
  char mapped[4096];
  if (!MapGamePath(path, mapped, sizeof mapped)) return bytes;
  // Non-blocking: a FIFO in the movie's place must not hold the open.
  int fd = open(mapped, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return bytes;
  struct stat info {};
  bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (!regular) LogFileFault("movies", path, "refused: it is not a regular file");
  if (regular && static_cast<uint64_t>(info.st_size) <= kMaxMovieBytes) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
      if (got <= 0) break;
      done += static_cast<size_t>(got);
    }
    bytes.resize(done);
  }
  close(fd);
  return bytes;
}

void CloseHandle(SmackHandle* h) {
  SmackReleaseSound(h);
  if (h->decoder != nullptr) smk_close(h->decoder);
  free(h->frameTypes);
  SmackFreeHandle(h);
}

// The frame-type bytes follow the frame sizes; a count out of range or a
// table past the end of the file leaves none.
void ReadFrameTypes(SmackHandle* h, const uint8_t* bytes, size_t size) {
  uint64_t n = uint64_t{h->game.header[kSmackWordFrames]} + (h->game.header[kSmackWordFlags] & kRingFrameFlag);
  if (n < 1 || n > kMaxFrameTypes) return;
  uint64_t at = kSmackHeaderSize + 4 * n;
  if (at + n > size) return;
  h->frameTypes = static_cast<uint8_t*>(malloc(n));
  if (h->frameTypes == nullptr) return;
  memcpy(h->frameTypes, bytes + at, n);
  h->frameTypeCount = static_cast<uint32_t>(n);
}

void SetTiming(SmackHandle* h) {
  h->frameTime = SmackFrameTime(static_cast<int32_t>(h->game.header[kSmackWordFrameRate]));
  double period = h->frameTime * static_cast<double>(SmackTicksPerSecond()) / 1000000.0;
  h->framePeriod = std::max<uint64_t>(1, static_cast<uint64_t>(period));
}

// Every asked-for track is decoded; only the first one that can be played
// reaches the sound buffer.
void ChooseTracks(SmackHandle* h, const char* name, uint32_t flags) {
  uint8_t mask = 0, channels[kSmkTracks] = {}, bits[kSmkTracks] = {};
  uint32_t rates[kSmkTracks] = {};
  smk_info_audio(h->decoder, &mask, channels, bits, rates);
  h->trackMask = mask;
  for (int i = 0; i < kSmkTracks; ++i) {
    if (!((mask >> i) & 1) || !(flags & (kSmackTrack0 << i))) continue;
    h->enabledTracks |= 1u << i;
    if (h->playedTrack >= 0) {
      SmackLog("smack: builtin plays only track %d of %s; track %d is decoded but silent", h->playedTrack, name, i);
    } else if (SmackTakeTrackFormat(h, channels[i], bits[i], rates[i])) {
      h->playedTrack = i;
      h->largestChunk = h->game.header[kSmackWordAudioSize + i];
    }
  }
  smk_enable_all(h->decoder, static_cast<uint8_t>(h->enabledTracks | kSmkVideoBit));
  if (h->playedTrack >= 0) SmackCreateRing(h);
}

void TakeFirstPalette(SmackHandle* h) {
  if (const uint8_t* palette = smk_get_palette(h->decoder)) {
    memcpy(h->game.palette, palette, 768);
    memcpy(h->previousPalette, palette, 768);
  }
  h->game.newPalette = h->frameTypes == nullptr ? 1 : (h->frameTypes[0] & 1);
}

uint64_t SaturatingMultiply(uint64_t a, uint64_t b) {
  uint64_t product;
  return __builtin_mul_overflow(a, b, &product) ? UINT64_MAX : product;
}

uint64_t SaturatingAdd(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

void UpdatePalette(SmackHandle* h) {
  if (const uint8_t* palette = smk_get_palette(h->decoder)) memcpy(h->game.palette, palette, 768);
  uint32_t frame = h->game.frameNumber;
  if (h->frameTypes != nullptr && frame < h->frameTypeCount) h->game.newPalette = h->frameTypes[frame] & 1;
  else if (frame == 0) h->game.newPalette = 1;
  else h->game.newPalette = memcmp(h->game.palette, h->previousPalette, 768) != 0;
  memcpy(h->previousPalette, h->game.palette, 768);
}

// The destination is pitch x height bytes. An origin outside it draws
// nothing; otherwise rows and row length are cut to what fits.
void CopyRows(SmackHandle* h, const uint8_t* video) {
  uint32_t x = h->destX, y = h->destY, pitch = h->destPitch, height = h->destHeight;
  if (y >= height || x >= pitch) return;
  uint32_t s = h->yScale != kSmkYNone ? 1 : 0;
  uint32_t rows = h->videoHeight;
  if (height - y < (uint64_t{h->videoHeight} << s)) rows = (height - y) >> s;
  uint32_t length = std::min(h->videoWidth, pitch - x);
  for (uint32_t i = 0; i < rows; ++i) {
    const uint8_t* source = video + size_t{i} * h->videoWidth;
    size_t line = (size_t{i} << s) + y;
    memcpy(h->destination + line * pitch + x, source, length);
    if (h->yScale == kSmkYDouble) memcpy(h->destination + (line + 1) * pitch + x, source, length);
  }
}

}  // namespace

double SmackFrameTime(int32_t frameRate) {
  // In 64 bits: the most negative rate has no 32-bit negation.
  if (frameRate > 0) return static_cast<double>(int64_t{frameRate} * 1000);
  if (frameRate < 0) return static_cast<double>(-int64_t{frameRate} * 10);
  return 100000.0;
}

SmackHandle* SmackBuiltinOpen(const char* path, uint32_t flags, uint32_t) {
  SmackSweepDrain();
  if (path == nullptr) return nullptr;
  std::vector<uint8_t> bytes = ReadMovieFile(path);
  if (bytes.size() < kSmackHeaderSize) return nullptr;
  return SmackBuiltinOpenBytes(bytes.data(), bytes.size(), path, flags);
}

SmackHandle* SmackBuiltinOpenBytes(const uint8_t* bytes, size_t size, const char* name, uint32_t flags) {
  if (bytes == nullptr || size < kSmackHeaderSize) return nullptr;
  SmackHandle* h = SmackNewHandle();
  if (h == nullptr) return nullptr;
  h->playedTrack = -1;
  memcpy(h->game.header, bytes, kSmackHeaderSize);
  SetTiming(h);
  ReadFrameTypes(h, bytes, size);
  h->decoder = smk_open_memory(bytes, size);
  if (h->decoder == nullptr) {
    CloseHandle(h);
    return nullptr;
  }
  uint8_t yScale = kSmkYNone;
  smk_info_video(h->decoder, &h->videoWidth, &h->videoHeight, &yScale);
  h->yScale = yScale;
  ChooseTracks(h, name, flags);
  if (smk_first(h->decoder) < 0) {
    SmackLog("smack: builtin could not decode the first frame of %s", name);
    CloseHandle(h);
    return nullptr;
  }
  h->game.frameNumber = 0;
  h->openFlags = flags;
  TakeFirstPalette(h);
  SmackQueueFrameAudio(h);
  return h;
}

uint32_t SmackBuiltinWait(SmackHandle* h) {
  if (h == nullptr) return 0;
  uint64_t now = SmackTicks();
  if (!h->pacingStarted) {
    h->pacingStarted = 1;
    h->pacingBase = now;
    h->lastRelease = now;
    SmackSweepDrain();
    SmackStartSound(h);
    return 0;
  }
  SmackStartSound(h);
  uint64_t period = h->framePeriod;
  uint64_t due = SaturatingAdd(h->pacingBase, SaturatingMultiply(h->game.frameNumber, period));
  if (now < due) return 1;
  uint64_t late = now - due;
  uint64_t cap = SaturatingMultiply(period, 4);
  if (late > cap) {
    h->pacingBase += late - cap;
    late = cap;
  }
  if (late > period && now < h->lastRelease + period / 2) return 1;
  h->lastRelease = now;
  SmackSweepDrain();
  return 0;
}

void SmackBuiltinToBuffer(SmackHandle* h, uint32_t x, uint32_t y, uint32_t pitch, uint32_t height, void* buffer,
                          uint32_t flags) {
  if (h == nullptr) return;
  h->destination = static_cast<uint8_t*>(buffer);
  h->destX = x;
  h->destY = y;
  h->destPitch = pitch;
  h->destHeight = height;
  if (flags != 0 && !g_destinationFlagsLogged) {
    g_destinationFlagsLogged = 1;
    SmackLog("smack: builtin was asked for destination flags %08lx; only 8-bit (0) is implemented, and this game "
             "passes 0",
             flags);
  }
}

uint32_t SmackBuiltinDoFrame(SmackHandle* h) {
  if (h == nullptr) return 0;
  UpdatePalette(h);
  const uint8_t* video = smk_get_video(h->decoder);
  if (video == nullptr || h->destination == nullptr) return 0;
  CopyRows(h, video);
  return 0;
}

void SmackBuiltinNextFrame(SmackHandle* h) {
  if (h == nullptr) return;
  uint32_t count = h->game.header[kSmackWordFrames];
  if (uint64_t{h->game.frameNumber} + 1 >= count) return;
  if (smk_next(h->decoder) < 0) {
    SmackLog("smack: builtin failed to decode frame %lu of %lu", h->game.frameNumber + 1, count);
    return;
  }
  h->game.frameNumber += 1;
  SmackQueueFrameAudio(h);
}

uint32_t SmackBuiltinSoundInTrack(SmackHandle* h, uint32_t mask) {
  if (h == nullptr || h->playedTrack < 0 || !(mask & (kSmackTrack0 << h->playedTrack))) return 0;
  uint64_t played = SmackPlayedBytes(h);
  if (h->queued <= played) return 0;
  return static_cast<uint32_t>(std::min<uint64_t>(h->queued - played, UINT32_MAX));
}

void SmackBuiltinVolumePan(SmackHandle* h, uint32_t mask, uint32_t volume, uint32_t pan) {
  if (h == nullptr || h->soundBuffer == nullptr || h->playedTrack < 0) return;
  if (!(mask & (kSmackTrack0 << h->playedTrack))) return;
  h->soundBuffer->table->SetVolume(h->soundBuffer, SmackVolumeToDecibels(volume));
  h->soundBuffer->table->SetPan(h->soundBuffer, SmackPanToDirectSound(pan));
}

void SmackBuiltinClose(SmackHandle* h) {
  SmackSweepDrain();
  if (h == nullptr) return;
  CloseHandle(h);
}

void SmackBuiltinAudioStats(const SmackHandle* h, uint32_t* trackMask, int32_t* playedTrack, uint32_t* channels,
                            uint32_t* bits, uint32_t* rate, uint32_t* largestChunk, uint64_t* decoded) {
  if (h == nullptr) return;
  if (trackMask) *trackMask = h->trackMask;
  if (playedTrack) *playedTrack = h->playedTrack;
  if (channels) *channels = h->channels;
  if (bits) *bits = h->bits;
  if (rate) *rate = h->rate;
  if (largestChunk) *largestChunk = h->largestChunk;
  if (decoded) *decoded = h->decoded;
}
