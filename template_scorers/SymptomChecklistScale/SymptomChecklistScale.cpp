// Symptom checklist 90: one to five points per item scored forward; each
// factor is its sum over its item count, the total the sum of the factors.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace SymptomChecklistScale {

constexpr char kTitle[] = "症状自评量表";
constexpr std::array<int, 5> kPoints = {1, 2, 3, 4, 5};

constexpr const char* kFactorNames[] = {
    "躯体化得分", "强迫症状得分", "人际关系敏感得分", "抑郁得分", "焦虑得分",
    "敌对得分", "恐怖得分", "偏执得分", "精神病症得分", "其他得分",
};
constexpr int kFactorItems[][13] = {
    {1, 4, 12, 27, 40, 42, 48, 49, 52, 53, 56, 58},
    {3, 9, 10, 28, 38, 45, 46, 51, 55, 65},
    {6, 21, 34, 36, 37, 41, 61, 69, 73},
    {5, 14, 15, 20, 22, 26, 29, 30, 31, 32, 54, 71, 79},
    {2, 17, 23, 33, 39, 57, 72, 78, 80, 86},
    {11, 24, 63, 67, 74, 81},
    {13, 25, 47, 50, 70, 75, 82},
    {8, 18, 43, 68, 76, 83},
    {7, 16, 35, 62, 77, 84, 85, 87, 88, 90},
    {19, 44, 59, 60, 64, 66, 89},
};
constexpr int kOther = 9;  // also takes every item after the 90th
constexpr frame::ItemGroups<90, 10> kFactorOf(kFactorItems, kOther);
static_assert(kFactorOf.partition());

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::firstOptionNames<5>(sheet->tmpl.get());
  if (!options) return std::nullopt;
  // An item not marked "1" adds nothing yet still counts in its factor's divisor.
  auto sums = frame::groupSums<double>(sheet->answers, kFactorOf, [&](const frame::Answer& answer, int) {
    return answer.forward() ? frame::optionPoints(answer, *options, kPoints) : 0;
  });

  std::array<double, 10> factors{};
  double total = 0;
  for (std::size_t f = 0; f < factors.size(); ++f) {
    factors[f] = sums[f] / static_cast<double>(kFactorOf.count(f));
    total += factors[f];
  }
  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry({{"总分", frame::doubleToText(total)}});
  for (std::size_t f = 0; f < factors.size(); ++f) entry.add(kFactorNames[f], frame::doubleToText(factors[f]));
  return document.print(kTitle);
}

}  // namespace SymptomChecklistScale
