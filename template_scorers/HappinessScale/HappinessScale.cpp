// Memorial University happiness: options 1 and 2 only, forward for "1" and
// reversed for "0"; positive minus negative affect and experience.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace HappinessScale {

constexpr char kTitle[] = "纽芬兰纪念大学幸福度量表";
constexpr std::array<int, 2> kPositions = {1, 2};  // option 0 is never read and scores 0
constexpr std::array<int, 2> kForward = {1, 2};
// Mirrors kForward, so an option's two values add up to 3.
constexpr std::array<int, 2> kReverse = {2, 1};

// This order indexes kNames, the rows of kDimensionItems and the sums, so all must change
// together; kDimensions is the count.
enum Dimension { kPA, kNA, kPE, kNE, kDimensions };
constexpr std::array<const char*, kDimensions> kNames = {
    "正性情感（PA）", "负性情感(NA)", "正性体验（PE）", "负性体验（NE）"};
constexpr int kDimensionItems[][7] = {
    {1, 2, 3, 4, 10},
    {5, 6, 7, 8, 9},
    {12, 14, 15, 19, 21, 23, 24},
    {11, 13, 16, 17, 18, 20, 22},
};
// Items after the 24th fall into kNE and so can lower the overall score.
constexpr frame::ItemGroups<24, kDimensions> kDimensionOf(kDimensionItems, kNE);
static_assert(kDimensionOf.partition());

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  // Names follow the order of kPositions: index 0 holds option 1, worth 1 forward and 2 reversed.
  auto options = frame::optionNames(sheet->tmpl.get(), kPositions);
  if (!options) return std::nullopt;
  auto sums = frame::groupSums(sheet->answers, kDimensionOf, [&](const frame::Answer& answer, int) {
    return frame::directedPoints(answer, *options, kForward, kReverse);
  });
  // May be negative. Sums of 8 (PA), 6 (NA), 11 (PE) and 9 (NE) give 8 + 11 - 6 - 9 = 4.
  int overall = sums[kPA] + sums[kPE] - sums[kNA] - sums[kNE];

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry({{"总的幸福度得分", frame::intToText(overall)}});
  for (int d = 0; d < kDimensions; ++d) entry.add(kNames[d], frame::intToText(sums[d]));
  return document.print(kTitle);
}

}  // namespace HappinessScale
