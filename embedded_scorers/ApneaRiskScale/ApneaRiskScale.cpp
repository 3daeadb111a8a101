// STOP-Bang: one point per risk answer; four or more is high risk.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"

namespace ApneaRiskScale {

constexpr char kTitle[] = "STOP - Bang量表";
constexpr char kYes[] = "是";
constexpr std::size_t kSexItem = 8;
constexpr char kMale[] = "男";
constexpr int kHighRiskAbove = 3;
constexpr char kHighRisk[] = "有高度风险患有OSA";

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  int count = 0;
  std::size_t n = 0;
  // Counting starts at 1, so the eighth answer is compared with "男" and a "是" there adds nothing.
  // Answers after the eighth are compared with "是" again and still count.
  for (const frame::Answer& answer : sheet->answers)
    count += frame::same(answer.checkItems, ++n == kSexItem ? kMale : kYes);

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry();
  entry.add("总分", frame::intToText(count));
  // With a count of 3 or less the entry holds the total alone, without a reading.
  if (count > kHighRiskAbove) entry.add("解读", kHighRisk);
  return document.print(kTitle);
}

}  // namespace ApneaRiskScale
