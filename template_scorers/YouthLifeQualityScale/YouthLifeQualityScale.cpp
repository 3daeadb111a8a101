// Child and adolescent quality of life: each row of items has its own four
// options in the template, worth 1 to 4; only the last row reads directions.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"
#include "frame/option_rows.h"

namespace YouthLifeQualityScale {

constexpr char kTitle[] = "儿童少年生活质量量表";

// The template gives each option of a row once per item of the row, the copies
// named as fillers: a row's options lie as many positions apart as it has items.
constexpr std::array<frame::OptionRow<4>, 13> kRows = {{
    {0, 1, 2, 3},
    {4, 5, 6, 7},
    {8, 13, 18, 23},
    {28, 29, 30, 31},
    {32, 36, 40, 44},
    {48, 49, 50, 51},
    {52, 53, 54, 55},
    {56, 57, 58, 59},
    {60, 61, 62, 63},
    {64, 66, 68, 70},
    {72, 73, 74, 75},
    {76, 77, 78, 79},
    {80, 96, 112, 128},
}};
constexpr int kDirectedRow = static_cast<int>(kRows.size()) - 1;  // item 21 and every later item
constexpr int kRowItems[][5] = {
    {1}, {2}, {3, 10, 12, 13, 19}, {4}, {5, 6, 14, 17}, {7},
    {8}, {9}, {11}, {15, 18}, {16}, {20},
};
constexpr frame::ItemGroups<20, kRows.size()> kRowOf(kRowItems, kDirectedRow);
static_assert(kRowOf.partition());
constexpr int kReversedFrom = 5;  // rank r scores 5 - r

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::RowOptions::read(sheet->tmpl.get(), kRows);
  if (!options) return std::nullopt;
  int total = frame::sum(frame::groupSums(sheet->answers, kRowOf, [&](const frame::Answer& answer, int row) {
    int points = options->rank(answer.checkItems, kRows[row]);
    return row == kDirectedRow && points > 0 && !answer.forward() ? kReversedFrom - points : points;
  }));

  frame::Document document(std::move(sheet->tmpl));
  document.entry({{"总分", frame::intToText(total)}});
  return document.print(kTitle);
}

}  // namespace YouthLifeQualityScale
