// Self-rating depression: 1 to 4 points per item by direction; the raw sum
// times 1.25, fraction dropped, is the standard score, banded by severity.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace SelfRatedDepressionScale {

// Turns the directed points of all answers into one raw sum, scales it, and uses the scaled score
// for the console line, the reported total and the severity band. A sheet or option list that
// can't be read ends the run before any output.
constexpr char kTitle[] = "抑郁自评量表";
constexpr std::array<int, 4> kForward = {1, 2, 3, 4};
constexpr std::array<int, 4> kReverse = {4, 3, 2, 1};
constexpr double kStandardFactor = 1.25;

constexpr std::array<frame::Band<int>, 4> kBands = {{
    {72, "重度抑郁"},
    {63, "中度抑郁"},
    {53, "轻度抑郁"},
    {frame::kLowest<int>, "不抑郁"},
}};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::firstOptionNames<4>(sheet->tmpl.get());
  if (!options) return std::nullopt;
  int raw = 0;
  for (const frame::Answer& answer : sheet->answers) raw += frame::directedPoints(answer, *options, kForward, kReverse);
  // The cast drops the fraction before banding, which matters at the edges: a raw 42 gives 52.5,
  // so 52 and no depression, while 43 gives 53.75, so 53 and mild.
  int standard = static_cast<int>(raw * kStandardFactor);

  frame::writeScoreLine(frame::kScoreLabel, standard);
  frame::Document document(std::move(sheet->tmpl));
  document.entry({{"总分", frame::intToText(standard)}, {"抑郁程度", frame::band(standard, kBands)}});
  return document.print(kTitle);
}

}  // namespace SelfRatedDepressionScale
