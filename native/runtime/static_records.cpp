#include "runtime/startup.h"
#include "screens/port/front_port_strings.h"

// The game's global records, constructed before the main loop. The records
// that follow the port's string table come with the game's record layouts.
void RunStaticInitializers() {
  InitializeOriginalFrontPortStringTableThunk();
}
