// Adolescent pathological internet use: 1 to 5 points per item into six
// dimensions; the total, read against the mean over the scale's 38 items.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace InternetUseScale {

constexpr char kTitle[] = "青少年病理性互联网使用量表";
constexpr std::array<int, 5> kPoints = {1, 2, 3, 4, 5};

// In the order the dimensions are reported.
enum Dimension { kSalience, kTolerance, kCompulsion, kMood, kSocial, kConsequences, kDimensions };
constexpr std::array<const char*, kDimensions> kNames = {
    "突显性维度分", "耐受性维度分", "强迫性上网/戒断症状维度分",
    "心境改变维度分", "社交抚慰维度分", "消极后果维度分"};
constexpr int kDimensionItems[][11] = {
    {1, 3, 22},
    {6, 8, 10, 29, 35},
    {4, 13, 15, 19, 21, 27, 28, 30, 32, 33, 38},
    {17, 20, 23, 24, 26},
    {12, 14, 16, 18, 25, 37},
    {2, 5, 7, 9, 11, 31, 34, 36},
};
constexpr frame::ItemGroups<38, kDimensions> kDimensionOf(kDimensionItems, kCompulsion);
static_assert(kDimensionOf.partition());

// The mean is taken over the scale's length, however many answers came.
constexpr double kItems = 38.0;
constexpr int kNormalUpTo = 113;
constexpr double kPiuMeanFrom = 3.15;
constexpr char kNormal[] = "正常群体";
constexpr char kBorderline[] = "PIU边缘群体";
constexpr char kPiu[] = "PIU群体（也可以理解为网络成痛群体）";

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::firstOptionNames<5>(sheet->tmpl.get());
  if (!options) return std::nullopt;
  auto sums = frame::groupSums(sheet->answers, kDimensionOf, [&](const frame::Answer& answer, int) {
    return frame::optionPoints(answer, *options, kPoints);
  });
  int total = frame::sum(sums);
  const char* verdict = total <= kNormalUpTo ? kNormal : total / kItems < kPiuMeanFrom ? kBorderline : kPiu;

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry({{"总分", frame::intToText(total)}, {"解读", verdict}});
  for (int d = 0; d < kDimensions; ++d) entry.add(kNames[d], frame::intToText(sums[d]));
  return document.print(kTitle);
}

}  // namespace InternetUseScale
