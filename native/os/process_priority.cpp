#include "os/process_priority.h"

namespace {

DWORD g_processPriorityClass = NORMAL_PRIORITY_CLASS;

}  // namespace

DWORD GetPriorityClass(HANDLE process) {
  if (process == nullptr) return 0;
  return __atomic_load_n(&g_processPriorityClass, __ATOMIC_ACQUIRE);
}

BOOL SetPriorityClass(HANDLE process, DWORD priorityClass) {
  if (process == nullptr) return 0;
  if (priorityClass != IDLE_PRIORITY_CLASS && priorityClass != NORMAL_PRIORITY_CLASS &&
      priorityClass != HIGH_PRIORITY_CLASS)
    return 0;
  __atomic_store_n(&g_processPriorityClass, priorityClass, __ATOMIC_RELEASE);
  return 1;
}
