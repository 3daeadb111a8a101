/*
 * Gathers the first `mapped` results in a map that opens the entry, then writes the rest to that
 * entry in order.
 */
#include "frame/results.h"

namespace frame {

cJSON* writeResults(Document& document, const std::vector<Result>& results, std::size_t mapped) {
  ResultMap first;
  std::size_t i = 0;
  for (; i < mapped && i < results.size(); ++i) document.put(first, results[i].name, results[i].text);
  cJSON* entry = document.addEntry(first);
  for (; i < results.size(); ++i) document.write(entry, results[i].name, results[i].text);
  return entry;
}

}  // namespace frame
