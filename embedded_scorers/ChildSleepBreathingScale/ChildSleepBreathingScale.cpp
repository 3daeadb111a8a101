// Sleep-related breathing: the share of "Y" among the answers "Y" and "n";
// every other answer stays out of the share.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"

namespace ChildSleepBreathingScale {

constexpr char kTitle[] = "儿科睡眠问卷：睡眠相关呼吸障碍分量表";
constexpr char kYes[] = "Y";
constexpr char kNo[] = "n";
constexpr double kPositiveAbove = 0.33;
constexpr char kPositive[] = "阳性,存在儿童睡眠相关呼吸障碍风险较高。";
constexpr char kNegative[] = "阴性,不存在儿童睡眠相关呼吸障碍。";

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  double yes = 0.0;
  double no = 0.0;
  for (const frame::Answer& answer : sheet->answers) {
    if (frame::same(answer.checkItems, kYes))
      yes += 1.0;
    else if (frame::same(answer.checkItems, kNo))
      no += 1.0;
  }
  // Without a yes or no answer there is no share: it reads as none.
  double share = yes + no > 0.0 ? yes / (yes + no) : 0.0;

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry();
  entry.add("总分", frame::dblToText(share));
  entry.add("解读", share > kPositiveAbove ? kPositive : kNegative);
  return document.print(kTitle);
}

}  // namespace ChildSleepBreathingScale
