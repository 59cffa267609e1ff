// The demo tree's governor files: every text table loads, and every demo
// governor finds its eight movies (160 x 140, one or two frames) and the
// speech of every mood it has.
#include "demo_governor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "demo_snapshots.h"
#include "fixtures/scratch_tree.h"
#include "platform/smk_adapter.h"
#include "screens/port/governor_dialogue.h"
#include "world/image_vars.h"

namespace {

bool Exists(const std::string& path) {
  struct stat s {};
  return stat(path.c_str(), &s) == 0 && s.st_size > 0;
}

// The frame count of a 160 x 140 movie, or 0.
int Frames(const std::string& path) {
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return 0;
  std::vector<uint8_t> bytes;
  for (int c; (c = fgetc(file)) != EOF;) bytes.push_back(static_cast<uint8_t>(c));
  fclose(file);
  smk movie = smk_open_memory(bytes.data(), bytes.size());
  if (movie == nullptr) return 0;
  uint32_t width = 0, height = 0;
  smk_info_video(movie, &width, &height, nullptr);
  int frames = 0;
  for (int result = smk_first(movie); result == kSmkMore || result == kSmkLast; result = smk_next(movie)) {
    ++frames;
    if (result == kSmkLast) break;
  }
  smk_close(movie);
  return width == 160 && height == 140 ? frames : 0;
}

}  // namespace

TEST(DemoGovernor, TheTextsLoadAndEveryGovernorHasItsMoviesAndSpeech) {
  ScratchTree tree;
  ASSERT_TRUE(WriteDemoGovernor("."));
  LoadOriginalGovernorText();
  for (const GovernorTextFile& f : kGovernorTextFiles)
    for (uint32_t i = 0; i < f.slots; ++i) EXPECT_STRNE(f.table + size_t{i} * f.slotBytes, "") << f.path << " " << i;
  const char* suffixes[] = {"neut.smk", "ang.smk",   "cont.smk", "host.smk",
                            "fre.smk",  "host2.smk", "jov.smk",  "fre2.smk"};
  for (const OriginalGovernorYearRecord& g : DemoGovernorRecords()) {
    std::string v = std::to_string(SelectGovernorDialogueVariantOf(g));
    for (const char* suffix : suffixes) {
      int frames = Frames("video/G" + v + "/g" + v + suffix);
      EXPECT_TRUE(frames == 1 || frames == 2) << v << suffix;
    }
    for (int8_t mood = 1; mood <= 6; ++mood) {
      const char* speech = SelectGovernorAuxiliaryTextForResponse(&g, 0, mood);
      if (speech == nullptr) continue;
      std::string path = speech;
      for (char& c : path) c = c == '\\' ? '/' : c;
      EXPECT_TRUE(Exists(path)) << path;
    }
  }
}
