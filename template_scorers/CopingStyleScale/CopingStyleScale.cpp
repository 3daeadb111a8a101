// Simplified coping style: positive (items 1 to 12) and negative (13 on)
// coping sums as standard scores; their difference is the coping tendency.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace CopingStyleScale {

constexpr char kTitle[] = "简易应对方式问卷";

// Option 0 scores nothing and is never read.
constexpr std::array<int, 3> kOptions = {1, 2, 3};
constexpr std::array<int, 3> kPoints = {1, 2, 3};
// Items 1 to 12 are positive coping, every later item negative.
constexpr int kLastPositiveItem[] = {12};
constexpr int kNegative = 1;
constexpr auto kStyleOf = frame::ItemGroups<12, 2>::runs(kLastPositiveItem, kNegative);
static_assert(kStyleOf.partition());

// Applied to the sums as they stand, not to item means.
constexpr double kPositiveMean = 1.78, kPositiveDeviation = 0.52;
constexpr double kNegativeMean = 1.59, kNegativeDeviation = 0.66;

constexpr char kMostlyPositive[] = "被测者在应激状态时主要采用积极的应对方式";
constexpr char kMostlyNegative[] = "被测者在应激状态时更习惯采用消极的应对方式";

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::optionNames(sheet->tmpl.get(), kOptions);
  if (!options) return std::nullopt;
  auto [positive, negative] = frame::groupSums<double>(
      sheet->answers, kStyleOf,
      [&](const frame::Answer& answer, int) { return frame::optionPoints(answer, *options, kPoints); });
  double tendency = (positive - kPositiveMean) / kPositiveDeviation - (negative - kNegativeMean) / kNegativeDeviation;

  frame::Document document(std::move(sheet->tmpl));
  document.entry({{"应对倾向分", frame::doubleToText(tendency)},
                  {"解读", tendency < 0 ? kMostlyPositive : kMostlyNegative}});
  return document.print(kTitle);
}

}  // namespace CopingStyleScale
