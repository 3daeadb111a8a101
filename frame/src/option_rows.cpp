/*
 * Looks up the option names at the given template positions and stores each under its own
 * position, giving up with nullopt when the lookup fails.
 */
#include "frame/option_rows.h"

#include <algorithm>

namespace frame {

std::optional<RowOptions> RowOptions::read(const cJSON* tmpl, const std::vector<int>& positions) {
  auto names = optionNames(tmpl, positions.data(), positions.size());
  if (!names) return std::nullopt;
  RowOptions options;
  // The largest position sets the size: {1, 4} gives five slots, with 0, 2 and 3 left at their
  // default.
  if (!positions.empty()) options.names_.resize(*std::max_element(positions.begin(), positions.end()) + 1);
  for (std::size_t i = 0; i < positions.size(); ++i) options.names_[positions[i]] = (*names)[i];
  return options;
}

}  // namespace frame
