// Alcohol use disorders identification: ten items, each against its own
// option positions; a total of 8 or more is read as positive.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"
#include "frame/option_rows.h"

namespace AlcoholUseScale {

constexpr char kTitle[] = "酒精依赖疾患识别测验";

// The template lists five options for each of items 1 to 8 from position 0 and
// three for each of items 9 and 10 from 40, the first of each worth 0.
// The scored options of each row, worth 1 to 4 points in order. Items 4 to 8
// share positions 11 and 12 (and 13) with item 3; items 9 and 10 share the
// 2-point position 42.
constexpr std::array<frame::OptionRow<4>, 7> kRows = {{
    {1, 2, 3, 4},
    {6, 7, 8, 9},
    {11, 12, 13, 14},
    {11, 12, 13, 19},
    {11, 12, 28, 19},
    {41, 42, -1, -1},
    {44, 42, -1, -1},
}};
// The items of each row; items 11 and later are not scored.
constexpr int kRowItems[][3] = {{1}, {2}, {3}, {4, 5}, {6, 7, 8}, {9}, {10}};
constexpr frame::ItemGroups<10, kRows.size()> kRowOf(kRowItems, frame::kNoGroup);
static_assert(kRowOf.partition());

constexpr int kPositiveFrom = 8;
constexpr char kPositive[] = "酒精依赖阳性患者";

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::RowOptions::read(sheet->tmpl.get(), kRows);
  if (!options) return std::nullopt;
  int total = frame::rankTotal(sheet->answers, kRowOf, kRows, *options);

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry({{"总分", frame::intToText(total)}});
  if (total >= kPositiveFrom) entry.add("解读", kPositive);
  return document.print(kTitle);
}

}  // namespace AlcoholUseScale
