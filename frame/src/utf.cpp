/*
 * Converts UTF-16 to UTF-8, and UTF-8 to the modified form JNI uses, where NUL takes two bytes and
 * a character above U+FFFF becomes two three-byte surrogates. Malformed input turns into U+FFFD
 * instead of failing the call. Both directions encode through put; decode validates the UTF-8
 * input.
 */
#include "frame/utf.h"

namespace frame {
namespace {

// Returns the new end; the caller provides room for up to four bytes. Surrogates are encoded too,
// as toModifiedUtf8 needs: 0xD83D becomes ED A0 BD.
char* put(char* out, std::uint32_t c) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

void encode(std::string& out, std::uint32_t c) {
  char bytes[4];
  out.append(bytes, put(bytes, c));
}

constexpr std::uint32_t kReplacement = 0xFFFD;

bool isHigh(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Decodes one well-formed UTF-8 sequence at p, or returns 0 bytes consumed.
std::size_t decode(const unsigned char* p, std::size_t left, std::uint32_t& c) {
  // Bytes 80 to BF only continue a sequence, C0 and C1 could only start overlong forms, and F5
  // upwards would pass U+10FFFF.
  std::size_t length = p[0] < 0x80 ? 1 : p[0] < 0xC2 ? 0 : p[0] < 0xE0 ? 2 : p[0] < 0xF0 ? 3
                     : p[0] < 0xF5 ? 4 : 0;
  if (length == 0 || length > left) return 0;
  if (length == 1) {
    c = p[0];
    return 1;
  }
  // Strips the length marker from the lead byte: for three bytes the mask is 0x0F.
  c = p[0] & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (p[i] & 0x3F);
  }
  static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms, such as E0 80 80 for zero, and encoded surrogates.
  if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string utf16ToUtf8(const char16_t* units, std::size_t count) {
  std::string out(count * 3, '\0');  // three bytes a unit at most; a pair takes four
  char* end = out.data();
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t u = units[i];
    if (u < 0x80) {
      *end++ = static_cast<char>(u);
    } else if (isHigh(u) && i + 1 < count && isLow(units[i + 1])) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; ++i also consumes the low unit.
      end = put(end, 0x10000 + ((u - 0xD800) << 10) + (units[++i] - 0xDC00));
    } else {
      end = put(end, isHigh(u) || isLow(u) ? kReplacement : u);
    }
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

std::string toModifiedUtf8(std::string_view utf8) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  std::size_t size = utf8.size();
  std::size_t i = 0;
  // Most documents need no change: copy them whole.
  while (i < size) {
    if (p[i] != 0 && p[i] < 0x80) {  // ASCII stays as it is
      ++i;
      continue;
    }
    std::uint32_t c;
    std::size_t length = decode(p + i, size - i, c);
    // The length test comes first because a failed decode may leave c unset.
    if (length == 0 || length == 4 || c == 0) break;
    i += length;
  }
  if (i == size) return std::string(utf8);
  std::string out(utf8.substr(0, i));
  out.reserve(size + size / 2);
  while (i < size) {
    std::uint32_t c;
    std::size_t length = decode(p + i, size - i, c);
    if (length == 0) {
      encode(out, kReplacement);
      // Skipping a single byte lets a valid sequence that starts right after the bad one still be
      // decoded.
      ++i;
      continue;
    }
    i += length;
    if (c == 0) {
      out += "\xC0\x80";
    } else if (c >= 0x10000) {
      encode(out, 0xD800 + ((c - 0x10000) >> 10));
      encode(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      encode(out, c);
    }
  }
  return out;
}

}  // namespace frame
