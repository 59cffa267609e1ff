#include "runtime/math_entries.h"

#include <cmath>

int32_t OriginalFtolFromX87(double x) {
  constexpr double kTwo63 = 9223372036854775808.0;
  if (std::isnan(x) || x >= kTwo63 || x < -kTwo63) return 0;
  int64_t whole = static_cast<int64_t>(x);
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(whole)));
}

double OriginalAcosFromX87(double x) { return std::acos(x); }

double X87_FSqrt(double x) { return std::sqrt(x); }

double OriginalFsqrt(double x) { return std::sqrt(x); }

double OriginalFpatan(double y, double x) { return std::atan2(y, x); }

double OriginalFunction004f642c(double x) { return std::floor(x); }

uint64_t OriginalAllShl(uint64_t value, uint32_t count) {
  uint32_t shift = count & 0xff;
  return shift >= 64 ? 0 : value << shift;
}
