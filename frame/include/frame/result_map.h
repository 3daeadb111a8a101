#pragma once
// The first results of a template-option scorer, ordered by the bytes of
// their names; the first text inserted under a name stays.
#include <map>
#include <string>

namespace frame {

using ResultMap = std::map<std::string, std::string>;  // std::string compares unsigned bytes

// Compact JSON object text of the map, in map order.
std::string mapToJson(const ResultMap& map);

}  // namespace frame
