// The per-town damage files under "data/temp".
#pragma once

// Removes the damage files of towns 0 to 79 left by the last game.
void DeleteOriginalEndGameTempFiles();
