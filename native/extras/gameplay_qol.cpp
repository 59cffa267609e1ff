#include "extras/gameplay_qol.h"

#include "os/process_info.h"
#include "runtime/log.h"

namespace {

int LogQolMode() {
  char value[8];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_QOL", value, sizeof value);
  if (length == 1 && value[0] == '1') ReferenceLog("gameplay: SALTMARROW_QOL ignored by the classic edition");
  ReferenceLog("gameplay: QoL mode %s (SALTMARROW_QOL)", "off");
  return 0;
}

}  // namespace

int GameplayQol() {
  static const int mode = LogQolMode();
  return mode;
}
