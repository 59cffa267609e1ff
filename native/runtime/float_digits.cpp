#include "runtime/float_digits.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr uint32_t kChunk = 1000000000u;  // nine decimal digits per step
constexpr int kLimbs = 40;                // 1280 bits: 2^1024, and 2^1074ths times 10^9
constexpr int kCollect = 18;              // 17 kept, one more to round on

// Unsigned big integer, 32-bit limbs, least significant first.
struct Big {
  uint32_t w[kLimbs];
  int n;
};

void Trim(Big& big) {
  while (big.n > 0 && big.w[big.n - 1] == 0) --big.n;
}

void SetShifted(Big& big, uint64_t value, int shift) {
  memset(big.w, 0, sizeof big.w);
  int limb = shift / 32;
  int bit = shift % 32;
  unsigned __int128 wide = static_cast<unsigned __int128>(value) << bit;
  for (int i = 0; i < 4 && limb + i < kLimbs; ++i) big.w[limb + i] = static_cast<uint32_t>(wide >> (32 * i));
  big.n = limb + 4 < kLimbs ? limb + 4 : kLimbs;
  Trim(big);
}

uint32_t DivideByChunk(Big& big) {
  uint64_t rest = 0;
  for (int i = big.n - 1; i >= 0; --i) {
    uint64_t current = (rest << 32) | big.w[i];
    big.w[i] = static_cast<uint32_t>(current / kChunk);
    rest = current % kChunk;
  }
  Trim(big);
  return static_cast<uint32_t>(rest);
}

// fraction / 2^shift times 10^9: returns the integer part, keeps the rest.
uint32_t NextFractionChunk(Big& fraction, int shift) {
  uint64_t carry = 0;
  for (int i = 0; i < fraction.n; ++i) {
    uint64_t t = static_cast<uint64_t>(fraction.w[i]) * kChunk + carry;
    fraction.w[i] = static_cast<uint32_t>(t);
    carry = t >> 32;
  }
  if (carry != 0) fraction.w[fraction.n++] = static_cast<uint32_t>(carry);
  int limb = shift / 32;
  int bit = shift % 32;
  uint64_t high = 0;
  if (limb < fraction.n) high = fraction.w[limb];
  if (limb + 1 < fraction.n) high |= static_cast<uint64_t>(fraction.w[limb + 1]) << 32;
  if (limb < fraction.n) {
    fraction.w[limb] &= bit == 0 ? 0u : (1u << bit) - 1;
    fraction.n = limb + 1;
    Trim(fraction);
  }
  return static_cast<uint32_t>(high >> bit);
}

// The leading significant digits and the position of the point.
struct Collector {
  char d[kCollect];
  int count = 0;
  int point = 0;
  bool started = false;

  bool Full() const { return count == kCollect; }
  void Integer(uint32_t digit) {
    if (!started && digit == 0) return;
    started = true;
    ++point;
    if (count < kCollect) d[count++] = static_cast<char>('0' + digit);
  }
  void Fraction(uint32_t digit) {
    if (!started && digit == 0) {
      --point;
      return;
    }
    started = true;
    if (count < kCollect) d[count++] = static_cast<char>('0' + digit);
  }
  void IntegerChunk(uint32_t chunk) {
    for (uint32_t scale = kChunk / 10; scale > 0; scale /= 10) Integer(chunk / scale % 10);
  }
  void FractionChunk(uint32_t chunk) {
    for (uint32_t scale = kChunk / 10; scale > 0 && !Full(); scale /= 10) Fraction(chunk / scale % 10);
  }
};

void CollectInteger(Collector& out, const Big& integer) {
  Big work = integer;
  uint32_t chunks[kLimbs];
  int count = 0;
  while (work.n > 0 && count < kLimbs) chunks[count++] = DivideByChunk(work);
  for (int i = count - 1; i >= 0; --i) out.IntegerChunk(chunks[i]);
}

// value = mantissa x 2^exponent, mantissa below 2^53.
void CollectDigits(Collector& out, uint64_t mantissa, int exponent) {
  Big big;
  if (exponent >= 0) {
    SetShifted(big, mantissa, exponent);
    CollectInteger(out, big);
    return;
  }
  int shift = -exponent;
  uint64_t integer = shift < 64 ? mantissa >> shift : 0;
  uint64_t rest = shift < 64 ? mantissa & ((uint64_t{1} << shift) - 1) : mantissa;
  SetShifted(big, integer, 0);
  CollectInteger(out, big);
  SetShifted(big, rest, 0);
  while (big.n > 0 && !out.Full()) out.FractionChunk(NextFractionChunk(big, shift));
}

void SetSpecial(FloatDigits* out, const char* spelling) {
  out->count = static_cast<int>(strlen(spelling));
  memcpy(out->digits, spelling, static_cast<size_t>(out->count));
  out->decimalPoint = 1;
}

void StripZeros(FloatDigits* out) {
  while (out->count > 0 && out->digits[out->count - 1] == '0') --out->count;
}

}  // namespace

void FloatToDigits(double value, FloatDigits* out) {
  uint64_t bits;
  memcpy(&bits, &value, sizeof bits);
  out->negative = (bits >> 63) != 0;
  out->zero = false;
  int field = static_cast<int>((bits >> 52) & 0x7ff);
  uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (field == 0x7ff) {
    const uint64_t quiet = uint64_t{1} << 51;
    if (fraction == 0) SetSpecial(out, "1#INF");
    else if (out->negative && fraction == quiet) SetSpecial(out, "1#IND");
    else if ((fraction & quiet) != 0) SetSpecial(out, "1#QNAN");
    else SetSpecial(out, "1#SNAN");
    return;
  }
  if (field == 0 && fraction == 0) {
    out->count = 0;
    out->decimalPoint = 0;
    out->zero = true;
    return;
  }
  uint64_t mantissa = field == 0 ? fraction : fraction | (uint64_t{1} << 52);
  int exponent = (field == 0 ? 1 : field) - 1075;
  Collector collector;
  CollectDigits(collector, mantissa, exponent);
  memcpy(out->digits, collector.d, static_cast<size_t>(collector.count));
  out->count = collector.count;
  out->decimalPoint = collector.point;
  FloatRoundDigits(out, kCollect - 1);
  StripZeros(out);
}

void FloatRoundDigits(FloatDigits* digits, int keep) {
  if (keep >= digits->count) return;
  if (keep < 0) {
    digits->count = 0;
    return;
  }
  bool up = digits->digits[keep] >= '5';
  digits->count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && digits->digits[i] == '9') --i;
    if (i < 0) {
      digits->digits[0] = '1';
      digits->count = 1;
      ++digits->decimalPoint;
      return;
    }
    ++digits->digits[i];
    digits->count = i + 1;
  }
  StripZeros(digits);
}
