// Replays fuzz inputs without libFuzzer: replay DELIVERABLE FILE_OR_FOLDER...
// A folder stands for every file in it; a missing one holds nothing. Fails when
// no input at all was replayed, so that a lost corpus cannot pass unseen.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cores.h"
#include "harness.h"

namespace {

std::vector<std::filesystem::path> inputs(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) {
    if (std::filesystem::exists(path, error)) return {path};
    return {};
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(path))
    if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DELIVERABLE FILE_OR_FOLDER...\n", argv[0]);
    return 2;
  }
  for (const cores::Core& core : cores::all()) {
    if (core.name != argv[1]) continue;
    int replayed = 0;
    for (int i = 2; i < argc; ++i) {
      for (const auto& file : inputs(argv[i])) {
        std::ifstream in(file, std::ios::binary);
        std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::printf("%s\n", file.string().c_str());
        std::fflush(stdout);
        fuzzOne(core.score, reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        ++replayed;
      }
    }
    if (replayed == 0) {
      std::fprintf(stderr, "no input to replay for %s\n", argv[1]);
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "no core named %s\n", argv[1]);
  return 2;
}
