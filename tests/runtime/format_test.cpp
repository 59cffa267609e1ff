#include "runtime/format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

std::string F(const char* format, ...) {
  char buffer[512];
  va_list arguments;
  va_start(arguments, format);
  int length = OriginalVsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  std::string text = buffer;
  if (length != static_cast<int>(text.size())) text += " <length " + std::to_string(length) + ">";
  return text;
}

double FromBits(uint64_t bits) {
  double value;
  memcpy(&value, &bits, sizeof value);
  return value;
}

int g_untouchedCount = -1;  // the target of the %n rows

struct Case {
  const char* expected;
  const char* format;
  std::string actual;
};

#define ROW(expected, format, ...) Case{expected, format, F(format, __VA_ARGS__)}

}  // namespace

TEST(OriginalFormat, CasesOfTheDialect) {
  const double inf = HUGE_VAL;
  const Case cases[] = {
      // widths, precision, flags
      ROW("42", "%d", 42),
      ROW("  -42", "%5d", -42),
      ROW("-42  |", "%-5d|", -42),
      ROW("-0042", "%05d", -42),
      ROW("+5 /  5", "%+d / % d", 5, 5),
      ROW("007", "%.3d", 7),
      ROW("     007", "%08.3d", 7),
      ROW("[]", "[%.0d]", 0),
      ROW("5 5 ff", "%+u % u %+x", 5u, 5u, 255u),
      ROW("0xff 0XFF 0", "%#x %#X %#x", 255u, 255u, 0u),
      ROW("010 0x0001", "%#o %#06x", 8u, 1u),
      ROW("1   |001", "%*d|%.*d", -4, 1, 3, 1),
      ROW("100%", "%d%%", 100),
      // l is 32 bits; I64 and ll are 64
      ROW("-1 4294967295 ffffffff", "%ld %lu %lx", int32_t{-1}, uint32_t{0xffffffff}, uint32_t{0xffffffff}),
      ROW("-1099511627776 18446744073709551615", "%I64d %I64u", int64_t{-1} << 40, UINT64_MAX),
      ROW("123456789abcdef0 7", "%llx %I32d", 0x123456789abcdef0ull, 7),
      ROW("-1 65535", "%hd %hu", 65535, 65535),
      // characters and texts
      ROW("A|  B|C  |", "%c|%3c|%-3c|", 'A', 'B', 'C'),
      ROW("abc|ab|abc  |  abc|00abc", "%s|%.2s|%-5s|%5s|%05s", "abc", "abc", "abc", "abc", "abc"),
      ROW("(null)", "%s", static_cast<const char*>(nullptr)),
      // fixed
      ROW("1.500000", "%f", 1.5),
      ROW("0.13 1 3 0", "%.2f %.0f %.0f %.0f", 0.125, 0.5, 2.5, 0.49),
      ROW("0.1 -0.0 -0.000000", "%.1f %.1f %f", 0.05, -0.01, -0.0),
      ROW("0.10000000000000001000", "%.20f", 0.1),
      ROW("1000000000000000000000000000000.000000", "%f", 1e30),
      ROW("0.012", "%.3f", 0.0115),  // 17 digits first: 0.011500000000000000
      ROW("     3.142|3.1       |-000003.14", "%10.3f|%-10.1f|%010.2f", 3.14159, 3.14159, -3.14159),
      ROW("+2.0  2.0 2.", "%+.1f % .1f %#.0f", 2.0, 2.0, 2.0),
      ROW("999.99 1000.0", "%.2f %.1f", 999.994, 999.96),
      // exponent style: three exponent digits
      ROW("1.000000e+000", "%e", 1.0),
      ROW("1.234568E+004 1.23e-004", "%E %.2e", 12345.678, 0.000123),
      ROW("0.000000e+000 1e+001 3.e+000", "%e %.0e %#.0e", 0.0, 9.5, 3.0),
      ROW("1.000000e-310 1.797693e+308", "%e %e", 1e-310, DBL_MAX),
      ROW("4.940656e-324", "%e", FromBits(1)),
      // general style
      ROW("100000 1e+006 0.0001 1e-005", "%g %g %g %g", 100000.0, 1e6, 0.0001, 0.00001),
      ROW("1.5 0 1.50000 3.14", "%g %g %#g %.3g", 1.5, 0.0, 1.5, 3.14159),
      ROW("1E-010 1.23457e+008 0.5", "%G %g %.0g", 1e-10, 123456789.0, 0.5),
      ROW("100000 1e+006", "%g %g", 99999.96, 999999.5),
      ROW("2.5e-005   1.5", "%Lg %5.2g", 0.000025, 1.5),
      // special values as the game's runtime spelled them
      ROW("1.#INF00 -1.#INF00 1.#J 1.$ 1", "%f %f %.2f %.1f %.0f", inf, -inf, inf, inf, inf),
      ROW("1.#INF00e+000 1.#INF   1.#INF00", "%e %g %10f", inf, inf, inf),
      ROW("1.#QNAN0 -1.#IND00 1.#SNAN0", "%f %f %f", FromBits(0x7ff8000000000000ull),
          FromBits(0xfff8000000000000ull), FromBits(0x7ff0000000000001ull)),
      // bad input: nothing is read for what takes no argument
      ROW("y|5", "%y|%d", 5),
      ROW("y|z|6", "%5y|%-#z|%d", 6),
      ROW("abc5", "ab%nc%d", &g_untouchedCount, 5),
      ROW("ab-3|7", "ab%hn%d|%lln%d", &g_untouchedCount, -3, &g_untouchedCount, 7),
      ROW("abc", "abc%", 0),
      ROW("abc", "abc%-08.3l", 0),
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << "format \"" << c.format << "\"";
  EXPECT_EQ(g_untouchedCount, -1);  // %n writes nothing
}

namespace {

// The exact value from the C library, rounded half up to 17 digits:
// "d.dddddddddddddddde+x" with the exponent as a number.
std::string SeventeenDigits(double value) {
  static char exact[1100];
  snprintf(exact, sizeof exact, "%.800e", value);
  std::string digits;
  const char* p = exact;
  bool negative = *p == '-';
  if (negative) ++p;
  for (; *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  int exponent = atoi(p + 1);
  bool up = digits[17] >= '5';
  digits.resize(17);
  for (int i = 16; up && i >= 0; --i) {
    up = digits[i] == '9';
    digits[i] = up ? '0' : static_cast<char>(digits[i] + 1);
  }
  if (up) {
    digits.insert(digits.begin(), '1');
    digits.resize(17);
    ++exponent;
  }
  std::string text = negative ? "-" : "";
  text.append(digits, 0, 1).append(".").append(digits, 1).append("e").append(std::to_string(exponent));
  return text;
}

std::string WithNumericExponent(const char* text) {
  const char* e = strchr(text, 'e');
  if (e == nullptr) return text;
  return std::string(text, static_cast<size_t>(e - text)) + "e" + std::to_string(atoi(e + 1));
}

}  // namespace

// Every digit the runtime keeps is the exact value rounded to 17 significant
// digits; exponents have three digits.
TEST(OriginalFormat, SeventeenDigitsOfTheExactValue) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    double value = FromBits(random());
    if (i % 2 == 1) value = std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 24));
    if (!std::isfinite(value) || value == 0) continue;
    char ours[64];
    OriginalSnprintf(ours, sizeof ours, "%.16e", value);
    ASSERT_EQ(WithNumericExponent(ours), SeventeenDigits(value)) << ours;
    ASSERT_EQ(strlen(strchr(ours, 'e')), 5u) << ours;
  }
  for (int i = 0; i < 20000; ++i) {
    double value = std::ldexp(static_cast<double>(random() >> 11), -40) - 4e6;  // -4e6 .. 4e6, ragged
    char ours[64];
    char theirs[64];
    OriginalSnprintf(ours, sizeof ours, "%.3f", value);
    snprintf(theirs, sizeof theirs, "%.3f", value);
    ASSERT_STREQ(ours, theirs) << value;
  }
}

TEST(OriginalFormat, BoundedNeverWritesPastItsSize) {
  // Every format takes the same arguments: a text, an int, a double, a 64-bit value.
  const char* formats[] = {"%s and %d %.0f%I64u", "%20s|%d|%f|%I64u", "%-20s|%-8d|%e|%I64x", "%.2s%020d%.10f%#I64x"};
  for (const char* format : formats) {
    char full[128];
    int expected = OriginalSnprintf(full, sizeof full, format, "text", 1234567, 3.5, 9ull);
    for (size_t size = 0; size <= 24; ++size) {
      char buffer[40];
      memset(buffer, '#', sizeof buffer);
      int length = OriginalSnprintf(buffer, size, format, "text", 1234567, 3.5, 9ull);
      EXPECT_EQ(length, expected) << format;
      for (size_t i = size; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#') << format << " size " << size;
      if (size == 0) continue;
      size_t stored = static_cast<size_t>(expected) < size ? static_cast<size_t>(expected) : size - 1;
      EXPECT_EQ(buffer[stored], 0) << format << " size " << size;
      EXPECT_EQ(std::string(buffer, stored), std::string(full, stored));
    }
  }
  EXPECT_EQ(OriginalSnprintf(nullptr, 0, "%d", 12345), 5);
}

TEST(OriginalFormat, HugeWidthsAreBoundedAndExtremeStarsAreSafe) {
  char buffer[8];
  memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(OriginalSnprintf(buffer, 4, "%*d", INT_MIN, 1), 1000000);
  EXPECT_STREQ(buffer, "1  ");
  EXPECT_EQ(buffer[4], '#');
  EXPECT_EQ(OriginalSnprintf(buffer, 4, "%.99999999999f", 1.0), 1000002);
  EXPECT_STREQ(buffer, "1.0");
}
