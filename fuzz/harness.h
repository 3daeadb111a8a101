#pragma once
// One fuzz input: the answer list, a NUL byte, the result template.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "frame/core.h"

inline int fuzzOne(frame::Scorer scorer, const std::uint8_t* data, std::size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  const void* nul = std::memchr(bytes, '\0', size);
  std::size_t split = nul ? static_cast<const char*>(nul) - bytes : size;
  std::string answers(bytes, split);
  std::string tmpl = split < size ? std::string(bytes + split + 1, size - split - 1) : std::string();
  std::string reply = frame::score(scorer, answers.c_str(), tmpl.c_str());
  if (reply.empty()) __builtin_trap();  // every call must answer with a text
  return 0;
}
