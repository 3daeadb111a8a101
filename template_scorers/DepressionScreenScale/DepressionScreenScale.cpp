// Depression screening: 0 to 3 points per answer; five bands for a nine-item
// total, and an alert when item 1, 4 or 9 is answered with option 2 or 3.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace DepressionScreenScale {

constexpr char kTitle[] = "抑郁症筛查量表";

// Option 0 scores nothing and is never read.
constexpr std::array<int, 3> kOptions = {1, 2, 3};
constexpr std::array<int, 3> kPoints = {1, 2, 3};

constexpr int kHighestBanded = 27;
constexpr std::array<frame::Band<int>, 5> kBands = {{
    {20, "可能有重度忧郁症(一定要看心理医生或精神科医生)"},
    {15, "可能有中重度忧郁症(建议咨询心理医生或精神科医生)"},
    {10, "可能有中度忧郁症 (最好咨询心理医生或心理医学工作者)"},
    {5, "可能有轻微忧郁症(建议咨询心理医生或心理医学工作者)"},
    {frame::kLowest<int>, "没有忧郁症(注意自我保重)"},
}};

// Read by position: a list too short to hold one of them raises no alert from it.
constexpr std::array<std::size_t, 3> kAlertItems = {1, 4, 9};
constexpr char kAlert[] = "测试者的心理问题需要关注，必要时需要去看心理咨询与精神科医生。";

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::optionNames(sheet->tmpl.get(), kOptions);
  if (!options) return std::nullopt;
  int total = 0;
  for (const frame::Answer& answer : sheet->answers) total += frame::optionPoints(answer, *options, kPoints);
  bool alert = false;
  for (std::size_t n : kAlertItems) {
    const char* answer = sheet->answers.item(n).checkItems;
    alert = alert || frame::same(answer, (*options)[1]) || frame::same(answer, (*options)[2]);
  }

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry({{"总分", frame::intToText(total)}});
  if (total <= kHighestBanded) entry.add("解读", frame::band(total, kBands));
  if (alert) entry.add("提示", kAlert);
  return document.print(kTitle);
}

}  // namespace DepressionScreenScale
