#include "hires/ui_geometry.h"

#include "os/process_info.h"
#include "runtime/log.h"

void UiGeometryInitialize() {
  static bool done;
  if (done) return;
  done = true;
  char value[260];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_UI_GEOMETRY", value, sizeof value);
  if (length > 0 && length < sizeof value)
    ReferenceLog("ui-geometry: SALTMARROW_UI_GEOMETRY ignored; the classic edition uses the original layout");
}

int UiGeometryHasQxtRules() { return 0; }

void UiGeometryPatchQxt(const char*, unsigned char*, size_t) {}
