// A screen's own fonts in place of the previous screen's.
#pragma once

// The display context's font sprites and table replaced by the screen's,
// the table bound to the new sprites with the target palette's colours.
void LoadOriginalScreenFonts(const char* spritesPath, const char* tablePath);
