// Smacker files (all values little-endian):
//
//   offset  size     field
//   0       4        "SMK2" or "SMK4"
//   4       4        width, height (pixels; the picture is coded in 4x4 blocks)
//   12      4        frames (a ring frame, when flagged, follows them)
//   16      4        frame rate: > 0 ms per frame, < 0 tens of µs, 0 = 10 per second
//   20      4        flags: 1 ring frame, 2 y-interlaced, 4 y-doubled
//   24      7 x 4    largest decoded audio chunk per track
//   52      4        packed tree bytes
//   56      4 x 4    decoded sizes of the mmap, mclr, full and type trees
//   72      7 x 4    per track: rate (bits 0..23), 31 compressed, 30 present,
//                    29 16-bit, 28 stereo, 27..26 compression kind
//   100     4        unused
//   104     4 x n    frame sizes (bit 0 key frame; the size is the rest, 4-aligned)
//           n        frame types: bit 0 palette chunk, bit 1 + i audio of track i
//           trees    four 16-bit Huffman trees in one LSB-first bit stream
//           frames   [palette: count/4 byte, entries] [per track: u32 size
//                    incl. itself, data] video bit stream
//
// FFmpeg's demuxer keeps the palette and hands it to the video decoder in
// each video packet; per frame it emits one packet per present track
// (tracks in order) and then the frame's video packet, which ends a frame.
#include "platform/smk_adapter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

namespace {

constexpr size_t kHeaderSize = 104;
constexpr uint32_t kMaxSide = 4096;  // the picture buffer is sized from the header
constexpr uint32_t kMaxFrames = 0xFFFFFF;
constexpr int kIoBufferSize = 4096;

struct SmkTrack {
  uint8_t channels = 0;
  uint8_t bits = 0;
  uint32_t rate = 0;
  int stream = -1;
  AVCodecContext* codec = nullptr;
  std::vector<uint8_t> pcm;
};

}  // namespace

struct SmkMovie {
  std::vector<uint8_t> file;
  size_t pos = 0;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int videoStream = -1;
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t yScale = kSmkYNone;
  uint32_t frames = 0;  // with the ring frame
  uint32_t read = 0;  // frames the demuxer has passed
  uint8_t trackMask = 0;
  uint8_t enabled = 0;
  SmkTrack tracks[kSmkTracks];
  uint8_t palette[768] = {};
  std::vector<uint8_t> pixels;
};

namespace {

uint32_t LoadU32(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// Counts and sizes are checked against the file before FFmpeg allocates
// tables from them: a short or hostile header must not cost gigabytes.
bool ReadHeader(SmkMovie* m) {
  const std::vector<uint8_t>& f = m->file;
  if (f.size() < kHeaderSize) return false;
  if (std::memcmp(f.data(), "SMK2", 4) != 0 && std::memcmp(f.data(), "SMK4", 4) != 0) return false;
  m->width = LoadU32(f, 4);
  m->height = LoadU32(f, 8);
  uint64_t frames = uint64_t{LoadU32(f, 12)} + (LoadU32(f, 20) & 1);
  uint64_t trees = LoadU32(f, 52);
  if (m->width == 0 || m->height == 0 || m->width > kMaxSide || m->height > kMaxSide) return false;
  if (frames == 0 || frames > kMaxFrames || kHeaderSize + 5 * frames + trees > f.size()) return false;
  m->frames = static_cast<uint32_t>(frames);
  uint32_t flags = LoadU32(f, 20);
  m->yScale = (flags & 4) ? kSmkYDouble : (flags & 2) ? kSmkYInterlace : kSmkYNone;
  for (int i = 0; i < kSmkTracks; ++i) {
    uint32_t word = LoadU32(f, 72 + 4 * i);
    SmkTrack& t = m->tracks[i];
    t.rate = word & 0xFFFFFF;
    t.bits = (word & 0x20000000) ? 16 : 8;
    t.channels = (word & 0x10000000) ? 2 : 1;
    // Flagged present with rate 0: FFmpeg makes no stream, the track is silent.
    if (t.rate != 0 || (word & 0x40000000)) m->trackMask |= static_cast<uint8_t>(1 << i);
  }
  // Frame timing is the player's, from the header it reads itself. FFmpeg
  // refuses rates past INT_MAX / 100 and INT_MIN and logs 0 as a bad time
  // base, so its copy says 100 ms: every rate plays.
  m->file[16] = 100;
  m->file[17] = m->file[18] = m->file[19] = 0;
  return true;
}

int ReadMemory(void* opaque, uint8_t* out, int size) {
  auto* m = static_cast<SmkMovie*>(opaque);
  size_t left = m->file.size() - m->pos;
  if (left == 0 || size <= 0) return AVERROR_EOF;
  size_t count = std::min(left, static_cast<size_t>(size));
  std::memcpy(out, m->file.data() + m->pos, count);
  m->pos += count;
  return static_cast<int>(count);
}

int64_t SeekMemory(void* opaque, int64_t offset, int whence) {
  auto* m = static_cast<SmkMovie*>(opaque);
  const int64_t size = static_cast<int64_t>(m->file.size());
  if (whence & AVSEEK_SIZE) return size;
  whence &= ~AVSEEK_FORCE;
  int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(m->pos) : size;
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return AVERROR(EINVAL);
  if (offset < -base || offset > size - base) return AVERROR(EINVAL);
  m->pos = static_cast<size_t>(base + offset);
  return base + offset;
}

void CloseFfmpeg(SmkMovie* m) {
  for (SmkTrack& t : m->tracks) avcodec_free_context(&t.codec);
  avcodec_free_context(&m->video);
  avformat_close_input(&m->format);
  if (m->io) av_freep(&m->io->buffer);
  avio_context_free(&m->io);
  av_packet_free(&m->packet);
  av_frame_free(&m->frame);
}

AVCodecContext* OpenCodec(const AVStream* stream) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) return nullptr;
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (!context) return nullptr;
  context->thread_count = 1;
  if (avcodec_parameters_to_context(context, stream->codecpar) < 0 || avcodec_open2(context, codec, nullptr) < 0) {
    avcodec_free_context(&context);
  }
  return context;
}

bool OpenInput(SmkMovie* m) {
  uint8_t* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
  if (!buffer) return false;
  m->pos = 0;
  m->io = avio_alloc_context(buffer, kIoBufferSize, 0, m, ReadMemory, nullptr, SeekMemory);
  if (!m->io) {
    av_free(buffer);
    return false;
  }
  m->format = avformat_alloc_context();
  if (!m->format) return false;
  m->format->pb = m->io;
  m->format->flags |= AVFMT_FLAG_CUSTOM_IO;
  // Only the Smacker demuxer may look at these bytes: no probing.
  return avformat_open_input(&m->format, nullptr, av_find_input_format("smk"), nullptr) == 0;
}

// The demuxer makes the video stream first, then one stream per track with
// a non-zero rate, in track order. A track whose decoder cannot be opened
// stays silent.
bool OpenStreams(SmkMovie* m) {
  if (m->format->nb_streams < 1 || m->format->streams[0]->codecpar->codec_id != AV_CODEC_ID_SMACKVIDEO) return false;
  m->videoStream = 0;
  m->video = OpenCodec(m->format->streams[0]);
  if (!m->video) return false;
  unsigned next = 1;
  for (SmkTrack& t : m->tracks) {
    t.stream = -1;
    if (t.rate == 0) continue;
    if (next >= m->format->nb_streams) return false;
    AVStream* stream = m->format->streams[next];
    if (stream->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) return false;
    t.stream = static_cast<int>(next++);
    t.codec = OpenCodec(stream);
  }
  return true;
}

void ApplyEnable(SmkMovie* m) {
  if (!m->format) return;
  for (int i = 0; i < kSmkTracks; ++i) {
    const SmkTrack& t = m->tracks[i];
    if (t.stream < 0) continue;
    bool on = (m->enabled & (1 << i)) && t.codec;
    m->format->streams[t.stream]->discard = on ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
  }
}

bool OpenFfmpeg(SmkMovie* m) {
  m->read = 0;
  m->packet = av_packet_alloc();
  m->frame = av_frame_alloc();
  if (!m->packet || !m->frame || !OpenInput(m) || !OpenStreams(m)) return false;
  ApplyEnable(m);
  return true;
}

void TakePicture(SmkMovie* m, const AVFrame* frame) {
  const uint32_t* colours = reinterpret_cast<const uint32_t*>(frame->data[1]);
  for (int i = 0; colours && i < 256; ++i) {
    m->palette[i * 3] = static_cast<uint8_t>(colours[i] >> 16);
    m->palette[i * 3 + 1] = static_cast<uint8_t>(colours[i] >> 8);
    m->palette[i * 3 + 2] = static_cast<uint8_t>(colours[i]);
  }
  uint32_t rows = std::min<uint32_t>(m->height, static_cast<uint32_t>(std::max(frame->height, 0)));
  uint32_t width = std::min<uint32_t>(m->width, static_cast<uint32_t>(std::max(frame->width, 0)));
  for (uint32_t y = 0; y < rows; ++y) {
    std::memcpy(&m->pixels[size_t{y} * m->width], frame->data[0] + static_cast<ptrdiff_t>(y) * frame->linesize[0],
                width);
  }
}

bool DecodeVideo(SmkMovie* m) {
  if (avcodec_send_packet(m->video, m->packet) < 0) return false;
  bool got = false;
  while (avcodec_receive_frame(m->video, m->frame) == 0) {
    if (m->frame->format == AV_PIX_FMT_PAL8) {
      TakePicture(m, m->frame);
      got = true;
    }
    av_frame_unref(m->frame);
  }
  return got;
}

// One sample as a signed 16-bit value, whatever the decoder's format.
int Sample16(const AVFrame* frame, int channel, int index) {
  const AVSampleFormat format = static_cast<AVSampleFormat>(frame->format);
  const int channels = frame->ch_layout.nb_channels;
  const bool planar = av_sample_fmt_is_planar(format);
  const uint8_t* base = planar ? frame->extended_data[channel] : frame->extended_data[0];
  const int at = planar ? index : index * channels + channel;
  switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_U8:
      return (base[at] - 128) * 256;
    case AV_SAMPLE_FMT_S16:
      return reinterpret_cast<const int16_t*>(base)[at];
    case AV_SAMPLE_FMT_S32:
      return reinterpret_cast<const int32_t*>(base)[at] >> 16;
    case AV_SAMPLE_FMT_FLT:
      return static_cast<int>(std::clamp(reinterpret_cast<const float*>(base)[at], -1.0f, 1.0f) * 32767.0f);
    case AV_SAMPLE_FMT_DBL:
      return static_cast<int>(std::clamp(reinterpret_cast<const double*>(base)[at], -1.0, 1.0) * 32767.0);
    default:
      return 0;
  }
}

// The player takes the track's own format: interleaved, 8-bit unsigned or
// 16-bit signed. Packed 8/16-bit output is copied as it is.
void AppendAudio(SmkTrack& t, const AVFrame* frame) {
  const int channels = frame->ch_layout.nb_channels;
  if (channels <= 0 || frame->nb_samples <= 0) return;
  const AVSampleFormat format = static_cast<AVSampleFormat>(frame->format);
  if (channels == t.channels && ((format == AV_SAMPLE_FMT_U8 && t.bits == 8) || (format == AV_SAMPLE_FMT_S16 && t.bits == 16))) {
    t.pcm.insert(t.pcm.end(), frame->data[0], frame->data[0] + size_t{t.bits / 8u} * channels * frame->nb_samples);
    return;
  }
  for (int s = 0; s < frame->nb_samples; ++s) {
    for (int c = 0; c < t.channels; ++c) {
      int v = Sample16(frame, std::min(c, channels - 1), s);
      if (t.bits == 8) {
        t.pcm.push_back(static_cast<uint8_t>((v >> 8) + 128));
      } else {
        t.pcm.push_back(static_cast<uint8_t>(v));
        t.pcm.push_back(static_cast<uint8_t>(v >> 8));
      }
    }
  }
}

// A chunk the decoder refuses leaves the track silent for this frame.
void DecodeAudio(SmkTrack& t, AVFrame* frame, const AVPacket* packet) {
  if (avcodec_send_packet(t.codec, packet) < 0) return;
  while (avcodec_receive_frame(t.codec, frame) == 0) {
    AppendAudio(t, frame);
    av_frame_unref(frame);
  }
}

SmkTrack* TrackOfStream(SmkMovie* m, int stream) {
  for (SmkTrack& t : m->tracks) {
    if (t.stream == stream && t.codec) return &t;
  }
  return nullptr;
}

// Reads packets up to the frame's video packet. The demuxer passes a frame
// it cannot read, so a failure still moves on by one frame.
int DecodeFrame(SmkMovie* m) {
  for (SmkTrack& t : m->tracks) t.pcm.clear();
  for (;;) {
    int result = av_read_frame(m->format, m->packet);
    if (result == AVERROR_EOF) {
      m->read = m->frames;  // the file ends before its frame count
      return kSmkError;
    }
    if (result < 0) {
      ++m->read;
      return kSmkError;
    }
    bool ok = true;
    bool done = m->packet->stream_index == m->videoStream;
    if (done) {
      ++m->read;
      ok = !(m->enabled & kSmkVideoBit) || DecodeVideo(m);
    } else if (SmkTrack* t = TrackOfStream(m, m->packet->stream_index)) {
      DecodeAudio(*t, m->frame, m->packet);
    }
    av_packet_unref(m->packet);
    if (done) return !ok ? kSmkError : m->read >= m->frames ? kSmkLast : kSmkMore;
  }
}

void QuietFfmpegOnce() {
  static const bool quiet = (av_log_set_level(AV_LOG_ERROR), true);
  (void)quiet;
}

smk Discard(SmkMovie* m) {
  CloseFfmpeg(m);
  delete m;
  return nullptr;
}

smk FfmpegOpenMemory(const uint8_t* data, size_t size) {
  QuietFfmpegOnce();
  if (!data || size < kHeaderSize || size > static_cast<size_t>(INT32_MAX)) return nullptr;
  SmkMovie* m = new (std::nothrow) SmkMovie;
  if (!m) return nullptr;
  try {
    m->file.assign(data, data + size);
    if (!ReadHeader(m)) return Discard(m);
    m->pixels.assign(size_t{m->width} * m->height, 0);
  } catch (const std::bad_alloc&) {
    return Discard(m);
  }
  if (!OpenFfmpeg(m)) return Discard(m);
  m->enabled = m->trackMask | kSmkVideoBit;
  ApplyEnable(m);
  return m;
}

int FfmpegInfoVideo(smk m, uint32_t* width, uint32_t* height, uint8_t* yScale) {
  if (!m) return -1;
  if (width) *width = m->width;
  if (height) *height = m->height;
  if (yScale) *yScale = m->yScale;
  return 0;
}

int FfmpegInfoAudio(smk m, uint8_t* trackMask, uint8_t channels[kSmkTracks], uint8_t bits[kSmkTracks],
                    uint32_t rates[kSmkTracks]) {
  if (!m) return -1;
  if (trackMask) *trackMask = m->trackMask;
  for (int i = 0; i < kSmkTracks; ++i) {
    bool present = m->trackMask & (1 << i);
    if (channels) channels[i] = present ? m->tracks[i].channels : 0;
    if (bits) bits[i] = present ? m->tracks[i].bits : 0;
    if (rates) rates[i] = present ? m->tracks[i].rate : 0;
  }
  return 0;
}

int FfmpegEnableAll(smk m, uint8_t mask) {
  if (!m) return -1;
  m->enabled = mask & (m->trackMask | kSmkVideoBit);
  ApplyEnable(m);
  return 0;
}

// Going back to frame 0 opens the demuxer and decoders afresh: the video
// decoder's picture and the demuxer's palette build on every frame before.
int FfmpegFirst(smk m) {
  if (!m) return kSmkError;
  if (m->read > 0 || !m->format) {
    CloseFfmpeg(m);
    std::memset(m->palette, 0, sizeof m->palette);
    if (!OpenFfmpeg(m)) {
      CloseFfmpeg(m);
      return kSmkError;
    }
  }
  return DecodeFrame(m);
}

int FfmpegNext(smk m) {
  if (!m || !m->format) return kSmkError;
  if (m->read >= m->frames) return kSmkDone;
  return DecodeFrame(m);
}

const uint8_t* FfmpegPalette(smk m) { return m ? m->palette : nullptr; }

const uint8_t* FfmpegVideo(smk m) { return m ? m->pixels.data() : nullptr; }

uint32_t FfmpegAudioSize(smk m, uint8_t track) {
  if (!m || track >= kSmkTracks) return 0;
  return static_cast<uint32_t>(m->tracks[track].pcm.size());
}

const uint8_t* FfmpegAudio(smk m, uint8_t track) {
  if (!m || track >= kSmkTracks || m->tracks[track].pcm.empty()) return nullptr;
  return m->tracks[track].pcm.data();
}

void FfmpegClose(smk m) {
  if (!m) return;
  CloseFfmpeg(m);
  delete m;
}

const SmkDecoder kFfmpegDecoder = {
    FfmpegOpenMemory, FfmpegInfoVideo, FfmpegInfoAudio, FfmpegEnableAll, FfmpegFirst, FfmpegNext,
    FfmpegPalette,    FfmpegVideo,     FfmpegAudioSize, FfmpegAudio,     FfmpegClose,
};

const SmkDecoder* g_smkDecoder = &kFfmpegDecoder;

bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes) {
  int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info;
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= INT32_MAX;
  if (ok) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (ok) bytes.resize(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) ok = false;
    else done += static_cast<size_t>(got);
  }
  close(fd);
  return ok;
}

}  // namespace

const SmkDecoder* SmkFfmpegDecoder() { return &kFfmpegDecoder; }

void SmkUseDecoder(const SmkDecoder* decoder) { g_smkDecoder = decoder ? decoder : &kFfmpegDecoder; }

smk smk_open_file(const char* path, int mode) {
  (void)mode;
  std::vector<uint8_t> bytes;
  if (!path) return nullptr;
  try {
    if (!ReadWholeFile(path, bytes)) return nullptr;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return g_smkDecoder->openMemory(bytes.data(), bytes.size());
}

smk smk_open_memory(const uint8_t* data, size_t size) { return g_smkDecoder->openMemory(data, size); }

int smk_info_video(smk movie, uint32_t* width, uint32_t* height, uint8_t* yScale) {
  return g_smkDecoder->infoVideo(movie, width, height, yScale);
}

int smk_info_audio(smk movie, uint8_t* trackMask, uint8_t channels[kSmkTracks], uint8_t bits[kSmkTracks],
                   uint32_t rates[kSmkTracks]) {
  return g_smkDecoder->infoAudio(movie, trackMask, channels, bits, rates);
}

int smk_enable_all(smk movie, uint8_t mask) { return g_smkDecoder->enableAll(movie, mask); }
int smk_first(smk movie) { return g_smkDecoder->first(movie); }
int smk_next(smk movie) { return g_smkDecoder->next(movie); }
const uint8_t* smk_get_palette(smk movie) { return g_smkDecoder->palette(movie); }
const uint8_t* smk_get_video(smk movie) { return g_smkDecoder->video(movie); }
uint32_t smk_get_audio_size(smk movie, uint8_t track) { return g_smkDecoder->audioSize(movie, track); }
const uint8_t* smk_get_audio(smk movie, uint8_t track) { return g_smkDecoder->audio(movie, track); }
void smk_close(smk movie) { g_smkDecoder->close(movie); }

const char* SmkAdapterVersion() {
  static char text[64];
  unsigned version = avcodec_version();
  std::snprintf(text, sizeof text, "ffmpeg libavcodec %u.%u.%u", version >> 16, (version >> 8) & 0xFF, version & 0xFF);
  return text;
}
