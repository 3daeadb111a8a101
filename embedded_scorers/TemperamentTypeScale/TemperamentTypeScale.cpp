// Temperament type: signed agreement points into four temperaments; the
// host reads the type from the four sums.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace TemperamentTypeScale {

constexpr char kTitle[] = "气质类型测试";
constexpr std::array<const char*, 4> kOptions = {"完全一致", "比较一致", "不太一致", "很不一致"};
constexpr std::array<int, 4> kPoints = {2, 1, -1, -2};

// Choleric, sanguine, phlegmatic, melancholic; every item after the 60th is melancholic too.
constexpr int kTemperamentItems[][15] = {
    {2, 6, 9, 14, 17, 21, 27, 31, 36, 38, 42, 48, 50, 54, 58},
    {4, 8, 11, 16, 19, 23, 25, 29, 34, 40, 44, 46, 52, 56, 60},
    {1, 7, 10, 13, 18, 22, 26, 30, 33, 39, 43, 45, 49, 55, 57},
    {3, 5, 12, 15, 20, 24, 28, 32, 35, 37, 41, 47, 51, 53, 59},
};
constexpr int kMelancholic = 3;
constexpr frame::ItemGroups<60, 4> kTemperamentOf(kTemperamentItems, kMelancholic);
static_assert(kTemperamentOf.partition());
constexpr std::array<const char*, 4> kNames = {"胆汁质得分", "多血质得分", "粘液质得分", "抑郁质得分"};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto sums = frame::groupSums(sheet->answers, kTemperamentOf, [](const frame::Answer& answer, int) {
    return frame::optionPoints(answer, kOptions, kPoints);
  });

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry();
  for (std::size_t k = 0; k < kNames.size(); ++k) entry.add(kNames[k], frame::intToText(sums[k]));
  return document.print(kTitle);
}

}  // namespace TemperamentTypeScale
