// Drinking questionnaire: each row of items compares its answer with its own
// scored options only (1 to 3 points); the total in five bands.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/numbers.h"
#include "frame/option_rows.h"
#include "frame/scoring.h"

namespace AlcoholDependenceScale {

constexpr char kTitle[] = "饮酒问卷";

// The template lists the items' options one item after another, the 0-point
// ones included; the items of a shared row read the options of its first item.
// The option worth 0 of an item is not listed: it scores like any other text.
constexpr std::array<frame::OptionRow<3>, 12> kRows = {{
    {1, -1, -1},
    {3, -1, -1},
    {5, 6, -1},
    {17, 18, -1},
    {20, -1, -1},
    {22, 23, 24},
    {32, 33, -1},
    {38, -1, -1},
    {40, 41, 42},
    {48, 49, -1},
    {51, 52, -1},
    {60, 61, 62},
}};
// The items of each row; items past the scale's 25 compare nothing.
constexpr int kRowItems[][6] = {
    {1}, {2}, {3, 4, 5, 6, 11, 12}, {7, 8}, {9}, {10},
    {13, 14}, {15, 17, 18, 24, 25}, {16}, {19, 21}, {20, 22}, {23},
};
constexpr frame::ItemGroups<25, kRows.size()> kRowOf(kRowItems, frame::kNoGroup);
static_assert(kRowOf.partition());

constexpr int kBandsUpTo = 47;  // no verdict above
constexpr std::array<frame::Band<int>, 5> kBands = {{
    {31, "酒依赖发展到了严重的程度，躯体依赖可能性很大，并可能出现了与饮酒有关的躯体障碍，如肝脏疾病，应告诫病人彻底戒酒是唯一的治疗方案"},
    {22, "酒依赖发展到相当的程度。可能出现了躯体依赖可能存在与饮酒有关的躯体障碍和社会心理间题，告诉受试者应该认真考虑彻底戒酒，这是唯一解决间题的办法"},
    {14, "中等水平的酒依赖，可能有与饮酒有关的社会心理问题，但以心理依赖为主，继续发展可能出现躯体依赖，戒断症状。受试者可能愿意减少饮酒量，而非彻底戒酒"},
    {1, "对酒依赖的水平较低，主要表现为心理的依赖，而非躯体的。此类受试者多愿限制饮酒量，而非欲断酒"},
    {frame::kLowest<int>, "无酒依赖的表现"},
}};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::RowOptions::read(sheet->tmpl.get(), kRows);
  if (!options) return std::nullopt;
  int total = frame::rankTotal(sheet->answers, kRowOf, kRows, *options);

  frame::Document document(std::move(sheet->tmpl));
  std::vector<frame::Result> first = {{"总分", frame::intToText(total)}};
  if (total >= 0 && total <= kBandsUpTo) first.push_back({"解读", frame::band(total, kBands)});
  document.entry(first);
  return document.print(kTitle);
}

}  // namespace AlcoholDependenceScale
