// Child temperament, ages 3 to 7: seven points per item in either direction,
// nine dimensions each scored as its sum times 0.125; the reader classes the
// child from the scores with the guidance texts.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"
#include "guidance.h"

namespace ChildTemperamentScale {

constexpr char kTitle[] = "3-7岁儿童气质问卷";
constexpr std::array<int, 7> kForward = {1, 2, 3, 4, 5, 6, 7};
constexpr std::array<int, 7> kReverse = {7, 6, 5, 4, 3, 2, 1};

constexpr const char* kDimensionNames[] = {
    "活动量得分", "规律性得分", "趋避性得分", "适应度得分", "反应强度得分",
    "情绪本质得分", "坚持度得分", "注意分散度得分", "反应阈得分",
};
constexpr int kDimensionItems[][9] = {
    {1, 18, 24, 34, 45, 53, 60, 64},
    {6, 13, 20, 31, 38, 47, 56, 70},
    {4, 10, 21, 30, 42, 46, 62, 66},
    {7, 15, 25, 33, 40, 51, 59, 68},
    {8, 16, 27, 35, 43, 54, 61, 69},
    {2, 14, 19, 29, 41, 50, 65},
    {5, 12, 22, 28, 37, 48, 58, 72},
    {9, 17, 26, 36, 44, 52, 63, 71},
    {3, 11, 23, 32, 39, 49, 55, 57, 67},
};
constexpr int kThreshold = 8;  // also takes every item after the 72nd
constexpr frame::ItemGroups<72, 9> kDimensionOf(kDimensionItems, kThreshold);
static_assert(kDimensionOf.partition());
// The same factor for every dimension, whatever its number of items.
constexpr double kFactor = 0.125;

constexpr char kGuidanceName[] = "测试结果指导";
constexpr char kGuidanceLead[] = "此结果分为四类，请按照自己情况查看对应结果";
constexpr char kReadingName[] = "解读";

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::firstOptionNames<7>(sheet->tmpl.get());
  if (!options) return std::nullopt;
  auto sums = frame::groupSums<double>(sheet->answers, kDimensionOf, [&](const frame::Answer& answer, int) {
    return frame::directedPoints(answer, *options, kForward, kReverse);
  });

  frame::Document document(std::move(sheet->tmpl));
  document.templateOnly(kGuidanceName, kGuidanceLead);
  document.templateOnly(kReadingName, child_temperament::kGuidance);
  document.rowEntry(sums.size(), [&](std::size_t d) {
    return std::vector<frame::Result>{{kDimensionNames[d], frame::doubleToText(sums[d] * kFactor)}};
  });
  return document.print(kTitle);
}

}  // namespace ChildTemperamentScale
