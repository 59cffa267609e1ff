#include "demo_cursor.h"

#include "demo_file.h"
#include "fixtures/cursor_writer.h"

namespace fs = std::filesystem;

bool WriteDemoCursor(const fs::path& root) {
  CursorFiles files = WriteCursorFiles();
  // The game asks for "data/cursors.AnB": found in another case.
  return WriteDemoFile(root / "data" / "cursors.spb", files.sprites) &&
         WriteDemoFile(root / "data" / "Cursors.anb", files.animations);
}
