#include "extras/gameplay_qol.h"

#include "os/process_info.h"
#include "runtime/log.h"

// Kept: the first question is not locked. Threads racing at it each read the
// environment and log, and all store the same value; the accesses are atomic
// only so that the race is a defined one.
int32_t g_qol = -1;

int GameplayQolRequested() {
  char value[8];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_QOL", value, sizeof value);
  return length == 1 && value[0] == '1';
}

int GameplayQol() {
  int32_t stored = __atomic_load_n(&g_qol, __ATOMIC_RELAXED);
  if (stored >= 0) return stored;
  if (GameplayQolRequested()) ReferenceLog("gameplay: SALTMARROW_QOL ignored by the classic edition");
  // The classic edition keeps the extensions off whatever was requested.
  stored = 0;
  __atomic_store_n(&g_qol, stored, __ATOMIC_RELAXED);
  ReferenceLog("gameplay: QoL mode %s (SALTMARROW_QOL)", stored == 1 ? "ON" : "off");
  return stored;
}

void GameplayQolSetForTest(int32_t value) { __atomic_store_n(&g_qol, value, __ATOMIC_RELAXED); }
