#include "runtime/setting_log.h"

#include "runtime/format.h"
#include "runtime/log.h"

void LogSettingIgnored(const char* part, const char* name, const char* value, const char* accepted,
                       const char* used) {
  ReferenceLog("%s: %s=%s ignored (%s); using %s", part, name, value, accepted, used);
}

void LogSettingTooLong(const char* part, const char* name, uint32_t length, const char* accepted, const char* used) {
  char shown[32];
  OriginalSnprintf(shown, sizeof shown, "<%lu characters>", length);
  LogSettingIgnored(part, name, shown, accepted, used);
}
