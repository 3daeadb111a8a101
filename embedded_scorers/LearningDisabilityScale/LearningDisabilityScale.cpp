// Learning-disability screening: each item's chosen description earns its
// level; low verbal, non-verbal or total sums flag the pupil.
#include "descriptions.h"
#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"

namespace LearningDisabilityScale {

constexpr char kTitle[] = "学习障碍儿童筛查量表";
constexpr int kLastVerbalItem = 9;
constexpr int kTotalBelow = 65;
constexpr int kVerbalBelow = 20;
constexpr int kNonVerbalBelow = 40;

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  int verbal = 0;
  int nonVerbal = 0;
  // No two descriptions share a text, so at most one row matches an item.
  for (const auto& description : learning_disability::kDescriptions)
    if (frame::same(sheet->answers.item(description.item).checkItems, description.text))
      (description.item <= kLastVerbalItem ? verbal : nonVerbal) += description.level;
  int total = verbal + nonVerbal;

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry();
  entry.add("总分", frame::intToText(total));
  entry.add("言语型得分", frame::intToText(verbal));
  entry.add("非言语型得分", frame::intToText(nonVerbal));
  if (total < kTotalBelow) entry.add("解读", "LD可疑儿童");
  if (verbal < kVerbalBelow) entry.add("言语型解读", "言语型LD");
  if (nonVerbal < kNonVerbalBelow) entry.add("非言语型解读", "非言语型LD");
  return document.print(kTitle);
}

}  // namespace LearningDisabilityScale
