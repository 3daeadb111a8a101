#pragma once
// Scales that count keyed answers and report the count as a standard score
// T = (count - mean) * 10 / sd + 50 against each of their norm groups.
#include <cstddef>

#include "frame/core.h"

namespace frame {

struct NormGroup {
  const char* scoreName;
  double mean;
  double sd;
  const char* levelName;  // null: the scale gives no levels
};

// A count this high voids the sheet: one result in place of all others.
struct InvalidSheet {
  int fromCount;
  const char* name;
  const char* text;
};

struct NormScale {
  const char* title;
  int keyedForward;  // option that counts for direction "1"
  int keyedReverse;  // option that counts for direction "0"
  const NormGroup* groups;
  std::size_t groupCount;
  const char* guidance;      // template only, before the results; null: none
  const char* consoleLabel;  // GBK label of the raw count's console line; null: none
  const InvalidSheet* invalid;  // null: every sheet is valid
};

Reply normScores(const NormScale& scale, const char* answerList, const char* resultTemplate);

}  // namespace frame
