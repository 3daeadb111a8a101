// Children's sensory integration: one to five points per item, summed over
// five runs of items; each raw sum is converted linearly and graded.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace SensoryIntegrationScale {

constexpr char kTitle[] = "儿童感觉统合能力发展评定量表";
constexpr std::array<int, 5> kPoints = {1, 2, 3, 4, 5};

struct Range {
  const char* scoreName;
  const char* bandName;
};
constexpr std::array<Range, 5> kRanges = {{
    {"前庭失衡得分", "前庭失衡症状"},
    {"触觉过分防御得分", "触觉过分防御症状"},
    {"本体感失调得分", "本体感失调症状"},
    {"学习能力发展不足得分", "学习能力发展不足症状"},
    {"大年龄的特殊问题得分", "大年龄的特殊问题症状"},
}};
// Items 1 to 14, 15 to 35, 36 to 47 and 48 to 55; the last range is every later item.
constexpr int kLastItems[] = {14, 35, 47, 55};
constexpr int kOpenEnded = 4;
constexpr auto kRangeOf = frame::ItemGroups<55, kRanges.size()>::runs(kLastItems, kOpenEnded);
static_assert(kRangeOf.partition());

constexpr std::array<frame::Band<double>, 4> kBands = {{
    {40, "正常"},
    {30, "轻度失调"},
    {20, "中度失调"},
    {frame::kLowest<double>, "重度失调"},
}};

// The same conversion for every range, whatever its number of items.
double converted(double raw) { return ((raw - 50) * 15) / 10 + 20; }

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::firstOptionNames<5>(sheet->tmpl.get());
  if (!options) return std::nullopt;
  auto sums = frame::groupSums<double>(sheet->answers, kRangeOf, [&](const frame::Answer& answer, int) {
    return frame::optionPoints(answer, *options, kPoints);
  });

  frame::Document document(std::move(sheet->tmpl));
  document.rowEntry(kRanges.size(), [&](std::size_t r) {
    double score = converted(sums[r]);
    return std::vector<frame::Result>{{kRanges[r].scoreName, frame::doubleToText(score)},
                                      {kRanges[r].bandName, frame::band(score, kBands)}};
  });
  return document.print(kTitle);
}

}  // namespace SensoryIntegrationScale
