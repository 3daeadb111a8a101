#pragma once
// Points of a matched option, and bands of a score.
#include <array>
#include <cstddef>
#include <limits>

#include "frame/json.h"

namespace frame {

// Points of the first option equal to the answer's text, whatever its
// direction; 0 when no option matches.
template <std::size_t N>
int optionPoints(const Answer& answer, const std::array<const char*, N>& options,
                 const std::array<int, N>& values) {
  int k = optionIndex(answer.checkItems, options);
  return k < 0 ? 0 : values[k];
}

// Points of an answer among N options: the forward row when its direction is
// "1", the reverse row for every other direction; 0 when no option matches.
template <std::size_t N>
int points(const Answer& answer, const std::array<const char*, N>& options,
           const std::array<int, N>& forward, const std::array<int, N>& reverse) {
  return optionPoints(answer, options, answer.forward() ? forward : reverse);
}

// Points of an answer whose direction must be "1" (forward row) or "0"
// (reverse row); any other direction scores 0 and its answer is not read.
template <std::size_t N>
int directedPoints(const Answer& answer, const std::array<const char*, N>& options,
                   const std::array<int, N>& forward, const std::array<int, N>& reverse) {
  if (!answer.forward() && !answer.reverse()) return 0;
  return points(answer, options, forward, reverse);
}

// A band: the first row whose lower bound the score reaches. A table ends in
// the row for every other score, bounded by kLowest.
template <typename Score>
struct Band {
  Score atLeast;
  const char* text;
};

template <typename Score>
inline constexpr Score kLowest = std::numeric_limits<Score>::lowest();

template <typename Score, std::size_t N>
const char* band(Score score, const std::array<Band<Score>, N>& rows) {
  for (const auto& row : rows)
    if (score >= row.atLeast) return row.text;
  return rows[N - 1].text;  // NaN
}

}  // namespace frame
