#include "extras/button_art.h"

#include "extras/gameplay_qol.h"
#include "runtime/log.h"

void ButtonArtInitialize() {
  static bool done;
  if (done) return;
  done = true;
  if (!GameplayQolRequested()) {
    ReferenceLog("button-art: off (SALTMARROW_QOL is not set to 1); a mounted ui-geometry-v0 draws nothing extra");
    return;
  }
  // No asset pack is ever mounted, so there are no records to load.
  ReferenceLog("button-art: %d record(s) loaded in total (QoL mode is on)", 0);
}

int ButtonArtFind(const char*, uint32_t, uint32_t, uint32_t*, uint32_t*) { return -1; }

const uint32_t* ButtonArtPixels(int, int, uint32_t*, uint32_t*) { return nullptr; }
