// Interpersonal trust: 1 to 5 points per item by direction; the total, read
// as low trust below 75.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace InterpersonalTrustScale {

// Adds up the directed points of the answers, writes the total to the console and replies with
// that total and its trust level. An unusable sheet or option list ends in an empty result before
// anything is written.
constexpr char kTitle[] = "人际信任量表";
constexpr std::array<int, 5> kForward = {1, 2, 3, 4, 5};
constexpr std::array<int, 5> kReverse = {5, 4, 3, 2, 1};

constexpr std::array<frame::Band<int>, 2> kLevels = {{
    {75, "信任度高"},
    {frame::kLowest<int>, "信任度低"},
}};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::firstOptionNames<5>(sheet->tmpl.get());
  if (!options) return std::nullopt;
  int total = 0;
  for (const frame::Answer& answer : sheet->answers) total += frame::directedPoints(answer, *options, kForward, kReverse);

  frame::writeScoreLine(frame::kScoreLabel, total);
  // Scoring has to be finished here: the option names were read from the template, which the
  // document now takes over.
  frame::Document document(std::move(sheet->tmpl));
  document.entry({{"总分", frame::intToText(total)}}).add("信任度", frame::band(total, kLevels));
  return document.print(kTitle);
}

}  // namespace InterpersonalTrustScale
