// The loading screen, as the views' teardowns call it.
#pragma once

// Draws the loading screen for the view in g_pendingViewCallback.
void DrawOriginalLoadingScreen();
