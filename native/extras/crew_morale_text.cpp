// Crew morale's texts: the loyalty line, the notice in its place for a
// while, and the pause label of the ultimatum.
#include <cstdlib>

#include "extras/crew_morale.h"
#include "os/clock.h"
#include "runtime/format.h"

namespace {

constexpr size_t kNoticeSize = 128;
constexpr uint64_t kNoticeMilliseconds = 12000;

// No operation of this edition sets a notice; the UI reset clears it.
char notice[kNoticeSize];
uint64_t noticeAt;

const char* StateWord(const CrewMoraleState& s) {
  if (s.provisionRatio == kCrewMoraleUnobserved) return "provisions unobserved";
  if (s.lastChange > 0) return "Recovering";
  if (s.lastChange < 0) return s.provisionRatio < kCrewMoraleFullBasisPoints ? "Falling: short rations" : "Settling";
  return "steady";
}

// Characters in the buffer after a bounded format that wanted length.
int Written(int length, size_t size) {
  if (length < 0) return 0;
  return static_cast<size_t>(length) < size ? length : static_cast<int>(size - 1);
}

}  // namespace

int CrewMoraleDescribe(char* buffer, size_t size) {
  CrewMoraleState s;
  CrewMoraleGetState(&s);
  if (buffer == nullptr || size == 0) return s.lastChange;
  char change[32] = "";
  if (s.lastChange != 0) {
    int magnitude = std::abs(s.lastChange);
    OriginalSnprintf(change, sizeof change, " %c%d.%02d/day", s.lastChange > 0 ? '+' : '-', magnitude / 100,
                     magnitude % 100);
  }
  int length = s.ultimatumOn ? OriginalSnprintf(buffer, size, "Loyalty %d - %s%s; ultimatum %u/7", CrewMoralePercent(),
                                                StateWord(s), change, static_cast<unsigned>(s.ultimatumBadDays))
                             : OriginalSnprintf(buffer, size, "Loyalty %d - %s%s", CrewMoralePercent(), StateWord(s),
                                                change);
  return Written(length, size);
}

void CrewMoraleUiText(char* buffer, size_t size) {
  if (notice[0] != '\0' && GetTickCount64() - noticeAt < kNoticeMilliseconds) {
    if (buffer != nullptr && size != 0) OriginalSnprintf(buffer, size, "%s", notice);
    return;
  }
  CrewMoraleDescribe(buffer, size);
}

const char* CrewMoralePauseLabel() {
  static char text[kCrewMoralePauseLabelSize];
  CrewMoraleState s;
  CrewMoraleGetState(&s);
  if (!s.ultimatumOn) return nullptr;
  if (s.lastChange <= 0)
    OriginalSnprintf(text, sizeof text, "Crew ultimatum: %u bad days left. P resumes.",
                     static_cast<unsigned>(kCrewMoraleUltimatumDays - s.ultimatumBadDays));
  else
    OriginalSnprintf(text, sizeof text, "Crew loyalty recovering. Press P to resume.");
  return text;
}

void CrewMoraleResetUi() {
  notice[0] = '\0';
  noticeAt = 0;
}

void CrewMoraleServiceUi() {}
