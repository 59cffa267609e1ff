// The replay stream: a text file of entries, one per line, CR LF line ends.
//   line 1   "SALTMARROW-REC 2" (a reader also takes "SALTMARROW-REC 1")
//   V tag hhhhhhhh      a 32-bit value, eight lower-case hex digits
//   B tag n hh..hh      a byte buffer of n bytes, two hex digits per byte
//   R n                 the value entry above occurred n more times
// Tags are single words, compared on their first 127 characters. Readers
// treat CR as a blank and skip lines that hold nothing else.
#include <cstring>

#include "runtime/format.h"
#include "runtime/replay/replay.h"
#include "runtime/replay/replay_state.h"

namespace {

// ---- writer ----

void WriteValueEntry(const char* tag, uint32_t value) {
  char line[kReplayTagSize + 32];
  OriginalSnprintf(line, sizeof line, "V %.127s %08lx", tag, value);
  WriteTextLine(g_replay.rec, line);
}

void RecordValue(const char* tag, uint32_t value) {
  ++g_replay.entries;
  if (g_replay.haveLast && g_replay.lastValue == value && strncmp(g_replay.lastTag, tag, kReplayTagSize - 1) == 0) {
    ++g_replay.repeat;
    return;
  }
  FlushRepeat();
  WriteValueEntry(tag, value);
  OriginalSnprintf(g_replay.lastTag, sizeof g_replay.lastTag, "%s", tag);
  g_replay.lastValue = value;
  g_replay.haveLast = 1;
}

void RecordBytes(const char* tag, const uint8_t* bytes, size_t length) {
  static const char kDigits[] = "0123456789abcdef";
  FlushRepeat();
  if (g_replay.rec != nullptr) {
    char head[kReplayTagSize + 32];
    OriginalSnprintf(head, sizeof head, "B %.127s %lu ", tag, static_cast<uint32_t>(length));
    fputs(head, g_replay.rec);
    char chunk[512];
    size_t used = 0;
    for (size_t i = 0; i < length; ++i) {
      chunk[used++] = kDigits[bytes[i] >> 4];
      chunk[used++] = kDigits[bytes[i] & 15];
      if (used == sizeof chunk) {
        fwrite(chunk, 1, used, g_replay.rec);
        used = 0;
      }
    }
    fwrite(chunk, 1, used, g_replay.rec);
    fputs("\r\n", g_replay.rec);
  }
  ++g_replay.entries;
}

}  // namespace

void FlushRepeat() {
  if (g_replay.repeat > 0 && g_replay.rec != nullptr) {
    char line[32];
    OriginalSnprintf(line, sizeof line, "R %lu", g_replay.repeat);
    WriteTextLine(g_replay.rec, line);
  }
  g_replay.repeat = 0;
  g_replay.haveLast = 0;
}

int ReplayActive() { return ReplayMode() != kReplayOff && DoorOnScheduledThread(); }

uint32_t ReplayValue(const char* tag, uint32_t value) {
  if (!ReplayActive() || tag == nullptr) return value;
  Lock();
  uint32_t result = value;
  NoteThreadChange(tag);
  if (ReplayMode() == kReplayRecord) RecordValue(tag, value);
  else if (ReplayMode() == kReplayReplay && !g_replay.wentLive) result = ReadValue(tag, value);
  Unlock();
  return result;
}

size_t ReplayBytes(const char* tag, void* buffer, size_t length) {
  if (!ReplayActive() || tag == nullptr || (buffer == nullptr && length != 0)) return length;
  Lock();
  NoteThreadChange(tag);
  if (ReplayMode() == kReplayRecord) RecordBytes(tag, static_cast<const uint8_t*>(buffer), length);
  else if (ReplayMode() == kReplayReplay && !g_replay.wentLive) ReadBytes(tag, static_cast<uint8_t*>(buffer), length);
  Unlock();
  return length;
}
