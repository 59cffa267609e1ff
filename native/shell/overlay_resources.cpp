#include "shell/overlay_resources.h"

#include <cstring>

#include "runtime/arena.h"
#include "save/image_vars.h"
#include "shell/image_vars.h"

void InitializeOriginalOverlayResources() {
  for (char*& name : g_saveSlotRows) {
    if (name != nullptr) OriginalFree(name);
    name = static_cast<char*>(OriginalMalloc(kSaveSlotNameBytes));
    if (name != nullptr) memset(name, 0, kSaveSlotNameBytes);
  }
}

void ReleaseOriginalOverlayResources() {
  for (char*& name : g_saveSlotRows) {
    if (name != nullptr) OriginalFree(name);
    name = nullptr;
  }
}
