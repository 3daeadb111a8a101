#include "frame/core.h"

#include <cstdio>

#include "frame/numbers.h"

namespace frame {

void writeLine(std::string_view line) noexcept {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

void writeScoreLine(const char* label, int score) noexcept {
  try {
    writeLine(label + intToText(score) + "\n");
  } catch (...) {
  }
}

std::string score(Scorer scorer, const char* answerList, const char* resultTemplate) noexcept {
  try {
    if (answerList && *answerList && resultTemplate && *resultTemplate) {
      Reply reply = scorer(answerList, resultTemplate);
      if (reply) return std::move(*reply);
    }
  } catch (...) {
  }
  writeLine(kConsoleLine);
  try {
    return kErrorReply;
  } catch (...) {
    return std::string();
  }
}

}  // namespace frame
