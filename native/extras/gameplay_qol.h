// The quality-of-life switch.
#pragma once

// Always false in the classic edition. The first call reads SALTMARROW_QOL
// and logs the mode once.
int GameplayQol();
