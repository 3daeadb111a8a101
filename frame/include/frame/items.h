#pragma once
// Scales whose items fall into groups by their number (dimensions, factors,
// rows of options), and whose options are worth their place in a row.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "frame/json.h"

namespace frame {

inline constexpr int kNoGroup = -1;

// The group (0 to Groups - 1) of every item: items 1 to Items as the lists
// say, every later item (and item 0) `later`. lists[g] holds the items of
// group g, 0 pads; `later` may be a group no list names.
template <std::size_t Items, std::size_t Groups>
class ItemGroups {
 public:
  template <std::size_t Lists, std::size_t Width>
  constexpr ItemGroups(const std::array<std::array<int, Width>, Lists>& lists, int later)
      : later_(later) {
    static_assert(Lists <= Groups);
    for (int& group : of_) group = kNoGroup;
    std::size_t listed = 0;
    for (std::size_t g = 0; g < Lists; ++g)
      for (int item : lists[g]) {
        if (item < 1 || item > static_cast<int>(Items)) continue;
        if (of_[item - 1] == kNoGroup) of_[item - 1] = static_cast<int>(g);
        ++listed;
      }
    bool covered = listed == Items && later >= kNoGroup && later < static_cast<int>(Groups);
    for (int group : of_) covered = covered && group != kNoGroup;
    partition_ = covered;
  }

  constexpr int of(std::size_t n) const { return n >= 1 && n <= Items ? of_[n - 1] : later_; }
  // Every item 1 to Items stands in exactly one list and `later` is a group
  // or none: catches a mistyped table.
  constexpr bool partition() const { return partition_; }

 private:
  std::array<int, Items> of_{};
  int later_;
  bool partition_ = false;
};

// The points of every item summed by its group; items of no group add
// nothing. points(answer, group) scores one item.
template <std::size_t Items, std::size_t Groups, typename Points>
std::array<int, Groups> groupSums(const Answers& answers, const ItemGroups<Items, Groups>& groups,
                                  Points points) {
  std::array<int, Groups> sums{};
  std::size_t n = 0;
  for (const Answer& answer : answers) {
    int group = groups.of(++n);
    if (group != kNoGroup) sums[group] += points(answer, group);
  }
  return sums;
}

template <std::size_t N>
int sum(const std::array<int, N>& values) {
  int total = 0;
  for (int value : values) total += value;
  return total;
}

// The option positions an item compares its answer with, in order; -1 pads.
template <std::size_t Width>
using OptionRow = std::array<int, Width>;

// The `name` texts of every position the rows list, read once up front.
class RowOptions {
 public:
  // Nothing when a listed position is past the list or has no string `name`.
  template <std::size_t Rows, std::size_t Width>
  static std::optional<RowOptions> read(const cJSON* tmpl,
                                        const std::array<OptionRow<Width>, Rows>& rows) {
    std::vector<int> positions;
    for (const auto& row : rows)
      for (int position : row)
        if (position >= 0) positions.push_back(position);
    return read(tmpl, positions);
  }

  // The place in the row (from 1) of the first option equal to the answer; 0 for none.
  template <std::size_t Width>
  int rank(const char* answer, const OptionRow<Width>& row) const {
    for (std::size_t i = 0; i < Width; ++i)
      if (row[i] >= 0 && same(answer, names_[row[i]])) return static_cast<int>(i) + 1;
    return 0;
  }

 private:
  static std::optional<RowOptions> read(const cJSON* tmpl, const std::vector<int>& positions);
  std::vector<const char*> names_;  // by position; null where no row reads
};

}  // namespace frame
