#pragma once
// The C string steps the sleep-quality answers have always been read with.
#include <cstddef>
#include <cstring>

namespace SleepQualityScale {

inline bool isSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Strips ASCII white space at both ends in place; returns the first kept byte.
inline char* trim(char* text) {
  std::size_t length = std::strlen(text);
  if (length == 0) return text;
  char* start = text;
  char* end = text + length - 1;
  while (start <= end && isSpace(static_cast<unsigned char>(*start))) ++start;
  while (end >= start && isSpace(static_cast<unsigned char>(*end))) --end;
  end[1] = '\0';
  return start;
}

// Copies at most n bytes of source and terminates; destination holds n + 1.
inline char* copyN(char* destination, const char* source, std::size_t n) {
  std::size_t length = strnlen(source, n);
  std::memcpy(destination, source, length);
  destination[length] = '\0';
  return destination;
}

}  // namespace SleepQualityScale
