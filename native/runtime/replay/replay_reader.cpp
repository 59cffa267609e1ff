// The stream reader (layout in replay_stream.cpp). The whole stream is in
// memory; every read is bounded by its size, so a damaged or truncated
// stream gives a mismatch or the end of the replay, never a read past it.
#include <cstring>

#include "runtime/replay/replay.h"
#include "runtime/replay/replay_state.h"

namespace {

enum HeadResult { kHeadNone = 0, kHeadEntry = 1, kHeadMismatch = -1 };

struct Head {
  char kind[32];
  char tag[kReplayTagSize];
  uint32_t value;
};

bool AtEnd() { return g_replay.cursor >= g_replay.streamSize; }
char At() { return AtEnd() ? 0 : g_replay.stream[g_replay.cursor]; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void SkipSpaces() {
  while (!AtEnd() && (At() == ' ' || At() == '\t')) ++g_replay.cursor;
}

size_t Token(char* out, size_t size) {
  SkipSpaces();
  size_t stored = 0;
  while (!AtEnd() && !IsBlank(At()) && At() != '\n') {
    if (stored + 1 < size) out[stored++] = At();
    ++g_replay.cursor;
  }
  out[stored] = 0;
  return stored;
}

void EndLine() {
  while (!AtEnd() && At() != '\n') ++g_replay.cursor;
  if (!AtEnd()) ++g_replay.cursor;
  TraceAtLine();
  ++g_replay.streamLine;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Mended: a number past 32 bits wrapped ("R 4294967305" read as 9, nine hex
// digits as 0), so damage passed for a valid entry; it is refused instead.
bool ParseNumber(const char* text, bool hexadecimal, uint32_t* value) {
  uint64_t number = 0;
  uint32_t base = hexadecimal ? 16 : 10;
  if (hexadecimal && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text += 2;
  for (;; ++text) {
    int digit = hexadecimal ? HexDigit(*text) : (*text >= '0' && *text <= '9' ? *text - '0' : -1);
    if (digit < 0) break;
    number = number * base + static_cast<uint32_t>(digit);
    if (number > UINT32_MAX) return false;
  }
  *value = static_cast<uint32_t>(number);
  return true;
}

int ReadHead(Head* head, bool hexadecimal) {
  for (;;) {
    SkipSpaces();
    if (!AtEnd() && (At() == '\r' || At() == '\n')) {
      EndLine();
      continue;
    }
    break;
  }
  size_t kindLength = Token(head->kind, sizeof head->kind);
  if (kindLength == 0) return kHeadNone;  // the end of the stream
  if (kindLength != 1) {
    // Mended: only the end of the stream ends a replay; a line that is no
    // entry is damage, not a reason to go on live.
    Fatal("malformed entry: '%s' is not an entry", head->kind);
    return kHeadMismatch;
  }
  if (Token(head->tag, sizeof head->tag) == 0) {
    Fatal("malformed entry: missing tag");
    return kHeadMismatch;
  }
  char value[32];
  if (Token(value, sizeof value) == 0) {
    Fatal("malformed entry: missing value");
    return kHeadMismatch;
  }
  if (!ParseNumber(value, hexadecimal, &head->value)) {
    Fatal("malformed entry: value '%s' is out of range", value);
    return kHeadMismatch;
  }
  return kHeadEntry;
}

bool IsLegacy(const char* kind, const char* tag) {
  return g_replay.streamVersion == 1 && strcmp(kind, "V") == 0 && strncmp(tag, "dsb.", 4) == 0;
}

void CountLegacy(const char* tag, uint32_t count) {
  if (g_replay.legacyClockSkipped == 0)
    Note("version-1 stream: skipping the recorded Smacker clock read '%s' at .rec line %lu (frame %lu); this build "
         "leaves the movie player's reads live, the total skipped is noted at the end",
         tag, g_replay.streamLine, g_replay.frame);
  g_replay.legacyClockSkipped += count;
  g_replay.entries += count;
}

// After a consumed value entry: a repeat entry on the next line sets a run.
// Answers the count found (0 when the next line is no repeat entry).
uint32_t PeekRepeat(const char* tag, uint32_t value) {
  size_t cursor = g_replay.cursor;
  uint32_t line = g_replay.streamLine;
  char kind[32], count[32];
  if (Token(kind, sizeof kind) == 1 && kind[0] == 'R' && Token(count, sizeof count) > 0 && count[0] >= '0' &&
      count[0] <= '9') {
    if (!ParseNumber(count, false, &g_replay.repeatLeft)) {
      g_replay.repeatLeft = 0;
      Fatal("malformed entry: repeat count '%s' is out of range", count);
      return 0;
    }
    g_replay.repeatValue = value;
    snprintf(g_replay.repeatTag, sizeof g_replay.repeatTag, "%s", tag);
    EndLine();
    return g_replay.repeatLeft;
  }
  g_replay.cursor = cursor;
  g_replay.streamLine = line;
  return 0;
}

void SkipLegacyEntry(const Head& head) {
  CountLegacy(head.tag, 1);
  EndLine();
  uint32_t more = PeekRepeat(head.tag, head.value);
  if (more > 0) {
    g_replay.repeatLeft = 0;
    CountLegacy(head.tag, more);
  }
}

bool RunIsLegacy() { return g_replay.repeatLeft > 0 && IsLegacy("V", g_replay.repeatTag); }

void SkipLegacyRun() {
  CountLegacy(g_replay.repeatTag, g_replay.repeatLeft);
  g_replay.repeatLeft = 0;
}

bool SameTag(const char* asked, const char* recorded) { return strncmp(asked, recorded, kReplayTagSize - 1) == 0; }

}  // namespace

uint32_t ReadValue(const char* tag, uint32_t live) {
  if (g_replay.repeatLeft > 0 && !SameTag(tag, g_replay.repeatTag) && RunIsLegacy()) SkipLegacyRun();
  if (g_replay.repeatLeft > 0) {
    if (!SameTag(tag, g_replay.repeatTag)) {
      Fatal("expected value tag '%s', recorded tag '%s' repeats (value %08lx)", tag, g_replay.repeatTag,
            g_replay.repeatValue);
      return live;
    }
    --g_replay.repeatLeft;
    ++g_replay.entries;
    return g_replay.repeatValue;
  }
  Head head;
  for (;;) {
    int result = ReadHead(&head, true);
    if (result == kHeadMismatch) return live;
    if (result == kHeadNone) {
      Exhausted();
      return live;
    }
    if (IsLegacy(head.kind, head.tag) && !SameTag(tag, head.tag)) {
      SkipLegacyEntry(head);
      continue;
    }
    break;
  }
  ++g_replay.entries;
  if (strcmp(head.kind, "V") != 0) {
    Fatal("expected value '%s', recorded entry is a byte buffer '%s'", tag, head.tag);
    return live;
  }
  if (!SameTag(tag, head.tag)) {
    Fatal("expected value tag '%s', recorded tag '%s' (value %08lx)", tag, head.tag, head.value);
    return live;
  }
  EndLine();
  PeekRepeat(head.tag, head.value);
  return ReplayMode() == kReplayReplay ? head.value : live;
}

void ReadBytes(const char* tag, uint8_t* buffer, size_t length) {
  if (RunIsLegacy()) SkipLegacyRun();
  if (g_replay.repeatLeft > 0) {
    Fatal("expected buffer '%s', recorded value '%s' still repeats %lu times", tag, g_replay.repeatTag,
          g_replay.repeatLeft);
    return;
  }
  Head head;
  for (;;) {
    int result = ReadHead(&head, false);
    if (result == kHeadMismatch) return;
    if (result == kHeadNone) {
      Exhausted();
      return;
    }
    if (IsLegacy(head.kind, head.tag)) {
      SkipLegacyEntry(head);
      continue;
    }
    break;
  }
  ++g_replay.entries;
  if (strcmp(head.kind, "B") != 0) return Fatal("expected byte buffer '%s', recorded entry is a value '%s'", tag, head.tag);
  if (!SameTag(tag, head.tag)) return Fatal("expected buffer tag '%s', recorded tag '%s'", tag, head.tag);
  if (head.value != length)
    return Fatal("buffer '%s': live length %lu, recorded length %lu", tag, static_cast<uint32_t>(length), head.value);
  SkipSpaces();
  for (size_t i = 0; i < length; ++i) {
    int high = HexDigit(At());
    if (high >= 0) ++g_replay.cursor;
    int low = high >= 0 ? HexDigit(At()) : -1;
    if (low < 0) return Fatal("buffer '%s': truncated hex data at byte %lu", tag, static_cast<uint32_t>(i));
    ++g_replay.cursor;
    buffer[i] = static_cast<uint8_t>(high * 16 + low);
  }
  EndLine();
}

void EndFrameRun() {
  if (RunIsLegacy()) SkipLegacyRun();
  if (g_replay.repeatLeft == 0) return;
  // A run never spans two frames: the recorder ends it at every frame.
  // Mended: a count no frame can hold (R 4294967295 after an empty queue)
  // replayed empty frames for ever.
  Fatal("recorded value '%s' still repeats %lu times at the end of the frame", g_replay.repeatTag,
        g_replay.repeatLeft);
  g_replay.repeatLeft = 0;
}

int AcceptStreamHead() {
  g_replay.cursor = 0;
  g_replay.streamLine = 1;
  char magic[32], version[32];
  if (Token(magic, sizeof magic) == 0 || strcmp(magic, "SALTMARROW-REC") != 0) return 0;
  if (Token(version, sizeof version) != 1 || (version[0] != '1' && version[0] != '2')) return 0;
  g_replay.streamVersion = version[0] - '0';
  EndLine();
  return 1;
}
