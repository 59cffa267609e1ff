// The relations queries and actions of this edition: neutral answers, and
// nothing recorded.
#include "extras/relations.h"

#include <cstring>

namespace {

void EmptyText(char* buffer, size_t size) {
  if (buffer != nullptr && size != 0) buffer[0] = '\0';
}

}  // namespace

int32_t RelationsPersonal(int32_t) { return 0; }
int32_t RelationsAdjustPersonal(int32_t, int32_t, int32_t) { return 0; }
int32_t RelationsTownStanding(int32_t) { return 0; }
int32_t RelationsAdjustTown(int32_t, int32_t) { return 0; }
int32_t RelationsLegalExposure(int32_t) { return 0; }
int32_t RelationsTryFavor(int32_t) { return 1; }
int32_t RelationsSettlementQuote(int32_t) { return 0; }
int32_t RelationsSettle(int32_t) { return 0; }
const char* RelationsPersonalityName(int32_t) { return "Governor"; }
void RelationsRecordService(int32_t, int32_t) {}
void RelationsRecordDocument(int32_t, int32_t) {}
void RelationsRecordIncident(int32_t, int32_t) {}
void RelationsRecordDebt(int32_t, int32_t) {}
void RelationsRecordOccupation(int32_t) {}
void RelationsBeginBattle() {}
void RelationsDaily() {}
void RelationsNewCampaign() {}
void RelationsFinishLoad() {}
void RelationsEnforceRestrictions() {}
void RelationsDescribeTown(int32_t, char* buffer, size_t size) { EmptyText(buffer, size); }
void RelationsRecentHistory(char* buffer, size_t size) { EmptyText(buffer, size); }
void RelationsDescribeChoice(int32_t, int32_t, int32_t, char* buffer, size_t size) { EmptyText(buffer, size); }

RelationsState* RelationsGetState(RelationsState* out) {
  if (out == nullptr) return nullptr;
  std::memset(out, 0, sizeof *out);
  out->version = kRelationsVersion;
  return out;
}

void RelationsSetState(const RelationsState*) {}
