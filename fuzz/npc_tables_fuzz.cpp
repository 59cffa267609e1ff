// The NPC ship table loaders on arbitrary text, the loader chosen by the
// first input byte: every rank order stays an order of its outcomes, and
// every type rank row names ship types 0-5.
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/econ_table_writer.h"
#include "scratch.h"
#include "seed.h"
#include "world/image_vars.h"
#include "world/npc_ship_tables.h"

namespace {

using Loader = void (*)(const char*);

void TypeRow0(const char* path) { LoadOriginalShipTypeStatRow(path, 0); }
void GuardRow3(const char* path) { ReadOriginalGuardShipTypeStatRow(path, 3); }

const Loader kLoaders[] = {
    LoadOriginalGuardClassWeightTable,    LoadOriginalTypeTradeTable,          LoadOriginalCargoCannonCountTable,
    LoadOriginalCargoGunnerCountTable,    LoadOriginalCargoSailorCountTable,   LoadOriginalWarshipMarineCountTable,
    LoadOriginalCargoOfficerCountTable,   LoadOriginalCargoOfficerSkillTable,  LoadOriginalMerchantCannonRankTable,
    LoadOriginalMerchantGunnerRankTable,  LoadOriginalMerchantSailorCountTable, LoadOriginalMerchantMarineCountTable,
    LoadOriginalMerchantOfficerCountTable, LoadOriginalMerchantOfficerSkillTable, LoadOriginalWarshipCannonTable,
    LoadOriginalWarshipGunnerTable,       LoadOriginalWarshipSailorTable,      ReadOriginalWarshipMarineTable,
    LoadOriginalWarshipOfficerTable,      ReadOriginalWarshipOfficerSkillWeights, ReadOriginalGuardCannonClassWeights,
    LoadOriginalGuardGunnerCountTable,    LoadOriginalGuardSailorCountTable,   LoadOriginalGuardMarineCountTable,
    LoadOriginalGuardOfficerCountTable,   TypeRow0,                            GuardRow3,
    LoadOriginalShipGenerationTable,      ReadOriginalGuardShipGenerationTable};
constexpr size_t kLoaderCount = sizeof kLoaders / sizeof kLoaders[0];

// Each row of count entries holds 0 to count - 1 once.
bool IsOrder(const uint16_t* rank, uint32_t count) {
  for (uint32_t type = 0; type < 6; ++type) {
    uint32_t seen = 0;
    for (uint32_t i = 0; i < count; ++i) {
      uint16_t e = rank[type * count + i];
      if (e >= count || (seen & (1u << e)) != 0) return false;
      seen |= 1u << e;
    }
  }
  return true;
}

bool RanksHold() {
  const struct {
    const uint16_t* rank;
    uint32_t count;
  } ranks[] = {{g_shipCannonRankIndexAttr0, 4}, {g_merchantCannonRankOrder, 3}, {g_warshipCannonRankOrder, 8},
               {g_guardCannonRankOrder, 8},     {g_cargoGunnerRankOrder, 5},    {g_merchantGunnerRankIndex, 5},
               {g_warshipGunnerRankIndex, 5},   {g_guardGunnerRankOrder, 5}};
  for (const auto& r : ranks) {
    bool zero = true;
    for (uint32_t i = 0; i < 6 * r.count; ++i) zero = zero && r.rank[i] == 0;
    if (!zero && !IsOrder(r.rank, r.count)) return false;
  }
  for (uint32_t k = 0; k < 6; ++k)
    for (uint32_t c = 0; c < 3; ++c)
      if (OriginalShipTypeRankRow(k)[c] >= 6 || OriginalShipKindRankRow(k)[c] >= 6) return false;
  return true;
}

void WriteSeed(const char* directory, int index, uint8_t loader, const std::string& text) {
  std::string bytes = std::string(1, static_cast<char>(loader)) + text;
  SmWriteSeed(directory, index, "txt", bytes.data(), bytes.size());
}

std::vector<TextRow> Rows(const std::vector<long long>& head, const std::vector<long long>& each) {
  std::vector<TextRow> rows;
  if (!head.empty()) rows.push_back(NumberRow(head));
  for (int type = 0; type < 6; ++type) rows.push_back(LabelledRow("Type" + std::to_string(type), each));
  return rows;
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  WriteSeed(directory, 0, 1, WriteTextTable(Rows({}, {10, 60, 40}), "Type Cargo Merchant Warship"));
  WriteSeed(directory, 1, 14, WriteTextTable(Rows({8, 12, 16, 20, 24, 28, 32, 36}, {0, 0, 10, 15, 35, 20, 15, 5})));
  WriteSeed(directory, 2, 5, WriteTextTable(Rows({}, {50, 50}), "Type Marines"));
  WriteSeed(directory, 3, 25, WriteTextTable({LabelledRow("Cargo", {1, 2}), LabelledRow("Merchant", {3, 4})}));
  WriteSeed(directory, 4, 27, WriteTextTable({NumberRow({0, 99, 1, 2, 3, 4, 5})}, "Low High"));
  WriteSeed(directory, 5, 8, WriteTextTable(Rows({6, 12, 18}, {5, 5, 5})));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 1 << 14) return 0;
  const char* path = SmFuzzScratchFile("npc_table.txt", data + 1, size - 1);
  if (path == nullptr) return 0;
  kLoaders[data[0] % kLoaderCount](path);
  if (!RanksHold()) __builtin_trap();
  return 0;
}
