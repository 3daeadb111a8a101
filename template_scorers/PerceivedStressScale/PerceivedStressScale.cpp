// Perceived stress: zero to four points per item in either direction, into a
// coping and a crisis sum; three means over fixed divisors, each with advice.
#include "frame/core.h"
#include "frame/document.h"
#include "frame/items.h"
#include "frame/numbers.h"
#include "frame/scoring.h"

namespace PerceivedStressScale {

constexpr char kTitle[] = "压力知觉量表";

constexpr int kCrisis = 0;  // also takes every item after the 10th
constexpr int kCoping = 1;
constexpr int kItems[][6] = {
    {1, 2, 3, 6, 9, 10},
    {4, 5, 7, 8},
};
constexpr frame::ItemGroups<10, 2> kSumOf(kItems, kCrisis);
static_assert(kSumOf.partition());

constexpr std::array<frame::Band<double>, 4> kAdvice = {{
    {3, "您目前的心理压力较大，一定要寻找合适的方法进行减压，推荐进行专业的心理咨询"},
    {2, "您目前存在着一定的心理压力，建议寻找合适的方法进行减压，如有必要，请寻求心理咨询"},
    {1, "您的压力水平较低，如有必要，建议寻找合适的方法减压"},
    {frame::kLowest<double>, "您的压力水平较低，请继续保持"},
}};

// A forward item is never compared with option 0, a reverse one never with
// option 4: when two options share a text, the direction decides which counts.
int points(const frame::Answer& answer, const std::array<const char*, 5>& options) {
  if (answer.forward()) {
    int k = frame::optionIndex(answer.checkItems, options.data() + 1, 4);
    return k < 0 ? 0 : k + 1;
  }
  if (answer.reverse()) {
    int k = frame::optionIndex(answer.checkItems, options.data(), 4);
    return k < 0 ? 0 : 4 - k;
  }
  return 0;
}

frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate) {
  auto sheet = frame::parseSheet(answerList, resultTemplate);
  if (!sheet) return std::nullopt;
  auto options = frame::firstOptionNames<5>(sheet->tmpl.get());
  if (!options) return std::nullopt;
  auto sums = frame::groupSums<double>(sheet->answers, kSumOf,
                                       [&](const frame::Answer& answer, int) { return points(answer, *options); });

  // The divisors assume ten items, however many were answered.
  struct Mean {
    const char* name;
    const char* adviceName;
    double value;
  };
  const Mean means[] = {
      {"压力知觉均分", "压力知觉症状", (sums[kCrisis] + sums[kCoping]) / 10},
      {"应对能力知觉均分", "应对能力知觉症状", sums[kCoping] * 0.25},
      {"危机知觉均分", "危机知觉症状", sums[kCrisis] / 6},
  };
  frame::Document document(std::move(sheet->tmpl));
  document.rowEntry(std::size(means), [&](std::size_t m) {
    return std::vector<frame::Result>{{means[m].name, frame::doubleToText(means[m].value)},
                                      {means[m].adviceName, frame::band(means[m].value, kAdvice)}};
  });
  return document.print(kTitle);
}

}  // namespace PerceivedStressScale
