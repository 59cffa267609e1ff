// The RLE stream, read front to back from the frame's top row:
//   0        end of the frame (after a row's 128 or in place of it)
//   1..127   literal run: that many palette indices follow, one opaque pixel each
//   128      end of the row; the next code starts the next row at column 0
//   129..255 transparent run of code - 128 pixels
// Clipping is done once per run, not per pixel: a frame inside the clip
// costs the same as an unclipped copy, and a run or row that breaks the
// frame's width or height is cut at the frame's edge instead of trusted.
#include "gfx/rle_core.h"

#include <algorithm>
#include <cstring>

#include "gfx/rle_row_x86.h"

namespace {

template <RleOperation Op>
inline uint8_t Pixel(const RleJob& job, uint8_t v, uint8_t d) {
  if constexpr (Op == kRleDraw) return v;
  if constexpr (Op == kRleBlendSourceRow) return job.table[v * 256 + d];
  if constexpr (Op == kRleBlendDestRow) return job.table[d * 256 + v];
  if constexpr (Op == kRleFillIndex) return job.index;
  return job.table[job.index * 256 + d];
}

template <typename Word>
inline void Move(uint8_t* to, const uint8_t* from) {
  Word word;
  memcpy(&word, from, sizeof word);
  memcpy(to, &word, sizeof word);
}

// Copies n > 0 bytes with fixed-size moves that may overlap, not a library
// call: sprite runs are mostly a few pixels long, and nothing outside the
// run may be read or written. Within each length class the moves do not
// depend on n, so runs of mixed lengths cost no mispredicted branches. The
// hints lay the short classes out in line: for runs of a few pixels a taken
// branch costs as much as the moves.
inline void CopyRun(uint8_t* to, const uint8_t* from, int64_t n) {
  if (n < 8) [[likely]] {
    if (n < 4) [[likely]] {
      to[0] = from[0];
      to[n / 2] = from[n / 2];
      to[n - 1] = from[n - 1];
    } else {
      Move<uint32_t>(to, from);
      Move<uint32_t>(to + n - 4, from + n - 4);
    }
  } else if (n <= 32) [[likely]] {
    int64_t last = n - 8;
    int64_t second = last < 8 ? last : 8;
    int64_t third = last < 16 ? last : 16;
    Move<uint64_t>(to, from);
    Move<uint64_t>(to + second, from + second);
    Move<uint64_t>(to + third, from + third);
    Move<uint64_t>(to + last, from + last);
  } else {
    int64_t i = 0;
    for (; i + 32 < n; i += 32) {
      Move<__uint128_t>(to + i, from + i);
      Move<__uint128_t>(to + i + 16, from + i + 16);
    }
    Move<__uint128_t>(to + n - 32, from + n - 32);
    Move<__uint128_t>(to + n - 16, from + n - 16);
  }
}

// n pixels from src; forward they go to at[0..n), mirrored to at[0], at[-1], ...
template <RleOperation Op, bool MirrorX>
inline void WriteSpan(const RleJob& job, uint8_t* at, const uint8_t* src, int64_t n) {
  if constexpr (!MirrorX && Op == kRleDraw) {
    CopyRun(at, src, n);
  } else if constexpr (!MirrorX && Op == kRleFillIndex) {
    memset(at, job.index, static_cast<size_t>(n));
  } else {
    for (int64_t i = 0; i < n; ++i) {
      uint8_t* p = MirrorX ? at - i : at + i;
      *p = Pixel<Op>(job, src[i], *p);
    }
  }
}

// Steps over stream rows without drawing; false when the frame ends first.
bool SkipRows(const uint8_t*& s, int64_t rows) {
  while (rows > 0) {
    uint8_t code = *s++;
    if (code == kRleEndFrame) return false;
    if (code == kRleEndRow) {
      --rows;
    } else if (code < kRleEndRow) {
      s += code;
    }
  }
  return true;
}

struct Span {
  int64_t c0, c1;  // visible stream columns, inclusive
  int64_t r0, r1;  // visible stream rows, inclusive
};

// The visible part of the frame in stream coordinates; false when none.
bool VisibleSpan(const RleJob& j, int mirror, Span* span) {
  int64_t w = j.width, h = j.height, x = j.x, y = j.y;
  if (mirror & kRleMirrorX) {
    span->c0 = std::max<int64_t>(0, x + w - 1 - j.right);
    span->c1 = std::min<int64_t>(w - 1, x + w - 1 - j.left);
  } else {
    span->c0 = std::max<int64_t>(0, j.left - x);
    span->c1 = std::min<int64_t>(w - 1, j.right - x);
  }
  if (mirror & kRleMirrorY) {
    span->r0 = std::max<int64_t>(0, y + h - 1 - j.bottom);
    span->r1 = std::min<int64_t>(h - 1, y + h - 1 - j.top);
  } else {
    span->r0 = std::max<int64_t>(0, j.top - y);
    span->r1 = std::min<int64_t>(h - 1, j.bottom - y);
  }
  return span->c0 <= span->c1 && span->r0 <= span->r1;
}

// One stream row whose columns are all inside the clip: the one check per
// run is the frame's width. False when the frame ends in the row. A gap is
// taken with the code after it, which is most often a literal: the literal
// test comes first, the rarer codes last. On x86-64 the forward draw hands
// the row to the hand-written loop and takes here only the codes it stops at.
template <RleOperation Op, bool MirrorX>
inline bool WholeRow(const RleJob& j, const uint8_t*& s, uint8_t* base) {
  const uint8_t* p = s;
  int64_t c = 0, width = j.width;
  for (;;) {
#if defined(SM_RLE_ROW_X86)
    if constexpr (Op == kRleDraw && !MirrorX) {
      RleRowStop stop = DrawRleRowForwardX86(p, base + c, base + width);
      p = stop.code;
      c = stop.at - base;
    }
#endif
    uint32_t code = *p++;
    if (code > kRleEndRow) {
      c += code - kRleEndRow;
      code = *p++;
    }
    if (code - 1 < kRleEndRow - 1) [[likely]] {
      if (c + code <= width) [[likely]]
        WriteSpan<Op, MirrorX>(j, MirrorX ? base - c : base + c, p, code);
      else if (c < width)
        WriteSpan<Op, MirrorX>(j, MirrorX ? base - c : base + c, p, width - c);
      p += code;
      c += code;
      continue;
    }
    if (code == kRleEndRow) break;
    if (code == kRleEndFrame) return false;
    c += code - kRleEndRow;
  }
  s = p;
  return true;
}

template <RleOperation Op, bool MirrorX>
void Run(const RleJob& j, bool mirrorY) {
  Span v;
  if (!VisibleSpan(j, (MirrorX ? kRleMirrorX : 0) | (mirrorY ? kRleMirrorY : 0), &v)) return;
  const uint8_t* s = j.stream;
  if (!SkipRows(s, v.r0)) return;
  int64_t firstY = mirrorY ? j.y + j.height - 1 - v.r0 : j.y + v.r0;
  int64_t step = mirrorY ? -j.pitch : j.pitch;
  // Column c of a row lands at base + c (forward) or base - c (mirrored).
  uint8_t* base = j.pixels + firstY * j.pitch + (MirrorX ? j.x + j.width - 1 : j.x);
  bool wholeRows = v.c0 == 0 && v.c1 == j.width - 1;
  for (int64_t r = v.r0; r <= v.r1; ++r, base += step) {
    if (wholeRows) {
      if (!WholeRow<Op, MirrorX>(j, s, base)) return;
      continue;
    }
    int64_t c = 0;
    for (;;) {
      uint8_t code = *s++;
      if (code == kRleEndFrame) return;
      if (code == kRleEndRow) break;
      if (code > kRleEndRow) {
        c += code - kRleEndRow;
        continue;
      }
      int64_t lo = std::max(c, v.c0), hi = std::min<int64_t>(c + code, v.c1 + 1);
      if (lo < hi) WriteSpan<Op, MirrorX>(j, MirrorX ? base - lo : base + lo, s + (lo - c), hi - lo);
      s += code;
      c += code;
    }
  }
}

template <RleOperation Op>
void RunOp(const RleJob& j, int mirror) {
  if (mirror & kRleMirrorX)
    Run<Op, true>(j, (mirror & kRleMirrorY) != 0);
  else
    Run<Op, false>(j, (mirror & kRleMirrorY) != 0);
}

}  // namespace

void RunRleJob(const RleJob* job, int mirror) {
  if (job == nullptr || job->pixels == nullptr || job->stream == nullptr || job->width <= 0 || job->height <= 0)
    return;
  if (job->op != kRleDraw && job->op != kRleFillIndex && job->table == nullptr) return;
  switch (job->op) {
    case kRleDraw: RunOp<kRleDraw>(*job, mirror); break;
    case kRleBlendSourceRow: RunOp<kRleBlendSourceRow>(*job, mirror); break;
    case kRleBlendDestRow: RunOp<kRleBlendDestRow>(*job, mirror); break;
    case kRleFillIndex: RunOp<kRleFillIndex>(*job, mirror); break;
    case kRleBlendColourRow: RunOp<kRleBlendColourRow>(*job, mirror); break;
  }
}

void RleJobClip(RleJob* job, const RECT* clip, int32_t width, int32_t height) {
  RECT whole = {0, 0, width - 1, height - 1};
  const RECT& c = clip != nullptr ? *clip : whole;
  job->left = std::max<int32_t>(c.left, 0);
  job->top = std::max<int32_t>(c.top, 0);
  job->right = std::min<int32_t>(c.right, width - 1);
  job->bottom = std::min<int32_t>(c.bottom, height - 1);
}

void RleJobTarget(RleJob* job, const DDSURFACEDESC2* locked) {
  job->pixels = static_cast<uint8_t*>(locked->lpSurface);
  job->pitch = locked->lPitch;
}

void RleJobFrame(RleJob* job, const uint8_t* stream, int32_t width, int32_t height, int32_t x, int32_t y) {
  job->stream = stream;
  job->width = width;
  job->height = height;
  job->x = x;
  job->y = y;
}
