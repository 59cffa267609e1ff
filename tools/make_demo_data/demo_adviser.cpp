#include "demo_adviser.h"

#include <string>
#include <vector>

#include "demo_file.h"
#include "demo_movie.h"
#include "fixtures/sprite_bundle_writer.h"

namespace {

constexpr int kWidth = 76, kHeight = 96;

// The options panels' speech samples (cnack3 is listed twice there) and
// the gunner's eight answers to an attack on a whole ship.
const char* const kClipPaths[] = {
    "gfx/ad/cnk/cnack.smk", "gfx/ad/cnk/cnack2.smk", "gfx/ad/cnk/cnack3.smk", "gfx/ad/cnk/cnack4.smk",
    "gfx/ad/sm/smaye.smk",  "gfx/ad/cm/maar.smk",    "gfx/ad/cm/mack1.smk",   "gfx/ad/cm/mack2.smk",
    "gfx/ad/cm/mack3.smk",  "gfx/ad/cm/mack5.smk",   "gfx/ad/qm/qmack1.smk",  "gfx/ad/qm/qmack2.smk",
    "gfx/ad/qm/qmack3.smk", "gfx/ad/qm/qmack4.smk",  "gfx/ad/qm/qmack6.smk",  "gfx/ad/qm/qyes.smk",
    "gfx/ad/cm/maim.smk",   "gfx/ad/cm/mblast.smk",  "gfx/ad/cm/mblow.smk",   "gfx/ad/cm/mdj.smk",
    "gfx/ad/cm/mprep.smk",  "gfx/ad/cm/mmercy.smk",  "gfx/ad/cm/mquart.smk",  "gfx/ad/cm/mfirewill.smk",
};

// The adviser's warnings of the crew's loyalty (the score's percentage, as
// the log book shows it), of the stores and of a fleet short of gunners at
// a battle's start, each a caption that says it.
struct Warning {
  const char* path;
  std::vector<const char*> lines;
};
const Warning kWarnings[] = {
    {"gfx/ad/fm/fmloy0.smk", {"THE CREW", "IS LOYAL"}},
    {"gfx/ad/fm/fmloy1.smk", {"LOYALTY", "92 PCT"}},
    {"gfx/ad/fm/fmloy10b.smk", {"LOYALTY", "80 PCT"}},
    {"gfx/ad/fm/fmloy15d.smk", {"LOYALTY", "72 PCT"}},
    {"gfx/ad/fm/fmloy10.smk", {"LOYALTY", "48 PCT"}},
    {"gfx/ad/fm/fmloy20b.smk", {"LOYALTY", "36 PCT"}},
    {"gfx/ad/fm/fmloy25.smk", {"LOYALTY", "24 PCT", "MUTINY", "AHEAD"}},
    {"gfx/ad/fm/fmloy4.smk", {"LOYALTY", "12 PCT", "THE CREW", "WILL VOTE"}},
    {"gfx/ad/fm/fmloy5.smk", {"VOTED OUT"}},
    {"gfx/ad/qm/qfoodout.smk", {"FOOD FOR", "A WEEK"}},
    {"gfx/ad/qm/qfoodout3.smk", {"HUNGRY", "FOR TWO", "WEEKS"}},
    {"gfx/ad/qm/qfoodout4.smk", {"MEN DIE", "OF HUNGER"}},
    {"gfx/ad/qm/qfreshout.smk", {"NO FRUIT"}},
    {"gfx/ad/qm/qdying.smk", {"MEN DIE", "OF SCURVY"}},
    {"gfx/ad/qm/qrumout.smk", {"NO RUM"}},
    {"gfx/ad/cm/mcann.smk", {"TOO FEW", "GUNNERS"}},
};

// A still: a field of one colour with a lighter disc, the corners left
// transparent.
std::vector<std::vector<int>> Still(int field, int disc) {
  std::vector<std::vector<int>> rows(kHeight, std::vector<int>(kWidth, field));
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      int dx = x - kWidth / 2, dy = y - kHeight / 3;
      if (dx * dx + dy * dy < 18 * 18) rows[y][x] = disc;
      if ((x < 4 || x >= kWidth - 4) && (y < 4 || y >= kHeight - 4)) rows[y][x] = -1;
    }
  return rows;
}

std::vector<uint8_t> DefaultStills() {
  SpbEntry stills;
  stills.name = "addef";
  stills.rle = true;
  const int colours[3][2] = {{40, 200}, {60, 180}, {90, 220}};
  for (const auto& c : colours) {
    stills.frames.push_back({0, 0, kWidth, kHeight});
    stills.streams.push_back(EncodeRleFrame(Still(c[0], c[1])));
  }
  SpbBundle bundle;
  bundle.entries = {stills};
  return WriteSpriteBundle(bundle);
}

}  // namespace

bool WriteDemoAdviser(const std::filesystem::path& root) {
  if (!WriteDemoFile(root / "gfx" / "ad" / "addef.spb", DefaultStills())) return false;
  std::vector<uint8_t> movie = DemoMovieBytes();
  for (const char* path : kClipPaths)
    if (!WriteDemoFile(root / path, movie)) return false;
  for (const Warning& warning : kWarnings)
    if (!WriteDemoFile(root / warning.path, DemoCaptionMovieBytes(warning.lines))) return false;
  return true;
}
