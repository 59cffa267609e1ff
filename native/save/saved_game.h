// Restoring a saved game from its slot file.
#pragma once

// Loads the slot file and enters its saved view; 1 on success. A file that
// cannot be restored changes nothing: a beep and one log line, and 0.
int RestoreOriginalSavedGame(const char* path);
