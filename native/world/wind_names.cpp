#include "world/wind.h"

namespace {

// Strength / 16.
constexpr const char* kWindForceNames[] = {
    "Calm",      "Light Air", "Light Breeze", "Gentle Breeze", "Moderate Breeze", "Fresh Breeze", "Strong Breeze",
    "Near Gale", "Gale",      "Strong Gale",  "Storm"};
constexpr uint32_t kWindForceNameCount = sizeof kWindForceNames / sizeof kWindForceNames[0];

}  // namespace

const char* OriginalWindForceName(uint8_t windStrength) {
  uint32_t force = windStrength >> 4;
  return kWindForceNames[force < kWindForceNameCount ? force : kWindForceNameCount - 1];
}
