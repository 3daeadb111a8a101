#pragma once
// Writing a template-option scorer's results in the order they are made.
#include <cjson/cJSON.h>

#include <cstddef>
#include <string>
#include <vector>

#include "frame/document.h"

namespace frame {

struct Result {
  const char* name;
  std::string text;
};

// Every result goes to the template in the order given. The first `mapped`
// ones pass through the first result map, so they lead the new result entry in
// the byte order of their names; the others follow them in the order given.
cJSON* writeResults(Document& document, const std::vector<Result>& results, std::size_t mapped);

}  // namespace frame
