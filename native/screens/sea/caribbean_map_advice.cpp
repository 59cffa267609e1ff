// The map's adviser movies: the idle movie, the timed advice and the
// loyalty movies, each once per visit by its bit in g_mapCutsceneShownFlags.
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "runtime/random.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/palette_transition.h"
#include "shell/view.h"
#include "world/endgame_outcome.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kFightAdviceMonths = 3;
constexpr int32_t kRestAdviceYears = 1;
constexpr int32_t kLoyalScore = 25;
constexpr uint32_t kWeekDays = 7;

// Roll 1 has no movie: the queue ignores an empty path.
constexpr const char* kIdleMovies[] = {"gfx/ad/cnk/cnbored.smk", "", "gfx/ad/cnk/cnwhen.smk", "gfx/ad/cnk/cnthere.smk",
                                       "gfx/ad/cnk/cnsick.smk"};

struct LoyaltyMovie {
  int32_t score;
  const char* path;
  uint16_t bit;
};
// loyalty score, movie, shown bit
constexpr LoyaltyMovie kLoyaltyMovies[] = {
    {23, "gfx/ad/fm/fmloy1.smk", 0x40},   {20, "gfx/ad/fm/fmloy10b.smk", 0x80}, {18, "gfx/ad/fm/fmloy15d.smk", 0x100},
    {12, "gfx/ad/fm/fmloy10.smk", 0x200}, {9, "gfx/ad/fm/fmloy20b.smk", 0x400}, {6, "gfx/ad/fm/fmloy25.smk", 0x800},
    {3, "gfx/ad/fm/fmloy4.smk", 0x1000},  {0, "gfx/ad/fm/fmloy5.smk", 0x2000},
};

// Queued at the back with the hold flag, once per visit.
void AdviseOnce(const char* path, uint16_t bit) {
  if ((g_mapCutsceneShownFlags & bit) != 0) return;
  g_mapCutsceneShownFlags |= bit;
  RequestOriginalQueuedMovie(path, 0, 1, nullptr, 0);
}

void IdleMovie() {
  if (g_mapIdleTickCounter == kMapIdleMovieSteps) {
    RequestOriginalQueuedMovie(kIdleMovies[OriginalRand() % 5], 0, 0, nullptr, 0);
    g_mapIdleTickCounter = 0;
  }
  ++g_mapIdleTickCounter;
}

void TimedAdvice() {
  if (int32_t{og_alias_g_gameClockMonth} - og_alias_g_fightAdviceMonth == kFightAdviceMonths)
    AdviseOnce("gfx/ad/fm/fmfight1.smk", 0x2);
  if (int32_t{g_currentDate.year} - int32_t{og_alias_g_gameStartDate} == kRestAdviceYears)
    AdviseOnce("gfx/ad/fm/fmrest1.smk", 0x8);
}

// The career ends without a fade to black: the target palette is left as
// it is.
void VotedOut() {
  g_endgameOutcomeCode = kEndgameVotedOut;
  SetOriginalPendingView(kViewEndgame);
  StartOriginalPaletteTransition(kPaletteTransitionDivisor);
}

void LoyaltyMovies() {
  int32_t score = og_alias_g_loyaltyScore;
  if (score >= kLoyalScore) {
    AdviseOnce("gfx/ad/fm/fmloy0.smk", 0x10);
    return;
  }
  if (og_alias_g_gameClockWeekday == g_loyaltyCheckDay)
    g_loyaltyCheckDay = static_cast<uint8_t>((og_alias_g_gameClockWeekday + kWeekDays - 1) % kWeekDays);
  for (const LoyaltyMovie& m : kLoyaltyMovies) {
    if (score != m.score || (g_mapCutsceneShownFlags & m.bit) != 0) continue;
    AdviseOnce(m.path, m.bit);
    if (m.score == 0) VotedOut();
  }
}

}  // namespace

void RunOriginalMapAdviserRules() {
  IdleMovie();
  TimedAdvice();
  LoyaltyMovies();
}
