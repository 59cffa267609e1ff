// Restoring a saved game from its slot file.
#pragma once

// Loads the slot file and enters its saved view; 1 on success. A file that
// cannot be restored changes nothing: a beep and one log line, and 0.
int RestoreOriginalSavedGame(const char* path);
// Writes the running game into the slot file through the save guard, with
// the name and description in its header (the header also records the
// view beneath the log book). SaveGuardLastSaveSucceeded tells whether the
// slot file was replaced.
void SerializeOriginalGameToSaveFile(const char* path, const char* name, const char* description);
