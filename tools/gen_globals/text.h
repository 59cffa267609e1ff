// Text building for the emitted sources.
#pragma once

#include <string>
#include <string_view>

// Appends every part in order. Used where a literal would come first before
// a temporary: GCC 12 at -O3 reports "literal" + temporary as an overlapping
// copy (-Wrestrict), which appending avoids.
template <typename... Parts>
std::string Concat(const Parts&... parts) {
  std::string text;
  (text.append(std::string_view(parts)), ...);
  return text;
}
