/*
 * Runs a scorer and turns null or empty input, a scorer without a result and exceptions into one
 * error reply plus a console line. `reply` lets exceptions through; `score` wraps it and lets none
 * out.
 */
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

std::string reply(Scorer scorer, const char* answerList, const char* resultTemplate) {
  if (answerList && *answerList && resultTemplate && *resultTemplate) {
    if (Reply document = scorer(answerList, resultTemplate)) return std::move(*document);
  }
  std::string error = kErrorReply;  // before the line, so that the line is never written twice
  writeLine(kConsoleLine);
  return error;
}

std::string score(Scorer scorer, const char* answerList, const char* resultTemplate) noexcept {
  try {
    return reply(scorer, answerList, resultTemplate);
  } catch (...) {
  }
  writeLine(kConsoleLine);
  try {
    return kErrorReply;
  } catch (...) {
    // Even copying the error text can fail; an empty string needs no allocation.
    return std::string();
  }
}

}  // namespace frame
