#include "runtime/format.h"

#include <cstdint>
#include <cstring>

namespace {

// Output that counts every byte but stores only what fits.
struct FormatSink {
  char* buffer;
  size_t size;
  size_t length;

  void Put(char c) {
    if (length + 1 < size) buffer[length] = c;
    ++length;
  }
  void Repeat(char c, int count) {
    for (int i = 0; i < count; ++i) Put(c);
  }
  void Write(const char* text, size_t count) {
    for (size_t i = 0; i < count; ++i) Put(text[i]);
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

void EmitInteger(FormatSink& sink, const Spec& spec, uint64_t magnitude, bool negative, unsigned base,
                 bool upper, const char* prefix) {
  char digits[24];
  int count = Digits(magnitude, base, upper, digits);
  if (spec.precision == 0 && magnitude == 0) count = 0;
  int zeros = spec.precision > count ? spec.precision - count : 0;
  if (base == 8 && spec.alternate && zeros == 0 && (count == 0 || digits[0] != '0')) zeros = 1;
  char sign = negative ? '-' : spec.plus ? '+' : spec.space ? ' ' : 0;
  int prefixLength = static_cast<int>(strlen(prefix));
  int body = (sign ? 1 : 0) + prefixLength + zeros + count;
  int pad = spec.width > body ? spec.width - body : 0;
  bool zeroPad = spec.zero && !spec.left && spec.precision < 0;
  if (!spec.left && !zeroPad) sink.Repeat(' ', pad);
  if (sign) sink.Put(sign);
  sink.Write(prefix, static_cast<size_t>(prefixLength));
  if (zeroPad) sink.Repeat('0', pad);
  sink.Repeat('0', zeros);
  sink.Write(digits, static_cast<size_t>(count));
  if (spec.left) sink.Repeat(' ', pad);
}

void EmitText(FormatSink& sink, const Spec& spec, const char* text, size_t length) {
  if (spec.precision >= 0 && static_cast<size_t>(spec.precision) < length) length = static_cast<size_t>(spec.precision);
  int pad = spec.width > static_cast<int>(length) ? spec.width - static_cast<int>(length) : 0;
  if (!spec.left) sink.Repeat(spec.zero ? '0' : ' ', pad);
  sink.Write(text, length);
  if (spec.left) sink.Repeat(' ', pad);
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
    spec.width = va_arg(arguments, int);
    if (spec.width < 0) {
      spec.left = true;
      spec.width = -spec.width;
    }
    ++p;
  } else {
    while (*p >= '0' && *p <= '9') spec.width = spec.width * 10 + (*p++ - '0');
  }
  if (*p == '.') {
    ++p;
    spec.precision = 0;
    if (*p == '*') {
      spec.precision = va_arg(arguments, int);
      if (spec.precision < 0) spec.precision = -1;
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') spec.precision = spec.precision * 10 + (*p++ - '0');
    }
  }
  if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
    spec.bits = 64;
    p += 3;
  } else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') {
    spec.bits = 32;
    p += 3;
  } else if (p[0] == 'I') {
    spec.bits = 64;  // pointer-sized
    ++p;
  } else if (p[0] == 'l' && p[1] == 'l') {
    spec.bits = 64;
    p += 2;
  } else if (p[0] == 'h') {
    spec.bits = 16;
    ++p;
  } else if (p[0] == 'l' || p[0] == 'L' || p[0] == 'w') {
    ++p;  // long is 32 bits in this dialect
  }
  return p;
}

}  // namespace

int OriginalVsnprintf(char* buffer, size_t size, const char* format, va_list arguments) {
  FormatSink sink{buffer, size, 0};
  va_list args;
  va_copy(args, arguments);
  for (const char* p = format; *p != 0; ++p) {
    if (*p != '%') {
      sink.Put(*p);
      continue;
    }
    Spec spec;
    p = ParseSpec(p + 1, spec, args);
    char conversion = *p;
    if (conversion == 0) break;
    switch (conversion) {
      case 'd':
      case 'i': {
        int64_t value = TakeSigned(spec, args);
        uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        EmitInteger(sink, spec, magnitude, value < 0, 10, false, "");
        break;
      }
      case 'u':
        EmitInteger(sink, spec, TakeUnsigned(spec, args), false, 10, false, "");
        break;
      case 'o':
        EmitInteger(sink, spec, TakeUnsigned(spec, args), false, 8, false, "");
        break;
      case 'x':
      case 'X': {
        uint64_t value = TakeUnsigned(spec, args);
        const char* prefix = spec.alternate && value != 0 ? (conversion == 'x' ? "0x" : "0X") : "";
        EmitInteger(sink, spec, value, false, 16, conversion == 'X', prefix);
        break;
      }
      case 'p': {
        Spec pointer;
        pointer.precision = 16;
        pointer.width = spec.width;
        pointer.left = spec.left;
        EmitInteger(sink, pointer, reinterpret_cast<uintptr_t>(va_arg(args, void*)), false, 16, true, "");
        break;
      }
      case 'c': {
        char c = static_cast<char>(va_arg(args, int));
        EmitText(sink, spec, &c, 1);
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
      default:
        // An unknown conversion is written as it stands and takes no argument.
        sink.Put(conversion);
        break;
    }
  }
  va_end(args);
  if (size > 0) buffer[sink.length < size ? sink.length : size - 1] = 0;
  return static_cast<int>(sink.length);
}

int OriginalSnprintf(char* buffer, size_t size, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  int length = OriginalVsnprintf(buffer, size, format, arguments);
  va_end(arguments);
  return length;
}
