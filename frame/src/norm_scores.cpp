#include "frame/norm_scores.h"

#include <array>
#include <limits>

#include "frame/document.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace frame {
namespace {

constexpr std::array<Band<double>, 3> kLevels = {
    {{60.0, "高"}, {30.0, "中"}, {std::numeric_limits<double>::lowest(), "低"}}};

// One operation at a time, in this order: another order can move the cut
// digit (6 would become 5.99).
double standardScore(int count, const NormGroup& group) {
  double t = static_cast<double>(count) - group.mean;
  t *= 10.0;
  t /= group.sd;
  t += 50.0;
  return t;
}

}  // namespace

Reply normScores(const NormScale& scale, const char* answerList, const char* resultTemplate) {
  auto sheet = parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = firstOptionNames<2>(sheet->tmpl.get());
  if (!options) return std::nullopt;
  const char* forward = (*options)[scale.keyedForward];
  const char* reverse = (*options)[scale.keyedReverse];
  // Compared with the keyed option alone: when both options share a text,
  // it counts in either direction.
  int count = 0;
  for (const Answer& answer : sheet->answers)
    count += (answer.forward() && same(answer.checkItems, forward)) ||
             (answer.reverse() && same(answer.checkItems, reverse));
  if (scale.consoleLabel) writeScoreLine(scale.consoleLabel, count);

  Document document(std::move(sheet->tmpl));
  ResultMap first;
  if (scale.invalid && count >= scale.invalid->fromCount) {
    document.put(first, scale.invalid->name, scale.invalid->text);
    document.addEntry(first);
    return document.print(scale.title);
  }
  if (scale.guidance) document.templateOnly("测试结果指导", scale.guidance);
  cJSON* entry = nullptr;
  for (std::size_t i = 0; i < scale.groupCount; ++i) {
    const NormGroup& group = scale.groups[i];
    double t = standardScore(count, group);
    std::string scoreText = doubleToText(t);
    if (i == 0) {
      document.put(first, group.scoreName, scoreText);
      if (group.levelName) document.put(first, group.levelName, band(t, kLevels));
      entry = document.addEntry(first);
    } else {
      document.write(entry, group.scoreName, scoreText);
      if (group.levelName) document.write(entry, group.levelName, band(t, kLevels));
    }
  }
  return document.print(scale.title);
}

}  // namespace frame
