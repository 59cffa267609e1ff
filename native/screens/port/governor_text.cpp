#include "screens/port/governor_text.h"

void LoadOriginalGovernorText() {}
