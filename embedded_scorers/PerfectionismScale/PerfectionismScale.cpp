// Multidimensional perfectionism: high standards against adaptability, each
// a sum of dimensions, give one of four types.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace PerfectionismScale {

// Adds each answer's agreement points into one of five dimensions, then adds those into two
// totals, high standards and adaptability. Each total is cut once, and the two cuts together pick
// the type. The dimension table is checked at compile time, so scoring relies on it without checks
// at run time. An unusable argument ends scoring before anything is summed.
constexpr char kTitle[] = "多维完美主义问卷";
constexpr std::array<const char*, 7> kOptions = {"很不同意", "基本不同意", "无看法", "基本同意",
                                                 "很同意",   "比较符合",   "完全符合"};
constexpr std::array<int, 7> kPoints = {1, 2, 3, 4, 5, 6, 7};

// Self, others, social, emotion, cognition and behaviour; the last also takes
// every item after the 29th.
constexpr int kDimensionItems[][9] = {
    {2, 4, 14, 15, 26},
    {10, 11, 12, 19, 24},
    {1, 6, 21, 25, 29},
    {8, 16, 18, 20, 27},
    {3, 5, 7, 9, 13, 17, 22, 23, 28},
};
constexpr int kCognition = 4;
// Item 30 and later fall to row 4. An item from 1 to 29 that is listed twice or left out stops the
// build.
constexpr frame::ItemGroups<29, 5> kDimensionOf(kDimensionItems, kCognition);
static_assert(kDimensionOf.partition());
constexpr int kHighStandardsFrom = 50;
constexpr int kMaladaptiveFrom = 46;

// A higher adaptability total means worse adaptation. Both bounds are inclusive: 50 and 45 give
// "完美主义适应型", 50 and 46 give "完美主义不适应型".
const char* perfectionismType(int standards, int adaptability) {
  bool high = standards >= kHighStandardsFrom;
  bool maladaptive = adaptability >= kMaladaptiveFrom;
  if (high) return maladaptive ? "完美主义不适应型" : "完美主义适应型";
  return maladaptive ? "顺其自然不适应型" : "顺其自然适应型";
}

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  // The names bind by position to the rows of kDimensionItems, so reordering rows would silently
  // swap dimensions.
  auto [self, others, social, emotion, cognition] = frame::groupSums(
      sheet->answers, kDimensionOf,
      [](const frame::Answer& answer, int) { return frame::optionPoints(answer, kOptions, kPoints); });
  int standards = others + self + social;
  int adaptability = cognition + emotion;

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry();
  entry.add("完美主义高标准得分", frame::intToText(standards));
  entry.add("自我完美主义维度得分", frame::intToText(self));
  entry.add("他人完美主义维度得分", frame::intToText(others));
  entry.add("社会完美主义维度得分", frame::intToText(social));
  entry.add("完美主义适应性得分", frame::intToText(adaptability));
  entry.add("情绪维度得分", frame::intToText(emotion));
  entry.add("认知行为维度得分", frame::intToText(cognition));
  entry.add("解读", perfectionismType(standards, adaptability));
  return document.print(kTitle);
}

}  // namespace PerfectionismScale
