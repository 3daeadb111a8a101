#pragma once
// Scales whose rows of items each compare their answer with the row's own
// option positions, an option worth its place in the row.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "frame/items.h"
#include "frame/json.h"

namespace frame {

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

// The places of every item's answer in its row added up; items of no row add nothing.
template <std::size_t Items, std::size_t Rows, std::size_t Width>
int rankTotal(const Answers& answers, const ItemGroups<Items, Rows>& rowOf,
              const std::array<OptionRow<Width>, Rows>& rows, const RowOptions& options) {
  return sum(groupSums(answers, rowOf,
                       [&](const Answer& answer, int row) { return options.rank(answer.checkItems, rows[row]); }));
}

}  // namespace frame
