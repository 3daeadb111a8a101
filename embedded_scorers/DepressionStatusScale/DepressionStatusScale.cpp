// Depression status: four-step frequencies, reversed unless the direction is
// "1"; the index is the sum over the fixed maximum of 80.
#include <array>

#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace DepressionStatusScale {

constexpr char kTitle[] = "抑郁状态问卷";
constexpr std::array<const char*, 4> kOptions = {"从无或偶尔", "有时", "经常", "总是如此"};
constexpr std::array<int, 4> kForward = {1, 2, 3, 4};
constexpr std::array<int, 4> kReverse = {4, 3, 2, 1};
// Fixed, whatever the number of answers: a longer sheet can pass 1.00.
constexpr double kMaximum = 80.0;

const char* severity(double index) {
  if (index < 0.5) return "无抑郁";
  if (index <= 0.59) return "轻微至轻度抑郁";
  if (index >= 0.6 && index <= 0.69) return "中至重度抑郁";
  return "重度抑郁";
}

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  double sum = 0.0;
  for (const frame::Answer& answer : sheet->answers)
    sum += frame::points(answer, kOptions, kForward, kReverse);
  double index = sum / kMaximum;

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry();
  entry.add("总分", frame::dblToText(index));
  entry.add("解读", severity(index));
  return document.print(kTitle);
}

}  // namespace DepressionStatusScale
