// The values of g_endgameOutcomeCode, which the screens that end or turn a
// career set before they request the end-game view.
#pragma once

#include <cstdint>

constexpr uint8_t kEndgameFleetLost = 0;
constexpr uint8_t kEndgameCaptured = 1;
constexpr uint8_t kEndgameNoCrew = 2;
constexpr uint8_t kEndgameNoShips = 3;
constexpr uint8_t kEndgameVotedOut = 4;
constexpr uint8_t kEndgameRetire = 5;
// 6 and 7 are set by no screen and have no window.
constexpr uint8_t kEndgameAfterTrial = 8;
// 9 to 108 after a division of plunder, by the crew's share.
constexpr uint8_t kEndgameNone = 255;
