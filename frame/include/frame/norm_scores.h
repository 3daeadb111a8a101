#pragma once
// Scales that count keyed answers and report the count as a standard score
// T = (count - mean) * 10 / sd + 50 against each of their norm groups.
#include <cstddef>

#include "frame/core.h"

namespace frame {

class NormScale;
Reply normScores(const NormScale& scale, const char* answerList, const char* resultTemplate);

// A copy of a constexpr table row with one field set.
template <typename Row, typename T>
constexpr Row withField(Row row, T Row::*field, T value) {
  row.*field = value;
  return row;
}

// Built field by field, so that no two numbers or texts can change places:
//   NormGroup("女大学生得分").mean(15.7).sd(5.0).level("女大学生防御度")
class NormGroup {
 public:
  constexpr explicit NormGroup(const char* scoreName) : scoreName_(scoreName) {}
  constexpr NormGroup mean(double mean) const { return withField(*this, &NormGroup::mean_, mean); }
  constexpr NormGroup sd(double sd) const { return withField(*this, &NormGroup::sd_, sd); }
  // The level of the score goes after it under this name; without it, none.
  constexpr NormGroup level(const char* levelName) const { return withField(*this, &NormGroup::levelName_, levelName); }

 private:
  friend Reply normScores(const NormScale&, const char*, const char*);

  const char* scoreName_;
  double mean_ = 0;
  double sd_ = 1;
  const char* levelName_ = nullptr;
};

//   NormScale("标题", kGroups).keyedForward(1).keyedReverse(0).guidance("...")
class NormScale {
 public:
  template <std::size_t N>
  constexpr NormScale(const char* title, const NormGroup (&groups)[N]) : title_(title), groups_(groups), groupCount_(N) {}
  // The option that counts for direction "1", and the one for direction "0".
  constexpr NormScale keyedForward(int option) const { return withField(*this, &NormScale::keyedForward_, option); }
  constexpr NormScale keyedReverse(int option) const { return withField(*this, &NormScale::keyedReverse_, option); }
  // For the template alone, before the results.
  constexpr NormScale guidance(const char* text) const { return withField(*this, &NormScale::guidance_, text); }
  // The raw count goes to the console after this label (GBK bytes).
  constexpr NormScale consoleLabel(const char* label) const { return withField(*this, &NormScale::consoleLabel_, label); }
  // A count this high voids the sheet: this one result in place of all others.
  constexpr NormScale voidFrom(int count) const { return withField(*this, &NormScale::voidFrom_, count); }
  constexpr NormScale voidResult(const char* name, const char* text) const {
    return withField(withField(*this, &NormScale::voidName_, name), &NormScale::voidText_, text);
  }

 private:
  friend Reply normScores(const NormScale&, const char*, const char*);

  const char* title_;
  const NormGroup* groups_;
  std::size_t groupCount_;
  int keyedForward_ = 0;
  int keyedReverse_ = 1;
  const char* guidance_ = nullptr;
  const char* consoleLabel_ = nullptr;
  int voidFrom_ = 0;
  const char* voidName_ = nullptr;  // null: every sheet is valid
  const char* voidText_ = nullptr;
};

}  // namespace frame
