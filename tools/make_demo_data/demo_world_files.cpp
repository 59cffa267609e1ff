#include "demo_world_files.h"

#include <string>
#include <vector>

#include "demo_file.h"
#include "demo_map_bits.h"
#include "fixtures/raw_table_writer.h"
#include "fixtures/sprite_bundle_writer.h"
#include "fixtures/world_data_writer.h"
#include "world/officer_names.h"

namespace {

const char* const kColumns[] = {"ENGLISH", "FRENCH", "SPANISH", "DUTCH", "DANISH", "PLAYER", "PIRATE", "LOCAL"};
const std::vector<std::string> kFirstNames = {"Abel", "Bram", "Cato", "Dirk", "Elias"};
const std::vector<std::string> kSurnames = {"Marsh", "Salt", "Reed", "Ketch"};

// Three 16 x 16 officer portraits, one shade each.
SpbBundle Portraits() {
  SpbBundle bundle;
  for (uint8_t i = 0; i < 3; ++i) {
    SpbEntry entry;
    entry.name = "officer" + std::to_string(i);
    entry.atlasRowBytes = 16;
    entry.atlasRows = 16;
    entry.atlas.assign(256, static_cast<uint8_t>(60 + 20 * i));
    entry.frames.push_back({0, 0, 16, 16});
    bundle.entries.push_back(entry);
  }
  return bundle;
}

// The names repeated to fill every row the reader asks for.
std::vector<std::string> Filled(const std::vector<std::string>& names, uint32_t rows) {
  std::vector<std::string> filled;
  for (uint32_t row = 0; row < rows; ++row) filled.push_back(names[row % names.size()]);
  return filled;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  return WriteDemoFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

bool WriteDemoWorldFiles(const std::filesystem::path& root) {
  // The game asks for "Data/OfficerNames/"; the path map finds it whatever its case.
  std::filesystem::path names = root / "data" / "officernames";
  bool ok = true;
  for (const char* column : kColumns) {
    ok = ok && WriteText(names / (std::string(column) + "_OfficersFornames.txt"), WriteNameFile(Filled(kFirstNames, kOfficerFirstNameRows)));
    ok = ok && WriteText(names / (std::string(column) + "_OfficersSurnames.txt"), WriteNameFile(Filled(kSurnames, kOfficerSurnameRows), " "));
  }
  return ok && WriteDemoFile(root / "data" / "MapYearData.dat", WriteMapYearData({{DemoRevisedMapChunk(), {kDemoMapRevisionYear}}})) &&
         WriteDemoFile(root / "data" / "SinTable.dat", WriteSinTable()) &&
         WriteDemoFile(root / "gfx" / "officers.spb", WriteSpriteBundle(Portraits()));
}
