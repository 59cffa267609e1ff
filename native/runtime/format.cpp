#include "runtime/format.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include "runtime/float_digits.h"

namespace {

// A width or precision beyond this is read as this: bounds the arithmetic.
constexpr int kFieldLimit = 1000000;

// Output that counts every byte but stores only what fits.
struct FormatSink {
  char* buffer;
  size_t size;
  size_t length;

  size_t Room() const { return length + 1 < size ? size - 1 - length : 0; }
  void Put(char c) {
    if (length + 1 < size) buffer[length] = c;
    ++length;
  }
  void Repeat(char c, int count) {
    if (count <= 0) return;
    size_t n = static_cast<size_t>(count);
    size_t stored = n < Room() ? n : Room();
    if (stored > 0) memset(buffer + length, c, stored);
    length += n;
  }
  void Write(const char* text, size_t count) {
    size_t stored = count < Room() ? count : Room();
    if (stored > 0) memcpy(buffer + length, text, stored);
    length += count;
  }
};

struct Spec {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alternate = false;
  bool zero = false;
  int width = 0;
  int precision = -1;
  int bits = 32;  // integer argument width
};

// Digits of value in the given base, most significant first, into out;
// returns the count.
int Digits(uint64_t value, unsigned base, bool upper, char* out) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  char reversed[24];
  int n = 0;
  do {
    reversed[n++] = digits[value % base];
    value /= base;
  } while (value != 0);
  for (int i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
  return n;
}

// The sign or blank in front of a signed conversion; unsigned ones take none.
char SignOf(const Spec& spec, bool isSigned, bool negative) {
  if (!isSigned) return 0;
  return negative ? '-' : spec.plus ? '+' : spec.space ? ' ' : 0;
}

// Pads the body of body characters out to the width; call Finish afterwards.
void Begin(FormatSink& sink, const Spec& spec, char sign, const char* prefix, int body, bool zeroPad, int& pad) {
  int prefixLength = static_cast<int>(strlen(prefix));
  body += (sign ? 1 : 0) + prefixLength;
  pad = spec.width > body ? spec.width - body : 0;
  if (!spec.left && !zeroPad) sink.Repeat(' ', pad);
  if (sign) sink.Put(sign);
  sink.Write(prefix, static_cast<size_t>(prefixLength));
  if (zeroPad && !spec.left) sink.Repeat('0', pad);
}

void Finish(FormatSink& sink, const Spec& spec, int pad) {
  if (spec.left) sink.Repeat(' ', pad);
}

void EmitInteger(FormatSink& sink, const Spec& spec, uint64_t magnitude, char sign, unsigned base, bool upper,
                 const char* prefix) {
  char digits[24];
  int count = Digits(magnitude, base, upper, digits);
  if (spec.precision == 0 && magnitude == 0) count = 0;
  int zeros = spec.precision > count ? spec.precision - count : 0;
  if (base == 8 && spec.alternate && zeros == 0 && (count == 0 || digits[0] != '0')) zeros = 1;
  int pad;
  // A precision turns the 0 flag off for integers.
  Begin(sink, spec, sign, prefix, zeros + count, spec.zero && spec.precision < 0, pad);
  sink.Repeat('0', zeros);
  sink.Write(digits, static_cast<size_t>(count));
  Finish(sink, spec, pad);
}

void EmitText(FormatSink& sink, const Spec& spec, const char* text, size_t length) {
  int pad = spec.width > static_cast<int>(length) ? spec.width - static_cast<int>(length) : 0;
  if (!spec.left) sink.Repeat(spec.zero ? '0' : ' ', pad);
  sink.Write(text, length);
  if (spec.left) sink.Repeat(' ', pad);
}

// One float conversion laid out over the rounded digits: positions before the
// digits and after them read as 0.
struct FloatLayout {
  int integerFrom, integerTo;
  bool point;
  int fractionFrom, fractionTo;
  bool exponent;
  int exponentValue;
};

void PutDigits(FormatSink& sink, const FloatDigits& f, int from, int to) {
  int i = from;
  if (i < 0) {
    int zeros = (to < 0 ? to : 0) - i;
    sink.Repeat('0', zeros);
    i += zeros;
  }
  if (i < f.count && i < to) {
    int end = to < f.count ? to : f.count;
    sink.Write(f.digits + i, static_cast<size_t>(end - i));
    i = end;
  }
  sink.Repeat('0', to - i);
}

// %f: the integer digits (or one 0), then precision digits after the point.
FloatLayout FixedLayout(FloatDigits& f, int precision, bool alternate) {
  FloatRoundDigits(&f, f.decimalPoint + precision);
  FloatLayout l{};
  l.integerFrom = f.decimalPoint > 0 ? 0 : -1;
  l.integerTo = f.decimalPoint > 0 ? f.decimalPoint : 0;
  l.point = precision > 0 || alternate;
  l.fractionFrom = f.decimalPoint;
  l.fractionTo = f.decimalPoint + precision;
  return l;
}

// %e: one digit, precision digits after the point, e+ddd; zero has e+000.
FloatLayout ExponentLayout(FloatDigits& f, int precision, bool alternate) {
  FloatRoundDigits(&f, precision + 1);
  FloatLayout l{};
  l.integerFrom = 0;
  l.integerTo = 1;
  l.point = precision > 0 || alternate;
  l.fractionFrom = 1;
  l.fractionTo = 1 + precision;
  l.exponent = true;
  l.exponentValue = f.zero ? 0 : f.decimalPoint - 1;
  return l;
}

// %g: precision significant digits; %e style when the exponent is below -4 or
// not below the precision; trailing zeros and a bare point go unless #.
FloatLayout GeneralLayout(FloatDigits& f, int precision, bool alternate) {
  if (precision == 0) precision = 1;
  FloatRoundDigits(&f, precision);
  int magnitude = f.decimalPoint - 1;
  bool exponent = magnitude < -4 || magnitude >= precision;
  FloatLayout l = exponent ? ExponentLayout(f, precision - 1, alternate)
                           : FixedLayout(f, precision - 1 - magnitude, alternate);
  if (!alternate) {
    int last = f.count > l.fractionFrom ? f.count : l.fractionFrom;
    if (l.fractionTo > last) l.fractionTo = last;
    l.point = l.fractionTo > l.fractionFrom;
  }
  return l;
}

void EmitFloat(FormatSink& sink, const Spec& spec, char conversion, double value) {
  FloatDigits f;
  FloatToDigits(value, &f);
  int precision = spec.precision < 0 ? 6 : spec.precision;
  bool upper = conversion == 'E' || conversion == 'G';
  FloatLayout l;
  if (conversion == 'f') l = FixedLayout(f, precision, spec.alternate);
  else if (conversion == 'e' || conversion == 'E') l = ExponentLayout(f, precision, spec.alternate);
  else l = GeneralLayout(f, precision, spec.alternate);
  int body = (l.integerTo - l.integerFrom) + (l.point ? 1 : 0) + (l.fractionTo - l.fractionFrom) + (l.exponent ? 5 : 0);
  int pad;
  // The 0 flag pads floats whatever the precision.
  Begin(sink, spec, SignOf(spec, true, f.negative), "", body, spec.zero, pad);
  PutDigits(sink, f, l.integerFrom, l.integerTo);
  if (l.point) sink.Put('.');
  PutDigits(sink, f, l.fractionFrom, l.fractionTo);
  if (l.exponent) {
    int e = l.exponentValue < 0 ? -l.exponentValue : l.exponentValue;
    char text[5] = {upper ? 'E' : 'e', l.exponentValue < 0 ? '-' : '+', static_cast<char>('0' + e / 100 % 10),
                    static_cast<char>('0' + e / 10 % 10), static_cast<char>('0' + e % 10)};
    sink.Write(text, sizeof text);
  }
  Finish(sink, spec, pad);
}

uint64_t TakeUnsigned(const Spec& spec, va_list& arguments) {
  if (spec.bits == 64) return va_arg(arguments, unsigned long long);
  if (spec.bits == 16) return static_cast<uint16_t>(va_arg(arguments, unsigned int));
  return va_arg(arguments, unsigned int);
}

int64_t TakeSigned(const Spec& spec, va_list& arguments) {
  if (spec.bits == 64) return va_arg(arguments, long long);
  if (spec.bits == 16) return static_cast<int16_t>(va_arg(arguments, int));
  return va_arg(arguments, int);
}

const char* ReadNumber(const char* p, int& value) {
  value = 0;
  while (*p >= '0' && *p <= '9') {
    value = value * 10 + (*p++ - '0');
    if (value > kFieldLimit) value = kFieldLimit;
  }
  return p;
}

int Limit(int value) { return value > kFieldLimit ? kFieldLimit : value; }

const char* ParseSize(const char* p, Spec& spec) {
  if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
    spec.bits = 64;
    return p + 3;
  }
  if (p[0] == 'I' && p[1] == '3' && p[2] == '2') return p + 3;
  if (p[0] == 'I') {
    spec.bits = 64;  // pointer-sized
    return p + 1;
  }
  if (p[0] == 'l' && p[1] == 'l') {
    spec.bits = 64;
    return p + 2;
  }
  if (p[0] == 'h') {
    spec.bits = 16;
    return p + 1;
  }
  if (p[0] == 'l' || p[0] == 'L' || p[0] == 'w') return p + 1;  // long is 32 bits; long double is double
  return p;
}

// Reads flags, width, precision and size of one conversion; returns the
// position of the conversion character.
const char* ParseSpec(const char* p, Spec& spec, va_list& arguments) {
  for (;; ++p) {
    if (*p == '-') spec.left = true;
    else if (*p == '+') spec.plus = true;
    else if (*p == ' ') spec.space = true;
    else if (*p == '#') spec.alternate = true;
    else if (*p == '0') spec.zero = true;
    else break;
  }
  if (*p == '*') {
    int width = va_arg(arguments, int);
    if (width < 0) {
      spec.left = true;
      width = width == INT_MIN ? INT_MAX : -width;
    }
    spec.width = Limit(width);
    ++p;
  } else {
    p = ReadNumber(p, spec.width);
  }
  if (*p == '.') {
    ++p;
    if (*p == '*') {
      int precision = va_arg(arguments, int);
      spec.precision = precision < 0 ? -1 : Limit(precision);
      ++p;
    } else {
      p = ReadNumber(p, spec.precision);
    }
  }
  return ParseSize(p, spec);
}

void EmitConversion(FormatSink& sink, Spec& spec, char conversion, va_list& args) {
  switch (conversion) {
    case 'd':
    case 'i': {
      int64_t value = TakeSigned(spec, args);
      uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
      EmitInteger(sink, spec, magnitude, SignOf(spec, true, value < 0), 10, false, "");
      break;
    }
    case 'u':
      EmitInteger(sink, spec, TakeUnsigned(spec, args), 0, 10, false, "");
      break;
    case 'o':
      EmitInteger(sink, spec, TakeUnsigned(spec, args), 0, 8, false, "");
      break;
    case 'x':
    case 'X': {
      uint64_t value = TakeUnsigned(spec, args);
      const char* prefix = spec.alternate && value != 0 ? (conversion == 'x' ? "0x" : "0X") : "";
      EmitInteger(sink, spec, value, 0, 16, conversion == 'X', prefix);
      break;
    }
    case 'p': {
      Spec pointer;
      pointer.precision = 16;
      pointer.width = spec.width;
      pointer.left = spec.left;
      EmitInteger(sink, pointer, reinterpret_cast<uintptr_t>(va_arg(args, void*)), 0, 16, true, "");
      break;
    }
    case 'e':
    case 'E':
    case 'f':
    case 'g':
    case 'G':
      EmitFloat(sink, spec, conversion, va_arg(args, double));
      break;
    case 'c': {
      char c = static_cast<char>(va_arg(args, int));
      EmitText(sink, spec, &c, 1);  // the precision does not apply to a character
      break;
    }
    case 's': {
      const char* text = va_arg(args, const char*);
      if (text == nullptr) text = "(null)";
      size_t length = spec.precision >= 0 ? strnlen(text, static_cast<size_t>(spec.precision)) : strlen(text);
      EmitText(sink, spec, text, length);
      break;
    }
    case '%':
      sink.Put('%');
      break;
    case 'n':
      // Kept: nothing is ever written through an argument, so a format from
      // a data file cannot write memory. Mended: the pointer is still taken,
      // so the conversions after it read their own arguments.
      (void)va_arg(args, void*);
      break;
    default:
      // An unknown conversion is written as it stands and takes no argument.
      sink.Put(conversion);
      break;
  }
}

}  // namespace

int OriginalVsnprintf(char* buffer, size_t size, const char* format, va_list arguments) {
  FormatSink sink{buffer, size, 0};
  va_list args;
  va_copy(args, arguments);
  for (const char* p = format; *p != 0; ++p) {
    if (*p != '%') {
      const char* run = p;
      while (p[1] != 0 && p[1] != '%') ++p;
      sink.Write(run, static_cast<size_t>(p - run + 1));
      continue;
    }
    Spec spec;
    p = ParseSpec(p + 1, spec, args);
    if (*p == 0) break;
    EmitConversion(sink, spec, *p, args);
  }
  va_end(args);
  if (size > 0) buffer[sink.length < size ? sink.length : size - 1] = 0;
  return sink.length > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(sink.length);
}

int OriginalSnprintf(char* buffer, size_t size, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  int length = OriginalVsnprintf(buffer, size, format, arguments);
  va_end(arguments);
  return length;
}
