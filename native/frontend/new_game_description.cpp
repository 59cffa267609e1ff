// The start-year descriptions "gfx/su/%d.txt": a whole text file whose
// last byte (its closing line break) gives way to the terminating NUL.
#include <cstring>

#include "frontend/new_game_panel.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "shell/image_vars.h"

char* MakeOriginalStartupDescription(const uint8_t* bytes, uint32_t size) {
  if (size == UINT32_MAX) return nullptr;
  // Mended: the text gets a byte of its own for the NUL, so an empty file
  // gives an empty text instead of a write before the allocation.
  auto* text = static_cast<char*>(OriginalAllocate(size + 1));
  if (text == nullptr) return nullptr;
  if (size > 0) memcpy(text, bytes, size);
  text[size > 0 ? size - 1 : 0] = 0;
  text[size] = 0;
  return text;
}

char* LoadOriginalStartupDescriptionFile(const char* path) {
  uint32_t size = 0;
  uint8_t* bytes = LoadWholeFile(path, &size);
  if (bytes == nullptr) return nullptr;
  char* text = MakeOriginalStartupDescription(bytes, size);
  OriginalFree(bytes);
  return text;
}

void ReleaseOriginalStartupDescription() {
  if (g_startupDescriptionText != nullptr) OriginalFree(g_startupDescriptionText);
  g_startupDescriptionText = nullptr;
}
