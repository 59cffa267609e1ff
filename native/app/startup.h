// Process start-up and shutdown: WinMain brings the process up in its fixed
// order, runs the game's main loop and returns the exit code.
#pragma once

#include "os/win_types.h"

constexpr int kExitImageInvalid = 2;
constexpr int kExitHangOrReplay = 3;
constexpr int kExitVerifyFailed = 4;
constexpr int kExitNoWindow = 5;
constexpr int kExitNoGameData = 6;

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);

// Hands the services of the higher rooms down to the lower ones that call
// them (the replay door, the file entries, the toolkit's hooks); the first
// step of WinMain.
void ConnectRooms();
// 0 when the current directory holds the game's data, else kExitNoGameData
// once the folder and the file it lacks are logged and told on standard
// error.
int CheckGameDataFolder();

// Constructs the game's global records and vectors, each initialiser once,
// in the game's order.
void RunStaticInitializers();
