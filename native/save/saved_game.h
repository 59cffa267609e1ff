// Restoring a saved game from its slot file.
#pragma once

// Loads the slot file and enters its saved view; 1 on success. A file that
// cannot be opened, that the save guard refuses or that carries another
// magic changes nothing: a beep, a message box and a log line, and 0.
int RestoreOriginalSavedGame(const char* path);
// Writes the running game into the slot file through the save guard, with
// the name and description in its header (the header also records the
// view beneath the log book). SaveGuardLastSaveSucceeded tells whether the
// slot file was replaced.
void SerializeOriginalGameToSaveFile(const char* path, const char* name, const char* description);

// What a load asks of the rooms above it (ConnectRooms fills them in): the
// loading screen drawn as the old game goes, the refreshes of an entered
// sailing view and front port, the release of the front port's orphaned
// preview ships. A service left null is skipped.
struct SavedGameLoadServices {
  void (*drawLoadingScreen)() = nullptr;
  void (*refreshSailingWeather)() = nullptr;
  void (*composeFrontPortPicture)() = nullptr;
  void (*releaseOrphanedPreviewShips)() = nullptr;
};
void SetSavedGameLoadServices(const SavedGameLoadServices& services);
