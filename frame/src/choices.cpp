/*
 * Looks up the texts of the option positions that rows of choices refer to, once for all rows, and
 * then scores single answers against a row through that table.
 */
#include "frame/choices.h"

namespace frame {

std::optional<NamesByPosition> rowOptionNames(const cJSON* tmpl, const Row* rows, std::size_t count) {
  std::vector<int> positions;
  for (const Row* row = rows; row != rows + count; ++row)
    for (const Choice* choice = row->choices; choice != row->choices + row->count; ++choice)
      positions.push_back(choice->option);
  auto names = optionNames(tmpl, positions.data(), positions.size());
  if (!names) return std::nullopt;
  NamesByPosition byPosition;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // No negative position gets here, since optionNames gives nothing for one. Positions 2 and 0
    // make a table of three with a null at 1, which `same` never matches.
    auto position = static_cast<std::size_t>(positions[i]);
    if (position >= byPosition.size()) byPosition.resize(position + 1, nullptr);
    byPosition[position] = (*names)[i];
  }
  return byPosition;
}

// The first choice with an equal text decides, even if a later one has other points.
int choicePoints(const char* answer, const Row& row, const NamesByPosition& names) {
  for (const Choice* choice = row.choices; choice != row.choices + row.count; ++choice) {
    auto position = static_cast<std::size_t>(choice->option);
    if (position < names.size() && same(answer, names[position])) return choice->points;
  }
  return 0;
}

}  // namespace frame
