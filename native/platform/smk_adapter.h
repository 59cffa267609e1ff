// Smacker decoding for the movie player: the smk_* operations it uses,
// over FFmpeg's smk demuxer and smackvid/smackaud decoders. The whole file
// is held in memory and FFmpeg reads it from there; no path reaches FFmpeg.
#pragma once

#include <cstddef>
#include <cstdint>

typedef struct SmkMovie* smk;

enum SmkResult { kSmkError = -1, kSmkDone = 0, kSmkMore = 1, kSmkLast = 2 };
enum SmkYScale { kSmkYNone = 0, kSmkYInterlace = 1, kSmkYDouble = 2 };
// Both modes read the whole file at open.
enum SmkOpenMode { kSmkModeDisk = 0, kSmkModeMemory = 1 };
// smk_enable_all: bits 0..6 audio tracks, this bit the video.
constexpr uint8_t kSmkVideoBit = 0x80;
constexpr int kSmkTracks = 7;

// The operations behind smk_*; tests of the player put a fake in their place.
struct SmkDecoder {
  smk (*openMemory)(const uint8_t* data, size_t size);
  int (*infoVideo)(smk movie, uint32_t* width, uint32_t* height, uint8_t* yScale);
  int (*infoAudio)(smk movie, uint8_t* trackMask, uint8_t channels[kSmkTracks], uint8_t bits[kSmkTracks],
                   uint32_t rates[kSmkTracks]);
  int (*enableAll)(smk movie, uint8_t mask);
  int (*first)(smk movie);
  int (*next)(smk movie);
  const uint8_t* (*palette)(smk movie);
  const uint8_t* (*video)(smk movie);
  uint32_t (*audioSize)(smk movie, uint8_t track);
  const uint8_t* (*audio)(smk movie, uint8_t track);
  void (*close)(smk movie);
};

const SmkDecoder* SmkFfmpegDecoder();
// Puts a decoder behind smk_*; null puts FFmpeg back.
void SmkUseDecoder(const SmkDecoder* decoder);

// Reads the whole file and opens it from memory; null on failure.
smk smk_open_file(const char* path, int mode);
// Keeps its own copy of the bytes; null when they are not a movie it can play.
smk smk_open_memory(const uint8_t* data, size_t size);
// 0, or -1 for a null movie. The height is the stored one (before y-scaling).
int smk_info_video(smk movie, uint32_t* width, uint32_t* height, uint8_t* yScale);
// The tracks the file has (bit i = track i) and each one's format; any out
// pointer may be null.
int smk_info_audio(smk movie, uint8_t* trackMask, uint8_t channels[kSmkTracks], uint8_t bits[kSmkTracks],
                   uint32_t rates[kSmkTracks]);
// Everything the file has is enabled at open.
int smk_enable_all(smk movie, uint8_t mask);
// Decode frame 0 (again) or the next frame: kSmkMore, kSmkLast for the last
// frame, kSmkDone past it, negative on failure (the frame before stays).
int smk_first(smk movie);
int smk_next(smk movie);
// 256 RGB byte triples.
const uint8_t* smk_get_palette(smk movie);
// Height rows of width palette indices.
const uint8_t* smk_get_video(smk movie);
// The current frame's audio of one track as raw PCM bytes (8-bit unsigned
// or 16-bit signed little-endian, channels interleaved).
uint32_t smk_get_audio_size(smk movie, uint8_t track);
const uint8_t* smk_get_audio(smk movie, uint8_t track);
void smk_close(smk movie);

// "ffmpeg libavcodec 59.37.100": what the player's start line names.
const char* SmkAdapterVersion();
