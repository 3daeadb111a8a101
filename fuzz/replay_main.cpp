// Replays fuzz inputs without libFuzzer: replay DELIVERABLE FILE...
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "cores.h"
#include "harness.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DELIVERABLE FILE...\n", argv[0]);
    return 2;
  }
  for (const cores::Core& core : cores::all()) {
    if (core.name != argv[1]) continue;
    for (int i = 2; i < argc; ++i) {
      std::ifstream in(argv[i], std::ios::binary);
      std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      fuzzOne(core.score, reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    return 0;
  }
  std::fprintf(stderr, "no core named %s\n", argv[1]);
  return 2;
}
