// Decimal digits of a double the way the game's runtime produced them for
// printf: at most 17 significant digits, rounded half up from the exact binary
// value; every digit after the 17th prints as 0 (%.20f of 0.1 is
// 0.10000000000000001000), and a shorter precision rounds those 17 again.
// Infinities and NaNs become the digit strings that runtime used, "1#INF",
// "1#QNAN", "1#SNAN" and "1#IND" (the negative quiet NaN with no payload, the
// result of 0/0), with the point after the first digit; the normal rounding
// then runs on those characters, which is how that runtime printed 1.#INF00,
// and 1.#J for %.2f. No allocation, no locale.
#pragma once

struct FloatDigits {
  char digits[20];   // significant digits, no trailing zeros (none for zero)
  int count;
  int decimalPoint;  // digits before the point: value = 0.d1d2... x 10^decimalPoint
  bool negative;
  bool zero;
};

void FloatToDigits(double value, FloatDigits* out);

// Keeps the first keep digits, rounding half up on the digit characters;
// keep <= 0 rounds to the first digit position or to nothing. A carry out of
// the first digit gives "1" and moves the point one place right.
void FloatRoundDigits(FloatDigits* digits, int keep);
