#pragma once
// Scales whose items fall into groups by their number: dimensions, factors,
// subscales, rows of options.
#include <array>
#include <cstddef>

#include "frame/json.h"

namespace frame {

inline constexpr int kNoGroup = -1;

// The group (0 to Groups - 1) of every item: items 1 to Items as the lists
// say, every later item `later`, which may be kNoGroup or a group no list names.
template <std::size_t Items, std::size_t Groups>
class ItemGroups {
 public:
  // lists[g]: the items of group g, padded with zeros.
  template <std::size_t Lists, std::size_t Width>
  constexpr ItemGroups(const int (&lists)[Lists][Width], int later) : ItemGroups(later) {
    static_assert(Lists <= Groups);
    for (std::size_t g = 0; g < Lists; ++g)
      for (int item : lists[g])
        if (item != 0) add(item, g);
  }

  // Runs of items from item 1 on: group g ends with item lastItems[g].
  template <std::size_t Runs>
  static constexpr ItemGroups runs(const int (&lastItems)[Runs], int later) {
    static_assert(Runs <= Groups);
    ItemGroups groups(later);
    int item = 1;
    for (std::size_t g = 0; g < Runs; ++g) {
      if (lastItems[g] < item) groups.stray_ = true;
      for (; item <= lastItems[g]; ++item) groups.add(item, g);
    }
    return groups;
  }

  constexpr int of(std::size_t n) const { return n >= 1 && n <= Items ? of_[n] : later_; }

  // Number of items of group g among items 1 to Items.
  constexpr std::size_t count(std::size_t g) const { return count_[g]; }

  // Every item 1 to Items stands in exactly one list, the lists name no other
  // item, and `later` is a group or none: catches a mistyped table.
  constexpr bool partition() const {
    if (stray_ || later_ < kNoGroup || later_ >= static_cast<int>(Groups)) return false;
    for (std::size_t item = 1; item <= Items; ++item)
      if (listed_[item] != 1) return false;
    return true;
  }

 private:
  constexpr explicit ItemGroups(int later) : later_(later) {
    for (int& group : of_) group = kNoGroup;
  }

  constexpr void add(int item, std::size_t g) {
    if (item < 1 || item > static_cast<int>(Items)) {
      stray_ = true;
      return;
    }
    if (listed_[item]++ == 0) of_[item] = static_cast<int>(g);
    ++count_[g];
  }

  std::array<int, Items + 1> of_{};  // by item number, from 1
  std::array<int, Items + 1> listed_{};
  std::array<std::size_t, Groups> count_{};
  int later_;
  bool stray_ = false;
};

// The points of every answer, points(answer, group), added in item order into
// the group of its item; items of no group add nothing. Sum is the type the
// scale adds in (int, or double where its means need it).
template <typename Sum = int, std::size_t Items, std::size_t Groups, typename Points>
std::array<Sum, Groups> groupSums(const Answers& answers, const ItemGroups<Items, Groups>& groups,
                                  const Points& points) {
  std::array<Sum, Groups> sums{};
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

}  // namespace frame
