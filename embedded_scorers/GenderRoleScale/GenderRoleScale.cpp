// Preschool activity inventory: feminine items against all the others, the
// total a linear score of their difference.
#include <array>

#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace GenderRoleScale {

constexpr char kTitle[] = "学龄前儿童活动调查表";
constexpr std::array<const char*, 5> kOptions = {"没有", "很少", "有时有", "常有", "很常见"};
constexpr std::array<int, 5> kPoints = {1, 2, 3, 4, 5};
// Feminine, masculine; every item past the sheet's 24 is masculine too.
constexpr int kGroupItems[][16] = {
    {2, 4, 7, 8, 9, 10, 16, 18},
    {1, 3, 5, 6, 11, 12, 13, 14, 15, 17, 19, 20, 21, 22, 23, 24},
};
constexpr int kMasculine = 1;
constexpr frame::ItemGroups<24, 2> kGroupOf(kGroupItems, kMasculine);
static_assert(kGroupOf.partition());
constexpr double kSlope = 1.1;
constexpr double kOffset = 48.25;

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto [feminine, masculine] = frame::groupSums(
      sheet->answers, kGroupOf,
      [](const frame::Answer& answer, int) { return frame::optionPoints(answer, kOptions, kPoints); });
  double total = static_cast<double>(masculine - feminine) * kSlope + kOffset;

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry();
  entry.add("总分", frame::dblToText(total));
  entry.add("男性化总分", frame::dblToText(masculine));
  entry.add("女性化总分", frame::dblToText(feminine));
  return document.print(kTitle);
}

}  // namespace GenderRoleScale
