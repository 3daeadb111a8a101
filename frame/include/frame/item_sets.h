#pragma once
// Scales whose every item adds to exactly one dimension: fixed item sets
// tested in order, and one last dimension for the items of no set.
#include <algorithm>
#include <array>
#include <cstddef>

#include "frame/json.h"

namespace frame {

// The item numbers of one set; unused slots stay 0, which no item matches.
template <std::size_t Width>
using ItemSet = std::array<std::size_t, Width>;

// One sum per set and a last one for every item in no set (items past the
// scale's length included); the first set that holds an item takes its points.
template <std::size_t Sets, std::size_t Width, typename Points>
std::array<int, Sets + 1> setSums(const Answers& answers, const std::array<ItemSet<Width>, Sets>& sets,
                                  Points pointsOf) {
  std::array<int, Sets + 1> sums{};
  std::size_t n = 0;
  for (const Answer& answer : answers) {
    ++n;
    std::size_t k = 0;
    while (k < Sets && std::find(sets[k].begin(), sets[k].end(), n) == sets[k].end()) ++k;
    sums[k] += pointsOf(answer);
  }
  return sums;
}

}  // namespace frame
