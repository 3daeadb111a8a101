// Communication apprehension: four subscales of six items, each 18 plus its
// forward items' points minus its reverse items' points; the total is graded.
#include <array>

#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace CommunicationFearScale {

constexpr char kTitle[] = "交流恐惧自陈量表";
constexpr std::array<int, 5> kForward = {1, 2, 3, 4, 5};
constexpr std::array<int, 5> kReverse = {5, 4, 3, 2, 1};

constexpr const char* kSubscaleNames[] = {"小组分", "会议分", "二人分", "公众分"};
// Subscale s adds the points of its forward items (group 2s) and subtracts
// those of its reverse items (group 2s + 1). Items after the 24th change nothing.
constexpr int kItems[][3] = {
    {2, 4, 6}, {1, 3, 5},
    {8, 9, 12}, {7, 10, 11},
    {14, 16, 17}, {13, 15, 18},
    {19, 21, 23}, {20, 22, 24},
};
constexpr frame::ItemGroups<24, 2 * std::size(kSubscaleNames)> kGroupOf(kItems, frame::kNoGroup);
static_assert(kGroupOf.partition());
constexpr bool reversed(int group) { return group % 2 == 1; }
constexpr int kBase = 18;

// Totals are whole numbers: 80 is the first one above 79.
constexpr std::array<frame::Band<double>, 3> kReadings = {{
    {80, "高度恐惧"},
    {52, "中度恐惧"},
    {frame::kLowest<double>, "低度恐惧"},
}};

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::firstOptionNames<5>(sheet->tmpl.get());
  if (!options) return std::nullopt;

  // An unmatched item counts 0 either way.
  auto sums = frame::groupSums(sheet->answers, kGroupOf, [&](const frame::Answer& answer, int group) {
    return frame::optionPoints(answer, *options, reversed(group) ? kReverse : kForward);
  });
  std::array<int, std::size(kSubscaleNames)> values{};
  double total = 0;
  for (std::size_t s = 0; s < values.size(); ++s) {
    values[s] = kBase + sums[2 * s] - sums[2 * s + 1];
    total += values[s];
  }

  frame::Document document(std::move(sheet->tmpl));
  frame::Entry entry = document.entry({
      {"总分", frame::doubleToText(total)},
      {"解读", frame::band(total, kReadings)},
  });
  for (std::size_t s = 0; s < values.size(); ++s) entry.add(kSubscaleNames[s], frame::doubleToText(values[s]));
  return document.print(kTitle);
}

}  // namespace CommunicationFearScale
