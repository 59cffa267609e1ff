// Button art from asset packs, one of the switched-off extensions.
#pragma once

void ButtonArtInitialize();
