// The optional round trip of the save ranges and the data image.
#pragma once

void RunImageTranslationSelfTest();
