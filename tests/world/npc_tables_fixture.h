// Every NPC ship table saved before a test and put back after it, so each
// test starts from the built-in contents.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "world/image_vars.h"
#include "world/npc_ship_tables.h"
#include "world/scratch_tree.h"

// Saves every table when made and puts them back when destroyed.
class NpcTableSnapshot {
 public:
  NpcTableSnapshot() {
    for (const auto& [table, size] : Tables()) {
      auto* bytes = static_cast<unsigned char*>(table);
      saved_.push_back({table, size, std::vector<unsigned char>(bytes, bytes + size)});
    }
  }
  ~NpcTableSnapshot() {
    for (const Saved& s : saved_) memcpy(s.table, s.bytes.data(), s.size);
  }
  NpcTableSnapshot(const NpcTableSnapshot&) = delete;
  NpcTableSnapshot& operator=(const NpcTableSnapshot&) = delete;

 private:
  struct Saved {
    void* table;
    size_t size;
    std::vector<unsigned char> bytes;
  };
  #define SM_NPC_TABLE(t) {t, sizeof t}
  static std::vector<std::pair<void*, size_t>> Tables() {
    return {SM_NPC_TABLE(g_cargoCannonOutcomes), SM_NPC_TABLE(g_cargoCannonThresholds),
            SM_NPC_TABLE(g_merchantCannonOutcomes), SM_NPC_TABLE(g_merchantCannonThresholds),
            SM_NPC_TABLE(g_warshipCannonOutcomes), SM_NPC_TABLE(g_warshipCannonThresholds),
            SM_NPC_TABLE(g_guardCannonOutcomes), SM_NPC_TABLE(g_guardCannonThresholds),
            SM_NPC_TABLE(g_cargoGunnerOutcomes), SM_NPC_TABLE(g_cargoGunnerThresholds),
            SM_NPC_TABLE(g_merchantGunnerOutcomes), SM_NPC_TABLE(g_merchantGunnerThresholds),
            SM_NPC_TABLE(g_warshipGunnerOutcomes), SM_NPC_TABLE(g_warshipGunnerThresholds),
            SM_NPC_TABLE(g_guardGunnerOutcomes), SM_NPC_TABLE(g_guardGunnerThresholds),
            SM_NPC_TABLE(g_cargoSailorRollCutoffs), SM_NPC_TABLE(g_merchantSailorRollCutoffs),
            SM_NPC_TABLE(g_warshipSailorTable), SM_NPC_TABLE(g_guardSailorCounts),
            SM_NPC_TABLE(g_cargoMarineCounts), SM_NPC_TABLE(g_merchantMarineCounts),
            SM_NPC_TABLE(g_warshipMarineTable), SM_NPC_TABLE(g_guardMarineCounts),
            SM_NPC_TABLE(g_cargoOfficerOutcomes), SM_NPC_TABLE(g_rankTable7a08),
            SM_NPC_TABLE(g_merchantOfficerOutcomes), SM_NPC_TABLE(g_merchantOfficerThresholds),
            SM_NPC_TABLE(g_warshipOfficerHeader), SM_NPC_TABLE(g_warshipOfficerTable),
            SM_NPC_TABLE(g_guardOfficerCountHeader), SM_NPC_TABLE(g_guardOfficerCounts),
            SM_NPC_TABLE(g_cargoOfficerSkillHeader), SM_NPC_TABLE(g_merchantOfficerSkillHeader),
            SM_NPC_TABLE(g_warshipOfficerSkillHeader), SM_NPC_TABLE(g_shipTypeTradePriceGrid),
            SM_NPC_TABLE(g_shipKindWeightTable45), SM_NPC_TABLE(g_shipTypePriceMaxByPort),
            SM_NPC_TABLE(g_shipKindDivisorTable), SM_NPC_TABLE(g_shipTypeSpawnBudgets),
            SM_NPC_TABLE(g_guardShipSpawnBudgets), SM_NPC_TABLE(g_shipGenerationSchedule),
            SM_NPC_TABLE(g_townReinforcementSchedule), SM_NPC_TABLE(g_shipCannonRankIndexAttr0),
            SM_NPC_TABLE(g_merchantCannonRankOrder), SM_NPC_TABLE(g_warshipCannonRankOrder),
            SM_NPC_TABLE(g_guardCannonRankOrder), SM_NPC_TABLE(g_cargoGunnerRankOrder),
            SM_NPC_TABLE(g_merchantGunnerRankIndex), SM_NPC_TABLE(g_warshipGunnerRankIndex),
            SM_NPC_TABLE(g_guardGunnerRankOrder), SM_NPC_TABLE(g_shipTypeRankTable0),
            SM_NPC_TABLE(g_shipTypeRankTable1), SM_NPC_TABLE(g_shipTypeRankTable2),
            SM_NPC_TABLE(g_shipTypeRankTable3), SM_NPC_TABLE(g_shipTypeRankTable4),
            SM_NPC_TABLE(g_shipTypeRankTable5), SM_NPC_TABLE(g_shipKindRankTable0),
            SM_NPC_TABLE(g_shipKindRankTable1), SM_NPC_TABLE(g_shipKindRankTable2),
            SM_NPC_TABLE(g_shipKindRankTable3), SM_NPC_TABLE(g_shipKindRankTable4),
            SM_NPC_TABLE(g_shipKindRankTable5)};
  }
#undef SM_NPC_TABLE
  std::vector<Saved> saved_;
};

class NpcTables : public ScratchDataTree {
 protected:
  static std::string Npc(const std::string& name) { return std::string(kNpcTableFolder) + name; }

 private:
  NpcTableSnapshot snapshot_;
};
