// Coping with upheaval at work: "是" on odd items builds A, on even items B;
// high or low on each picks the verdict.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"

namespace GrowthAgilityScale {

constexpr char kTitle[] = "心理测试：你应对职场动荡的能力";
constexpr char kYes[] = "是";
constexpr int kYesPoints = 2;
// Both scores are even, so they are never equal to it.
constexpr int kHighAbove = 5;
// Indexed by [A high][B high].
constexpr const char* kVerdicts[2][2] = {
    {"你随时都会有职业危机，因此，你必须行动起来了。",
     "你应变力不错，但敏锐度不足，所以无法实现主动成长，但生存没有问题，因为你适应力强。"},
    {"你属于干着急型，能看到很多变化，但没有足够的应变能力。",
     "恭喜你，成长对于你基本取决于行动。"},
};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  int a = 0;
  int b = 0;
  std::size_t n = 0;
  for (const frame::Answer& answer : sheet->answers) {
    int points = frame::same(answer.checkItems, kYes) ? kYesPoints : 0;
    (++n % 2 == 1 ? a : b) += points;
  }

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry();
  entry.add("A总分", frame::intToText(a));
  entry.add("B总分", frame::intToText(b));
  entry.add("解读", kVerdicts[a > kHighAbove][b > kHighAbove]);
  return document.print(kTitle);
}

}  // namespace GrowthAgilityScale
