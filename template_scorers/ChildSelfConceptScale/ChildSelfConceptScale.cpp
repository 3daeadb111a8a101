// Piers-Harris self-concept: 1 to 5 points per item, reversed unless "1"; the total.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace ChildSelfConceptScale {

constexpr char kTitle[] = "Piers-Harris 儿童自我意识量表";
constexpr std::array<int, 5> kForward = {1, 2, 3, 4, 5};
// Mirrors kForward, so the two values for an option add up to 6: the fourth gives 4 forward and 2
// reversed.
constexpr std::array<int, 5> kReverse = {5, 4, 3, 2, 1};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  // Has to run before the template is moved into the document, which leaves the sheet without one.
  auto options = frame::firstOptionNames<5>(sheet->tmpl.get());
  if (!options) return std::nullopt;
  int total = 0;
  // No item number is checked, so answers beyond the expected length are scored too.
  for (const frame::Answer& answer : sheet->answers) total += frame::points(answer, *options, kForward, kReverse);

  frame::Document document(std::move(sheet->tmpl));
  document.entry({{"总分", frame::intToText(total)}});
  return document.print(kTitle);
}

}  // namespace ChildSelfConceptScale
