#include "demo_port.h"

#include <set>
#include <string>

#include "demo_file.h"
#include "demo_snapshots.h"
#include "fixtures/port_files.h"
#include "fixtures/riff_writer.h"
#include "fixtures/startup_menu_files.h"
#include "screens/port/governor_audience.h"
#include "screens/port/governor_dialogue.h"

namespace {

constexpr size_t kSpeechBytes = 64;

std::string TreePath(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// Every greeting's and farewell's speech the demo governors can give.
std::set<std::string> AudienceSpeech() {
  std::set<std::string> paths;
  char path[kSpeechBytes];
  for (OriginalGovernorYearRecord g : DemoGovernorRecords()) {
    for (uint32_t farewell = 0; farewell < kGovernorFarewellIndices; ++farewell)
      if (const char* speech = GovernorFarewellSpeech(g, farewell, path, sizeof path)) paths.insert(TreePath(speech));
    for (int8_t attitude : {-6, -4, 0, 4, 6})
      for (int32_t coin = 0; coin < 2; ++coin) {
        g.attitude = static_cast<uint8_t>(attitude);
        if (const char* speech = GovernorGreetingSpeech(g, coin, path, sizeof path)) paths.insert(TreePath(speech));
      }
  }
  return paths;
}

}  // namespace

bool WriteDemoPort(const std::filesystem::path& root) {
  std::filesystem::path fp = root / "gfx" / "fp";
  if (!WriteDemoFile(fp / "fp.qxt", WriteQxtLayout(DemoPortLayout())) ||
      !WriteDemoFile(fp / "fp.spb", WriteSpriteBundle(DemoPortSprites())) ||
      !WriteDemoFile(fp / "fonts.spb", WriteSpriteBundle(DemoStartupFonts())) ||
      !WriteDemoFile(fp / "fonts.fst", DemoStartupFontTable()))
    return false;
  WavSpec spec;
  spec.samples.assign(spec.sampleRate / 5, 0x80);
  std::vector<uint8_t> silence = WavFile(spec);
  for (const std::string& path : AudienceSpeech())
    if (!WriteDemoFile(root / path, silence)) return false;
  return true;
}
