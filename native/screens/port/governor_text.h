// The governor's texts, loaded at start-up. The governor's audience reads
// them; until it is built no text is loaded.
#pragma once

void LoadOriginalGovernorText();
