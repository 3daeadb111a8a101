#pragma once
// Scales rated by rank: option k of the first N is worth k + 1 forward and
// N - k reversed.
#include <array>
#include <cstddef>

#include "frame/json.h"
#include "frame/scoring.h"

namespace frame {

template <std::size_t N>
struct Ranks {
  static constexpr std::array<int, N> forward = [] {
    std::array<int, N> points{};
    for (std::size_t k = 0; k < N; ++k) points[k] = static_cast<int>(k + 1);
    return points;
  }();
  static constexpr std::array<int, N> reverse = [] {
    std::array<int, N> points{};
    for (std::size_t k = 0; k < N; ++k) points[k] = static_cast<int>(N - k);
    return points;
  }();
};

// Every answer by rank under its direction: "1" forward, "0" reversed, any
// other direction nothing.
template <std::size_t N>
int directedRankTotal(const Answers& answers, const std::array<const char*, N>& options) {
  int total = 0;
  for (const Answer& answer : answers) total += directedPoints(answer, options, Ranks<N>::forward, Ranks<N>::reverse);
  return total;
}

}  // namespace frame
