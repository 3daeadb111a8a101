// Suicide attitude: 1 to 5 points per item, forward for "1", reversed for
// "0", nothing otherwise; four factor sums and no verdict.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace SuicideAttitudeScale {

// Gives each answer points by its direction, collects them in four factor sums and reports each
// sum under its factor's name. The factor number links the steps: it is the row in the item table,
// the index into the sums and the index into the names. Nothing is reported if the sheet or its
// five option names can't be read.
constexpr char kTitle[] = "自杀态度问卷";
constexpr std::array<int, 5> kForward = {1, 2, 3, 4, 5};
constexpr std::array<int, 5> kReverse = {5, 4, 3, 2, 1};

// Must stay in the row order of the item table, or sums appear under the wrong factor.
constexpr std::array<const char*, 4> kNames = {
    "对自杀行为性质的认识（F1）", "对自杀者的态度（F2）", "对自杀者家属的态度（F3）", "对安乐死的态度（F4）"};
// Items past the scale's 29 belong to no factor.
constexpr int kFactorItems[][10] = {
    {1, 7, 12, 17, 19, 22, 23, 26, 29},
    {2, 3, 8, 9, 13, 14, 18, 20, 24, 25},
    {4, 6, 10, 15, 28},
    {5, 11, 16, 21, 27},
};
constexpr frame::ItemGroups<29, 4> kFactorOf(kFactorItems, frame::kNoGroup);
static_assert(kFactorOf.partition());

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::firstOptionNames<5>(sheet->tmpl.get());
  if (!options) return std::nullopt;
  auto sums = frame::groupSums(sheet->answers, kFactorOf, [&](const frame::Answer& answer, int) {
    return frame::directedPoints(answer, *options, kForward, kReverse);
  });

  // The option names come from this template, so the sums are taken before it is moved.
  frame::Document document(std::move(sheet->tmpl));
  document.rowEntry(kNames.size(), [&](std::size_t f) {
    return std::vector<frame::Result>{{kNames[f], frame::intToText(sums[f])}};
  });
  return document.print(kTitle);
}

}  // namespace SuicideAttitudeScale
