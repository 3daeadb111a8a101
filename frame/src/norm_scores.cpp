#include "frame/norm_scores.h"

#include <array>

#include "frame/document.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace frame {
namespace {

constexpr std::array<Band<double>, 3> kLevels = {
    {{60.0, "高"}, {30.0, "中"}, {kLowest<double>, "低"}}};

// One operation at a time, in this order: another order can move the cut
// digit (6 would become 5.99).
double standardScore(int count, double mean, double sd) {
  double t = static_cast<double>(count) - mean;
  t *= 10.0;
  t /= sd;
  t += 50.0;
  return t;
}

}  // namespace

Reply normScores(const NormScale& scale, const char* answerList, const char* resultTemplate) {
  auto sheet = parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = firstOptionNames<2>(sheet->tmpl.get());
  if (!options) return std::nullopt;
  const char* forward = (*options)[scale.keyedForward_];
  const char* reverse = (*options)[scale.keyedReverse_];
  // Compared with the keyed option alone: when both options share a text,
  // it counts in either direction.
  int count = 0;
  for (const Answer& answer : sheet->answers)
    count += (answer.forward() && same(answer.checkItems, forward)) ||
             (answer.reverse() && same(answer.checkItems, reverse));
  if (scale.consoleLabel_) writeScoreLine(scale.consoleLabel_, count);

  Document document(std::move(sheet->tmpl));
  if (scale.voidName_ && count >= scale.voidFrom_) {
    document.entry({{scale.voidName_, scale.voidText_}});
    return document.print(scale.title_);
  }
  if (scale.guidance_) document.templateOnly("测试结果指导", scale.guidance_);
  document.rowEntry(scale.groupCount_, [&](std::size_t g) {
    const NormGroup& group = scale.groups_[g];
    double t = standardScore(count, group.mean_, group.sd_);
    std::vector<Result> results = {{group.scoreName_, doubleToText(t)}};
    if (group.levelName_) results.push_back({group.levelName_, band(t, kLevels)});
    return results;
  });
  return document.print(scale.title_);
}

}  // namespace frame
