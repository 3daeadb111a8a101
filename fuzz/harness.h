#pragma once
// One fuzz input: the answer list, a NUL byte, the result template.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "frame/core.h"

inline int fuzzOne(frame::Scorer scorer, const std::uint8_t* data, std::size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  const void* nul = std::memchr(bytes, '\0', size);
  std::size_t split = nul ? static_cast<const char*>(nul) - bytes : size;
  std::string answers(bytes, split);
  std::string tmpl = split < size ? std::string(bytes + split + 1, size - split - 1) : std::string();
  // A scorer must not throw: the host would get the error reply for a sheet
  // that may be usable. Running out of memory is the one failure it is for.
  std::string reply;
  try {
    reply = frame::reply(scorer, answers.c_str(), tmpl.c_str());
  } catch (const std::bad_alloc&) {
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the scorer threw: %s\n", e.what());
    std::abort();
  } catch (...) {
    std::abort();
  }
  if (reply.empty()) __builtin_trap();  // every call must answer with a text
  return 0;
}
