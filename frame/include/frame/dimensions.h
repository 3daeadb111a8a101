#pragma once
// Items added up into the dimensions of a scale.
#include <array>
#include <cstddef>

#include "frame/json.h"

namespace frame {

// The dimension of each item: items 1 to Items as the lists give them, every
// later item in one dimension of its own choosing.
template <std::size_t Items, std::size_t D>
class ItemDimensions {
 public:
  // lists[d]: the items of dimension d, padded with zeros.
  template <std::size_t W>
  constexpr ItemDimensions(const int (&lists)[D][W], std::size_t later) : later_(later) {
    for (std::size_t d = 0; d < D; ++d)
      for (int item : lists[d])
        if (item >= 1 && static_cast<std::size_t>(item) <= Items) {
          ++listed_[item];
          of_[item] = d;
          ++count_[d];
        }
  }

  constexpr std::size_t operator()(std::size_t item) const { return item >= 1 && item <= Items ? of_[item] : later_; }

  // Number of items of d among items 1 to Items.
  constexpr std::size_t count(std::size_t d) const { return count_[d]; }

  // Every item from 1 to Items in exactly one list.
  constexpr bool partition() const {
    for (std::size_t item = 1; item <= Items; ++item)
      if (listed_[item] != 1) return false;
    return later_ < D;
  }

 private:
  std::array<std::size_t, Items + 1> of_{};
  std::array<std::size_t, Items + 1> listed_{};
  std::array<std::size_t, D> count_{};
  std::size_t later_;
};

template <std::size_t Items, std::size_t D, std::size_t W>
constexpr ItemDimensions<Items, D> itemDimensions(const int (&lists)[D][W], std::size_t later) {
  return ItemDimensions<Items, D>(lists, later);
}

// The points of every answer (pointsOf(answer)) added, in double precision,
// into the dimension of its item (dimensionOf(item), items from 1).
template <std::size_t D, typename DimensionOf, typename PointsOf>
std::array<double, D> dimensionSums(const Answers& answers, const DimensionOf& dimensionOf, const PointsOf& pointsOf) {
  std::array<double, D> sums{};
  std::size_t item = 0;
  for (const Answer& answer : answers) sums[dimensionOf(++item)] += pointsOf(answer);
  return sums;
}

}  // namespace frame
