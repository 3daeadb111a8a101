#pragma once
// Scales that count keyed answers and report the count as a standard score
// T = (count - mean) * 10 / sd + 50 against each of their norm groups.
#include <cstddef>

#include "frame/core.h"

namespace frame {

class NormScale;
Reply normScores(const NormScale& scale, const char* answerList, const char* resultTemplate);

// Built field by field, so that no two numbers or texts can change places:
//   NormGroup("女大学生得分").mean(15.7).sd(5.0).level("女大学生防御度")
class NormGroup {
 public:
  constexpr explicit NormGroup(const char* scoreName) : scoreName_(scoreName) {}
  constexpr NormGroup mean(double mean) const { return with(&NormGroup::mean_, mean); }
  constexpr NormGroup sd(double sd) const { return with(&NormGroup::sd_, sd); }
  // The level of the score goes after it under this name; without it, none.
  constexpr NormGroup level(const char* levelName) const { return with(&NormGroup::levelName_, levelName); }

 private:
  friend Reply normScores(const NormScale&, const char*, const char*);
  template <typename T>
  constexpr NormGroup with(T NormGroup::*field, T value) const {
    NormGroup group = *this;
    group.*field = value;
    return group;
  }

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
  constexpr NormScale keyedForward(int option) const { return with(&NormScale::keyedForward_, option); }
  constexpr NormScale keyedReverse(int option) const { return with(&NormScale::keyedReverse_, option); }
  // For the template alone, before the results.
  constexpr NormScale guidance(const char* text) const { return with(&NormScale::guidance_, text); }
  // The raw count goes to the console after this label (GBK bytes).
  constexpr NormScale consoleLabel(const char* label) const { return with(&NormScale::consoleLabel_, label); }
  // A count this high voids the sheet: this one result in place of all others.
  constexpr NormScale voidFrom(int count) const { return with(&NormScale::voidFrom_, count); }
  constexpr NormScale voidResult(const char* name, const char* text) const {
    return with(&NormScale::voidName_, name).with(&NormScale::voidText_, text);
  }

 private:
  friend Reply normScores(const NormScale&, const char*, const char*);
  template <typename T>
  constexpr NormScale with(T NormScale::*field, T value) const {
    NormScale scale = *this;
    scale.*field = value;
    return scale;
  }

  const char* title_;
  const NormGroup* groups_;
  std::size_t groupCount_;
  int keyedForward_ = 0;
  int keyedReverse_ = 1;
  const char* guidance_ = nullptr;
  const char* consoleLabel_ = nullptr;
  int voidFrom_ = 0;  // 0: every sheet is valid
  const char* voidName_ = nullptr;
  const char* voidText_ = nullptr;
};

}  // namespace frame
