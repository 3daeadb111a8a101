// Self-consistency and congruence: three dimension sums; the flexibility
// items count forward in their own sum and reversed in the total.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace SelfHarmonyScale {

// Sums the answers by dimension twice, once with each points table, and builds one entry from both
// passes. The forward pass gives the three reported dimension scores; the reversed pass supplies
// just the flexibility part of the total. Both passes read the template's option names, so they
// run before the template moves into the document.
constexpr char kTitle[] = "自我和谐量表";

constexpr std::array<int, 5> kForward = {1, 2, 3, 4, 5};
constexpr std::array<int, 5> kReverse = {5, 4, 3, 2, 1};

// The order is shared: it numbers the rows of the item table and matches the names that the
// forward sums are unpacked into.
enum Dimension { kDiscord, kFlexibility, kRigidity, kDimensions };
// Items past 35 are discord items too.
constexpr int kDimensionItems[][16] = {
    {1, 4, 7, 10, 12, 14, 15, 17, 19, 21, 23, 27, 28, 29, 31, 33},
    {2, 3, 5, 8, 11, 16, 18, 22, 24, 30, 32, 35},
    {6, 9, 13, 20, 25, 26, 34},
};
constexpr frame::ItemGroups<35, kDimensions> kDimensionOf(kDimensionItems, kDiscord);
static_assert(kDimensionOf.partition());

constexpr std::array<frame::Band<int>, 3> kBands = {{
    {76, "自我和谐程度高"},
    {75, "自我和谐程度中"},
    {frame::kLowest<int>, "自我和谐程度低"},
}};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::firstOptionNames<5>(sheet->tmpl.get());
  if (!options) return std::nullopt;
  auto sums = [&](const std::array<int, 5>& points) {
    return frame::groupSums(sheet->answers, kDimensionOf, [&](const frame::Answer& answer, int) {
      return frame::optionPoints(answer, *options, points);
    });
  };
  auto [discord, flexibility, rigidity] = sums(kForward);
  // A flexibility item answered with the second option adds 2 to the reported flexibility score
  // but 4 to this total.
  int total = discord + rigidity + sums(kReverse)[kFlexibility];

  frame::Document document(std::move(sheet->tmpl));
  document.entry({{"总分", frame::intToText(total)}, {"解读", frame::band(total, kBands)}})
      .add("自我与经验的不和谐分", frame::intToText(discord))
      .add("自我的灵活性分", frame::intToText(flexibility))
      .add("自我的刻板性分", frame::intToText(rigidity));
  return document.print(kTitle);
}

}  // namespace SelfHarmonyScale
