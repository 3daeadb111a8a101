#pragma once
// Scales whose items each compare their answer with their own option
// positions, some of them shared between items.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "frame/json.h"

namespace frame {

// An option position of the template and the points its text gives.
struct Choice {
  int option;
  int points;
};

// The choices of one item, compared in order.
struct Row {
  const Choice* choices;
  std::size_t count;
};
template <std::size_t N>
constexpr Row row(const Choice (&choices)[N]) {
  return Row{choices, N};
}

// The option names indexed by position: every position some row compares
// with is read, the others hold null and match nothing. Nothing when a read
// position is missing or has no string `name`.
using NamesByPosition = std::vector<const char*>;
std::optional<NamesByPosition> rowOptionNames(const cJSON* tmpl, const Row* rows, std::size_t count);
template <std::size_t N>
std::optional<NamesByPosition> rowOptionNames(const cJSON* tmpl, const std::array<Row, N>& rows) {
  return rowOptionNames(tmpl, rows.data(), N);
}

// The points of the first choice whose option text equals the answer; 0 when none does.
int choicePoints(const char* answer, const Row& row, const NamesByPosition& names);

// Item n scored by row n - 1; items past the last row are not read.
template <std::size_t N>
int rowTotal(const Answers& answers, const std::array<Row, N>& rows, const NamesByPosition& names) {
  int total = 0;
  for (std::size_t n = 1; n <= N && n <= answers.size(); ++n)
    total += choicePoints(answers.item(n).checkItems, rows[n - 1], names);
  return total;
}

}  // namespace frame
